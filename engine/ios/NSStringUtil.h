// The bridge from the engine's wide strings to NSString (for Objective-C++ callers).
#pragma once
#import <Foundation/Foundation.h>

namespace velmar {
class String;
}

class NSStringUtil {
public:
    // A new autoreleased NSString of every unit of the text (zero units inside it included); never
    // nil. A unit that is a code point stays as it is; a negative unit (a 16-bit unit
    // sign-extended on reading) counts as its low 16 bits; a UTF-16 surrogate pair becomes one
    // character; anything else invalid becomes U+FFFD. A null text gives the empty string.
    static NSString* convertWStringToNSString(const velmar::String* text);
};
