// The C++ ads facade: availability, loading and showing of ads through the mediation adapter,
// and the game's listeners. Static members only.
//
// A definition without a zone (no keystone, the type's attribute absent, a type outside 1 to 8)
// is never available: nothing is loaded, shown or queued. The error pointer may be null; a call
// writes 4 or 5 into it only when it holds 0 (an earlier code is kept), and never clears it.
#pragma once
#include "sdk/KorvantaError.h"
#include "sdk/ads/CKorvantaAdDef.h"
#include "sdk/ads/CKorvantaAdsListener.h"

class CKorvantaAds {
public:
    static bool areAdsDone();  // true when the mediation adapter is not busy showing an ad
    static void loadAd(const CKorvantaAdDef& def);  // loads the zone unless an ad is ready
    // Shows the zone's ad when one is ready (loading it first when none is); false and error 4
    // (5: only an unrewarded ad for a rewarded type) otherwise.
    static bool showAd(const CKorvantaAdDef& def, Korvanta::Error* error);
    // Whether a suitable ad is ready; with load, a zone with no ad is loaded and asked again.
    // False sets error 4, or 5 when load is set and only an unrewarded ad is ready for type 2.
    static bool isAdAvailable(const CKorvantaAdDef& def, Korvanta::Error* error, bool load);
    // Shows the ad now when ready; otherwise loads it and queues it to play once its zone loads
    // (error 4 is still reported).
    static void loadAndShowAd(const CKorvantaAdDef& def, Korvanta::Error* error);
    static void addListener(CKorvantaAdsListener* listener);     // once, in registration order
    static void removeListener(CKorvantaAdsListener* listener);
};
