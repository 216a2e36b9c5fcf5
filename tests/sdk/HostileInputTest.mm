// Inputs that fuzzing found harmful, kept so the faults stay mended: each builds the file byte by
// byte and runs it through the same road as the fuzz target that found it.
#include "SdkSessionFixture.h"
#include "sdk/ads/CKorvantaAds.h"
#include "sim/Fuse.h"

using sdktest::keyHash;
using testsupport::ByteWriter;

namespace {

class HostileKeystone : public sdktest::SdkSessionFixture {};

}  // namespace

// A zone that is not UTF-8 made no NSString and crashed the mediation bridge's load queue (nil
// added to an array) when an availability question loaded it before the client's session began.
TEST_F(HostileKeystone, ValueThatIsNotUtf8IsSkippedAndReachesNoClient) {
    ByteWriter bytes;
    bytes.u16(6)
        .u32(keyHash("fuse.appid")).engineString("fuse-app")
        .u32(keyHash("fuse.rewardedvideo")).engineString("zone-reward")
        .u32(keyHash("fuse.videofullscreen")).engineString("zone\xFF")         // a stray byte
        .u32(keyHash("fuse.staticfullscreen")).engineString("\xC0\xAF")       // an overlong "/"
        .u32(keyHash("fuse.rewardedvideo")).engineString("\xED\xA0\x80")      // a surrogate: keeps the earlier value
        .u32(keyHash("fuse.offers")).engineString("caf\xC3\xA9");             // UTF-8 stays
    bytes.writeTo(inBundle("Debug.keystone"));
    Korvanta::Error error = -1;
    testing::internal::CaptureStdout();
    CKorvantaSDK::startSession(true, &error);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(error, Korvanta::ERROR_LOCAL_NOTIFICATIONS_MISSING);

    const KorvantaKeystone* keystone = KorvantaSDKCore::getInstance()->getKeystone();
    ASSERT_NE(keystone, nullptr);
    EXPECT_EQ(keystone->getAttributeValue(KorvantaKeystone::FUSE_VIDEOFULLSCREEN), nullptr);
    EXPECT_EQ(keystone->getAttributeValue(KorvantaKeystone::FUSE_STATICFULLSCREEN), nullptr);
    EXPECT_STREQ(keystone->getAttributeValue(KorvantaKeystone::FUSE_REWARDEDVIDEO), "zone-reward");
    EXPECT_STREQ(keystone->getAttributeValue(KorvantaKeystone::FUSE_OFFERS), "caf\xC3\xA9");

    // The crashing call: availability with a load, the client's session not started yet.
    Korvanta::Error adError = Korvanta::ERROR_NONE;
    EXPECT_FALSE(CKorvantaAds::isAdAvailable(CKorvantaAdDef(Korvanta::VIDEO_FULLSCREEN), &adError, true));
    EXPECT_EQ(adError, Korvanta::ERROR_AD_NOT_AVAILABLE);
    CKorvantaAds::loadAndShowAd(CKorvantaAdDef(Korvanta::STATIC_FULLSCREEN), nullptr);
    CKorvantaAds::loadAd(CKorvantaAdDef(Korvanta::OFFERS));
    sim::fuse::startSession();
    EXPECT_EQ(sim::fuse::pendingLoad(), "caf\xC3\xA9");
}
