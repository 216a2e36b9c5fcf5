/*
 * Implements the byte-buffer stream declared in the header. Every typed read and write passes
 * through readLittleEndian or writeLittleEndian into tarv_io_read and tarv_io_write, and only
 * those two move bytes and mark a short transfer by pushing the position past the end. The engine
 * string reads share readUnits, which consumes the whole string whatever the destination can hold,
 * so the stream lands on the next field. All state lives in the caller's _tarv_stream_t, and atEnd
 * guards each transfer, so once the position reaches size every later transfer moves nothing.
 */
#include "engine/io/tarv_io.h"

#include "engine/tarv_string_buffer.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace velmar {

namespace {

// Largest count the engine string form can carry.
const size_t MAX_STRING_UNITS = 0xFFFF;

// A position equal to size already counts as the end here, so a transfer starting exactly there
// moves nothing and leaves the position at size; tarv_io_eof needs position > size, which only a
// cut-short transfer or a skip produces.
bool atEnd(const _tarv_stream_t* stream) { return stream == nullptr || stream->position >= stream->size; }

// The position a transfer leaves when the buffer ran out under it.
void endStream(_tarv_stream_t* stream) { stream->position = std::max(stream->position, stream->size + 1); }

// Reads width bytes as a little-endian value: 0 at or past the end; bytes missing at the end
// read as zero.
uint64_t readLittleEndian(_tarv_stream_t* stream, size_t width) {
    if (atEnd(stream)) return 0;
    // Zero-filled so that bytes a short read leaves out stay 0: with one byte 0x34 left, a u16
    // read answers 0x0034 and the position becomes size + 1. Four bytes cover the widest value
    // read here, u32.
    uint8_t bytes[4] = {};
    tarv_io_read(stream, bytes, width);
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return value;
}

void writeLittleEndian(_tarv_stream_t* stream, uint32_t value, size_t width) {
    if (atEnd(stream)) return;
    uint8_t bytes[4];
    for (size_t i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    tarv_io_write(stream, bytes, width);
}

// Reads one engine string, handing each unit to keep(i, unit) for the first kept units; every
// unit is consumed. Answers the count.
template <typename Keep>
int readUnits(_tarv_stream_t* stream, int kept, Keep keep) {
    // The count is read first; if the stream ends mid-string the remaining unit reads answer 0,
    // and the loop runs at most 65535 times.
    int count = tarv_io_read_u16(stream);
    for (int i = 0; i < count; ++i) {
        uint16_t unit = tarv_io_read_u16(stream);
        if (i < kept) keep(i, unit);
    }
    return count;
}

// Narrow form: the low byte of each unit that fits capacity - 1 characters and a terminator.
int readNarrow(_tarv_stream_t* stream, char* text, int capacity) {
    // Without room even for a terminator, the string is still read through so the stream lands on
    // the next field.
    if (text == nullptr || capacity < 1) return readUnits(stream, 0, [](int, uint16_t) {});
    int count = readUnits(stream, capacity - 1, [text](int i, uint16_t unit) { text[i] = static_cast<char>(unit & 0xFF); });
    // Example: capacity 4 and a six-unit string "abcdef" keep "abc", put the terminator at index
    // 3, consume 2 + 12 bytes and answer 6.
    text[std::min(count, capacity - 1)] = '\0';
    return count;
}

}  // namespace

void* tarv_malloc(size_t bytes) { return std::calloc(1, bytes); }

// ---- Set-up ----

_tarv_stream_t* tarv_io_malloc(void* buffer, uint64_t size) {
    _tarv_stream_t* stream = static_cast<_tarv_stream_t*>(tarv_malloc(sizeof(_tarv_stream_t)));
    if (stream != nullptr) tarv_io_init(stream, buffer, size);
    return stream;
}

void tarv_io_init(_tarv_stream_t* stream, void* buffer, uint64_t size) {
    if (stream == nullptr) return;
    stream->buffer = static_cast<uint8_t*>(buffer);
    // A null buffer forces size 0 whatever size was passed, so the stream starts at its end and no
    // transfer touches memory.
    stream->size = buffer != nullptr ? size : 0;
    stream->position = 0;
}

void tarv_io_close(_tarv_stream_t* stream) { tarv_io_init(stream, nullptr, 0); }

void tarv_io_free(_tarv_stream_t* stream) { std::free(stream); }

// ---- Position ----

bool tarv_io_eof(const _tarv_stream_t* stream) { return stream == nullptr || stream->position > stream->size; }

uint64_t tarv_stream_tell(const _tarv_stream_t* stream) { return stream != nullptr ? stream->position : 0; }

void tarv_io_skip(_tarv_stream_t* stream, uint64_t count) {
    if (stream == nullptr) return;
    // Saturates instead of wrapping, so a huge skip cannot bring the position back inside the
    // buffer; any position past size makes tarv_io_eof true.
    const uint64_t room = std::numeric_limits<uint64_t>::max() - stream->position;
    stream->position += std::min(count, room);
}

// ---- Raw bytes ----

uint64_t tarv_io_read(_tarv_stream_t* stream, void* destination, uint64_t count) {
    if (atEnd(stream) || destination == nullptr || count == 0) return 0;
    // atEnd has just shown position < size, so this subtraction does not wrap.
    const uint64_t available = stream->size - stream->position;
    const uint64_t moved = std::min(count, available);
    std::memcpy(destination, stream->buffer + stream->position, moved);
    stream->position += moved;
    // Example: size 10, position 8, count 4 moves 2 bytes and reaches 10, then endStream raises it
    // to 11; its std::max keeps a position already beyond size + 1 after a skip where it was.
    if (moved < count) endStream(stream);
    return moved;
}

uint64_t tarv_io_write(_tarv_stream_t* stream, const void* source, uint64_t count) {
    if (atEnd(stream) || source == nullptr || count == 0) return 0;
    const uint64_t available = stream->size - stream->position;
    const uint64_t moved = std::min(count, available);
    // memmove rather than memcpy, so the source may overlap the stream's own buffer.
    std::memmove(stream->buffer + stream->position, source, moved);
    stream->position += moved;
    if (moved < count) endStream(stream);
    return moved;
}

// ---- Typed reads ----

uint8_t tarv_io_read_u8(_tarv_stream_t* stream) { return static_cast<uint8_t>(readLittleEndian(stream, 1)); }
int8_t tarv_io_read_s8(_tarv_stream_t* stream) { return static_cast<int8_t>(readLittleEndian(stream, 1)); }
// Read as s8 and cast back, so the byte comes back unchanged: 2 stays 2.
uint8_t tarv_io_read_bool(_tarv_stream_t* stream) { return static_cast<uint8_t>(tarv_io_read_s8(stream)); }
uint16_t tarv_io_read_u16(_tarv_stream_t* stream) { return static_cast<uint16_t>(readLittleEndian(stream, 2)); }
int16_t tarv_io_read_s16(_tarv_stream_t* stream) { return static_cast<int16_t>(readLittleEndian(stream, 2)); }
uint32_t tarv_io_read_u32(_tarv_stream_t* stream) { return static_cast<uint32_t>(readLittleEndian(stream, 4)); }
int32_t tarv_io_read_s32(_tarv_stream_t* stream) { return static_cast<int32_t>(readLittleEndian(stream, 4)); }

float tarv_io_read_f32(_tarv_stream_t* stream) {
    uint32_t bits = tarv_io_read_u32(stream);
    float value;
    // The bits are copied, not converted, so the value round-trips exactly with tarv_io_write_f32.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// ---- Typed writes ----

void tarv_io_write_u8(_tarv_stream_t* stream, unsigned char value) { writeLittleEndian(stream, value, 1); }
void tarv_io_write_s8(_tarv_stream_t* stream, char value) {
    writeLittleEndian(stream, static_cast<unsigned char>(value), 1);
}
void tarv_io_write_bool(_tarv_stream_t* stream, unsigned char value) { writeLittleEndian(stream, value, 1); }
void tarv_io_write_u16(_tarv_stream_t* stream, unsigned short value) { writeLittleEndian(stream, value, 2); }
void tarv_io_write_s16(_tarv_stream_t* stream, short value) {
    writeLittleEndian(stream, static_cast<unsigned short>(value), 2);
}
void tarv_io_write_u32(_tarv_stream_t* stream, unsigned int value) { writeLittleEndian(stream, value, 4); }
void tarv_io_write_s32(_tarv_stream_t* stream, int value) {
    writeLittleEndian(stream, static_cast<unsigned int>(value), 4);
}

void tarv_io_write_f32(_tarv_stream_t* stream, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    tarv_io_write_u32(stream, bits);
}

// ---- Engine strings ----

int tarv_io_read_cstr(_tarv_stream_t* stream, char* text, int capacity) { return readNarrow(stream, text, capacity); }

int tarv_io_read_str(_tarv_stream_t* stream, wchar_t* units, int capacity) {
    if (units == nullptr || capacity < 1) return readUnits(stream, 0, [](int, uint16_t) {});
    int count = readUnits(stream, capacity - 1, [units](int i, uint16_t unit) { units[i] = static_cast<wchar_t>(unit); });
    units[std::min(count, capacity - 1)] = L'\0';
    return count;
}

int tarv_io_read_str(_tarv_stream_t* stream, StringBuffer& buffer) {
    return readNarrow(stream, buffer.getCString(), buffer.getSize());
}

int tarv_io_skip_str(_tarv_stream_t* stream) {
    int count = tarv_io_read_u16(stream);
    tarv_io_skip(stream, 2 * static_cast<uint64_t>(count));
    return 2 * count + 2;
}

void tarv_io_write_cstr(_tarv_stream_t* stream, const char* text) {
    // Checked first because endStream below dereferences the stream.
    if (stream == nullptr) return;
    if (text == nullptr) text = "";
    const size_t length = std::strlen(text);
    // A longer text would wrap the 16-bit count and leave bytes that read back wrongly.
    if (length > MAX_STRING_UNITS) {
        endStream(stream);
        return;
    }
    tarv_io_write_u16(stream, static_cast<unsigned short>(length));
    // Each char becomes a 16-bit unit through signed char: byte 0xE9 is written as 0xFFE9, and
    // tarv_io_read_cstr, which keeps the low byte, gives 0xE9 back.
    for (size_t i = 0; i < length; ++i) tarv_io_write_s16(stream, static_cast<signed char>(text[i]));
}

}  // namespace velmar
