// A C++ ads listener that writes each report it hears as one line, for the adapter tests:
// "shown 3", "hidden 1", "failed 1", "available 1 zone yes", "reward zone 25".
#pragma once
#include "sdk/ads/AdsNotificationManager.h"
#include <functional>
#include <string>
#include <vector>

class AdapterEventListener : public CKorvantaAdsListener {
public:
    AdapterEventListener() { velmar::AdsNotificationManager::addCListener(this); }
    ~AdapterEventListener() override { velmar::AdsNotificationManager::removeCListener(this); }

    void adShown(const CKorvantaAdDef& def) override {
        add("shown " + std::to_string(def.type));
        if (onShown) onShown();
    }
    void adFailedToDisplay(const CKorvantaAdDef& def) override { add("failed " + std::to_string(def.type)); }
    void adHidden(const CKorvantaAdDef& def) override { add("hidden " + std::to_string(def.type)); }
    void adAvailabilityUpdated(const CKorvantaAdDef& def, bool available) override {
        add("available " + std::to_string(def.type) + " " + (def.zoneId ? def.zoneId : "(null)") +
            (available ? " yes" : " no"));
    }
    void rewardedAdCompleted(const char* zoneId, const CKorvantaAdRewardDef& reward) override {
        add("reward " + std::string(zoneId) + " " + std::to_string(reward.amount));
    }

    std::vector<std::string> events;
    std::function<void()> onShown;  // run inside each shown report

private:
    void add(const std::string& event) { events.push_back(event); }
};
