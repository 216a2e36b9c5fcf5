#include "sim/Clock.h"
#include <CoreFoundation/CFDate.h>
#include <chrono>

namespace sim {

static bool s_frozen = false;
static double s_frozenAt = 0;

void setClock(std::time_t unixSeconds) {
    s_frozen = true;
    s_frozenAt = static_cast<double>(unixSeconds);
}

void advanceClock(double seconds) {
    if (s_frozen) s_frozenAt += seconds;
}

void useRealClock() { s_frozen = false; }

double unixNow() {
    if (s_frozen) return s_frozenAt;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace sim

// The reference date of CoreFoundation lies 978307200 s after the Unix epoch.
extern "C" CFAbsoluteTime CFAbsoluteTimeGetCurrent(void) { return sim::unixNow() - 978307200.0; }
