/*
 * Implements package reading on top of PackageManager. An entry read goes through makeReady, which
 * fetches the entry's package and moves the package's shared handle with setFile only when the
 * package's currentEntryMark shows that something else moved it. basicRead then clamps the request
 * to the entry's remaining bytes and advances the entry's own absolute position. The typed reads
 * and engine strings are built on read, so they inherit its clamping and its sticky end flag.
 * Plain files skip all of this and go straight to the file layer.
 */
#include "engine/io/PackageIO.h"

#include "engine/tarv_string_buffer.h"
#include <algorithm>
#include <cstring>
#include <limits>

namespace velmar {

namespace {

// Matches PackageManager's no-mark value; storing it makes the next makeReady reposition the
// handle.
const int32_t NO_MARK = -1;
// skip clamps its unsigned count to this, so the later cast to int64_t never turns negative.
const uint64_t LARGEST_OFFSET = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());

// The package that supplies an entry: null for a plain file, a file dropped or closed, and a
// package no longer open.
PackageDef* packageOf(PackageFile* file) {
    // A negative handle means the file was closed (-1) or its package was closed under it (-2).
    if (file == nullptr || file->rawFile != nullptr || file->handle < 0) return nullptr;
    return PackageManager::getInstance()->getPackageWithId(file->packageId);
}

// Where the package file sits for an entry whose reads positioned it last: at the entry's next
// byte, or at its end once the position lies beyond it (no read takes anything from there).
int64_t handlePlace(const PackageFile* file) {
    // Example: start 100, size 50 and position 170 give 150, the byte just past the entry.
    return static_cast<int64_t>(std::min(file->position, file->start + file->size));
}

// Reads width bytes as a little-endian value; bytes that did not come read as zero.
uint64_t readLittleEndian(PackageFile* file, size_t width) {
    // Zero-filled, so a short read leaves the high-order bytes at 0: bytes 0x34 0x12 of a wanted 4
    // give 0x1234.
    uint8_t bytes[8] = {};
    PackageIO::read(file, bytes, width);
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return value;
}

// Reads one engine string, handing the first kept units to keep(i, unit); every unit is
// consumed. Answers the count.
template <typename Keep>
int readUnits(PackageFile* file, uint64_t kept, Keep keep) {
    // On a short read the count comes out 0 and no units are read.
    const int count = PackageIO::read_u16(file);
    for (int i = 0; i < count; ++i) {
        const uint16_t unit = PackageIO::read_u16(file);
        // Units past kept are still read, so the file always ends up just after the whole string.
        if (static_cast<uint64_t>(i) < kept) keep(i, unit);
    }
    return count;
}

int readNarrow(PackageFile* file, char* text, int capacity) {
    // With no room, the string is still consumed and its count still answered.
    if (text == nullptr || capacity < 1) return readUnits(file, 0, [](int, uint16_t) {});
    const int count =
        readUnits(file, capacity - 1, [text](int i, uint16_t unit) { text[i] = static_cast<char>(unit & 0xFF); });
    // The terminator follows the last stored char: count 10 with capacity 4 stores 3 chars and
    // puts the terminator at index 3, yet the answer is 10.
    text[std::min(count, capacity - 1)] = '\0';
    return count;
}

}  // namespace

PackageFile* PackageIO::open(const char* path) { return PackageManager::getInstance()->openFile(path); }

PackageFile* PackageIO::openPackageFile(const char* path) {
    // Unlike PackageManager's default, the entry is registered, so a later refresh or close of its
    // package reaches it.
    return PackageManager::getInstance()->openPackagedFile(path, 1);
}

void PackageIO::close(PackageFile* file) { PackageManager::getInstance()->closeFile(file); }

// ---- The shared handle ----

