/*
 * Implements the chunk's typed getters. The 32-bit getters treat the index as counting four-byte
 * elements and assemble each element low byte first, whatever the host's byte order, while the
 * byte getters treat the index as a plain byte offset. The destructor releases the array with
 * array delete.
 */
#include "engine/io/ByteChunk.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace velmar {

namespace {

uint32_t element(const char* data, int index) {
    // The index counts four-byte elements, so index 3 starts at byte 12.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data) + 4 * static_cast<long>(index);
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

}  // namespace

ByteChunk::~ByteChunk() {
    delete[] data;
    data = nullptr;
}

int32_t ByteChunk::getS32(int index) const { return static_cast<int32_t>(element(data, index)); }

int32_t ByteChunk::getF32(int index) const {
    const uint32_t bits = element(data, index);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    // A plain conversion outside the int range is undefined; these are the device's answers.
    if (std::isnan(value)) return 0;
    // 2147483648.0f is 2^31. INT_MAX rounds up to this value as a float, so every float at or
    // above it lies outside the int range.
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int32_t>(value);
}

uint8_t ByteChunk::getBOOL(int index) const { return static_cast<uint8_t>(data[index]); }

signed char ByteChunk::getChar(int index) const { return static_cast<signed char>(data[index]); }

}  // namespace velmar
