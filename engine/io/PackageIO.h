// Reads files opened through the PackageManager, plain files and package entries alike. A plain
// file is read through the file layer. An entry keeps its own position and end flag and shares its
// package's one file handle with the package's other entries: the handle is moved back into place
// only when another file used it last.
//
// Values are little-endian; strings are in the engine string form (unsigned 16-bit count, then
// that many 16-bit units). No byte beyond an entry's end is ever delivered. Once an entry's end
// flag is set (a read came short or reached the end) its reads answer 0 until it is opened again;
// a plain file's sticky error flag does the same. A null file, an entry whose package is gone or
// whose entry can no longer be found reads nothing and, where it can, sets its end flag.
#pragma once
#include <cstdint>
#include <cwchar>

#include "engine/io/PackageManager.h"

namespace velmar {

class StringBuffer;

// Origin of a seek: 0 the entry's start, 1 the current position, 2 the entry's end.
typedef int32_t package_seek_t;

class PackageIO {
public:
    static PackageFile* open(const char* path);             // registered file, plain file first, or null
    static PackageFile* openPackageFile(const char* path);  // registered package entry, or null
    static void close(PackageFile* file);                   // frees the file

    // ---- Raw and typed reads: 0 at the end; a value cut short keeps zeros in its missing
    // high-order bytes ----
    static uint64_t read(PackageFile* file, void* destination, uint64_t count);  // bytes delivered
    static int8_t read_s8(PackageFile* file);
    static uint8_t read_u8(PackageFile* file);
    static uint8_t read_bool(PackageFile* file);  // the byte unchanged (nonzero is true)
    static int16_t read_s16(PackageFile* file);
    static uint16_t read_u16(PackageFile* file);
    static int32_t read_s32(PackageFile* file);
    static uint32_t read_u32(PackageFile* file);
    static int64_t read_s64(PackageFile* file);
    static uint64_t read_u64(PackageFile* file);
    static float read_f32(PackageFile* file);

    // ---- Engine strings: every unit is consumed whatever the destination holds ----
    // Low bytes, capacity - 1 of them and a terminator (none below 1); answers the count N.
    static int read_cstr(PackageFile* file, char* text, int capacity);
    static int read_str(PackageFile* file, StringBuffer& buffer);  // the same into the buffer's text
    // Sign-extended units, capacity - 1 of them and a terminator (nothing for capacity 0); answers
    // the units stored.
    static uint64_t read_str(PackageFile* file, wchar_t* units, uint64_t capacity);
    static int skip_str(PackageFile* file);   // the status of the seek past the string
    static int skip_wstr(PackageFile* file);  // the same

    // ---- Position ----
    // 0 done; 1 the origin is unknown, the target lies before the entry's start (nothing moves)
    // or the package file could not be positioned; 3 the new position lies beyond the entry's end
    // (it is kept all the same). Origin 2 goes to the entry's end whatever the offset.
    static int seek(PackageFile* file, int64_t offset, package_seek_t origin);
    static int skip(PackageFile* file, uint64_t count);  // seek from the current position
    // An entry's absolute position in its package file; a plain file's position; -1 for null.
    static int64_t tell(PackageFile* file);
    static int64_t size(PackageFile* file);  // 0 for null; a plain file keeps its position
    static bool eof(PackageFile* file);      // the end or error flag; true for null
    static const char* file_str(PackageFile* file);  // an entry's path; null for a plain file

    // ---- The shared handle ----
    // The package file positioned at the entry's next byte (with keep set; otherwise the entry
    // starts over), or null when the package or the entry is gone.
    static _tarv_file_t* makeReady(PackageFile* file, unsigned char keep);
    // Reads up to count bytes of the entry from the handle; stores the number in *delivered when
    // given and answers it.
    static uint64_t basicRead(_tarv_file_t* handle, void* destination, uint64_t count, PackageFile* file,
                              uint64_t* delivered);
    static uint64_t basicRead(PackageFile* file, void* destination, uint64_t count);  // as read
};

}  // namespace velmar
