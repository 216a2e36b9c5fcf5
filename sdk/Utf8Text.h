// Texts cross between C strings and NSStrings as UTF-8 only: an NSString is made from UTF-8, and a
// string the game hands over is read as UTF-8.
#pragma once

#ifdef __OBJC__
@class NSString;
#endif

namespace Korvanta {

// Whether the text is UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF); false for null.
bool isUtf8(const char* text);

#ifdef __OBJC__
// The string's UTF-8 text, which lives as long as the current autorelease pool; null for nil and
// for a string with no UTF-8 form (one holding a lone UTF-16 surrogate), as iOS answers. Never raises.
const char* utf8Text(NSString* string);
#endif

}  // namespace Korvanta
