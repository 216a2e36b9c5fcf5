// The keystone file format as tests and fuzzers write and read it, described here once and
// independently of the code under test (fuzz/make_seeds.py mirrors it for the seed files):
// little-endian, no header; an unsigned 16-bit entry count, then per entry the unsigned 32-bit
// hash of the attribute's key string and the value in the engine string form.
#pragma once
#include "support/ByteWriter.h"
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The 24 key strings, in the order of the keystone's attribute numbers (0 "flurry.apikey" ...).
extern const char* const KEYSTONE_KEYS[24];

// The key hash: 32-bit FNV-1a over the key's bytes taken as signed values, terminating zero included.
uint32_t keystoneKeyHash(const std::string& key);

typedef std::vector<std::pair<std::string, std::string>> KeystoneEntries;  // key string, value

// A keystone file of the entries, in order.
inline ByteWriter keystoneBytes(const KeystoneEntries& entries) {
    ByteWriter bytes;
    bytes.u16(static_cast<uint16_t>(entries.size()));
    for (const auto& entry : entries) bytes.u32(keystoneKeyHash(entry.first)).engineString(entry.second);
    return bytes;
}

}  // namespace testsupport
