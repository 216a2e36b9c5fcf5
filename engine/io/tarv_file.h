// The engine's file layer: files opened by a relative name under the save root (the app's
// Documents folder, where the engine writes) or a root text given by the caller, with a read
// fallback to the bundle root for files absent there; little-endian typed reads and writes with
// a sticky error flag; texts in the engine string form (unsigned 16-bit count, then one 16-bit
// unit per character, the character's byte sign-extended); whole-file operations and folder
// management.
//
// A name is joined to its root by plain concatenation. Once a handle's error flag is set, reads
// answer 0 and read nothing and writes write nothing (a string write still writes its count).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>

namespace velmar {

class StringBuffer;

// 0 read ("rb", retried under the bundle root), 1 write ("w+b", create or truncate, reading
// allowed), 2 append ("ab"), 3 read as 0; any other value appends.
typedef int32_t tarv_file_mode_t;
// 0 from the start, 1 from the current position, 2 from the end.
typedef int32_t tarv_file_seek_t;

// One open file, made by an open and freed by a close.
struct _tarv_file_t {
    FILE* stream;
    tarv_file_mode_t mode;
    uint32_t checkWord;  // 0xFFFFFFFF from the open on: a fixed closing marker, not a checksum
    uint8_t error;       // sticky: set by a short read or a failed write, never cleared
};

// Roots: empty until tarv_file_init; each ends with "/" once set.
extern std::string tarv_ios_save_path;
extern std::string tarv_ios_bundle_path;

// ---- Roots and opening (every open answers null for a null name or when nothing opened) ----
void tarv_file_init();  // sets both roots from the platform (again on every call)
// Opens root + name, where root is the save root unless one is given (even an empty one). A
// write that opened is marked excluded from backup when asked; a read (modes 0 and 3) of a file
// absent there (it, or a folder on its path, is missing) is retried under the bundle root, while
// any other failure (unreadable, a device error) answers null.
_tarv_file_t* tarv_file_open(const char* name, tarv_file_mode_t mode, unsigned char excludeFromBackup = 0,
                             const char* root = nullptr);
// As tarv_file_open under the save root, creating the name's missing folders first in mode 1.
_tarv_file_t* tarv_file_safe_open(const char* name, tarv_file_mode_t mode, unsigned char excludeFromBackup = 0);
bool tarv_file_exists(const char* name);  // whether a read open succeeds (save root, then bundle root)
// Closes the stream and frees the handle; null does nothing. Reports nothing: a writer asks
// tarv_file_eof first.
void tarv_file_close(_tarv_file_t* file);

// ---- Typed reads, little-endian: a read that gets fewer bytes than its width sets the flag;
// the bytes that came fill the low-order positions, the rest read as zero ----
uint8_t tarv_file_read_u8(_tarv_file_t* file);
uint8_t tarv_file_read_bool(_tarv_file_t* file);  // the byte unchanged
int8_t tarv_file_read_s8(_tarv_file_t* file);
uint16_t tarv_file_read_u16(_tarv_file_t* file);
int16_t tarv_file_read_s16(_tarv_file_t* file);
uint32_t tarv_file_read_u32(_tarv_file_t* file);
int32_t tarv_file_read_s32(_tarv_file_t* file);
float tarv_file_read_f32(_tarv_file_t* file);
int64_t tarv_file_read_s64(_tarv_file_t* file);
uint32_t read_crc32(_tarv_file_t* file);          // a trailing check word
// Up to n bytes into buffer; answers the bytes read, and sets the flag when n > 0 and none came.
size_t tarv_file_read(_tarv_file_t* file, void* buffer, size_t n);

// ---- Typed writes, little-endian: a write of fewer bytes than its width sets the flag ----
void tarv_file_write_u8(_tarv_file_t* file, uint8_t value);
void tarv_file_write_s8(_tarv_file_t* file, int8_t value);
void tarv_file_write_bool(_tarv_file_t* file, bool value);  // 1 or 0
void tarv_file_write_u16(_tarv_file_t* file, uint16_t value);
void tarv_file_write_s16(_tarv_file_t* file, int16_t value);
void tarv_file_write_u32(_tarv_file_t* file, uint32_t value);
void tarv_file_write_s32(_tarv_file_t* file, int32_t value);
void tarv_file_write_f32(_tarv_file_t* file, float value);
void tarv_file_write(_tarv_file_t* file, const void* buffer, size_t n);

// ---- Engine strings. Each read consumes all N units of the string, keeps what fits the
// destination (capacity - 1 characters and a terminator) and answers N from the file ----
int tarv_file_read_str(_tarv_file_t* file, wchar_t* buffer, int capacity);  // units sign-extended
int tarv_file_read_str(_tarv_file_t* file, StringBuffer& buffer);          // low bytes into its text;
                                                                            // its count is left as it was
int tarv_file_read_cstr(_tarv_file_t* file, char* buffer, int capacity);   // low bytes
unsigned int tarv_file_skip_str(_tarv_file_t* file);                       // answers 2 + 2 x N
// Writes the whole text; a text of 65536 characters or more sets the flag and writes nothing.
void tarv_file_write_cstr(_tarv_file_t* file, const char* text);
// Writes text[start] to text[start + count - 1]; the count is written even when the flag is set.
// A range that passes the text's end sets the flag and writes nothing.
void tarv_file_write_cstr_ex(_tarv_file_t* file, const char* text, uint16_t start, uint16_t count);

// ---- Positioning and whole file ----
int tarv_file_seek(_tarv_file_t* file, int64_t offset, tarv_file_seek_t origin);  // 0, or -1 on failure
long tarv_file_tell(_tarv_file_t* file);
// The error flag; on a handle open for writing it first flushes what stdio holds, and a failed
// flush sets it, so a writer that asks before closing learns of every failed write.
bool tarv_file_eof(_tarv_file_t* file);
void tarv_file_skip(_tarv_file_t* file, unsigned int n); // n single-byte reads
long tarv_file_size_in_bytes(_tarv_file_t* file);        // the size; the position goes back to the start
// Reads min(size, capacity) bytes from the start; answers the bytes read; the flag is not involved.
size_t tarv_file_read_contents_of_file(_tarv_file_t* file, void* buffer, size_t capacity);
uint32_t tarv_file_get_crc32(_tarv_file_t* file);        // the complement of the check word: 0
// Closes the file and answers whether it was sound. Read modes: whether the trailing word equals
// the check word FF FF FF FF and no read came short; this checks only the closing marker, not
// the contents. Mode 1: appends the check word and answers whether every write succeeded.
// Other modes: false.
bool tarv_file_close_crc32(_tarv_file_t* file);

// ---- Folders and files (names relative to the save root; delete, rename and merge refuse
// empty names and names that lead to the save root itself or out of it, such as ".." or "a/../..") ----
// Creates the folder at path (used as given); false when anything exists there, when a path
// under the save root leads to the root or out of it, or when creation fails.
bool tarv_file_create_directory(const char* path, unsigned char intermediate, unsigned char excludeFromBackup = 0);
// Creates base + "/" + the folders of a relative file path (all but its last piece).
void createMissingDirectoriesForFile(const char* base, const char* path);
// Removes the item, then its containing folder when that is now empty (never the save root);
// false for a null name or one not strictly below the save root, or when the removal fails.
bool tarv_file_delete(const char* name);
bool tarv_file_rename(const char* oldName, const char* newName);  // false when old is missing or new exists
// Moves every item of source into destination (both end with "/"), then removes source; true when
// source is not a folder. False for the same or nested folders, when a folder in source cannot
// be listed (nothing moves then) and when a move fails.
bool tarv_merge_dirs(const char* source, const char* destination);
float tarv_file_last_modified(const char* name);               // age in seconds, or -1
std::string tarv_file_actual_path(const char* name, tarv_file_mode_t mode);  // the path an open would use

}  // namespace velmar
