#include "engine/TarvTime.h"
#include <CoreFoundation/CoreFoundation.h>
#include <cmath>

namespace velmar {

long Time::getTimeIntervalSinceReferenceDate() {
    // time(NULL) of the device: the wall clock, which the platform reads relative to 2001.
    return static_cast<long>(std::floor(CFAbsoluteTimeGetCurrent() + kCFAbsoluteTimeIntervalSince1970));
}

std::string Time::getCurrentDatString() { return getCurrentDatStringApple(); }

}  // namespace velmar
