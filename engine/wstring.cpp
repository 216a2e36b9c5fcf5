#include "engine/wstring.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace velmar {

namespace {

// Room of appendInt's work area: any int with its sign and terminator fits.
const int INT_WORK_UNITS = 31;
// Most decimals appendFloat writes: up to here a float's scaled value is exact in a double.
const int MAX_FLOAT_DECIMALS = 12;

// A float this large or larger is a whole number.
const double FLOAT_WHOLE = 16777216.0;  // 2^24

wchar_t widen(char c) { return static_cast<wchar_t>(static_cast<signed char>(c)); }
char narrow(wchar_t unit) { return static_cast<char>(static_cast<uint32_t>(unit) & 0xFF); }

template <class Out, class In, class Convert>
void boundedCopy(Out* out, const In* in, unsigned int bound, Convert convert) {
    if (out == nullptr || bound == 0) {
        return;
    }
    unsigned long stored = 0;
    if (in != nullptr) {
        for (; stored <= bound && in[stored] != 0; ++stored) {
            out[stored] = convert(in[stored]);
        }
    }
    out[stored] = 0;
}

// Writes the value rounded half away from zero to places decimals as narrow text: the integer
// part in full, the point, the decimals. Needs 64 characters of room at most.
void formatFixed(float value, int places, char* text, size_t room) {
    if (std::isnan(value)) {
        std::snprintf(text, room, "nan");
        return;
    }
    if (std::isinf(value)) {
        std::snprintf(text, room, value < 0 ? "-inf" : "inf");
        return;
    }
    double magnitude = std::fabs(static_cast<double>(value));
    double whole = magnitude;
    uint64_t fraction = 0;
    if (magnitude < FLOAT_WHOLE) {
        uint64_t scale = 1;
        for (int i = 0; i < places; ++i) {
            scale *= 10;
        }
        // Exact: a float's 24-bit significand times 10^12 fits a double's 53 bits and below 2^64.
        uint64_t scaled = static_cast<uint64_t>(std::round(magnitude * static_cast<double>(scale)));
        whole = static_cast<double>(scaled / scale);
        fraction = scaled % scale;
    }
    bool negative = value < 0 && (whole != 0 || fraction != 0);
    int used = std::snprintf(text, room, "%s%.0f.", negative ? "-" : "", whole);
    if (places > 0) {
        std::snprintf(text + used, room - used, "%0*llu", places, static_cast<unsigned long long>(fraction));
    }
}

}  // namespace

wstring::wstring() {}

wstring::wstring(const char* text) { assign(text); }

void wstring::assign(const char* text) {
    clear();
    if (text == nullptr) {
        return;
    }
    reserve(std::char_traits<char>::length(text));
    for (; *text != 0; ++text) {
        push_back(widen(*text));
    }
}

void wstring::assign(const wchar_t* text) {
    if (text == nullptr) {
        clear();
        return;
    }
    std::wstring::assign(text);
}

char* wstring::getCString(char* buffer, unsigned int bound) const {
    wchar_to_char(buffer, c_str(), bound);
    return buffer;
}

void wstring::appendInt(int value) {
    wchar_t work[INT_WORK_UNITS];
    int length = formatInt(value, work, INT_WORK_UNITS);
    append(work, length);
}

void wstring::appendFloat(float value, int decimals) {
    char work[64];
    formatFixed(value, std::clamp(decimals, 0, MAX_FLOAT_DECIMALS), work, sizeof work);
    for (const char* c = work; *c != 0; ++c) {
        push_back(widen(*c));
    }
}

void wstring::char_to_wchar(wchar_t* out, const char* in, unsigned int bound) {
    boundedCopy(out, in, bound, widen);
}

void wstring::wchar_to_char(char* out, const wchar_t* in, unsigned int bound) {
    boundedCopy(out, in, bound, narrow);
}

void wstring::strncpy(wchar_t* out, const wchar_t* in, unsigned long count) {
    if (out == nullptr || count == 0) {
        return;
    }
    unsigned long copied = 0;
    if (in != nullptr) {
        for (; copied + 1 < count && in[copied] != 0; ++copied) {
            out[copied] = in[copied];
        }
    }
    out[copied] = 0;
}

unsigned long wstring::strlen(const wchar_t* text) {
    return text == nullptr ? 0 : std::char_traits<wchar_t>::length(text);
}

int wstring::formatInt(int value, wchar_t* out, int capacity) {
    if (out == nullptr || capacity < 1) {
        return 0;
    }
    wchar_t digits[12];
    int length = 0;
    // Unsigned, so that the magnitude of INT_MIN is representable.
    unsigned int magnitude = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    do {
        digits[length++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        digits[length++] = L'-';
    }
    out[capacity - 1] = 0;
    if (length >= capacity) {
        out[0] = 0;
        return 0;
    }
    std::reverse_copy(digits, digits + length, out);
    out[length] = 0;
    return length;
}

String::String() {}

String::String(const wchar_t* text) { assign(text); }

String::String(const char* text) { assign(text); }

String::~String() {}

}  // namespace velmar
