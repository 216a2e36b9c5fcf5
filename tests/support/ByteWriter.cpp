/*
 * Appends values to a byte vector in little-endian order, each method returning the writer so
 * calls chain. The engine string methods write a 16-bit count and then the units. writeTo and
 * readFileBytes move the bytes to and from disk.
 */
#include "support/ByteWriter.h"
#include <gtest/gtest.h>
#include <cstring>
#include <fstream>
#include <iterator>

namespace testsupport {

ByteWriter& ByteWriter::u8(uint8_t v) {
    m_data.push_back(v);
    return *this;
}

ByteWriter& ByteWriter::u16(uint16_t v) {
    // Byte i is v shifted right by 8 * i, so the low byte comes first: 0x1234 gives 34 12.
    for (int i = 0; i < 2; ++i) m_data.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
}

ByteWriter& ByteWriter::u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) m_data.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
}

ByteWriter& ByteWriter::i64(int64_t v) {
    uint64_t u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) m_data.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
}

ByteWriter& ByteWriter::f32(float v) {
    uint32_t bits;
    // Copies the bit pattern unchanged; a conversion would change the value instead.
    std::memcpy(&bits, &v, sizeof bits);
    return u32(bits);
}

ByteWriter& ByteWriter::bytes(const std::vector<uint8_t>& raw) {
    m_data.insert(m_data.end(), raw.begin(), raw.end());
    return *this;
}

ByteWriter& ByteWriter::engineString(const std::string& text) {
    // The count keeps only the low 16 bits: 70000 characters are written as 4464.
    u16(static_cast<uint16_t>(text.size()));
    // Each byte of UTF-8 text is sign-extended: 0xC3 becomes the unit 0xFFC3, while ASCII bytes
    // stay as they are.
    for (char c : text) u16(static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(c))));
    return *this;
}

ByteWriter& ByteWriter::engineUnits(const std::vector<uint16_t>& units) {
    u16(static_cast<uint16_t>(units.size()));
    for (uint16_t unit : units) u16(unit);
    return *this;
}

std::vector<uint8_t> ByteWriter::truncated(size_t length) const {
    // A length past the end is clamped, so the whole data comes back.
    return std::vector<uint8_t>(m_data.begin(), m_data.begin() + std::min(length, m_data.size()));
}

void ByteWriter::writeTo(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A failed open stops only writeTo, records a fatal failure, and writes nothing.
    ASSERT_TRUE(out.good()) << "cannot write " << path;
    out.write(reinterpret_cast<const char*>(m_data.data()), static_cast<std::streamsize>(m_data.size()));
}

std::vector<uint8_t> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
