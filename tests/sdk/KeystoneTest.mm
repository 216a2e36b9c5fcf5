#include "SdkSessionFixture.h"
#include "engine/io/tarv_file.h"
#include "sdk/KorvantaKeystone.h"
#include "sdk/ads/CKorvantaAds.h"
#include "sim/Fuse.h"
#include <memory>

using testsupport::keystoneKeyHash;
using testsupport::ByteWriter;

namespace {

class KeystoneFile : public ::testing::Test {
protected:
    // Writes the bytes as a file and reads it back as a keystone.
    std::unique_ptr<KorvantaKeystone> read(const std::vector<uint8_t>& bytes) {
        const std::string path = folders.documents() + "/k.keystone";
        ByteWriter().bytes(bytes).writeTo(path);
        velmar::_tarv_file_t* file = velmar::tarv_file_open(path.c_str(), 0, 0, "");
        EXPECT_NE(file, nullptr);
        Korvanta::Error error = 9;
        std::unique_ptr<KorvantaKeystone> keystone(KorvantaKeystone::createFromFile(file, error));
        EXPECT_EQ(error, 0);
        velmar::tarv_file_close(file);
        return keystone;
    }

    static std::string dumpOf(const KorvantaKeystone& keystone) {
        testing::internal::CaptureStdout();
        keystone.print();
        return testing::internal::GetCapturedStdout();
    }

    testsupport::TestFolders folders;
};

// The keystone read by a session start and used by its services.
class KeystoneSession : public sdktest::SdkSessionFixture {};

const char* const DUMP_LABELS[] = {
    "  Tracking Key:", "  Cross Promo Token:", "  Cross Promo Secret:", "  Alt AD ID:", "  Alt AD IDs:",
    "  Ad Keywords:", "  Ad Units:", "  App ID:", "  Interstitial ID:", "  Video ID:", "  Rewarded Video ID:",
    "  Offer ID:", "  Iap offer ID:", "  Virtual good offer ID:", "  Cross promotion ID:", "  Direct deals ID:",
    "  Tracking App ID:", "  Tracking Advertiser ID:", "  Tracking Conversion Key:", "  Customer Service URL:",
    "  Customer Service FormId:",
};

}  // namespace

TEST_F(KeystoneFile, ReadsValuesByKeyHash) {
    ByteWriter bytes;
    bytes.u16(6)
        .u32(keystoneKeyHash("fuse.appid")).engineString("first")
        .u32(0x12345678).engineString("unknown key")
        .u32(keystoneKeyHash("url.eula")).engineString("")
        .u32(keystoneKeyHash("fuse.appid")).engineString("second")          // replaces the first
        .u32(keystoneKeyHash("ph.token")).engineUnits({0x0141, 0xFF42, 0x43})  // only low bytes count
        .u32(keystoneKeyHash("fuse.directdeals")).engineString("deals");
    std::unique_ptr<KorvantaKeystone> keystone = read(bytes.data());
    ASSERT_TRUE(keystone);
    EXPECT_STREQ(keystone->getAttributeValue(KorvantaKeystone::FUSE_APPID), "second");
    EXPECT_STREQ(keystone->getAttributeValue(KorvantaKeystone::URL_EULA), "");
    EXPECT_STREQ(keystone->getAttributeValue(KorvantaKeystone::PH_TOKEN), "ABC");
    EXPECT_STREQ(keystone->getAttributeValue(KorvantaKeystone::FUSE_DIRECTDEALS), "deals");
    EXPECT_EQ(keystone->getAttributeValue(KorvantaKeystone::URL_PRIVACY), nullptr);
    EXPECT_EQ(keystone->getAttributeValue(static_cast<KorvantaKeystone::KeystoneAttribute>(24)), nullptr);
    EXPECT_EQ(keystone->getAttributeValue(static_cast<KorvantaKeystone::KeystoneAttribute>(-1)), nullptr);
    EXPECT_TRUE(keystone->getFuseZoneIds().empty());
}

TEST_F(KeystoneFile, NullFileGivesNullAndKeepsTheCode) {
    Korvanta::Error error = 7;
    EXPECT_EQ(KorvantaKeystone::createFromFile(nullptr, error), nullptr);
    EXPECT_EQ(error, 7);
}

