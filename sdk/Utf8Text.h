// Texts that reach the platform and the outside clients become NSStrings, which only UTF-8 makes.
#pragma once

namespace Korvanta {

// Whether the text is UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF); false for null.
bool isUtf8(const char* text);

}  // namespace Korvanta
