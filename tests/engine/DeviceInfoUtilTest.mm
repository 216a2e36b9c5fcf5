#import <Foundation/Foundation.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/DeviceInfoUtil.h"
#include "engine/ios/BundleUtilIOS.h"
#include "sim/AdSupport.h"
#include "sim/Application.h"
#include "sim/Bundle.h"
#include "sim/Device.h"
#include "sim/Log.h"

using velmar::BundleUtilIOS;
using velmar::DeviceInfoUtil;

namespace {

class DeviceInfoUtilTest : public testing::Test {
protected:
    void SetUp() override { forgetLanguages(); }
    void TearDown() override {
        sim::resetDevice();
        sim::resetApplication();
        sim::resetAdSupport();
        sim::resetBundleInfo();
        forgetLanguages();
    }
    static void forgetLanguages() {
        DeviceInfoUtil::m_CurrentLang = -1;
        DeviceInfoUtil::m_DeviceLang = -1;
    }
};

TEST_F(DeviceInfoUtilTest, OrientedScreenSizeIsLandscapeShapedAndRetinaIPadsReportScaleOne) {
    struct Case {
        const char* name;
        long idiom;
        double scale, width, height;
        float density, orientedWidth, orientedHeight;
        bool dense, pad;
    } cases[] = {
        {"iPhone 6 portrait", 0, 2.0, 375, 667, 2.0f, 1334.0f, 750.0f, true, false},
        {"iPhone 6 landscape", 0, 2.0, 667, 375, 2.0f, 1334.0f, 750.0f, true, false},
        {"iPhone 6 Plus", 0, 3.0, 414, 736, 3.0f, 2208.0f, 1242.0f, true, false},
        {"retina iPad", 1, 2.0, 768, 1024, 1.0f, 1024.0f, 768.0f, true, true},
        {"old iPhone", 0, 1.0, 320, 480, 1.0f, 480.0f, 320.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::setUserInterfaceIdiom(c.idiom);
        sim::setMainScreen(c.scale, c.width, c.height);
        EXPECT_EQ(DeviceInfoUtil::getDeviceDensityScale(), c.density);
        EXPECT_EQ(DeviceInfoUtil::getOrientedScreenWidth(), c.orientedWidth);
        EXPECT_EQ(DeviceInfoUtil::getOrientedScreenHeight(), c.orientedHeight);
        EXPECT_EQ(DeviceInfoUtil::isDenseScreen(), c.dense);
        EXPECT_EQ(DeviceInfoUtil::isIPad(), c.pad);
        velmar::ScreenBounds bounds = DeviceInfoUtil::getOrientedScreenBounds();
        EXPECT_EQ(bounds.x, 0.0f);
        EXPECT_EQ(bounds.y, 0.0f);
        EXPECT_EQ(bounds.width, c.orientedWidth);
        EXPECT_EQ(bounds.height, c.orientedHeight);
    }
}

TEST_F(DeviceInfoUtilTest, StatusBarOrientationMapsToTheEngineNumbers) {
    struct Case {
        long statusBar;
        int engine;
        bool portrait, landscape;
    } cases[] = {{1, 0, true, false}, {2, 1, true, false}, {3, 3, false, true},
                 {4, 2, false, true}, {0, 0, false, false}, {9, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statusBar);
        sim::setStatusBarOrientation(c.statusBar);
        EXPECT_EQ(DeviceInfoUtil::getDeviceOrientation(), c.engine);
        EXPECT_EQ(DeviceInfoUtil::isOrientationPortrait(), c.portrait);
        EXPECT_EQ(DeviceInfoUtil::isOrientationLandscape(), c.landscape);
    }
}

TEST_F(DeviceInfoUtilTest, OsVersionPartsReadZeroWhenMissing) {
    struct Case {
        const char* version;
        int major, minor, build;
    } cases[] = {{"9.3", 9, 3, 0}, {"10.3.1", 10, 3, 1}, {"8", 8, 0, 0}, {"", 0, 0, 0}, {"7.x.2", 7, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        sim::setSystemVersion(c.version);
        EXPECT_EQ(DeviceInfoUtil::getMajorOSVersion(), c.major);
        EXPECT_EQ(DeviceInfoUtil::getMinorOSVersion(), c.minor);
        EXPECT_EQ(DeviceInfoUtil::getBuildOSVersion(), c.build);
    }
}

TEST_F(DeviceInfoUtilTest, HardwareModelIsReadAndCutTo255Characters) {
    sim::setHardwareModel("iPhone7,2");
    EXPECT_EQ(DeviceInfoUtil::getPlatformString(), "iPhone7,2");
    std::string longModel(300, 'm');
    sim::setHardwareModel(longModel);
    EXPECT_EQ(DeviceInfoUtil::getPlatformString(), longModel.substr(0, 255));
    sim::setHardwareModel("");
    EXPECT_EQ(DeviceInfoUtil::getPlatformString(), "");
}

TEST_F(DeviceInfoUtilTest, LanguageMapsTheTableThenThePrimarySubtag) {
    struct Case {
        const char* code;
        int language;
        bool logged;
    } cases[] = {
        {"de", 3, false},   {"en", 0, false},      {"en-GB", 0, false},   {"es-MX", 4, false},
        {"fr-CA", 1, false}, {"it", 2, false},     {"ja", 11, false},     {"ko", 9, false},
        {"pt", 5, false},   {"pt-PT", 0, false},   {"ru", 7, false},      {"tr", 8, false},
        {"zh-Hant", 10, false}, {"de-DE", 3, false}, {"ja-JP", 11, false}, {"pt-BR", 5, false},
        {"zh-Hans-CN", 10, false}, {"en-US", 0, false}, {"DE", 0, true},  {"nl-NL", 0, true},
        {"", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        forgetLanguages();
        sim::Log::clear();
        sim::setPreferredLanguages({c.code, "fr"});
        EXPECT_EQ(DeviceInfoUtil::getCurrentLanguage(), c.language);
        EXPECT_EQ(sim::Log::contains(std::string("DeviceInfoUtil: Unhandled language '") + c.code + "'"), c.logged);
    }
}

TEST_F(DeviceInfoUtilTest, EachLanguageQueryAsksOnceAndLogsOnce) {
    sim::setPreferredLanguages({"nl"});
    EXPECT_EQ(DeviceInfoUtil::getCurrentLanguage(), 0);
    EXPECT_EQ(DeviceInfoUtil::getCurrentLanguage(), 0);
    EXPECT_EQ(sim::Log::lines(), std::vector<std::string>{"DeviceInfoUtil: Unhandled language 'nl'"});
    // The language changes while the app runs: the kept answer stands, the other query asks now.
    sim::setPreferredLanguages({"de"});
    EXPECT_EQ(DeviceInfoUtil::getCurrentLanguage(), 0);
    EXPECT_EQ(DeviceInfoUtil::getDeviceLanguage(), 3);
    EXPECT_EQ(sim::Log::lines().size(), 1u);
}

TEST_F(DeviceInfoUtilTest, NoPreferredLanguageGivesEnglishWithoutALogLine) {
    sim::setPreferredLanguages({});
    EXPECT_EQ(DeviceInfoUtil::getDeviceLanguage(), 0);
    EXPECT_TRUE(sim::Log::lines().empty());
}

TEST_F(DeviceInfoUtilTest, LocaleAndAdvertisingIdentifierTextsOutliveTheAutoreleasePool) {
    sim::setCurrentLocale("pt_BR");
    sim::setAdvertisingIdentifier("1E2DFA89-496A-47FD-9941-DF1FC4E6484A");
    const char* locale = nullptr;
    const char* identifier = nullptr;
    {
        NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
        locale = DeviceInfoUtil::getCurrentLocale();
        identifier = DeviceInfoUtil::getAdvertisingIdentifier();
        [pool drain];
    }
    EXPECT_STREQ(locale, "pt_BR");
    EXPECT_STREQ(identifier, "1E2DFA89-496A-47FD-9941-DF1FC4E6484A");
    EXPECT_EQ(DeviceInfoUtil::getBuildType(), 0);
    EXPECT_EQ(DeviceInfoUtil::getScreenScale(), 1.0f);
    EXPECT_FALSE(DeviceInfoUtil::isJailBroken());
}

TEST_F(DeviceInfoUtilTest, NoAdvertisingIdentifierWithoutAdSupport) {
    sim::setAdSupportPresent(false);
    EXPECT_EQ(DeviceInfoUtil::getAdvertisingIdentifier(), nullptr);
}

TEST_F(DeviceInfoUtilTest, BundleQueriesPreferTheLocalizedNamesAndAnswerEmptyWhenAbsent) {
    sim::setInfoDictionary({{"CFBundleShortVersionString", "2.4.1"},
                            {"CFBundleDisplayName", "Korvanta Run"},
                            {"CFBundleName", "KorvantaRun"}});
    sim::setLocalizedInfoDictionary({{"CFBundleDisplayName", "Korvanta Lauf"}});
    EXPECT_EQ(BundleUtilIOS::getBundleVersionString(), "2.4.1");
    EXPECT_EQ(BundleUtilIOS::getBundleVersionShortString(), "2.4.1");
    EXPECT_EQ(BundleUtilIOS::getBundleDisplayNameString(), "Korvanta Lauf");
    EXPECT_EQ(BundleUtilIOS::getBundleNameString(), "KorvantaRun");

    sim::setInfoDictionary({});
    sim::setLocalizedInfoDictionary({});
    EXPECT_EQ(BundleUtilIOS::getBundleVersionString(), "1.0.0");
    EXPECT_EQ(BundleUtilIOS::getBundleVersionShortString(), "");
    EXPECT_EQ(BundleUtilIOS::getBundleDisplayNameString(), "");
    EXPECT_EQ(BundleUtilIOS::getBundleNameString(), "");
}

}  // namespace