TEST_F(KeystoneFile, TruncatedFileKeepsTheCompleteEntriesBeforeTheCut) {
    ByteWriter bytes;
    bytes.u16(3).u32(keystoneKeyHash("fuse.appid")).engineString("app").u32(keystoneKeyHash("ph.token")).engineString("token");
    const size_t firstEntryEnd = 2 + 4 + 2 + 3 * 2;
    // Cut at the end of an entry, inside a hash, inside a count, inside the value, inside one unit.
    for (size_t cut : {bytes.size(), firstEntryEnd + 2, firstEntryEnd + 5, firstEntryEnd + 8, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        std::unique_ptr<KorvantaKeystone> keystone = read(bytes.truncated(cut));
        ASSERT_TRUE(keystone);
        EXPECT_STREQ(keystone->getAttributeValue(KorvantaKeystone::FUSE_APPID), "app");
        const char* token = keystone->getAttributeValue(KorvantaKeystone::PH_TOKEN);
        if (cut == bytes.size())
            EXPECT_STREQ(token, "token");
        else
            EXPECT_EQ(token, nullptr);
    }
}

TEST_F(KeystoneFile, LongValueKeepsItsFirst2047CharactersAndTheNextEntryReadsIntact) {
    const std::string longValue(3000, 'x');
    ByteWriter bytes;
    bytes.u16(2).u32(keystoneKeyHash("uservoice.url")).engineString(longValue).u32(keystoneKeyHash("fuse.appid")).engineString("app");
    std::unique_ptr<KorvantaKeystone> keystone = read(bytes.data());
    ASSERT_TRUE(keystone);
    EXPECT_EQ(std::string(keystone->getAttributeValue(KorvantaKeystone::USERVOICE_URL)), longValue.substr(0, 2047));
    EXPECT_STREQ(keystone->getAttributeValue(KorvantaKeystone::FUSE_APPID), "app");
}

TEST_F(KeystoneFile, EmptyFileDumpsNullInEveryRow) {
    std::unique_ptr<KorvantaKeystone> keystone = read({0, 0});
    ASSERT_TRUE(keystone);
    for (int attribute = 0; attribute < KorvantaKeystone::ATTRIBUTE_COUNT; ++attribute)
        EXPECT_EQ(keystone->getAttributeValue(static_cast<KorvantaKeystone::KeystoneAttribute>(attribute)), nullptr);
    std::string expected = "\nKeystone Information:\n";
    for (const char* label : DUMP_LABELS) expected += std::string(label) + "\n    (null)\n";
    expected += "\n";
    EXPECT_EQ(dumpOf(*keystone), expected);
}

TEST_F(KeystoneFile, DumpNeverShowsMoreThanTheFirstFourCharactersOfALongSecret) {
    KorvantaKeystone keystone;
    const char* const keys[] = {"flurry.apikey", "ph.token", "ph.secret", "adcolony.appid", "adcolony.zoneids",
                                "mopub.keywords", "mopub.unitids", "fuse.appid", "fuse.staticfullscreen",
                                "fuse.videofullscreen", "fuse.rewardedvideo", "fuse.offers", "fuse.iapoffer",
                                "fuse.virtualgoodoffer", "fuse.crosspromotion", "fuse.directdeals", "mat.appid",
                                "mat.advertiserid", "mat.conversionkey", "uservoice.url", "uservoice.formid"};
    for (const char* key : keys) keystone.addAttribute(keystoneKeyHash(key), (std::string("value-of-") + key).c_str());
    keystone.addAttribute(keystoneKeyHash("ph.secret"), "ab");
    keystone.addAttribute(keystoneKeyHash("mat.conversionkey"), "abcdefgh");
    keystone.addAttribute(keystoneKeyHash("flurry.apikey"), "abcdefghi");
    keystone.addAttribute(keystoneKeyHash("url.eula"), "never printed");
    std::string expected = "\nKeystone Information:\n";
    for (size_t i = 0; i < sizeof(keys) / sizeof(keys[0]); ++i) {
        std::string value = std::string("value-of-") + keys[i];
        // Long secrets keep their first four characters; one of 8 or fewer shows none.
        if (std::string(keys[i]) == "flurry.apikey") value = "abcd****";
        if (std::string(keys[i]) == "ph.secret" || std::string(keys[i]) == "mat.conversionkey") value = "****";
        expected += std::string(DUMP_LABELS[i]) + "\n    " + value + "\n";
    }
    expected += "\n";
    EXPECT_EQ(dumpOf(keystone), expected);
}

TEST(KeystoneSplit, SplitsAtCommasWithoutTrimming) {
    const struct {
        const char* value;
        std::vector<std::string> items;
    } cases[] = {
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {"a,,b", {"a", "", "b"}},
        {" a , b", {" a ", " b"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        KorvantaKeystone keystone;
        keystone.addAttribute(keystoneKeyHash("adcolony.zoneids"), c.value);
        std::vector<std::string> items{"kept"};
        keystone.parseAdDataIntoContainer(KorvantaKeystone::ADCOLONY_ZONEIDS, &items);
        items.erase(items.begin());
        EXPECT_EQ(items, c.items) << c.value;
    }
    KorvantaKeystone absent;
    std::vector<std::string> none;
    absent.parseAdDataIntoContainer(KorvantaKeystone::MOPUB_UNITIDS, &none);
    EXPECT_TRUE(none.empty());
}

// A zone that is not UTF-8 made no NSString and crashed the mediation bridge's load queue (nil
// added to an array) when an availability question loaded it before the client's session began.
TEST_F(KeystoneSession, ValueThatIsNotUtf8IsSkippedAndReachesNoClient) {
    ByteWriter bytes;
    bytes.u16(6)
        .u32(keystoneKeyHash("fuse.appid")).engineString("fuse-app")
        .u32(keystoneKeyHash("fuse.rewardedvideo")).engineString("zone-reward")
        .u32(keystoneKeyHash("fuse.videofullscreen")).engineString("zone\xFF")         // a stray byte
        .u32(keystoneKeyHash("fuse.staticfullscreen")).engineString("\xC0\xAF")       // an overlong "/"
        .u32(keystoneKeyHash("fuse.rewardedvideo")).engineString("\xED\xA0\x80")      // a surrogate: keeps the earlier value
        .u32(keystoneKeyHash("fuse.offers")).engineString("caf\xC3\xA9");             // UTF-8 stays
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
