/*
 * Portable half of the file layer: typed little-endian reads and writes pass through two helpers
 * that check and set the handle's sticky error flag, and the engine string reads and writes are
 * built on the 16-bit ones. Positioning and whole-file helpers sit directly on stdio. Opening,
 * folders, deletion, renaming and merging forward to the platform half. A handle from
 * tarv_file_open or tarv_file_safe_open is freed by tarv_file_close or tarv_file_close_crc32; a
 * writer sees failures only through the flag, which tarv_file_eof also sets from a failed flush.
 */
#include "engine/io/tarv_file.h"
#include "engine/io/tarv_file_ios.h"
#include "engine/tarv_string_buffer.h"
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace velmar {

// Defined here but filled by tarv_file_init through the platform half; empty until then.
std::string tarv_ios_save_path;
std::string tarv_ios_bundle_path;

namespace {

// Largest count the engine string form can carry.
const size_t MAX_STRING_UNITS = 0xFFFF;

// Reads width bytes as a little-endian value; a short read sets the flag and the missing
// high-order bytes read as zero.
uint64_t readLittleEndian(_tarv_file_t* file, size_t width) {
    // With the flag set this answers 0 without touching the stream, so the later fields of a
    // broken record all read as zero.
    if (file == nullptr || file->error) return 0;
    // Zeroed so a short read leaves the missing high-order bytes 0: width 4 getting only 34 12
    // answers 0x1234.
    uint8_t bytes[8] = {};
    if (std::fread(bytes, 1, width, file->stream) < width) file->error = 1;
    uint64_t value = 0;
    // Assembled least significant byte first whatever the host's byte order.
    for (size_t i = 0; i < width; ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return value;
}

// Writes the low width bytes of value, least significant first; writes nothing once the flag is
// set, and sets it when fewer bytes went out.
void writeLittleEndian(_tarv_file_t* file, uint64_t value, size_t width) {
    if (file == nullptr || file->error) return;
    uint8_t bytes[8];
    // For example, value 0x1234 at width 2 goes out as 34 12.
    for (size_t i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    if (std::fwrite(bytes, 1, width, file->stream) < width) file->error = 1;
}

// Reads one engine string, keeping the low byte of each unit that fits capacity - 1 characters
// and a terminator; every unit is consumed. Answers the count from the file.
int readNarrowString(_tarv_file_t* file, char* buffer, int capacity) {
    int count = tarv_file_read_u16(file);
    // Count 5 with capacity 4 keeps 3 characters; capacity 1 keeps none but still terminates; a
    // null buffer or capacity 0 keeps none and writes no terminator.
    int kept = buffer != nullptr && capacity > 0 ? std::min(count, capacity - 1) : 0;
    // Every unit is read even past kept, so the stream ends on the next field.
    for (int i = 0; i < count; ++i) {
        uint16_t unit = tarv_file_read_u16(file);
        // Only the low byte survives: unit 0x01E9 becomes byte 0xE9.
        if (i < kept) buffer[i] = static_cast<char>(unit & 0xFF);
    }
    if (buffer != nullptr && capacity > 0) buffer[kept] = '\0';
    return count;
}

}  // namespace

// ---- Roots and opening ----

void tarv_file_init() { tarv_file_init_actual(); }

_tarv_file_t* tarv_file_open(const char* name, tarv_file_mode_t mode, unsigned char excludeFromBackup,
                             const char* root) {
    // A null root means the save root; an empty root is passed through as given.
    return tarv_open_file_actual(name, mode, false, excludeFromBackup, root);
}

_tarv_file_t* tarv_file_safe_open(const char* name, tarv_file_mode_t mode, unsigned char excludeFromBackup) {
    return tarv_open_file_actual(name, mode, true, excludeFromBackup, nullptr);
}

bool tarv_file_exists(const char* name) {
    // Mode 0 so a file found only under the bundle root also counts as existing.
    _tarv_file_t* probe = tarv_file_open(name, 0);
    // Closed before answering; close does nothing for null, and only whether a handle came back is
    // used.
    tarv_file_close(probe);
    return probe != nullptr;
}

void tarv_file_close(_tarv_file_t* file) {
    if (file == nullptr) return;
    // The fclose result is dropped; a writer learns of buffered failures by calling tarv_file_eof
    // before this.
    std::fclose(file->stream);
    delete file;
}

// ---- Typed reads ----

uint8_t tarv_file_read_u8(_tarv_file_t* file) { return static_cast<uint8_t>(readLittleEndian(file, 1)); }
// The raw byte, so a stored 2 reads as 2, not 1.
uint8_t tarv_file_read_bool(_tarv_file_t* file) { return tarv_file_read_u8(file); }
int8_t tarv_file_read_s8(_tarv_file_t* file) { return static_cast<int8_t>(readLittleEndian(file, 1)); }
uint16_t tarv_file_read_u16(_tarv_file_t* file) { return static_cast<uint16_t>(readLittleEndian(file, 2)); }
int16_t tarv_file_read_s16(_tarv_file_t* file) { return static_cast<int16_t>(readLittleEndian(file, 2)); }
uint32_t tarv_file_read_u32(_tarv_file_t* file) { return static_cast<uint32_t>(readLittleEndian(file, 4)); }
// The low 32 bits as signed: FF FF FF FF reads as -1.
int32_t tarv_file_read_s32(_tarv_file_t* file) { return static_cast<int32_t>(readLittleEndian(file, 4)); }
int64_t tarv_file_read_s64(_tarv_file_t* file) { return static_cast<int64_t>(readLittleEndian(file, 8)); }
uint32_t read_crc32(_tarv_file_t* file) { return tarv_file_read_u32(file); }

float tarv_file_read_f32(_tarv_file_t* file) {
    uint32_t bits = tarv_file_read_u32(file);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

size_t tarv_file_read(_tarv_file_t* file, void* buffer, size_t n) {
    if (file == nullptr || file->error) return 0;
    size_t got = std::fread(buffer, 1, n, file->stream);
    // A partial read does not set the flag; only getting no bytes when n > 0 does.
    if (n > 0 && got == 0) file->error = 1;
    return got;
}

// ---- Typed writes ----

void tarv_file_write_u8(_tarv_file_t* file, uint8_t value) { writeLittleEndian(file, value, 1); }
// -1 goes out as the single byte FF.
void tarv_file_write_s8(_tarv_file_t* file, int8_t value) { writeLittleEndian(file, static_cast<uint8_t>(value), 1); }
void tarv_file_write_bool(_tarv_file_t* file, bool value) { writeLittleEndian(file, value ? 1 : 0, 1); }
void tarv_file_write_u16(_tarv_file_t* file, uint16_t value) { writeLittleEndian(file, value, 2); }
void tarv_file_write_s16(_tarv_file_t* file, int16_t value) {
    writeLittleEndian(file, static_cast<uint16_t>(value), 2);
}
void tarv_file_write_u32(_tarv_file_t* file, uint32_t value) { writeLittleEndian(file, value, 4); }
// -2 goes out as FE FF FF FF.
void tarv_file_write_s32(_tarv_file_t* file, int32_t value) {
    writeLittleEndian(file, static_cast<uint32_t>(value), 4);
}

void tarv_file_write_f32(_tarv_file_t* file, float value) {
    uint32_t bits;
    // The float's bit pattern is copied unchanged, so it reads back bit for bit.
    std::memcpy(&bits, &value, sizeof bits);
    tarv_file_write_u32(file, bits);
}

void tarv_file_write(_tarv_file_t* file, const void* buffer, size_t n) {
    if (file == nullptr || file->error) return;
    // A partial write sets the flag; the count written is not reported.
    if (std::fwrite(buffer, 1, n, file->stream) < n) file->error = 1;
}

// ---- Engine strings ----

int tarv_file_read_str(_tarv_file_t* file, wchar_t* buffer, int capacity) {
    int count = tarv_file_read_u16(file);
    int kept = buffer != nullptr && capacity > 0 ? std::min(count, capacity - 1) : 0;
    for (int i = 0; i < count; ++i) {
        // Read signed so unit 0xFFFF becomes -1 before widening to wchar_t.
        int16_t unit = tarv_file_read_s16(file);
        if (i < kept) buffer[i] = static_cast<wchar_t>(unit);
    }
    if (buffer != nullptr && capacity > 0) buffer[kept] = L'\0';
    return count;
}

int tarv_file_read_str(_tarv_file_t* file, StringBuffer& buffer) {
    // Writes into the buffer's own text, with getSize as the capacity.
    return readNarrowString(file, buffer.getCString(), buffer.getSize());
}

int tarv_file_read_cstr(_tarv_file_t* file, char* buffer, int capacity) {
    return readNarrowString(file, buffer, capacity);
}

unsigned int tarv_file_skip_str(_tarv_file_t* file) {
    // Count 3 skips 6 bytes and answers 8, even if the skip came short.
    unsigned int count = tarv_file_read_u16(file);
    tarv_file_skip(file, 2 * count);
    return 2 + 2 * count;
}

void tarv_file_write_cstr(_tarv_file_t* file, const char* text) {
    if (file == nullptr) return;
    // A null text is written as an empty string: just a zero count.
    size_t length = text ? std::strlen(text) : 0;
    // A longer text would wrap the 16-bit count and leave a file that reads back wrongly.
    if (length > MAX_STRING_UNITS) {
        file->error = 1;
        return;
    }
    // The length was checked against 0xFFFF, so it fits the 16-bit count.
    tarv_file_write_cstr_ex(file, text ? text : "", 0, static_cast<uint16_t>(length));
}

void tarv_file_write_cstr_ex(_tarv_file_t* file, const char* text, uint16_t start, uint16_t count) {
    if (file == nullptr) return;
    // Added in size_t so start 65535 plus count 65535 cannot wrap.
    size_t end = static_cast<size_t>(start) + count;
    // For "abc" with start 2 and count 2, end is 4 and strnlen answers 3, so the flag is set and
    // nothing is written.
    if (text == nullptr || strnlen(text, end) < end) {
        file->error = 1;
        return;
    }
    // The count goes out even after an earlier failure, so a reader stays in step with the units.
    const uint8_t countBytes[2] = {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8)};
    // A failed count write stops before any unit goes out.
    if (std::fwrite(countBytes, 1, 2, file->stream) < 2) {
        file->error = 1;
        return;
    }
    // Stops at the first unit whose write failed.
    for (size_t i = start; i < end && !file->error; ++i) {
        // The byte is sign-extended: 0xE9 becomes the unit 0xFFE9.
        int16_t unit = static_cast<signed char>(text[i]);
        tarv_file_write_s16(file, unit);
    }
}

// ---- Positioning and whole file ----

int tarv_file_seek(_tarv_file_t* file, int64_t offset, tarv_file_seek_t origin) {
    if (file == nullptr) return -1;
    // Origin goes to fseeko as is; a failed seek answers -1 but leaves the flag untouched.
    return fseeko(file->stream, static_cast<off_t>(offset), origin) == 0 ? 0 : -1;
}

long tarv_file_tell(_tarv_file_t* file) { return file ? std::ftell(file->stream) : -1; }

bool tarv_file_eof(_tarv_file_t* file) {
    if (file == nullptr) return true;
    // Bytes stdio still holds fail only when they reach the disk: a writer asks the flag before
    // it closes, so they go out now and a failure shows in the answer.
    const bool writing = file->mode != 0 && file->mode != 3;
    // A flag already set answers true without flushing; read modes 0 and 3 never flush.
    if (writing && !file->error && std::fflush(file->stream) != 0) file->error = 1;
    return file->error != 0;
}

void tarv_file_skip(_tarv_file_t* file, unsigned int n) {
    // Each byte goes through the flagged read, so running past the end sets the flag and the
    // remaining reads do nothing.
    for (unsigned int i = 0; i < n; ++i) tarv_file_read_u8(file);
}

long tarv_file_size_in_bytes(_tarv_file_t* file) {
    if (file == nullptr) return 0;
    // Measuring moves the stream; rewind puts it back at the start and clears the stream's error
    // indicator.
    std::fseek(file->stream, 0, SEEK_END);
    long size = std::ftell(file->stream);
    std::rewind(file->stream);
    return size;
}

size_t tarv_file_read_contents_of_file(_tarv_file_t* file, void* buffer, size_t capacity) {
    long size = tarv_file_size_in_bytes(file);
    // An ftell failure of -1 and an empty file both answer 0 without reading.
    if (file == nullptr || size <= 0) return 0;
    // The read goes straight to stdio, so a short read leaves the flag as it was.
    return std::fread(buffer, 1, std::min(static_cast<size_t>(size), capacity), file->stream);
}

uint32_t tarv_file_get_crc32(_tarv_file_t* file) { return file ? ~file->checkWord : 0; }

bool tarv_file_close_crc32(_tarv_file_t* file) {
    if (file == nullptr) return false;
    bool sound = false;
    switch (file->mode) {
        case 0:
        case 3:
            // The flag is checked after the word is read, so a short trailing read also makes the
            // file unsound.
            sound = read_crc32(file) == file->checkWord && !file->error;
            break;
        case 1:
            // With the flag already set this writes nothing and the answer is false.
            tarv_file_write_u32(file, file->checkWord);
            sound = !file->error;
            break;
        default:
            break;
    }
    // Buffered bytes go out at the close: a write mode is sound only when they all did.
    bool closed = std::fclose(file->stream) == 0;
    // Read modes ignore the close result; only mode 1 needs its buffered bytes to have reached the
    // file.
    if (file->mode == 1) sound = sound && closed;
    // Freed in every mode, so the handle must not be used afterwards.
    delete file;
    return sound;
}

// ---- Folders and files ----

bool tarv_file_create_directory(const char* path, unsigned char intermediate, unsigned char excludeFromBackup) {
    return tarv_file_create_directory_actual(path, intermediate, excludeFromBackup);
}

void createMissingDirectoriesForFile(const char* base, const char* path) {
    if (base == nullptr || path == nullptr) return;
    // One leading slash is dropped so the first piece is not empty.
    if (*path == '/') ++path;
    std::vector<std::string> pieces;
    for (const char* piece = path; *piece != '\0';) {
        const char* end = std::strchr(piece, '/');
        if (end == nullptr) end = piece + std::strlen(piece);
        // Empty pieces from doubled slashes are skipped: "a//b/c.txt" gives a, b and c.txt.
        if (end != piece) pieces.emplace_back(piece, end);
        piece = *end == '/' ? end + 1 : end;
    }
    std::string directory = base;
    // All but the last piece: base "/r" with "a/b/c.txt" gives "/r/a/b"; a single-piece path
    // leaves the base itself to create.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        // Without a base the folders are made relative to the working directory, as the open is.
        if (!directory.empty()) directory += "/";
        directory += pieces[i];
    }
    // Intermediate folders are made too; the result is dropped, so a folder that already exists is
    // no problem.
    if (!directory.empty()) tarv_file_create_directory(directory.c_str(), 1);
}

bool tarv_file_delete(const char* name) {
    // An empty name is refused here, before the platform half sees it.
    if (name == nullptr || *name == '\0') return false;
    return tarv_file_delete_actual(name);
}

bool tarv_file_rename(const char* oldName, const char* newName) {
    if (oldName == nullptr || newName == nullptr) return false;
    return tarv_file_rename_actual(oldName, newName);
}

bool tarv_merge_dirs(const char* source, const char* destination) {
    if (source == nullptr || destination == nullptr) return false;
    return tarv_merge_dirs_actual(source, destination);
}

float tarv_file_last_modified(const char* name) {
    // Existence is checked with a read open, so a file only under the bundle root passes this
    // check.
    if (!tarv_file_exists(name)) return -1.0f;
    return tarv_file_last_modified_actual(name);
}

std::string tarv_file_actual_path(const char* name, tarv_file_mode_t mode) { return tarv_file_map_path(name, mode); }

}  // namespace velmar