_tarv_file_t* PackageIO::makeReady(PackageFile* file, unsigned char keep) {
    PackageDef* package = packageOf(file);
    if (package == nullptr) return nullptr;
    // This is the fast path: no other file has moved the handle since this entry's last read, so
    // it already sits at this entry's next byte.
    if (keep && package->currentEntryMark == file->handle) return package->file;
    uint64_t size = 0;
    // setFile finds the entry again by path, seeks the handle to the entry's first byte and clears
    // the mark.
    if (PackageManager::getInstance()->setFile(package, file->path.c_str(), nullptr, &size) != 0) return nullptr;
    // A package opened again under the same id may hold another entry under this path now.
    if (static_cast<uint64_t>(tarv_file_tell(package->file)) != file->start || size != file->size) return nullptr;
    if (!keep) {
        // Without keep, the entry restarts at its first byte, which is where setFile left the
        // handle.
        file->position = file->start;
    } else if (file->position != file->start && tarv_file_seek(package->file, handlePlace(file), 0) != 0) {
        return nullptr;
    }
    package->currentEntryMark = file->handle;
    return package->file;
}

uint64_t PackageIO::basicRead(_tarv_file_t* handle, void* destination, uint64_t count, PackageFile* file,
                              uint64_t* delivered) {
    const uint64_t end = file->start + file->size;
    // Zero once the position is at or past the end, for example after a seek beyond it.
    const uint64_t remaining = file->position < end ? end - file->position : 0;
    // Example: at position 140 of an entry ending at 150, a count of 20 reads only 10.
    const uint64_t wanted = std::min(count, remaining);
    const uint64_t got = wanted > 0 ? tarv_file_read(handle, destination, wanted) : 0;
    // Any short delivery, clamped or not, sets the sticky flag, so every later read answers 0.
    if (got < count) file->atEnd = true;
    if (got > 0) {
        file->position += got;
        // Reading up to the last byte exactly also sets the flag.
        if (file->position >= end) file->atEnd = true;
    }
    if (delivered != nullptr) *delivered = got;
    return got;
}

uint64_t PackageIO::basicRead(PackageFile* file, void* destination, uint64_t count) {
    if (file == nullptr) return 0;
    if (file->rawFile != nullptr) return tarv_file_read(file->rawFile, destination, count);
    // The flag is never cleared here, so an ended entry stays ended.
    if (file->atEnd) return 0;
    _tarv_file_t* handle = makeReady(file, 1);
    // A vanished package or entry ends the file for good.
    if (handle == nullptr) {
        file->atEnd = true;
        return 0;
    }
    return basicRead(handle, destination, count, file, nullptr);
}

// ---- Reads ----

uint64_t PackageIO::read(PackageFile* file, void* destination, uint64_t count) {
    return basicRead(file, destination, count);
}

// The casts keep the bits unchanged, so read_s16 of the bytes 0xFF 0xFF gives -1.
int8_t PackageIO::read_s8(PackageFile* file) { return static_cast<int8_t>(readLittleEndian(file, 1)); }
uint8_t PackageIO::read_u8(PackageFile* file) { return static_cast<uint8_t>(readLittleEndian(file, 1)); }
uint8_t PackageIO::read_bool(PackageFile* file) { return read_u8(file); }
int16_t PackageIO::read_s16(PackageFile* file) { return static_cast<int16_t>(readLittleEndian(file, 2)); }
uint16_t PackageIO::read_u16(PackageFile* file) { return static_cast<uint16_t>(readLittleEndian(file, 2)); }
int32_t PackageIO::read_s32(PackageFile* file) { return static_cast<int32_t>(readLittleEndian(file, 4)); }
uint32_t PackageIO::read_u32(PackageFile* file) { return static_cast<uint32_t>(readLittleEndian(file, 4)); }
int64_t PackageIO::read_s64(PackageFile* file) { return static_cast<int64_t>(readLittleEndian(file, 8)); }
uint64_t PackageIO::read_u64(PackageFile* file) { return readLittleEndian(file, 8); }

