#import "AdsRecorders.h"

@implementation RecordingDelegate

- (id)initWithName:(const char*)name events:(sdktest::Events*)events {
    if ((self = [super init])) {
        _name = name;
        _events = events;
    }
    return self;
}

- (void)dealloc {
    delete _onShown;
    [super dealloc];
}

- (void)setOnShown:(std::function<void()>)onShown {
    delete _onShown;
    _onShown = new std::function<void()>(onShown);
}

- (void)add:(const char*)what def:(KorvantaAdDef*)def suffix:(const char*)suffix {
    _events->push_back(std::string(_name) + " " + what + " " + std::to_string(def->type) + " " +
                       sdktest::zoneText([def->zoneId UTF8String]) + suffix);
}

- (void)adShown:(KorvantaAdDef*)def {
    [self add:"shown" def:def suffix:""];
    if (_onShown) (*_onShown)();
}
- (void)adFailedToDisplay:(KorvantaAdDef*)def { [self add:"failed" def:def suffix:""]; }
- (void)adHidden:(KorvantaAdDef*)def { [self add:"hidden" def:def suffix:""]; }
- (void)adAvailabilityUpdated:(KorvantaAdDef*)def andAvailability:(BOOL)available {
    [self add:"available" def:def suffix:available ? " yes" : " no"];
}
- (void)rewardedAdCompleted:(NSString*)zoneId withReward:(KorvantaAdRewardDef*)reward {
    _events->push_back(std::string(_name) + " reward " + sdktest::zoneText([zoneId UTF8String]) + " " +
                       std::to_string(reward->amount));
}

@end
