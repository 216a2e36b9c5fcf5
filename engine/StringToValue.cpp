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
int readInteger(const char* text) {
    long long value = std::strtoll(text, nullptr, 10);  // saturates beyond its own range
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// atof's reading; false when strtod reports a range error (errno) or the number does not fit a
// float, so that narrowing it stays defined.
bool readFloat(const char* text, float& out) {
    errno = 0;
    double value = std::strtod(text, nullptr);
    if (errno != 0 || (std::isfinite(value) && std::fabs(value) > FLT_MAX)) {
        return false;
    }
    out = static_cast<float>(value);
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
