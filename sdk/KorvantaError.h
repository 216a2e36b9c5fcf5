// The SDK's error codes. Calls that report a failure set a code in a Korvanta::Error that the
// caller passes; KorvantaSDKCore::getStringForError gives each code's message.
#pragma once
#include <cstdint>

namespace Korvanta {

typedef int32_t Error;

enum ErrorCode : int32_t {
    ERROR_NONE = 0,
    ERROR_KEYSTONE_MISSING = 1,            // no keystone file found at session start
    ERROR_KEYSTONE_ZONE_MISSING = 2,       // the keystone holds no zone for the ad type
    ERROR_LOCAL_NOTIFICATIONS_MISSING = 3, // no reminder data file found at session start
    ERROR_AD_NOT_AVAILABLE = 4,
    ERROR_REWARDED_AD_NOT_AVAILABLE = 5,   // only an ad without a reward is ready
    ERROR_SESSION_ALREADY_STARTED = 6,
    ERROR_SESSION_NOT_PAUSED = 7,          // resume while not paused
    ERROR_SESSION_NOT_STARTED = 8,         // pause while not running, stop while stopped
};

}  // namespace Korvanta
