#import <Fuse/Fuse.h>
#include "sim/CallRecorder.h"
#include "sim/Fuse.h"
#include <deque>
#include <map>
#include <set>

namespace {

struct State {
    id<FuseDelegate> delegate = nil;  // not retained, as the real client does
    std::string appId;
    std::map<std::string, int> ready;  // ads held per zone; a show spends one
    std::set<std::string> rewarded;
    std::deque<std::string> pendingLoads;
    bool readyOnLoad = false;
};

State& state() {
    static State s;
    return s;
}

std::string text(NSString* string) {
    const char* utf8 = [string UTF8String];
    return utf8 ? utf8 : "";
}

// A loaded ad is there to show; a zone that holds some already keeps them.
void holdOne(const std::string& zone) {
    int& held = state().ready[zone];
    if (held == 0) held = 1;
}

void record(const std::string& operation, const std::string& argument = "") {
    sim::CallRecorder::record(argument.empty() ? "Fuse " + operation : "Fuse " + operation + " " + argument);
}

}  // namespace

@implementation FuseRewardInfo

- (id)initWithAmount:(NSNumber*)amount {
    if ((self = [super init])) _rewardAmount = [amount retain];
    return self;
}

- (void)dealloc {
    [_rewardAmount release];
    [super dealloc];
}

- (NSNumber*)rewardAmount { return _rewardAmount; }

@end

@implementation FuseSDK

+ (void)startSession:(NSString*)appId delegate:(id<FuseDelegate>)delegate withOptions:(NSDictionary*)options {
    (void)options;
    record("startSession", text(appId));
    state().appId = text(appId);
    state().delegate = delegate;
}

+ (void)endSession {
    record("endSession");
    state().delegate = nil;
}

+ (void)showAdForZoneID:(NSString*)zoneId options:(NSDictionary*)options {
    (void)options;
    record("showAdForZoneID", text(zoneId));
    auto held = state().ready.find(text(zoneId));
    if (held != state().ready.end() && --held->second == 0) state().ready.erase(held);
}

+ (void)preloadAdForZoneID:(NSString*)zoneId {
    record("preloadAdForZoneID", text(zoneId));
    state().pendingLoads.push_back(text(zoneId));
    if (state().readyOnLoad) holdOne(text(zoneId));
}

+ (BOOL)isAdAvailableForZoneID:(NSString*)zoneId {
    record("isAdAvailableForZoneID", text(zoneId));
    return state().ready.count(text(zoneId)) ? YES : NO;
}

+ (BOOL)zoneHasRewarded:(NSString*)zoneId {
    record("zoneHasRewarded", text(zoneId));
    return state().rewarded.count(text(zoneId)) ? YES : NO;
}

@end

namespace sim {
namespace fuse {

void setReady(const std::string& zone, bool ready) { setAdsHeld(zone, ready ? 1 : 0); }

void setAdsHeld(const std::string& zone, int count) {
    if (count > 0) state().ready[zone] = count; else state().ready.erase(zone);
}

void setRewarded(const std::string& zone, bool rewarded) {
    if (rewarded) state().rewarded.insert(zone); else state().rewarded.erase(zone);
}

void setReadyOnLoad(bool ready) { state().readyOnLoad = ready; }
bool hasDelegate() { return state().delegate != nil; }
std::string appId() { return state().appId; }
std::string pendingLoad() { return state().pendingLoads.empty() ? "" : state().pendingLoads.front(); }

void startSession() { [state().delegate sessionStartReceived]; }

void loginError() {
    [state().delegate sessionLoginError:[NSError errorWithDomain:@"Fuse" code:1 userInfo:nil]];
}

void answerLoad(bool available, long errorCode) {
    if (!state().pendingLoads.empty()) {
        if (available && errorCode == 0) holdOne(state().pendingLoads.front());
        state().pendingLoads.pop_front();
    }
    [state().delegate adAvailabilityResponse:[NSNumber numberWithBool:available ? YES : NO]
                                       error:[NSError errorWithDomain:@"Fuse" code:errorCode userInfo:nil]];
}

void closeAd() { [state().delegate adWillClose]; }

void completeReward(int amount) {
    FuseRewardInfo* reward = [[FuseRewardInfo alloc] initWithAmount:[NSNumber numberWithInt:amount]];
    [state().delegate rewardedAdCompleteWithObject:reward];
    [reward release];
}

void failDisplay() { [state().delegate adFailedToDisplay]; }

void reset() { state() = State(); }

}  // namespace fuse
}  // namespace sim
