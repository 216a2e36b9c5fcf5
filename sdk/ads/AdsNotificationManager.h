// The ad notification hub: keeps the game's C++ listeners and Objective-C delegates, turns every
// report of every ad bridge into listener calls (C++ listeners in registration order, then the
// delegates), keeps the ads waiting to play once their zone is loaded, and forwards the session's
// set-up and shutdown of the ad services to the adapters. Static members only.
//
// Listeners may add or remove listeners, show and queue ads from inside a call: a listener added
// during a fan-out hears the same report (also one added where a removed one stood, at the same
// address); removing one never makes another miss it.
#pragma once
#include "engine/app/DispatchList.h"
#include "sdk/KorvantaError.h"
#include "sdk/ads/CKorvantaAdDef.h"
#include "sdk/ads/CKorvantaAdsListener.h"
#include <memory>
#include <string>
#include <vector>

#ifdef __OBJC__
#import <Foundation/Foundation.h>
@class KorvantaAdDef;
@protocol KorvantaAdsDelegate;
#endif

namespace velmar {

class AdsNotificationManager {
public:
    static void addCListener(CKorvantaAdsListener* listener);     // once; later adds do nothing
    static void removeCListener(CKorvantaAdsListener* listener);  // an absent one: nothing

    static void notifyAdShown(Korvanta::AdType type, const char* zoneId);            // zone not used
    static void notifyAdFailedToDisplay(Korvanta::AdType type, const char* zoneId);  // zone not used
    static void notifyAdHidden(Korvanta::AdType type, const char* zoneId);           // zone not used
    // Reports the zone's availability, then serves the queued ads of that zone: shows them when
    // available, drops them otherwise. A null zone is ignored.
    static void notifyAdAvailabilityUpdated(Korvanta::AdType type, const char* zoneId, bool available);
    static void notifyRewardAdCompleted(const char* zoneId, uint32_t amount);  // null zone reads ""

    // Sets the mediation adapter up with the app id; the zone list is not used.
    static void setupVideoAds(const char* appId, const std::vector<std::string>& zoneIds, bool debug);
    // Sets the cross-promotion adapter up with the token and secret.
    static void setupCrossPromotionAds(const char* token, const char* secret, bool debug);
    static void setupInterstitialAds(const char*, int, ...) {}                      // does nothing
    static void setupInterstitialAds(const char*, const std::vector<std::string>&) {}  // does nothing
    static void shutdown();  // shuts the mediation and cross-promotion adapters down; listeners and queue stay

    // Queues the definition's type with a copy of its zone text, to be shown when that zone is
    // reported available; a definition without a zone or type, or whose type and zone text are
    // already queued, is not queued. The error is never written.
    static void playWhenLoaded(const CKorvantaAdDef& def, Korvanta::Error* error);

    // An ad waiting for its zone; the definition points into ownZone.
    struct QueuedAd {
        CKorvantaAdDef def;
        std::string ownZone;  // the zone text, owned by the queue
        uint64_t serial;      // order of queueing
    };

    static DispatchList<CKorvantaAdsListener> m_CListeners;
    static std::vector<std::shared_ptr<QueuedAd>> m_CAdsToPlayWhenLoaded;

#ifdef __OBJC__
    static void addObjCListener(NSObject<KorvantaAdsDelegate>* delegate);     // not retained
    static void removeObjCListener(NSObject<KorvantaAdsDelegate>* delegate);
    // Queues the definition's own zone (copied) with its type; nil, a definition without a zone
    // or type, or one whose type and zone text are already queued, is not queued.
    static void playWhenLoaded(KorvantaAdDef* def);

    static DispatchList<NSObject<KorvantaAdsDelegate>> m_ObjCListeners;
#endif
};

}  // namespace velmar
