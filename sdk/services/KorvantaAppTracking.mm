#import "sdk/services/KorvantaAppTracking.h"
#import <AdSupport/AdSupport.h>
#import <Foundation/Foundation.h>
#import <Tune/Tune.h>
#include "sdk/KorvantaKeystone.h"
#include "sdk/KorvantaSDKCore.h"

void KorvantaAppTracking::startSession(const KorvantaKeystone* keystone, unsigned char firstLaunch,
                                       unsigned char firstSDKLaunch) {
    KorvantaSDKCore::logInfo("KorvantaAppTracking::startSession");
    if (keystone == nullptr) return;
    const char* advertiserId = KorvantaSDKCore::requiredText(keystone, KorvantaKeystone::MAT_ADVERTISERID, "Attribution");
    const char* conversionKey = KorvantaSDKCore::requiredText(keystone, KorvantaKeystone::MAT_CONVERSIONKEY, "Attribution");
    if (advertiserId == nullptr || conversionKey == nullptr) return;
    NSString* advertiser = [NSString stringWithUTF8String:advertiserId];
    NSString* key = [NSString stringWithUTF8String:conversionKey];
    if (advertiser == nil || key == nil) return;  // not UTF-8: nothing a client could take
    [Tune initializeWithAdvertiserId:advertiser conversionKey:key];

    ASIdentifierManager* identifiers = [ASIdentifierManager sharedManager];
    NSUUID* advertisingIdentifier = [identifiers advertisingIdentifier];
    BOOL trackingEnabled = [identifiers isAdvertisingTrackingEnabled];
    NSLog(@"appleAdvertisingEnabled: %d \n", trackingEnabled);
    [Tune setAdvertisingIdentifier:advertisingIdentifier trackingEnabled:trackingEnabled];

    [Tune setExistingUser:(firstSDKLaunch && !firstLaunch) ? YES : NO];
    if (firstLaunch) [Tune measureSession];
}
