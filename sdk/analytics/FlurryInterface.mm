#import <Flurry/Flurry.h>
#include "sdk/analytics/FlurryInterface.h"
#include "sdk/analytics/AnalyticsParameters.h"

namespace velmar {

// The event with its parameters, or alone when there are none.
static void sendEvent(const char* name, NSDictionary* parameters) {
    NSString* eventName = analyticsText(name);
    if (eventName == nil) return;
    if (parameters)
        [Flurry logEvent:eventName withParameters:parameters];
    else
        [Flurry logEvent:eventName];
}

void FlurryInterface::startSession(const char* key, unsigned char) {
    NSString* apiKey = analyticsText(key);
    if (apiKey) [Flurry startSession:apiKey];
}

void FlurryInterface::resumeSession() {}
void FlurryInterface::pauseSession() {}
void FlurryInterface::stopSession() {}
void FlurryInterface::sendDeviceInfo() {}

void FlurryInterface::logEvent(const char* name) { sendEvent(name, nil); }

void FlurryInterface::logEvent(const char* name, int count, ...) {
    va_list pairs;
    va_start(pairs, count);
    logEventWithList(name, count, pairs);
    va_end(pairs);
}

void FlurryInterface::logEventWithList(const char* name, int count, void** keys, void** values) {
    sendEvent(name, analyticsParameters(count, keys, values));
}

void FlurryInterface::logEventWithList(const char* name, int count, va_list pairs) {
    sendEvent(name, analyticsParameters(count, pairs));
}

void FlurryInterface::logMonetization(int) {}
void FlurryInterface::logMonetization(int, int, ...) {}
void FlurryInterface::logMonetizationWithList(int, int, va_list) {}

void FlurryInterface::logMonetizationWithList(int, int count, void** keys, void** values) {
    releaseAnalyticsObjects(count, keys, values);
}

}  // namespace velmar
