#import "sdk/services/FuseIOS.h"
#include "sdk/services/FuseAd.h"

FuseIOS* FuseAd::m_FuseIOS = nil;

namespace {

NSString* stringOf(const char* text) { return text ? [NSString stringWithUTF8String:text] : nil; }

}  // namespace

void FuseAd::setup(const char* appId, unsigned char) {
    if (appId == nullptr || appId[0] == '\0' || ![FuseIOS canUse]) return;
    if (m_FuseIOS == nil) m_FuseIOS = [[FuseIOS alloc] init];
    [m_FuseIOS startUp:stringOf(appId)];
}

void FuseAd::showVideo(const char* zoneId) {
    if (m_FuseIOS != nil && zoneId != nullptr) [m_FuseIOS showAdForZoneID:stringOf(zoneId)];
}

void FuseAd::preloadAdForZoneID(const char* zoneId) {
    if (m_FuseIOS != nil && zoneId != nullptr) [m_FuseIOS preloadAdForZoneID:stringOf(zoneId)];
}

bool FuseAd::isAdAvailable(const char* zoneId) {
    return m_FuseIOS != nil && zoneId != nullptr && [m_FuseIOS isAdAvailableForZoneID:stringOf(zoneId)];
}

bool FuseAd::isRewardedAdAvailable(const char* zoneId) {
    return isAdAvailable(zoneId) && [FuseSDK zoneHasRewarded:stringOf(zoneId)];
}

bool FuseAd::isBusy() { return m_FuseIOS != nil && [m_FuseIOS isBusy]; }

bool FuseAd::isShown() { return m_FuseIOS != nil && [m_FuseIOS isShown]; }

void FuseAd::shutdown() {
    if (m_FuseIOS == nil) return;
    FuseIOS* bridge = m_FuseIOS;
    m_FuseIOS = nil;
    [bridge shutdown];
    [bridge release];
}
