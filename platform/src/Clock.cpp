/*
 * Simulates the wall and monotonic clocks behind CFAbsoluteTimeGetCurrent and
 * mach_continuous_time. While frozen, both read stored values that only setClock and advanceClock
 * move; otherwise the monotonic clock is boot time plus an offset.
 */
#include "sim/Clock.h"
#include <CoreFoundation/CFDate.h>
#include <mach/mach_time.h>
#include <chrono>
#include <cmath>
#include <time.h>

namespace {

bool s_frozen = false;
double s_frozenAt = 0;
double s_monotonicFrozenAt = 0;
double s_monotonicOffset = 0;  // keeps the monotonic clock continuous after a frozen stretch

// The machine's clock that counts during suspend.
double bootSeconds() {
    timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

namespace sim {

void setClock(std::time_t unixSeconds) {
    // Only the first freeze captures the monotonic reading, so setting the date again while frozen
    // never moves the monotonic clock.
    if (!s_frozen) s_monotonicFrozenAt = monotonicNow();
    s_frozen = true;
    s_frozenAt = static_cast<double>(unixSeconds);
}

void advanceClock(double seconds) {
    if (!s_frozen || !(seconds > 0)) return;
    s_frozenAt += seconds;
    s_monotonicFrozenAt += seconds;
}

void useRealClock() {
    // Example: frozen monotonic 100 s with boot time 40 s gives offset 60, so the next read is 100
    // and counts on from there.
    if (s_frozen) s_monotonicOffset = s_monotonicFrozenAt - bootSeconds();
    s_frozen = false;
}

double unixNow() {
    if (s_frozen) return s_frozenAt;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double monotonicNow() {
    if (s_frozen) return s_monotonicFrozenAt;
    return bootSeconds() + s_monotonicOffset;
}

}  // namespace sim

extern "C" const CFTimeInterval kCFAbsoluteTimeIntervalSince1970 = 978307200.0;

extern "C" CFAbsoluteTime CFAbsoluteTimeGetCurrent(void) {
    return sim::unixNow() - kCFAbsoluteTimeIntervalSince1970;
}

extern "C" kern_return_t mach_timebase_info(mach_timebase_info_t info) {
    info->numer = 1;
    info->denom = 1;
    return KERN_SUCCESS;
}

extern "C" uint64_t mach_continuous_time(void) {
    double seconds = sim::monotonicNow();
    return seconds > 0 ? static_cast<uint64_t>(std::llround(seconds * 1e9)) : 0;
}
