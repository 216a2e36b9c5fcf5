#include "engine/StringToValue.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace velmar {

namespace {

// atoi's reading, with numbers beyond the int range clamped to it instead of left undefined.
// The caller's errno is left as it was.
int readInteger(const char* text) {
    int callersErrno = errno;
    long long value = std::strtoll(text, nullptr, 10);  // saturates beyond its own range
    errno = callersErrno;
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// atof's reading; false when strtod reports a range error or the number does not round to a
// finite float. Values up to halfway between the largest float and 2^128 round to the largest
// float, so "3.40282347e+38", the largest float written out, is read. The caller's errno is kept.
bool readFloat(const char* text, float& out) {
    constexpr double firstOverflow = 0x1.ffffffp+127;  // 2^128 - 2^103: from here on a float rounds to infinity
    int callersErrno = errno;
    errno = 0;
    double value = std::strtod(text, nullptr);
    bool rangeError = errno != 0;
    errno = callersErrno;
    if (rangeError || (std::isfinite(value) && std::fabs(value) >= firstOverflow)) {
        return false;
    }
    out = std::fabs(value) > FLT_MAX ? std::copysign(FLT_MAX, static_cast<float>(value > 0 ? 1 : -1))
                                     : static_cast<float>(value);
    return true;
}

}  // namespace

bool stringToBoolean(const char* text, unsigned char& out) {
    if (text == nullptr) {
        return false;
    }
    if (std::strcmp(text, "true") == 0) {
        out = 1;
        return true;
    }
    if (std::strcmp(text, "false") == 0) {
        out = 0;
        return true;
    }
    return false;
}

bool stringToInteger(const char* text, int& out) {
    if (text == nullptr) {
        return false;
    }
    out = readInteger(text);
    return true;
}

bool stringToFloat(const char* text, float& out) { return text != nullptr && readFloat(text, out); }

bool stringToBoolean(const char* text) { return text != nullptr && std::strcmp(text, "true") == 0; }

int stringToInteger(const char* text) { return text == nullptr ? 0 : readInteger(text); }

float stringToFloat(const char* text) {
    float value = 0;
    return stringToFloat(text, value) ? value : 0;
}

}  // namespace velmar
