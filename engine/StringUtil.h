// The engine's 32-bit key hash of texts.
#pragma once
#include <cstdint>

namespace velmar {

class StringUtil {
public:
    // FNV-1a over the text's bytes taken as signed values, terminating zero included; 0 for null or "".
    static uint32_t hashString(const char* text);
};

}  // namespace velmar
