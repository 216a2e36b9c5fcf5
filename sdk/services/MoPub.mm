#include "sdk/services/MoPub.h"
#import "sdk/services/MoPubIOS.h"

MoPubIOS* MoPub::m_MoPubIOS = nil;

namespace {

// Null, or text that is not UTF-8, gives nil: the caller then has nothing to pass on.
NSString* stringFrom(const char* text) {
    return text ? [NSString stringWithUTF8String:text] : nil;
}

void releaseBridge(MoPubIOS*& bridge) {
    [bridge detach];
    [bridge release];
    bridge = nil;
}

}  // namespace

void MoPub::setupAdUnits(const char* keywords, int count, ...) {
    va_list adUnitIds;
    va_start(adUnitIds, count);
    setupAdUnits(keywords, count, adUnitIds);
    va_end(adUnitIds);
}

void MoPub::setupAdUnits(const char* keywords, int count, va_list adUnitIds) {
    std::vector<const char*> list;
    for (int i = 0; i < count; ++i) list.push_back(va_arg(adUnitIds, const char*));
    setupAdUnits(keywords, list);
}

void MoPub::setupAdUnits(const char* keywords, const std::vector<const char*>& adUnitIds) {
    NSMutableArray* units = [NSMutableArray arrayWithCapacity:adUnitIds.size()];
    for (const char* adUnitId : adUnitIds) {
        NSString* unit = stringFrom(adUnitId);
        if (unit) [units addObject:unit];
    }
    if (m_MoPubIOS) releaseBridge(m_MoPubIOS);
    m_MoPubIOS = [[MoPubIOS alloc] init];
    [m_MoPubIOS setupAdUnits:stringFrom(keywords) adUnitIds:units];
}

void MoPub::shutDown() {
    if (m_MoPubIOS) releaseBridge(m_MoPubIOS);
}

bool MoPub::isAdAvailable(const char* adUnitId) {
    NSString* unit = stringFrom(adUnitId);
    return m_MoPubIOS && unit && [m_MoPubIOS isAdAvailable:unit];
}

bool MoPub::showInterstitial(const char* adUnitId) {
    NSString* unit = stringFrom(adUnitId);
    return m_MoPubIOS && unit && [m_MoPubIOS showInterstitial:unit];
}

void MoPub::loadInterstitial(const char* adUnitId, unsigned char showOnLoad) {
    NSString* unit = stringFrom(adUnitId);
    if (m_MoPubIOS && unit) [m_MoPubIOS preFetchInterstitial:unit showOnLoad:showOnLoad ? YES : NO];
}

bool MoPub::isBusy() { return m_MoPubIOS && [m_MoPubIOS isBusy]; }

bool MoPub::getShownResult() { return m_MoPubIOS && [m_MoPubIOS shownResult]; }
