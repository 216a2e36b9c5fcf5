#import <Localytics/Localytics.h>
#include "sdk/analytics/LocalyticsInterface.h"
#include "sdk/analytics/AnalyticsParameters.h"

namespace velmar {

// The event with its attributes, or alone when there are none.
static void tagEvent(const char* name, NSDictionary* attributes) {
    NSString* eventName = analyticsText(name);
    if (eventName == nil) return;
    if (attributes)
        [Localytics tagEvent:eventName attributes:attributes];
    else
        [Localytics tagEvent:eventName];
}

void LocalyticsInterface::startSession(const char* key, unsigned char) {
    NSString* appKey = analyticsText(key);
    if (appKey == nil) return;
    [Localytics setupWithAppKey:appKey];
    [Localytics openSession];
    [Localytics upload];
}

void LocalyticsInterface::resumeSession() {
    [Localytics openSession];
    [Localytics upload];
}

void LocalyticsInterface::pauseSession() {
    [Localytics closeSession];
    [Localytics upload];
}

void LocalyticsInterface::stopSession() {
    [Localytics closeSession];
    [Localytics upload];
}

void LocalyticsInterface::sendDeviceInfo() {}

void LocalyticsInterface::logEvent(const char* name) { tagEvent(name, nil); }

void LocalyticsInterface::logEvent(const char* name, int count, ...) {
    va_list pairs;
    va_start(pairs, count);
    logEventWithList(name, count, pairs);
    va_end(pairs);
}

void LocalyticsInterface::logEventWithList(const char* name, int count, void** keys, void** values) {
    tagEvent(name, analyticsParameters(count, keys, values));
}

void LocalyticsInterface::logEventWithList(const char* name, int count, va_list pairs) {
    tagEvent(name, analyticsParameters(count, pairs));
}

void LocalyticsInterface::logMonetization(int) {}
void LocalyticsInterface::logMonetization(int, int, ...) {}
void LocalyticsInterface::logMonetizationWithList(int, int, va_list) {}

void LocalyticsInterface::logMonetizationWithList(int, int count, void** keys, void** values) {
    releaseAnalyticsObjects(count, keys, values);
}

}  // namespace velmar
