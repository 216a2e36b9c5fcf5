#import <Foundation/Foundation.h>
#include "sim/TimeZone.h"
#include <cstdlib>
#include <ctime>

namespace {

bool s_saved = false;  // whether the process's own TZ setting is kept below
bool s_hadTZ = false;
std::string s_savedTZ;

}  // namespace

namespace sim {

void setTimeZone(const std::string& name) {
    if (!s_saved) {
        const char* tz = std::getenv("TZ");
        s_hadTZ = tz != nullptr;
        s_savedTZ = tz ? tz : "";
        s_saved = true;
    }
    setenv("TZ", name.c_str(), 1);
    tzset();
    NSTimeZone* zone = [NSTimeZone timeZoneWithName:[NSString stringWithUTF8String:name.c_str()]];
    if (zone != nil) [NSTimeZone setDefaultTimeZone:zone];
}

void resetTimeZone() {
    if (!s_saved) return;
    if (s_hadTZ)
        setenv("TZ", s_savedTZ.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    [NSTimeZone setDefaultTimeZone:[NSTimeZone systemTimeZone]];
    s_saved = false;
}

}  // namespace sim
