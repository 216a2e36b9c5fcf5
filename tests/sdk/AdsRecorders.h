// Ad listeners for the ads tests that write each call as one line into a shared event list, so
// the order across C++ listeners and Objective-C delegates shows:
// "<name> shown 1 zone-video", "<name> available 2 zone yes", "<name> reward zone 25", ...
#pragma once
#import <Foundation/Foundation.h>
#import "sdk/ads/KorvantaAdsDelegate.h"
#include "sdk/ads/CKorvantaAdsListener.h"
#include <functional>
#include <string>
#include <vector>

namespace sdktest {

typedef std::vector<std::string> Events;

inline std::string zoneText(const char* zone) { return zone ? zone : "(null)"; }

class RecordingListener : public CKorvantaAdsListener {
public:
    RecordingListener(const std::string& name, Events& events) : m_name(name), m_events(events) {}
    void adShown(const CKorvantaAdDef& def) override {
        add("shown", def);
        if (onShown) onShown();
    }
    void adFailedToDisplay(const CKorvantaAdDef& def) override { add("failed", def); }
    void adHidden(const CKorvantaAdDef& def) override { add("hidden", def); }
    void adAvailabilityUpdated(const CKorvantaAdDef& def, bool available) override {
        add("available", def, available ? " yes" : " no");
    }
    void rewardedAdCompleted(const char* zoneId, const CKorvantaAdRewardDef& reward) override {
        m_events.push_back(m_name + " reward " + zoneText(zoneId) + " " + std::to_string(reward.amount));
    }
    std::function<void()> onShown;  // run inside each shown report

private:
    void add(const char* what, const CKorvantaAdDef& def, const char* suffix = "") {
        m_events.push_back(m_name + " " + what + " " + std::to_string(def.type) + " " + zoneText(def.zoneId) + suffix);
    }
    std::string m_name;
    Events& m_events;
};

}  // namespace sdktest

@interface RecordingDelegate : NSObject <KorvantaAdsDelegate> {
    const char* _name;                 // a literal
    sdktest::Events* _events;
    std::function<void()>* _onShown;   // owned; run inside each shown report
}
- (id)initWithName:(const char*)name events:(sdktest::Events*)events;
- (void)setOnShown:(std::function<void()>)onShown;
@end
