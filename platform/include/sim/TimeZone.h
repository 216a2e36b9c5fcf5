// Scripting interface of the simulated device's time zone: local time of the C library
// (localtime, mktime) and NSTimeZone's default zone follow it.
#pragma once
#include <string>

namespace sim {

void setTimeZone(const std::string& name);  // a zone name such as "UTC" or "Europe/Berlin"
void resetTimeZone();                        // back to the zone the process started with

}  // namespace sim
