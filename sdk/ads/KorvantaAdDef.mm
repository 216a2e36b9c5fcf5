#import "sdk/ads/KorvantaAdDef.h"
#include "sdk/KorvantaSDKCore.h"
#include "sdk/ads/CKorvantaAdDef.h"

@implementation KorvantaAdDef

+ (KorvantaAdDef*)defWithAdId:(int)type {
    return [[[KorvantaAdDef alloc] initWithAdId:type] autorelease];
}

- (id)initWithAdId:(int)adType {
    if ((self = [super init])) {
        type = adType;
        const char* zone = Korvanta::zoneIdForAdType(adType);
        if (zone != nullptr)
            zoneId = [[NSString alloc] initWithUTF8String:zone];
        else
            KorvantaSDKCore::logError(Korvanta::ERROR_KEYSTONE_ZONE_MISSING);
    }
    return self;
}

- (id)initWithZoneId:(NSString*)zone andAdType:(int)adType {
    if ((self = [super init])) {
        zoneId = [zone retain];
        type = adType;
    }
    return self;
}

- (void)dealloc {
    [zoneId release];
    [super dealloc];
}

@end
