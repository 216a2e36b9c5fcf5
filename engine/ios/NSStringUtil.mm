#include "engine/ios/NSStringUtil.h"

#include <cstdint>
#include <vector>

#include "engine/wstring.h"

namespace {

const uint32_t REPLACEMENT = 0xFFFD;

bool isHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Texts read from files come as 16-bit units sign-extended to 32 bits: their low 16 bits are the unit.
uint32_t codeUnit(wchar_t unit) {
    return unit < 0 ? static_cast<uint32_t>(unit) & 0xFFFF : static_cast<uint32_t>(unit);
}

// Appends the code point as UTF-32 little-endian, whatever the host's byte order.
void appendLittleEndian(std::vector<unsigned char>& bytes, uint32_t codePoint) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<unsigned char>(codePoint >> shift));
    }
}

}  // namespace

NSString* NSStringUtil::convertWStringToNSString(const velmar::String* text) {
    std::vector<unsigned char> bytes;
    if (text != nullptr) {
        bytes.reserve(text->size() * 4);
        for (size_t i = 0; i < text->size(); ++i) {
            uint32_t unit = codeUnit((*text)[i]);
            if (isHighSurrogate(unit) && i + 1 < text->size() && isLowSurrogate(codeUnit((*text)[i + 1]))) {
                uint32_t low = codeUnit((*text)[++i]);
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            } else if (isHighSurrogate(unit) || isLowSurrogate(unit) || unit > 0x10FFFF) {
                unit = REPLACEMENT;
            }
            appendLittleEndian(bytes, unit);
        }
    }
    return [[[NSString alloc] initWithBytes:bytes.data()
                                     length:bytes.size()
                                   encoding:NSUTF32LittleEndianStringEncoding] autorelease];
}
