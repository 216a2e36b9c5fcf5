#import <AdSupport/AdSupport.h>
#include "sim/AdSupport.h"
#include "sim/CallRecorder.h"

namespace sim {
const char* const DEFAULT_ADVERTISING_IDENTIFIER = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
}

static std::string s_identifier = sim::DEFAULT_ADVERTISING_IDENTIFIER;
static bool s_trackingEnabled = true;
static bool s_present = true;

@implementation ASIdentifierManager

+ (ASIdentifierManager*)sharedManager {
    if (!s_present) return nil;
    static ASIdentifierManager* shared = nil;
    if (shared == nil) shared = [[ASIdentifierManager alloc] init];
    return shared;
}

- (NSUUID*)advertisingIdentifier {
    NSString* text = [NSString stringWithUTF8String:s_identifier.c_str()];
    return [[[NSUUID alloc] initWithUUIDString:text] autorelease];
}

- (BOOL)isAdvertisingTrackingEnabled { return s_trackingEnabled ? YES : NO; }

@end

namespace sim {

void setAdvertisingIdentifier(const std::string& uuid) { s_identifier = uuid; }
void setAdvertisingTrackingEnabled(bool enabled) { s_trackingEnabled = enabled; }
void setAdSupportPresent(bool present) { s_present = present; }
void resetAdSupport() {
    s_present = true;
    s_identifier = DEFAULT_ADVERTISING_IDENTIFIER;
    s_trackingEnabled = true;
}

}  // namespace sim
