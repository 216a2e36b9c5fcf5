#include "engine/StringHash.h"

namespace velmar {

namespace {

const uint32_t FNV_OFFSET_BASIS = 0x811C9DC5u;
const uint32_t FNV_PRIME = 0x01000193u;

// Every unit is taken as a signed value widened to 32 bits, and the terminator is hashed too.
template <typename Unit>
uint32_t fnv1a(const Unit* text) {
    if (text == nullptr || text[0] == 0) return 0;
    uint32_t hash = FNV_OFFSET_BASIS;
    for (const Unit* p = text;; ++p) {
        hash ^= static_cast<uint32_t>(static_cast<int32_t>(*p));
        hash *= FNV_PRIME;
        if (*p == 0) break;
    }
    return hash;
}

}  // namespace

uint32_t StringHash::calculateFNV(const char* text) {
    return fnv1a(reinterpret_cast<const signed char*>(text));
}

uint32_t StringHash::calculateFNV(const wchar_t* text) { return fnv1a(text); }

}  // namespace velmar
