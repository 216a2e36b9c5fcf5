#import <AdColony/AdColony.h>
#include "sim/AdColony.h"
#include "sim/CallRecorder.h"
#include "SimText.h"
#include <deque>
#include <map>
#include <utility>

NSString* const AdColonyUserMetadataAgeKey = @"adc_age";

namespace {

struct ClientState {
    std::string appId;
    std::vector<std::string> zoneIds;
    bool logging = false;
    id<AdColonyClientDelegate> delegate = nil;  // not retained, as the real client
    std::map<std::string, std::string> metadata;
    std::map<std::string, int> zoneStatus;
    std::map<std::string, int> rewardAmount;
    std::deque<std::pair<std::string, id<AdColonyAdDelegate>>> attempts;  // unfinished, oldest first
};

ClientState& client() {
    static ClientState state;
    return state;
}

NSString* string(const std::string& text) { return [NSString stringWithUTF8String:text.c_str()]; }

int answer(const std::map<std::string, int>& table, const std::string& zone) {
    auto found = table.find(zone);
    return found == table.end() ? 0 : found->second;
}

}  // namespace

@implementation AdColonyClient

+ (void)configureWithAppID:(NSString*)appID zoneIDs:(NSArray*)zoneIDs
                  delegate:(id<AdColonyClientDelegate>)delegate logging:(BOOL)logging {
    ClientState& state = client();
    state.appId = sim::utf8(appID);
    state.zoneIds.clear();
    std::string zones;
    for (NSString* zone in zoneIDs) {
        state.zoneIds.push_back(sim::utf8(zone));
        zones += (zones.empty() ? "" : ",") + sim::utf8(zone);
    }
    state.logging = logging;
    state.delegate = delegate;
    sim::CallRecorder::record("AdColony configure " + state.appId + " " + zones +
                              (logging ? " logging" : " quiet"));
}

+ (void)setUserMetadata:(NSString*)key withValue:(NSString*)value {
    client().metadata[sim::utf8(key)] = sim::utf8(value);
    sim::CallRecorder::record("AdColony setUserMetadata " + sim::utf8(key) + " " + sim::utf8(value));
}

+ (void)playVideoAdForZone:(NSString*)zoneID withDelegate:(id<AdColonyAdDelegate>)delegate {
    client().attempts.emplace_back(sim::utf8(zoneID), delegate);
    sim::CallRecorder::record("AdColony playVideoAdForZone " + sim::utf8(zoneID));
}

+ (int)zoneStatusForZone:(NSString*)zoneID {
    sim::CallRecorder::record("AdColony zoneStatusForZone " + sim::utf8(zoneID));
    return answer(client().zoneStatus, sim::utf8(zoneID));
}

+ (int)rewardAmountForZone:(NSString*)zoneID {
    sim::CallRecorder::record("AdColony rewardAmountForZone " + sim::utf8(zoneID));
    return answer(client().rewardAmount, sim::utf8(zoneID));
}

@end

namespace sim {
namespace adcolony {

void setZoneStatus(const std::string& zone, int status) { client().zoneStatus[zone] = status; }
void setRewardAmount(const std::string& zone, int amount) { client().rewardAmount[zone] = amount; }

bool finishAttempt(const std::string& zone, bool shown) {
    auto& attempts = client().attempts;
    for (auto it = attempts.begin(); it != attempts.end(); ++it) {
        if (it->first != zone) continue;
        id<AdColonyAdDelegate> delegate = it->second;
        attempts.erase(it);
        [delegate onAdColonyAdAttemptFinished:shown ? YES : NO inZone:string(zone)];
        return true;
    }
    return false;
}

std::vector<std::string> unfinishedAttempts() {
    std::vector<std::string> zones;
    for (const auto& attempt : client().attempts) zones.push_back(attempt.first);
    return zones;
}

void reward(bool success, const std::string& currency, int amount, const std::string& zone) {
    [client().delegate onAdColonyRewardResult:success ? YES : NO currencyName:string(currency)
                               currencyAmount:amount inZone:string(zone)];
}

void availabilityChange(bool available, const std::string& zone) {
    [client().delegate onAdColonyAdAvailabilityChange:available ? YES : NO inZone:string(zone)];
}

std::string appId() { return client().appId; }
std::vector<std::string> zoneIds() { return client().zoneIds; }
bool logging() { return client().logging; }
bool hasDelegate() { return client().delegate != nil; }

std::string userMetadata(const std::string& key) {
    auto found = client().metadata.find(key);
    return found == client().metadata.end() ? "" : found->second;
}

void reset() { client() = ClientState(); }

}  // namespace adcolony
}  // namespace sim
