// What every fuzz target shares: a simulated app sandbox in temporary folders for the whole run,
// a fixed clock and time zone so that each input behaves the same on every run, and the reset
// of the SDK's global state after each input so memory stays flat.
#pragma once
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

namespace fuzzsupport {

// Sets Foundation's classes up before leak checking can see them, points the simulated Documents
// and bundle folders at fresh temporary folders (removed at exit) and the file layer's roots at
// them, fixes the clock and time zone and silences standard output (the keystone dump).
// Call once, from LLVMFuzzerInitialize; needs no pool of the caller's.
void setUpSandbox();

std::string inDocuments(const std::string& name);  // the path of name in the Documents folder
std::string inBundle(const std::string& name);     // the path of name in the bundle folder

// Writes the bytes as the whole file; aborts when it cannot (the run would test nothing).
void writeFile(const std::string& path, const uint8_t* data, size_t size);

// Stops a running session and brings the SDK and the simulated platform back to a fresh
// process's state: no session core, no adapters, no listeners or queued ads, no reminders, no
// first-launch marker, empty logs and client records.
void resetSdk();

// Reports a broken expectation on standard error and aborts, so libFuzzer keeps the input.
[[noreturn]] void fail(const char* what);

// Fails with the text unless the condition holds.
inline void expect(bool condition, const char* what) {
    if (!condition) fail(what);
}

// What a string read into a text of the given capacity must have stored of a string of count
// units: the first min(count, capacity - 1) units, each as the reader converts it, then a zero.
template <typename Text, typename Convert>
void expectKeptText(Text& text, int capacity, int count, const std::vector<uint16_t>& units, Convert convert) {
    const int kept = std::min(count, capacity - 1);
    for (int i = 0; i < kept; ++i) expect(text[i] == convert(units[i]), "a string read stored another unit");
    expect(text[kept] == 0, "a string read left its text unterminated");
}

// The bytes of a file as the file layer's typed reads must see them: little-endian values, a
// read that gets fewer bytes than its width fills the low-order positions and sets the sticky
// flag, and nothing is read once the flag is set.
struct FileModel {
    const uint8_t* content;
    size_t size;
    size_t position;
    bool error;

    uint64_t read(size_t width) {
        if (error) return 0;
        const size_t available = position < size ? std::min(width, size - position) : 0;
        uint64_t value = 0;
        for (size_t i = 0; i < available; ++i) value |= static_cast<uint64_t>(content[position + i]) << (8 * i);
        position += available;
        if (available < width) error = true;
        return value;
    }
};

// A unit as the narrow readers keep it: its low byte.
inline char lowByte(uint16_t unit) { return static_cast<char>(unit & 0xFF); }

}  // namespace fuzzsupport
