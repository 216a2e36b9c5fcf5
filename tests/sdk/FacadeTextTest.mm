// Strings the game hands the Objective-C facades that have no UTF-8 form: a name cut between the
// two halves of a UTF-16 surrogate pair. Each facade takes one as it takes nil, raises nothing and
// keeps no reference to anything it was given.
#import "sdk/KorvantaAnalytics.h"
#import "sdk/KorvantaSDK.h"
#import "sdk/ads/KorvantaAds.h"
#import "sdk/services/KorvantaReachabilityDelegate.h"
#include "SdkSessionFixture.h"
#include "sim/CallRecorder.h"
#include "support/LiveObjectCounts.h"
#include <functional>

namespace {

class FacadeText : public sdktest::SdkSessionFixture {
protected:
    // A session with every service started, the mediation client's included.
    void SetUp() override {
        SdkSessionFixture::SetUp();
        ASSERT_EQ(startWith(sdktest::completeKeystone()), 0);
        sim::fuse::startSession();
    }
};

}  // namespace

TEST_F(FacadeText, StringWithoutUtf8FormCountsAsNilAndRaisesNothing) {
    NSString* const emoji = [NSString stringWithUTF8String:"ab\xF0\x9F\x98\x80"];
    NSString* const halves[] = {[[emoji substringToIndex:3] retain], [[emoji substringFromIndex:3] retain]};
    NSString* key = [[NSString alloc] initWithFormat:@"key-%d", 1];
    NSString* value = [[NSString alloc] initWithFormat:@"value-%d", 1];
    NSDictionary* params = [[NSDictionary alloc] initWithObjectsAndKeys:value, key, nil];
    [KorvantaSDK sendKeystoneFilePath:@"/games/data/"];

    std::vector<std::pair<std::string, std::function<void(NSString*)>>> calls = {
        {"logEvent:", [](NSString* text) { EXPECT_TRUE([KorvantaAnalytics logEvent:text]); }},
        {"logEvent:withParameters:",
         [&](NSString* text) { EXPECT_TRUE([KorvantaAnalytics logEvent:text withParameters:params]); }},
        {"sendKeystoneFilePath:",
         [](NSString* text) {
             [KorvantaSDK sendKeystoneFilePath:text];
             EXPECT_STREQ(KorvantaSDKCore::s_KeystonePath, "");  // as nil: cleared
             CKorvantaSDK::sendKeystoneFilePath("/games/data/");
         }},
        {"reachabilityWithHostName:",
         [](NSString* text) { EXPECT_EQ([KorvantaReachabilityDelegate reachabilityWithHostName:text], nil); }},
    };
    // The zone is the game's own; types 0 and 9 name no zone, 1 and 2 do.
    const std::pair<const char*, void (*)(KorvantaAdDef*)> adCalls[] = {
        {"loadAd:", [](KorvantaAdDef* def) { [KorvantaAds loadAd:def]; }},
        {"isAdAvailable:", [](KorvantaAdDef* def) { EXPECT_FALSE([KorvantaAds isAdAvailable:def]); }},
        {"showAd:", [](KorvantaAdDef* def) { EXPECT_FALSE([KorvantaAds showAd:def]); }},
        {"loadAndShowAd:", [](KorvantaAdDef* def) { [KorvantaAds loadAndShowAd:def]; }},
    };
    for (const auto& [facade, call] : adCalls)
        for (int type : {0, 1, 2, 9})
            calls.push_back({std::string(facade) + " type " + std::to_string(type), [call = call, type](NSString* zone) {
                                 call([[[KorvantaAdDef alloc] initWithZoneId:zone andAdType:type] autorelease]);
                             }});

    const NSUInteger keyBase = [key retainCount], valueBase = [value retainCount];
    for (NSString* text : halves) {
        const NSUInteger textBase = [text retainCount];
        for (const auto& [facade, call] : calls) {
            SCOPED_TRACE(facade + ([text length] == 3 ? " (high half)" : " (low half)"));
            const testsupport::LiveObjectCounts before;
            sim::CallRecorder::clear();
            NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
            @try {
                call(text);
            } @catch (NSException* e) {
                ADD_FAILURE() << [[e name] UTF8String] << " raised";
            }
            [pool drain];
            EXPECT_TRUE(sim::CallRecorder::calls().empty());  // no client or OS service reached
            EXPECT_TRUE(velmar::AdsNotificationManager::m_CAdsToPlayWhenLoaded.empty());
            EXPECT_EQ(before.changes(), std::vector<std::string>());
            EXPECT_EQ([text retainCount], textBase);
            EXPECT_EQ([key retainCount], keyBase);
            EXPECT_EQ([value retainCount], valueBase);
        }
    }
    [params release];
    [key release];
    [value release];
    for (NSString* text : halves) [text release];
}
