#import <Fuse/Fuse.h>
#include "sim/CallRecorder.h"
#include "sim/Fuse.h"
#include <deque>
#include <set>

namespace {

struct State {
    id<FuseDelegate> delegate = nil;  // not retained, as the real client does
    std::string appId;
    std::set<std::string> ready, rewarded;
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
    state().ready.erase(text(zoneId));
}

+ (void)preloadAdForZoneID:(NSString*)zoneId {
    record("preloadAdForZoneID", text(zoneId));
    state().pendingLoads.push_back(text(zoneId));
    if (state().readyOnLoad) state().ready.insert(text(zoneId));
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

void setReady(const std::string& zone, bool ready) {
    if (ready) state().ready.insert(zone); else state().ready.erase(zone);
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
        if (available && errorCode == 0) state().ready.insert(state().pendingLoads.front());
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
