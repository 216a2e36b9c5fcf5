/*
 * Measures elapsed wall-clock time from the platform's absolute time, kept as whole seconds plus
 * milliseconds.
 */
#include "engine/TarvTimer.h"
#include <CoreFoundation/CoreFoundation.h>
#include <cmath>

namespace velmar {

namespace {

struct WallClock {
    int64_t seconds;
    int64_t microseconds;
};

// gettimeofday of the device: the wall clock, which the platform reads relative to 2001.
WallClock now() {
    // CFAbsoluteTime counts from 2001; adding the 1970 interval gives Unix-epoch seconds.
    double seconds = CFAbsoluteTimeGetCurrent() + kCFAbsoluteTimeIntervalSince1970;
    double whole = std::floor(seconds);
    int64_t microseconds = static_cast<int64_t>((seconds - whole) * 1e6);
    // Rounding of the fraction could give 1000000 microseconds; clamping keeps the field below one
    // full second.
    return WallClock{static_cast<int64_t>(whole), microseconds > 999999 ? 999999 : microseconds};
}

}  // namespace

Timer::Timer() { reset(); }

void Timer::reset() {
    WallClock start = now();
    m_seconds = start.seconds;
    // Truncates to whole milliseconds: 123456 µs stores 123, so a reading may include up to 0.999
    // ms extra.
    m_milliseconds = static_cast<uint64_t>(static_cast<float>(start.microseconds) * 0.001f);
}

float Timer::getMilliseconds() const {
    WallClock current = now();
    float whole = static_cast<float>((current.seconds - m_seconds) * 1000);
    return whole + static_cast<float>(current.microseconds) * 0.001f - static_cast<float>(m_milliseconds);
}

}  // namespace velmar
