// What a game implements to hear about ads. The definition and reward passed in are valid only
// during the call. Listeners may register, remove, show and queue ads from inside a call.
#pragma once
#include "sdk/ads/CKorvantaAdDef.h"

class CKorvantaAdsListener {
public:
    virtual void adShown(const CKorvantaAdDef& def) = 0;
    virtual void adFailedToDisplay(const CKorvantaAdDef& def) = 0;
    virtual void adHidden(const CKorvantaAdDef& def) = 0;
    virtual void adAvailabilityUpdated(const CKorvantaAdDef& def, bool available) = 0;
    virtual void rewardedAdCompleted(const char* zoneId, const CKorvantaAdRewardDef& reward) = 0;
    virtual ~CKorvantaAdsListener() {}
};
