// The engine's wide strings (32-bit wchar_t units) and the chief header of the engine's small
// value types: text-to-value parsing and version numbers come with it.
//
// Narrow text is never decoded as UTF-8: a narrow character becomes one wide unit by sign
// extension (byte 0xE9 becomes the unit -23) and a wide unit becomes one narrow character by
// keeping its low 8 bits. The operations below take a null text as the empty text.
//
// Bounded copies (char_to_wchar, wchar_to_char, getCString) with bound n: n = 0 writes nothing;
// otherwise at most n + 1 units of the source are converted and a zero unit follows them, so the
// destination must hold n + 2 units and nothing past them is written. strncpy's count, unlike
// that bound, includes the terminator.
#pragma once
#include <string>

#include "engine/StringToValue.h"
#include "engine/VersionNumber.h"

namespace velmar {

class wstring : public std::wstring {
public:
    wstring();                                     // empty
    wstring(const char* text);                     // the narrow text, one unit per byte
    void assign(const char* text);                 // replaces the text by the narrow text, one unit per byte
    void assign(const wchar_t* text);              // replaces the text by a copy of the wide text
    char* getCString(char* buffer, unsigned int bound) const;  // bounded copy of the low bytes; answers buffer
    void appendInt(int value);                     // appends the decimal form
    // Appends the value rounded half away from zero to the given decimals, always with the point:
    // (1.96, 1) "2.0", (1.5, 0) "2.", (-0.003, 2) "0.00" (no sign on a value that rounds to zero).
    // Decimals below 0 count as 0, above 12 as 12 (the most that rounds a float exactly). Integer
    // parts of any size are written in full; NaN appends "nan", infinities "inf" and "-inf".
    void appendFloat(float value, int decimals);

    // ---- On zero-terminated arrays; a null source reads as the empty text, a null destination
    // receives nothing ----
    static void char_to_wchar(wchar_t* out, const char* in, unsigned int bound);  // bounded copy, sign-extended
    static void wchar_to_char(char* out, const wchar_t* in, unsigned int bound);  // bounded copy, low 8 bits
    // Copies at most count - 1 units and always a terminator after them: count units in all;
    // a count of 0 writes nothing.
    static void strncpy(wchar_t* out, const wchar_t* in, unsigned long count);
    static unsigned long strlen(const wchar_t* text);  // units before the first zero unit; 0 for null
    // Writes the decimal form and a terminator within capacity units, also zeroing unit
    // capacity - 1; answers the characters written, sign included. Answers 0 and writes nothing
    // for a null out or a capacity below 1; a capacity too small for the number (12 units hold
    // any int) gets the empty text and 0.
    static int formatInt(int value, wchar_t* out, int capacity);
};

// A polymorphic wide string: its text is its wstring base.
class String : public wstring {
public:
    String();                        // empty
    String(const wchar_t* text);     // a copy of the wide text
    String(const char* text);        // the narrow text, one unit per byte
    virtual ~String();
};

}  // namespace velmar
