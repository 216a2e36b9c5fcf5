#import <MoPub/MoPub.h>
#include "sim/CallRecorder.h"
#include "SimText.h"
#include "sim/MoPub.h"
#include <map>

namespace {

struct UnitState {
    bool ready = false;
    bool onScreen = false;
    UIViewController* presenter = nil;  // not retained: only compared by tests
};

std::map<std::string, UnitState>& units() {
    static std::map<std::string, UnitState> all;
    return all;
}

NSMutableArray* controllers() {
    static NSMutableArray* shared = [[NSMutableArray alloc] init];
    return shared;
}

void record(const std::string& operation, MoPubInterstitialController* controller,
            const std::string& detail = "") {
    std::string line = "MoPub " + operation + " " + sim::utf8([controller adUnitId]);
    if (!detail.empty()) line += " " + detail;
    sim::CallRecorder::record(line);
}

const UnitState& stateOf(const std::string& adUnitId) {
    static const UnitState none;
    auto found = units().find(adUnitId);
    return found == units().end() ? none : found->second;
}

MoPubInterstitialController* find(const std::string& adUnitId) {
    for (MoPubInterstitialController* controller in controllers())
        if (sim::utf8([controller adUnitId]) == adUnitId) return controller;
    return nil;
}

}  // namespace

@implementation MoPubInterstitialController

+ (MoPubInterstitialController*)interstitialAdControllerForAdUnitId:(NSString*)adUnitId {
    std::string unit = sim::utf8(adUnitId);
    sim::CallRecorder::record("MoPub interstitialAdControllerForAdUnitId " + unit);
    MoPubInterstitialController* controller = find(unit);
    if (controller == nil) {
        controller = [[[MoPubInterstitialController alloc] init] autorelease];
        controller->_adUnitId = [[NSString alloc] initWithUTF8String:unit.c_str()];
        [controllers() addObject:controller];
    }
    return controller;
}

+ (NSMutableArray*)sharedInterstitialAdControllers {
    sim::CallRecorder::record("MoPub sharedInterstitialAdControllers");
    return controllers();
}

+ (void)removeSharedInterstitialAdController:(MoPubInterstitialController*)controller {
    record("removeSharedInterstitialAdController", controller);
    units().erase(sim::utf8([controller adUnitId]));
    [controllers() removeObjectIdenticalTo:controller];
}

- (void)dealloc {
    [_adUnitId release];
    [_keywords release];
    [super dealloc];
}

- (NSString*)adUnitId { return _adUnitId; }
- (NSString*)keywords { return _keywords; }

- (void)setKeywords:(NSString*)keywords {
    record("setKeywords", self, sim::utf8(keywords));
    [keywords retain];
    [_keywords release];
    _keywords = keywords;
}

- (id<MoPubInterstitialControllerDelegate>)delegate { return _delegate; }

- (void)setDelegate:(id<MoPubInterstitialControllerDelegate>)delegate {
    record("setDelegate", self, delegate ? "set" : "nil");
    _delegate = delegate;
}

- (void)loadAd { record("loadAd", self); }

- (BOOL)ready {
    record("ready", self);
    return stateOf(sim::utf8(_adUnitId)).ready ? YES : NO;
}

- (void)showFromViewController:(UIViewController*)controller {
    record("showFromViewController", self);
    UnitState& state = units()[sim::utf8(_adUnitId)];
    if (!state.ready || controller == nil) return;
    state.ready = false;  // a shown ad is used up
    state.onScreen = true;
    state.presenter = controller;
    [[self retain] autorelease];  // the delegate may remove this controller while it is called
    [_delegate interstitialWillAppear:self];
}

@end

namespace sim {
namespace mopub {

void setReady(const std::string& adUnitId, bool ready) { units()[adUnitId].ready = ready; }

void finishLoad(const std::string& adUnitId, bool loaded) {
    // Kept alive through the callback, which may remove it from the shared list.
    MoPubInterstitialController* controller = [[find(adUnitId) retain] autorelease];
    id<MoPubInterstitialControllerDelegate> delegate = [controller delegate];
    if (loaded)
        [delegate interstitialDidLoadAd:controller];
    else
        [delegate interstitialDidFailToLoadAd:controller];
}

void dismiss(const std::string& adUnitId) {
    units()[adUnitId].onScreen = false;
    MoPubInterstitialController* controller = [[find(adUnitId) retain] autorelease];
    [[controller delegate] interstitialWillDisappear:controller];
}

bool exists(const std::string& adUnitId) { return find(adUnitId) != nil; }
std::string keywords(const std::string& adUnitId) { return sim::utf8([find(adUnitId) keywords]); }
bool hasDelegate(const std::string& adUnitId) { return [find(adUnitId) delegate] != nil; }
bool isOnScreen(const std::string& adUnitId) { return stateOf(adUnitId).onScreen; }
UIViewController* presenter(const std::string& adUnitId) { return stateOf(adUnitId).presenter; }

void reset() {
    units().clear();
    [controllers() removeAllObjects];
}

}  // namespace mopub
}  // namespace sim
