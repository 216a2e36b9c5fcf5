// The engine's calendar clock: the local time in whole seconds and today's date as text. Both
// read the device's wall clock, which the user may change.
#pragma once
#include <string>

namespace velmar {

class Time {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC (the C library's epoch), as time() counts them.
    static long getTimeIntervalSinceReferenceDate();
    static std::string getCurrentDatString();  // getCurrentDatStringApple()
};

}  // namespace velmar

// Today's date in the device's calendar and time zone as "yyyy-MM-dd".
std::string getCurrentDatStringApple();
