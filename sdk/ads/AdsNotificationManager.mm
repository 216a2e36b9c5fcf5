#import "sdk/ads/AdsNotificationManager.h"
#import "sdk/ads/KorvantaAdDef.h"
#import "sdk/ads/KorvantaAdsDelegate.h"
#include "sdk/Utf8Text.h"
#include "sdk/ads/CKorvantaAds.h"
#include "sdk/services/FuseAd.h"
#include "sdk/services/PlayHavenAd.h"
#include <cstring>

namespace velmar {

DispatchList<CKorvantaAdsListener> AdsNotificationManager::m_CListeners;
DispatchList<NSObject<KorvantaAdsDelegate>> AdsNotificationManager::m_ObjCListeners;
std::vector<std::shared_ptr<AdsNotificationManager::QueuedAd>> AdsNotificationManager::m_CAdsToPlayWhenLoaded;

namespace {

uint64_t s_nextSerial = 0;

bool isShowableType(int type) { return type >= Korvanta::VIDEO_FULLSCREEN && type <= Korvanta::DIRECT_DEALS; }

template <typename Listener>
void addOnce(DispatchList<Listener>& list, Listener* listener) {
    if (listener != nullptr && !list.contains(listener)) list.append(listener);
}

// Queues a copy of the definition pointed at the queue's own copy of the zone text (the game's
// text may go before the zone loads), unless that type and text wait already.
void queue(const CKorvantaAdDef& def, const char* zone) {
    for (const std::shared_ptr<AdsNotificationManager::QueuedAd>& entry : AdsNotificationManager::m_CAdsToPlayWhenLoaded)
        if (entry->def.type == def.type && std::strcmp(entry->def.zoneId, zone) == 0) return;
    auto entry = std::make_shared<AdsNotificationManager::QueuedAd>(AdsNotificationManager::QueuedAd{def, zone, s_nextSerial++});
    entry->def.zoneId = entry->ownZone.c_str();
    AdsNotificationManager::m_CAdsToPlayWhenLoaded.push_back(entry);
}

NSString* stringOf(const char* text) { return [NSString stringWithUTF8String:text ? text : ""]; }

}  // namespace

void AdsNotificationManager::addCListener(CKorvantaAdsListener* listener) { addOnce(m_CListeners, listener); }
void AdsNotificationManager::removeCListener(CKorvantaAdsListener* listener) { m_CListeners.removeFirst(listener); }

void AdsNotificationManager::addObjCListener(NSObject<KorvantaAdsDelegate>* delegate) {
    addOnce(m_ObjCListeners, delegate);
}

void AdsNotificationManager::removeObjCListener(NSObject<KorvantaAdsDelegate>* delegate) {
    m_ObjCListeners.removeFirst(delegate);
}

void AdsNotificationManager::notifyAdShown(Korvanta::AdType type, const char*) {
    if (!m_CListeners.empty()) {
        const CKorvantaAdDef def(type);
        m_CListeners.callEach([&def](CKorvantaAdsListener* listener) { listener->adShown(def); });
    }
    if (!m_ObjCListeners.empty()) {
        KorvantaAdDef* def = [KorvantaAdDef defWithAdId:type];
        m_ObjCListeners.callEach([def](NSObject<KorvantaAdsDelegate>* delegate) { [delegate adShown:def]; });
    }
}

void AdsNotificationManager::notifyAdFailedToDisplay(Korvanta::AdType type, const char*) {
    if (!m_CListeners.empty()) {
        const CKorvantaAdDef def(type);
        m_CListeners.callEach([&def](CKorvantaAdsListener* listener) { listener->adFailedToDisplay(def); });
    }
    if (!m_ObjCListeners.empty()) {
        KorvantaAdDef* def = [KorvantaAdDef defWithAdId:type];
        m_ObjCListeners.callEach([def](NSObject<KorvantaAdsDelegate>* delegate) { [delegate adFailedToDisplay:def]; });
    }
}

void AdsNotificationManager::notifyAdHidden(Korvanta::AdType type, const char*) {
    if (!m_CListeners.empty()) {
        const CKorvantaAdDef def(type);
        m_CListeners.callEach([&def](CKorvantaAdsListener* listener) { listener->adHidden(def); });
    }
    if (!m_ObjCListeners.empty()) {
        KorvantaAdDef* def = [KorvantaAdDef defWithAdId:type];
        m_ObjCListeners.callEach([def](NSObject<KorvantaAdsDelegate>* delegate) { [delegate adHidden:def]; });
    }
}

void AdsNotificationManager::notifyAdAvailabilityUpdated(Korvanta::AdType type, const char* zoneId, bool available) {
    if (zoneId == nullptr) return;
    // The listeners may stop the session or replace the zone's source: work on a copy.
    const std::string zone = zoneId;
    if (!m_CListeners.empty()) {
        CKorvantaAdDef def(type);
        def.zoneId = zone.c_str();
        m_CListeners.callEach([&def, available](CKorvantaAdsListener* listener) {
            listener->adAvailabilityUpdated(def, available);
        });
    }
    if (!m_ObjCListeners.empty()) {
        KorvantaAdDef* def = [KorvantaAdDef defWithAdId:type];
        [def->zoneId release];
        def->zoneId = [stringOf(zone.c_str()) retain];
        const BOOL flag = available ? YES : NO;
        m_ObjCListeners.callEach([def, flag](NSObject<KorvantaAdsDelegate>* delegate) {
            [delegate adAvailabilityUpdated:def andAvailability:flag];
        });
    }

    // Serve the queue by position, re-reading it after each show (a listener may queue more).
    // Entries queued during this walk are served at most once per type, so a listener that
    // queues its zone again from every shown report cannot keep the walk going for ever.
    const uint64_t queuedBeforeWalk = s_nextSerial;
    std::vector<int> typesServedLate;
    size_t i = 0;
    while (i < m_CAdsToPlayWhenLoaded.size()) {
        const std::shared_ptr<QueuedAd> entry = m_CAdsToPlayWhenLoaded[i];  // kept alive through the show
        const bool late = entry->serial >= queuedBeforeWalk;
        if (std::strcmp(entry->def.zoneId, zone.c_str()) != 0 ||
            (late && std::find(typesServedLate.begin(), typesServedLate.end(), entry->def.type) != typesServedLate.end())) {
            ++i;
            continue;
        }
        if (late) typesServedLate.push_back(entry->def.type);
        if (available) CKorvantaAds::showAd(entry->def, nullptr);
        // Remove the served entry itself, wherever the show left it; when a nested report has
        // already removed it, walk again from the front (served entries are gone, so this ends).
        auto at = std::find(m_CAdsToPlayWhenLoaded.begin(), m_CAdsToPlayWhenLoaded.end(), entry);
        if (at == m_CAdsToPlayWhenLoaded.end()) {
            i = 0;
            continue;
        }
        i = static_cast<size_t>(at - m_CAdsToPlayWhenLoaded.begin());
        m_CAdsToPlayWhenLoaded.erase(at);
    }
}

void AdsNotificationManager::notifyRewardAdCompleted(const char* zoneId, uint32_t amount) {
    const std::string zone = zoneId ? zoneId : "";
    if (!m_CListeners.empty()) {
        const CKorvantaAdRewardDef reward(amount);
        m_CListeners.callEach([&zone, &reward](CKorvantaAdsListener* listener) {
            listener->rewardedAdCompleted(zone.c_str(), reward);
        });
    }
    if (!m_ObjCListeners.empty()) {
        KorvantaAdRewardDef reward(amount);  // zero-extended: -1 from the client reads 4294967295
        NSString* zoneString = stringOf(zone.c_str());
        m_ObjCListeners.callEach([zoneString, &reward](NSObject<KorvantaAdsDelegate>* delegate) {
            [delegate rewardedAdCompleted:zoneString withReward:&reward];
        });
    }
}

void AdsNotificationManager::setupVideoAds(const char* appId, const std::vector<std::string>&, bool debug) {
    FuseAd::setup(appId, debug);
}

void AdsNotificationManager::setupCrossPromotionAds(const char* token, const char* secret, bool debug) {
    PlayHavenAd::setup(token, secret, debug);
}

void AdsNotificationManager::shutdown() {
    FuseAd::shutdown();
    PlayHavenAd::shutdown();
}

void AdsNotificationManager::playWhenLoaded(const CKorvantaAdDef& def, Korvanta::Error*) {
    if (Korvanta::hasUsableZone(def)) queue(def, def.zoneId);
}

void AdsNotificationManager::playWhenLoaded(KorvantaAdDef* def) {
    if (def == nil) return;
    const char* zone = Korvanta::utf8Text(def->zoneId);
    // Built from the type as every definition is, with the definition's own zone.
    if (zone != nullptr && isShowableType(def->type)) queue(CKorvantaAdDef(static_cast<Korvanta::AdType>(def->type)), zone);
}

}  // namespace velmar
