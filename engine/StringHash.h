// FNV-1a hashing of narrow and wide texts.
#pragma once
#include <cstdint>
#include <cwchar>

namespace velmar {

class StringHash {
public:
    static uint32_t calculateFNV(const char* text);     // the same value as StringUtil::hashString
    static uint32_t calculateFNV(const wchar_t* text);  // over the 32-bit units and the terminator; 0 for null or empty
};

}  // namespace velmar
