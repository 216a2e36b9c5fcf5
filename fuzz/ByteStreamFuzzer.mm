// Fuzzes the in-memory byte stream's typed and engine-string reads against a plain model.
//
// Input: byte 0 holds the number of operations (its low 5 bits); then one byte per operation
// (low 4 bits: the read; high 4 bits: its size or variant); the rest is the stream's content,
// copied into a heap buffer of exactly its size so that a read past it is caught by
// AddressSanitizer. After every operation the stream's position and end state must match the
// model's, and every value and text kept must be the model's.
#import <Foundation/Foundation.h>
#include "FuzzSandbox.h"
#include "engine/io/tarv_io.h"
#include "engine/tarv_string_buffer.h"
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

using fuzzsupport::expect;

namespace {

// The stream as a reader should see it: nothing moves at or past the end; a transfer that runs
// out moves what fits and leaves the position one past the end.
struct Model {
    const uint8_t* content;
    uint64_t size;
    uint64_t position;

    uint64_t transfer(uint64_t n) {
        if (position >= size || n == 0) return 0;
        const uint64_t moved = std::min(n, size - position);
        position += moved;
        if (moved < n) position = size + 1;
        return moved;
    }
    uint64_t read(size_t width) {
        if (position >= size) return 0;
        const uint64_t from = position;
        const uint64_t moved = transfer(width);
        uint64_t value = 0;
        for (uint64_t i = 0; i < moved; ++i) value |= static_cast<uint64_t>(content[from + i]) << (8 * i);
        return value;
    }
    std::vector<uint16_t> units(int& count) {
        count = static_cast<uint16_t>(read(2));
        std::vector<uint16_t> all(count);
        for (int i = 0; i < count; ++i) all[i] = static_cast<uint16_t>(read(2));
        return all;
    }
};

void typedRead(velmar::_tarv_stream_t* s, Model& m, int kind, int variant) {
    using namespace velmar;
    switch (kind) {
        case 0: {
            const uint8_t want = static_cast<uint8_t>(m.read(1));
            expect((variant & 1 ? tarv_io_read_bool(s) : tarv_io_read_u8(s)) == want, "u8 value");
            break;
        }
        case 1: expect(tarv_io_read_s8(s) == static_cast<int8_t>(m.read(1)), "s8 value"); break;
        case 2: expect(tarv_io_read_u16(s) == static_cast<uint16_t>(m.read(2)), "u16 value"); break;
        case 3: expect(tarv_io_read_s16(s) == static_cast<int16_t>(m.read(2)), "s16 value"); break;
        case 4: expect(tarv_io_read_u32(s) == static_cast<uint32_t>(m.read(4)), "u32 value"); break;
        case 5: expect(tarv_io_read_s32(s) == static_cast<int32_t>(m.read(4)), "s32 value"); break;
        case 6: {
            const uint32_t want = static_cast<uint32_t>(m.read(4));
            const float value = tarv_io_read_f32(s);
            uint32_t got;
            std::memcpy(&got, &value, sizeof got);
            expect(got == want, "f32 bits");
            break;
        }
    }
}

void rawRead(velmar::_tarv_stream_t* s, Model& m, int variant) {
    const uint64_t n = static_cast<uint64_t>(variant) * 5;
    std::vector<uint8_t> buffer(n + 1);
    const uint64_t from = m.position;
    const uint64_t want = m.transfer(n);
    expect(velmar::tarv_io_read(s, buffer.data(), n) == want, "raw read size");
    expect(want == 0 || std::equal(buffer.begin(), buffer.begin() + want, m.content + from), "raw read bytes");
}

void wideRead(velmar::_tarv_stream_t* s, Model& m, int variant) {
    static const int CAPACITIES[] = {-1, 0, 1, 2, 3, 8, 64, 4096};
    const int capacity = CAPACITIES[variant & 7];
    std::vector<wchar_t> buffer(std::max(capacity, 1), L'#');
    int want;
    const std::vector<uint16_t> units = m.units(want);
    expect(velmar::tarv_io_read_str(s, buffer.data(), capacity) == want, "wide count");
    if (capacity < 1) {
        expect(buffer[0] == L'#', "wide read stored into no room");
        return;
    }
    fuzzsupport::expectKeptText(buffer, capacity, want, units, [](uint16_t unit) { return static_cast<wchar_t>(unit); });
}

void narrowRead(velmar::_tarv_stream_t* s, Model& m, int variant) {
    static const int CAPACITIES[] = {0, 1, 2, 3, 8, 64, 256, 2048};
    const int capacity = CAPACITIES[variant & 7];
    char* buffer = capacity > 0 ? new char[capacity] : nullptr;
    int want;
    const std::vector<uint16_t> units = m.units(want);
    expect(velmar::tarv_io_read_cstr(s, buffer, capacity) == want, "narrow count");
    if (buffer != nullptr) fuzzsupport::expectKeptText(buffer, capacity, want, units, fuzzsupport::lowByte);
    delete[] buffer;
}

void bufferRead(velmar::_tarv_stream_t* s, Model& m, int variant) {
    static const int SIZES[] = {1, 2, 3, 5, 16, 64, 300, 2048};
    velmar::StringBuffer buffer(SIZES[variant & 7]);
    int want;
    const std::vector<uint16_t> units = m.units(want);
    expect(velmar::tarv_io_read_str(s, buffer) == want, "buffer count");
    fuzzsupport::expectKeptText(buffer, buffer.getSize(), want, units, fuzzsupport::lowByte);
    expect(!buffer.hasOverflow(), "string read wrote past the buffer's guards");
}

// Skips on the stream (when given) and in the model: unbounded, but never past the largest position.
void skip(velmar::_tarv_stream_t* s, Model& m, uint64_t n) {
    if (s != nullptr) velmar::tarv_io_skip(s, n);
    m.position += std::min(n, std::numeric_limits<uint64_t>::max() - m.position);
}

void run(velmar::_tarv_stream_t* s, Model& m, uint8_t operation) {
    const int kind = operation & 0x0F;
    const int variant = operation >> 4;
    switch (kind) {
        case 7: rawRead(s, m, variant); break;
        case 8: wideRead(s, m, variant); break;
        case 9: narrowRead(s, m, variant); break;
        case 10: bufferRead(s, m, variant); break;
        case 11: {
            const int count = static_cast<uint16_t>(m.read(2));
            skip(nullptr, m, 2 * static_cast<uint64_t>(count));
            expect(velmar::tarv_io_skip_str(s) == 2 * count + 2, "skipped string span");
            break;
        }
        case 12: skip(s, m, static_cast<uint64_t>(variant) * 3); break;
        case 13: skip(s, m, variant == 15 ? std::numeric_limits<uint64_t>::max() : static_cast<uint64_t>(variant) << 60); break;
        default: typedRead(s, m, std::min(kind, 6), variant);
    }
    expect(velmar::tarv_stream_tell(s) == m.position, "position differs from the model");
    expect(velmar::tarv_io_eof(s) == (m.position > m.size), "end state differs from the model");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::setUpSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t operations = std::min<size_t>(data[0] & 0x1F, size - 1);
    const uint8_t* program = data + 1;
    const size_t contentSize = size - 1 - operations;
    uint8_t* content = new uint8_t[contentSize];
    std::memcpy(content, data + 1 + operations, contentSize);
    Model model = {content, contentSize, 0};

    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    velmar::_tarv_stream_t* stream = velmar::tarv_io_malloc(content, contentSize);
    expect(stream != nullptr, "no stream");
    for (size_t i = 0; i < operations; ++i) run(stream, model, program[i]);
    velmar::tarv_io_free(stream);
    delete[] content;
    [pool drain];
    return 0;
}
