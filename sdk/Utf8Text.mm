#import <Foundation/Foundation.h>
#include "sdk/Utf8Text.h"

namespace Korvanta {

bool isUtf8(const char* text) {
    if (text == nullptr) return false;
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text); *at != 0;) {
        unsigned int lead = *at++;
        if (lead < 0x80) continue;
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (extra == 0 || lead > 0xF4) return false;
        unsigned int codePoint = lead & (0x3F >> extra);
        for (int i = 0; i < extra; ++i, ++at) {
            if ((*at & 0xC0) != 0x80) return false;  // the terminator stops here too
            codePoint = (codePoint << 6) | (*at & 0x3F);
        }
        const unsigned int smallest[] = {0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[extra] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
    }
    return true;
}

// GNUstep's -UTF8String raises where iOS's answers NULL: ask first.
const char* utf8Text(NSString* string) {
    return [string canBeConvertedToEncoding:NSUTF8StringEncoding] ? [string UTF8String] : nullptr;
}

}  // namespace Korvanta
