// An owned byte array with typed getters by index. The owner fills both members directly; the
// array must come from array new, since the chunk releases it with array delete. Indices are not
// checked against the size: they must lie inside the array.
#pragma once
#include <cstdint>

namespace velmar {

class ByteChunk {
public:
    int32_t size = 0;       // set by the owner; nothing here reads it
    char* data = nullptr;   // owned

    ByteChunk() = default;
    ~ByteChunk();
    ByteChunk(const ByteChunk&) = delete;  // one owner per array
    ByteChunk& operator=(const ByteChunk&) = delete;

    int32_t getS32(int index) const;        // the index-th little-endian 32-bit element
    // The index-th 32-bit float truncated toward zero (2.75 gives 2, -2.75 gives -2); beyond the
    // int range as the device converts: NaN 0, large values the nearest int limit.
    int32_t getF32(int index) const;
    uint8_t getBOOL(int index) const;       // the byte at index
    signed char getChar(int index) const;   // the byte at index
    char* getChar() const { return data; }  // the array
};

}  // namespace velmar
