// Scripting interface of the simulated clock.
#pragma once
#include <ctime>

namespace sim {

void setClock(std::time_t unixSeconds);  // freeze the clock at this time
void advanceClock(double seconds);       // move a frozen clock forward
void useRealClock();                     // follow the machine's clock again
double unixNow();                        // seconds since 1970 on the simulated clock

}  // namespace sim
