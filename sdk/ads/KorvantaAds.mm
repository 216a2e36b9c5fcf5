#import "sdk/ads/KorvantaAds.h"
#include "sdk/KorvantaSDKCore.h"
#include "sdk/Utf8Text.h"
#include "sdk/ads/AdsNotificationManager.h"
#include "sdk/ads/CKorvantaAds.h"
#include "sdk/services/FuseAd.h"

namespace {

// The definition's zone text, or null when it has no zone (or none with a UTF-8 form) or no type
// that names one.
const char* zoneOf(KorvantaAdDef* def) {
    if (def == nil || def->type < Korvanta::VIDEO_FULLSCREEN || def->type > Korvanta::DIRECT_DEALS) return nullptr;
    return Korvanta::utf8Text(def->zoneId);
}

}  // namespace

@implementation KorvantaAds

+ (BOOL)areAdsDone { return CKorvantaAds::areAdsDone() ? YES : NO; }

+ (void)loadAd:(KorvantaAdDef*)def {
    const char* zone = zoneOf(def);
    if (zone != nullptr && !FuseAd::isAdAvailable(zone)) FuseAd::preloadAdForZoneID(zone);
}

+ (BOOL)showAd:(KorvantaAdDef*)def {
    if (![KorvantaAds isAdAvailable:def]) return NO;
    FuseAd::showVideo(zoneOf(def));
    return YES;
}

+ (void)loadAndShowAd:(KorvantaAdDef*)def {
    if ([KorvantaAds isAdAvailable:def]) {
        [KorvantaAds showAd:def];
        return;
    }
    [KorvantaAds loadAd:def];
    velmar::AdsNotificationManager::playWhenLoaded(def);
}

+ (BOOL)isAdAvailable:(KorvantaAdDef*)def {
    const char* zone = zoneOf(def);
    if (zone == nullptr) {
        KorvantaSDKCore::logError(Korvanta::ERROR_AD_NOT_AVAILABLE);
        return NO;
    }
    if (def->type != Korvanta::REWARDED_VIDEO) {
        if (FuseAd::isAdAvailable(zone)) return YES;
        FuseAd::preloadAdForZoneID(zone);
        if (FuseAd::isAdAvailable(zone)) return YES;
    } else {
        if (FuseAd::isRewardedAdAvailable(zone)) return YES;
        if (FuseAd::isAdAvailable(zone)) {
            KorvantaSDKCore::logError(Korvanta::ERROR_REWARDED_AD_NOT_AVAILABLE);
        } else {
            FuseAd::preloadAdForZoneID(zone);
            if (FuseAd::isRewardedAdAvailable(zone)) return YES;
        }
    }
    KorvantaSDKCore::logError(Korvanta::ERROR_AD_NOT_AVAILABLE);
    return NO;
}

+ (void)addDelegate:(NSObject<KorvantaAdsDelegate>*)delegate {
    velmar::AdsNotificationManager::addObjCListener(delegate);
}

+ (void)removeDelegate:(NSObject<KorvantaAdsDelegate>*)delegate {
    velmar::AdsNotificationManager::removeObjCListener(delegate);
}

@end