float PackageIO::read_f32(PackageFile* file) {
    const uint32_t bits = read_u32(file);
    float value;
    // The bits are copied as they are, not converted, so NaN and the infinities come through as
    // stored.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// ---- Engine strings ----

int PackageIO::read_cstr(PackageFile* file, char* text, int capacity) { return readNarrow(file, text, capacity); }

int PackageIO::read_str(PackageFile* file, StringBuffer& buffer) {
    // The buffer's getSize() value serves as the capacity.
    return readNarrow(file, buffer.getCString(), buffer.getSize());
}

uint64_t PackageIO::read_str(PackageFile* file, wchar_t* units, uint64_t capacity) {
    if (units == nullptr || capacity == 0) {
        // Still consumes the string, so the file lands just after it.
        readUnits(file, 0, [](int, uint16_t) {});
        return 0;
    }
    const int count = readUnits(file, capacity - 1, [units](int i, uint16_t unit) {
        // Going through int16_t sign-extends the unit: 0xFFFE is taken as -2 before it is widened.
        units[i] = static_cast<wchar_t>(static_cast<int16_t>(unit));
    });
    // Unlike read_cstr, the answer is the number of units stored, not the count read.
    const uint64_t stored = std::min<uint64_t>(count, capacity - 1);
    units[stored] = L'\0';
    return stored;
}

int PackageIO::skip_str(PackageFile* file) {
    const uint16_t count = read_u16(file);
    // Two bytes per unit: a count of 5 skips the 10 bytes after the count field.
    return seek(file, 2 * static_cast<int64_t>(count), 1);
}

int PackageIO::skip_wstr(PackageFile* file) { return skip_str(file); }

// ---- Position ----

int PackageIO::seek(PackageFile* file, int64_t offset, package_seek_t origin) {
    if (file == nullptr) return 1;
    // Any nonzero status from the file layer becomes 1.
    if (file->rawFile != nullptr) return tarv_file_seek(file->rawFile, offset, origin) != 0 ? 1 : 0;
    const uint64_t end = file->start + file->size;
    // Origin 2 keeps this target, the entry's end, whatever the offset.
    uint64_t target = end;
    if (origin == 0 || origin == 1) {
        const uint64_t base = origin == 0 ? file->start : file->position;
        if (offset < 0) {
            // Negating in unsigned arithmetic also handles INT64_MIN, whose negation would
            // overflow int64_t.
            const uint64_t back = 0 - static_cast<uint64_t>(offset);
            if (back > base - file->start) return 1;  // before the entry's start: nothing moves
            target = base - back;
        } else {
            const uint64_t forward = static_cast<uint64_t>(offset);
            // A forward offset saturates at the largest uint64_t rather than wrapping around, and
            // the seek then reports 3.
            target = forward > std::numeric_limits<uint64_t>::max() - base ? std::numeric_limits<uint64_t>::max()
                                                                            : base + forward;
        }
    } else if (origin != 2) {
        // Nothing moves. 3 still reports a position that already lay beyond the end.
        return file->position > end ? 3 : 1;
    }
    _tarv_file_t* handle = makeReady(file, 1);
    if (handle == nullptr) return 1;
    // The position is set before the handle is placed, so a failed placement still keeps the new
    // target.
    file->position = target;
    // handlePlace clamps to the entry's end, so the handle never goes past the entry.
    const bool placed = tarv_file_seek(handle, handlePlace(file), 0) == 0;
    // The handle is no longer where this entry's reads would expect it.
    if (!placed) packageOf(file)->currentEntryMark = NO_MARK;
    // Lying beyond the end is reported ahead of a failed placement.
    if (target > end) return 3;
    return placed ? 0 : 1;
}

int PackageIO::skip(PackageFile* file, uint64_t count) {
    // Example: a count of 2^64 - 1 is clamped to INT64_MAX before becoming the offset.
    return seek(file, static_cast<int64_t>(std::min(count, LARGEST_OFFSET)), 1);
}

int64_t PackageIO::tell(PackageFile* file) {
    if (file == nullptr) return -1;
    if (file->rawFile != nullptr) return tarv_file_tell(file->rawFile);
    return static_cast<int64_t>(file->position);
}

int64_t PackageIO::size(PackageFile* file) {
    if (file == nullptr) return 0;
    if (file->rawFile == nullptr) return static_cast<int64_t>(file->size);
    // Measuring moves a plain file back to its start; its reader expects to go on where it was.
    const long position = tarv_file_tell(file->rawFile);
    const long size = tarv_file_size_in_bytes(file->rawFile);
    tarv_file_seek(file->rawFile, position, 0);
    return size;
}

bool PackageIO::eof(PackageFile* file) {
    if (file == nullptr) return true;
    return file->rawFile != nullptr ? tarv_file_eof(file->rawFile) : file->atEnd;
}

const char* PackageIO::file_str(PackageFile* file) {
    return file != nullptr && file->rawFile == nullptr ? file->path.c_str() : nullptr;
}

}  // namespace velmar
