/*
 * Routes the game's ad requests to the mediation adapter. Each request first checks the
 * definition's zone, then asks the adapter for a ready ad, preloading on demand. A show that finds
 * nothing ready is queued with the notification hub to play once the zone reports loaded. Error
 * codes pass through a helper that keeps the first code written.
 */
#include "sdk/ads/CKorvantaAds.h"
#include "sdk/ads/AdsNotificationManager.h"
#include "sdk/services/FuseAd.h"

namespace {

void report(Korvanta::Error* error, Korvanta::Error code) {
    // The first code in a chain wins: a 5 set for a rewarded zone stays when 4 is reported after
    // it.
    if (error != nullptr && *error == Korvanta::ERROR_NONE) *error = code;
}

}  // namespace

bool CKorvantaAds::areAdsDone() { return !FuseAd::isBusy(); }

void CKorvantaAds::loadAd(const CKorvantaAdDef& def) {
    if (Korvanta::hasUsableZone(def) && !FuseAd::isAdAvailable(def.zoneId)) FuseAd::preloadAdForZoneID(def.zoneId);
}

bool CKorvantaAds::showAd(const CKorvantaAdDef& def, Korvanta::Error* error) {
    if (!isAdAvailable(def, error, true)) return false;
    FuseAd::showVideo(def.zoneId);
    return true;
}

bool CKorvantaAds::isAdAvailable(const CKorvantaAdDef& def, Korvanta::Error* error, bool load) {
    const char* zone = def.zoneId;
    bool available = false;
    if (!Korvanta::hasUsableZone(def)) {
        // never handed to the adapter: a zone text is required there
    } else if (def.type != Korvanta::REWARDED_VIDEO) {
        available = FuseAd::isAdAvailable(zone);
        if (!available && load) {
            FuseAd::preloadAdForZoneID(zone);
            available = FuseAd::isAdAvailable(zone);
        }
    } else {
        available = FuseAd::isRewardedAdAvailable(zone);
        if (!available && load) {
            // For a rewarded type, an unrewarded ad that is already loaded means preloading cannot
            // help, so 5 is recorded ahead of 4.
            if (!FuseAd::isAdAvailable(zone)) {
                FuseAd::preloadAdForZoneID(zone);
                available = FuseAd::isRewardedAdAvailable(zone);
            } else {
                report(error, Korvanta::ERROR_REWARDED_AD_NOT_AVAILABLE);
            }
        }
    }
    if (!available) report(error, Korvanta::ERROR_AD_NOT_AVAILABLE);
    return available;
}

void CKorvantaAds::loadAndShowAd(const CKorvantaAdDef& def, Korvanta::Error* error) {
    // Asks without loading, so a zone that is not ready is loaded only once below and then queued.
    if (isAdAvailable(def, error, false)) {
        showAd(def, error);
        return;
    }
    if (!Korvanta::hasUsableZone(def)) return;  // nothing to load or queue
    loadAd(def);
    velmar::AdsNotificationManager::playWhenLoaded(def, error);
}

void CKorvantaAds::addListener(CKorvantaAdsListener* listener) { velmar::AdsNotificationManager::addCListener(listener); }

void CKorvantaAds::removeListener(CKorvantaAdsListener* listener) {
    velmar::AdsNotificationManager::removeCListener(listener);
}
