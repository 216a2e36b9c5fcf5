#include "sdk/services/AdColonyAd.h"
#import "sdk/services/AdColonyIOS.h"

AdColonyIOS* AdColonyAd::m_AdColonyIOS = nil;

namespace {

// Null, or text that is not UTF-8, gives nil: the caller then has nothing to pass on.
NSString* stringFrom(const char* text) {
    return text ? [NSString stringWithUTF8String:text] : nil;
}

}  // namespace

void AdColonyAd::setup(const char* appId, const std::vector<const char*>& zoneIds, unsigned char logging) {
    NSString* app = stringFrom(appId);
    if (app == nil || ![AdColonyIOS canUse]) return;
    if (m_AdColonyIOS == nil) m_AdColonyIOS = [[AdColonyIOS alloc] init];
    NSMutableArray* zones = [[NSMutableArray alloc] initWithCapacity:zoneIds.size()];
    for (const char* zoneId : zoneIds) {
        NSString* zone = stringFrom(zoneId);
        if (zone) [zones addObject:zone];
    }
    [m_AdColonyIOS startUp:app zoneIDs:zones logging:logging ? YES : NO];
    [zones release];
}

void AdColonyAd::setAge(int age) { [m_AdColonyIOS setAge:age]; }

void AdColonyAd::showVideo(const char* zoneId) {
    NSString* zone = stringFrom(zoneId);
    if (m_AdColonyIOS && zone) [m_AdColonyIOS showVideo:zone];
}

bool AdColonyAd::isAdAvailable(const char* zoneId) {
    NSString* zone = stringFrom(zoneId);
    return m_AdColonyIOS && zone && [m_AdColonyIOS isAdAvailable:zone];
}

bool AdColonyAd::isRewardedAdAvailable(const char* zoneId) {
    NSString* zone = stringFrom(zoneId);
    return m_AdColonyIOS && zone && [m_AdColonyIOS isAdAvailable:zone] &&
           [AdColonyClient rewardAmountForZone:zone] > 0;
}

bool AdColonyAd::isAdDisabled(const char* zoneId) {
    NSString* zone = stringFrom(zoneId);
    return !m_AdColonyIOS || !zone || [m_AdColonyIOS isAdDisabled:zone];
}

bool AdColonyAd::isBusy() { return m_AdColonyIOS && [m_AdColonyIOS isBusy]; }

bool AdColonyAd::isShown() { return m_AdColonyIOS && [m_AdColonyIOS isShown]; }

void AdColonyAd::shutdown() {
    [m_AdColonyIOS detach];
    [m_AdColonyIOS release];
    m_AdColonyIOS = nil;
}
