// Scripting interface of the simulated clocks: the wall clock (CFAbsoluteTimeGetCurrent, and so
// the dates the system makes from it) and the monotonic clock (mach_continuous_time), which
// counts on while the device sleeps and is not moved by setting the date.
#pragma once
#include <ctime>

namespace sim {

// Freezes both clocks; the wall clock reads this time, the monotonic clock stays where it is,
// as when the user sets the device's date.
void setClock(std::time_t unixSeconds);
// Time passes on frozen clocks: both move forward (a negative amount is ignored).
void advanceClock(double seconds);
// Both follow the machine's clocks again; the monotonic clock goes on from where it stood.
void useRealClock();
double unixNow();       // seconds since 1970 on the simulated wall clock
double monotonicNow();  // seconds on the simulated monotonic clock

}  // namespace sim
