// Builds binary files byte by byte for format tests, independently of the code under test:
// little-endian integers and floats, and the engine string form (unsigned 16-bit count, then
// 16-bit units, each character's byte sign-extended).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class ByteWriter {
public:
    ByteWriter& u8(uint8_t v);
    ByteWriter& u16(uint16_t v);
    ByteWriter& u32(uint32_t v);
    ByteWriter& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    ByteWriter& i64(int64_t v);
    ByteWriter& f32(float v);
    ByteWriter& bytes(const std::vector<uint8_t>& raw);
    // Engine string: count, then each byte of text sign-extended to a 16-bit unit.
    ByteWriter& engineString(const std::string& text);
    // Engine string from explicit 16-bit units (for wide texts).
    ByteWriter& engineUnits(const std::vector<uint16_t>& units);

    const std::vector<uint8_t>& data() const { return m_data; }
    size_t size() const { return m_data.size(); }
    std::vector<uint8_t> truncated(size_t length) const;  // the first length bytes
    void writeTo(const std::string& path) const;           // whole file; aborts the test on failure

private:
    std::vector<uint8_t> m_data;
};

// Reads a whole file into bytes (empty when it cannot be opened).
std::vector<uint8_t> readFileBytes(const std::string& path);

}  // namespace testsupport
