// The in-memory twin of the file layer: a cursor over a caller's byte buffer with typed
// little-endian reads and writes and the engine string form (unsigned 16-bit count, then one
// 16-bit unit per character), and the engine's zero-filling allocation.
//
// A stream never grows, copies, owns or frees its buffer; writes overwrite in place. It has no
// error flag: a read or write that runs out of buffer moves what fits and leaves the position one
// past the end (size + 1), which is what makes tarv_io_eof true. From then on, and whenever the
// position is at or past the end, reads answer 0 and writes store nothing.
//
// A null stream is accepted everywhere: reads answer 0, writes do nothing, tarv_io_eof is true.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace velmar {

class StringBuffer;

struct _tarv_stream_t {
    uint64_t size;       // bytes in the buffer
    uint8_t* buffer;     // the caller's
    uint64_t position;   // next byte to read or write; may pass size
};

// A zero-filled block from the C heap (free it with free), or null when memory is exhausted.
void* tarv_malloc(size_t bytes);

// ---- Set-up ----
// A new stream over the buffer at position 0 (a null buffer gives an empty stream); null when
// the record cannot be allocated. Free it with tarv_io_free.
_tarv_stream_t* tarv_io_malloc(void* buffer, uint64_t size);
void tarv_io_init(_tarv_stream_t* stream, void* buffer, uint64_t size);  // as tarv_io_malloc, in place
void tarv_io_close(_tarv_stream_t* stream);  // empties the record (size 0, no buffer); frees nothing
void tarv_io_free(_tarv_stream_t* stream);   // frees a record of tarv_io_malloc, never its buffer

// ---- Position ----
bool tarv_io_eof(const _tarv_stream_t* stream);          // position > size (a read came short)
uint64_t tarv_stream_tell(const _tarv_stream_t* stream);  // the position; 0 for null
// Moves the position forward without bound; a sum past the largest position stays at it.
void tarv_io_skip(_tarv_stream_t* stream, uint64_t count);

// ---- Raw bytes: answer the bytes moved; a transfer that does not fit moves what fits and
// leaves the position at size + 1. A null destination or source moves nothing ----
uint64_t tarv_io_read(_tarv_stream_t* stream, void* destination, uint64_t count);
uint64_t tarv_io_write(_tarv_stream_t* stream, const void* source, uint64_t count);

// ---- Typed reads: 0 at or past the end; a value cut short by the end keeps zeros in its
// missing high-order bytes ----
uint8_t tarv_io_read_u8(_tarv_stream_t* stream);
int8_t tarv_io_read_s8(_tarv_stream_t* stream);
uint8_t tarv_io_read_bool(_tarv_stream_t* stream);  // the byte unchanged (nonzero is true)
uint16_t tarv_io_read_u16(_tarv_stream_t* stream);
int16_t tarv_io_read_s16(_tarv_stream_t* stream);
uint32_t tarv_io_read_u32(_tarv_stream_t* stream);
int32_t tarv_io_read_s32(_tarv_stream_t* stream);
float tarv_io_read_f32(_tarv_stream_t* stream);

// ---- Typed writes: nothing at or past the end; a value that does not fit is stored in part,
// low-order bytes first ----
void tarv_io_write_u8(_tarv_stream_t* stream, unsigned char value);
void tarv_io_write_s8(_tarv_stream_t* stream, char value);
void tarv_io_write_bool(_tarv_stream_t* stream, unsigned char value);
void tarv_io_write_u16(_tarv_stream_t* stream, unsigned short value);
void tarv_io_write_s16(_tarv_stream_t* stream, short value);
void tarv_io_write_u32(_tarv_stream_t* stream, unsigned int value);
void tarv_io_write_s32(_tarv_stream_t* stream, int value);
void tarv_io_write_f32(_tarv_stream_t* stream, float value);

// ---- Engine strings. Each read consumes all N units of the string, keeps what fits the
// destination (capacity - 1 characters and a terminator; nothing for a capacity below 1 or a
// null destination) and answers N ----
int tarv_io_read_cstr(_tarv_stream_t* stream, char* text, int capacity);        // low bytes
int tarv_io_read_str(_tarv_stream_t* stream, wchar_t* units, int capacity);     // zero-extended
int tarv_io_read_str(_tarv_stream_t* stream, StringBuffer& buffer);             // low bytes into its
                                                                                 // text; its count is kept
int tarv_io_skip_str(_tarv_stream_t* stream);  // skips the string; answers 2 + 2 x N, held or not
// Writes the text (null as the empty text), each character's byte sign-extended. A text of
// 65536 characters or more does not fit the count: nothing is written and the stream ends
// (position size + 1).
void tarv_io_write_cstr(_tarv_stream_t* stream, const char* text);

}  // namespace velmar
