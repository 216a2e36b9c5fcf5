#import "sdk/services/KorvantaAppTracking.h"
#import <AdSupport/AdSupport.h>
#import <Foundation/Foundation.h>
#import <Tune/Tune.h>
#include "sdk/KorvantaKeystone.h"
#include "sdk/KorvantaSDKCore.h"

// Nil for a null text or one that is not UTF-8 (stringWithUTF8String: needs a text).
static NSString* stringOf(const char* text) { return text ? [NSString stringWithUTF8String:text] : nil; }

void KorvantaAppTracking::startSession(const KorvantaKeystone* keystone, unsigned char firstLaunch,
                                       unsigned char firstSDKLaunch) {
    KorvantaSDKCore::logInfo("KorvantaAppTracking::startSession");
    if (keystone == nullptr) return;
    NSString* advertiserId = stringOf(keystone->getAttributeValue(KorvantaKeystone::MAT_ADVERTISERID));
    NSString* conversionKey = stringOf(keystone->getAttributeValue(KorvantaKeystone::MAT_CONVERSIONKEY));
    if (advertiserId == nil || conversionKey == nil) {
        KorvantaSDKCore::logInfo("KorvantaAppTracking::startSession has no advertiser id or conversion key");
        return;
    }
    [Tune initializeWithAdvertiserId:advertiserId conversionKey:conversionKey];

    ASIdentifierManager* identifiers = [ASIdentifierManager sharedManager];
    NSUUID* advertisingIdentifier = [identifiers advertisingIdentifier];
    BOOL trackingEnabled = [identifiers isAdvertisingTrackingEnabled];
    NSLog(@"appleAdvertisingEnabled: %d \n", trackingEnabled);
    [Tune setAdvertisingIdentifier:advertisingIdentifier trackingEnabled:trackingEnabled];

    [Tune setExistingUser:(firstSDKLaunch && !firstLaunch) ? YES : NO];
    if (firstLaunch) [Tune measureSession];
}
