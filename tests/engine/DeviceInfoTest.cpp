/*
 * Checks the static DeviceInfo facts against a simulated device. Version, model, screen and
 * preferred languages are set through sim, and then initData, updateDeviceType, updateFromResize
 * or initAssetBundleInfo turn them into the stored values the getters answer. That state is static
 * and shared by every test, so the fixture resets each changed field before and after every test.
 * Some tests assign a field such as deviceType or orientedScreenWidth directly, to drive one
 * getter without the platform calls. The lookup tables for device types, languages and renderer
 * versions are checked entry by entry, including what they answer outside their range.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "engine/DeviceInfo.h"
#include "engine/VersionNumber.h"
#include "sim/Device.h"

using velmar::DeviceInfo;
using velmar::DeviceInfoUtil;

namespace {

// Every test starts from the load values and leaves them so.
class DeviceInfoTest : public testing::Test {
protected:
    // SetUp restores too, so the first test does not depend on whatever state existed before any
    // fixture ran.
    void SetUp() override { restore(); }
    void TearDown() override {
        // The simulated platform is reset as well, so values set through sim in one test never
        // reach another test's initData.
        sim::resetDevice();
        restore();
    }
    // Writes the load value of each static field these tests change. destroyData comes first so
    // the version number is released and getVersionNumber answers null again. The device type
    // override is not reset here, so the test that sets it puts it back itself.
    static void restore() {
        DeviceInfo::destroyData();
        DeviceInfo::orientedScreenWidth = -1.0f;
        DeviceInfo::orientedScreenHeight = -1.0f;
        DeviceInfo::langOverride = DeviceInfo::LANG_NONE;
        DeviceInfo::deviceType = DeviceInfo::DEVICE_UNKNOWN;
        DeviceInfo::renderTargetScale = {0.0f, 0.0f};
        DeviceInfo::assetBundleInfo = {"", -1.0f};
        DeviceInfo::deviceGLVersion = DeviceInfo::GL_OPENGL_3;
        DeviceInfoUtil::m_CurrentLang = -1;
        DeviceInfoUtil::m_DeviceLang = -1;
    }
    // Casts any int, including -1, 27 or 1000 which lie outside the enum's values, so the range
    // tests can hand them to the table getters.
    static DeviceInfo::DEVICE_TYPE type(int value) { return static_cast<DeviceInfo::DEVICE_TYPE>(value); }
};

TEST_F(DeviceInfoTest, InitDataSettlesTheFacts) {
    EXPECT_EQ(DeviceInfo::getMajorOSVersion(), 0);  // no version number yet
    EXPECT_EQ(DeviceInfo::getVersionNumber(), nullptr);
    sim::setSystemVersion("9.3.5");
    sim::setHardwareModel("iPhone7,2");
    sim::setMainScreen(2.0, 375, 667);
    DeviceInfo::initData();
    ASSERT_NE(DeviceInfo::getVersionNumber(), nullptr);
    EXPECT_EQ(DeviceInfo::getMajorOSVersion(), 9);
    EXPECT_EQ(DeviceInfo::getVersionNumber()->getMinorVersion(), 3);
    EXPECT_EQ(DeviceInfo::getVersionNumber()->getBuildVersion(), 5);
    EXPECT_EQ(DeviceInfo::getVersionNumber()->getRevisionVersion(), 0);
    EXPECT_EQ(DeviceInfo::getDeviceType(), DeviceInfo::DEVICE_IPHONE_6);
    // Oriented sizes put the longer side first. The 375 by 667 point screen at scale 2 gives a
    // device-space width of 667 × 2 = 1334 and a height of 375 × 2 = 750, while simulation space
    // keeps the points, 667 by 375.
    EXPECT_EQ(DeviceInfo::getOrientedScreenWidth(), 1334.0f);
    EXPECT_EQ(DeviceInfo::getOrientedScreenHeightInDeviceSpace(), 750.0f);
    EXPECT_EQ(DeviceInfo::getOrientedScreenWidthInSimulationSpace(), 667.0f);
    EXPECT_EQ(DeviceInfo::getOrientedScreenHeightInSimulationSpace(), 375.0f);
    // The ratio is device width over height, 1334 / 750 ≈ 1.779, compared with a float tolerance
    // because it comes from a division.
    EXPECT_FLOAT_EQ(DeviceInfo::getScreenAspectRatio(), 1334.0f / 750.0f);
    EXPECT_EQ(DeviceInfo::getRenderTargetScale().x, 1.0f);
    EXPECT_EQ(DeviceInfo::getRenderTargetScale().y, 1.0f);
    EXPECT_EQ(DeviceInfo::getScreenScale(), 1.0f);
    // The model string comes back with its comma replaced by an underscore.
    EXPECT_EQ(DeviceInfo::getPlatformString(), "iPhone7_2");
    // The screen turns into a resize: the stored size follows only on updateFromResize.
    sim::setMainScreen(2.0, 768, 1024);
    EXPECT_EQ(DeviceInfo::getOrientedScreenWidth(), 1334.0f);
    DeviceInfo::updateFromResize();
    // After updateFromResize the 768 by 1024 screen at scale 2 gives an oriented width of 1024 × 2
    // = 2048.
    EXPECT_EQ(DeviceInfo::getOrientedScreenWidth(), 2048.0f);
    // destroyData drops the version number, so the major version falls back to 0, as before
    // initData.
    DeviceInfo::destroyData();
    EXPECT_EQ(DeviceInfo::getVersionNumber(), nullptr);
    EXPECT_EQ(DeviceInfo::getMajorOSVersion(), 0);
}

// Each device type's name, manufacturer and family.
struct TypeFacts {
    const char* name;
    const char* manufacturer;
    // 0 for indices 0 and 26, 1 for indices 1 to 16 and 2 for indices 17 to 25.
    int family;
};
// Indexed by DEVICE_TYPE value, 0 to 26. Indices 4 and 5 share the name IPHONE-4, and indices 10
// and 11 give UNKNOWN as manufacturer; the tests expect exactly these entries.
const TypeFacts TYPES[27] = {
    {"UNKNOWN", "APPLE", 0},      {"IPHONE", "APPLE", 1},       {"IPHONE-3G", "APPLE", 1},
    {"IPHONE-3GS", "APPLE", 1},   {"IPHONE-4", "APPLE", 1},     {"IPHONE-4", "APPLE", 1},
    {"IPHONE-4S", "APPLE", 1},    {"IPHONE-5", "APPLE", 1},     {"IPHONE-5C", "APPLE", 1},
    {"IPHONE-5S", "APPLE", 1},    {"IPHONE-6", "UNKNOWN", 1},   {"IPHONE-6PLUS", "UNKNOWN", 1},
    {"IPODTOUCH-1G", "APPLE", 1}, {"IPODTOUCH-2G", "APPLE", 1}, {"IPODTOUCH3G", "APPLE", 1},
    {"IPODTOUCH-4G", "APPLE", 1}, {"IPODTOUCH-5G", "APPLE", 1}, {"IPAD", "APPLE", 2},
    {"IPAD-2", "APPLE", 2},       {"IPAD-3", "APPLE", 2},       {"IPAD-4", "APPLE", 2},
    {"IPADMINI-1G", "APPLE", 2},  {"IPADMINI-2G", "APPLE", 2},  {"IPADMINI-3G", "APPLE", 2},
    {"IPADAIR", "APPLE", 2},      {"IPADAIR-2", "APPLE", 2},    {"SIMULATOR", "APPLE", 0},
};

TEST_F(DeviceInfoTest, HardwareModelsMapToTypes) {
    struct Case {
        const char* model;
        int type;
    } cases[] = {
        {"iPhone1,1", 1},  {"iPhone1,2", 2},  {"iPhone2,1", 3},  {"iPhone3,1", 4},  {"iPhone4,1", 6},
        {"iPhone3,3", 5},  {"iPhone5,1", 7},  {"iPhone5,2", 7},  {"iPhone5,3", 8},  {"iPhone5,4", 8},
        {"iPhone6,1", 9},  {"iPhone6,2", 9},  {"iPhone7,2", 10}, {"iPhone7,1", 11}, {"iPod1,1", 12},
        {"iPod2,1", 13},   {"iPod3,1", 14},   {"iPod4,1", 15},   {"iPod5,1", 16},   {"iPad1,1", 17},
        {"iPad2,1", 18},   {"iPad2,2", 18},   {"iPad2,3", 18},   {"iPad2,4", 18},   {"iPad3,1", 19},
        {"iPad3,2", 19},   {"iPad3,3", 19},   {"iPad3,4", 20},   {"iPad3,5", 20},   {"iPad3,6", 20},
        {"iPad4,1", 24},   {"iPad4,2", 24},   {"iPad4,3", 24},   {"iPad5,3", 25},   {"iPad5,4", 25},
        {"iPad2,5", 21},   {"iPad2,6", 21},   {"iPad2,7", 21},   {"iPad4,4", 22},   {"iPad4,5", 22},
        {"iPad4,7", 23},   {"iPad4,8", 23},   {"iPad4,9", 23},   {"i386", 26},      {"x86_64", 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        DeviceInfo::deviceType = DeviceInfo::DEVICE_UNKNOWN;  // so that a model left out cannot pass
        sim::setHardwareModel(c.model);
        // updateDeviceType reads the model from the simulated platform. Several models can map to
        // one type: iPad2,1 through iPad2,4 all give 18.
        DeviceInfo::updateDeviceType();
        EXPECT_EQ(DeviceInfo::getDeviceType(), c.type);
        // Name and family are read for the type just stored, so each model also exercises both
        // tables.
        EXPECT_STREQ(DeviceInfo::getDeviceTypeString(DeviceInfo::getDeviceType()), TYPES[c.type].name);
        EXPECT_EQ(DeviceInfo::getDeviceFamily(), TYPES[c.type].family);
    }
    // An unknown model leaves the type as it was.
    sim::setHardwareModel("iPhone8,1");
    // iPhone8,1 matches no case above. The last case, x86_64, left the simulator type, and that
    // type must survive this call.
    DeviceInfo::updateDeviceType();
    EXPECT_EQ(DeviceInfo::getDeviceType(), DeviceInfo::DEVICE_SIMULATOR);
}

TEST_F(DeviceInfoTest, EveryTypeHasItsNameManufacturerAndFamily) {
    // deviceType is assigned directly because getDeviceFamily takes no argument and reads the
    // stored type.
    for (int t = 0; t < 27; ++t) {
        SCOPED_TRACE(t);
        EXPECT_STREQ(DeviceInfo::getDeviceTypeString(type(t)), TYPES[t].name);
        EXPECT_STREQ(DeviceInfo::getDeviceManufacturerString(type(t)), TYPES[t].manufacturer);
        DeviceInfo::deviceType = type(t);
        EXPECT_EQ(DeviceInfo::getDeviceFamily(), TYPES[t].family);
        // A name names the first type that has it.
        int first = 0;
        while (std::string(TYPES[first].name) != TYPES[t].name) ++first;
        EXPECT_EQ(DeviceInfo::getDeviceType(TYPES[t].name), first);
    }
}

TEST_F(DeviceInfoTest, TypeTablesAnswerUnknownOutsideTheirRange) {
    // -1 lies below the table, 27 is one past its last index and 1000 is far beyond it. Each
    // answers UNKNOWN and family 0.
    for (int t : {-1, 27, 1000}) {
        EXPECT_STREQ(DeviceInfo::getDeviceTypeString(type(t)), "UNKNOWN");
        EXPECT_STREQ(DeviceInfo::getDeviceManufacturerString(type(t)), "UNKNOWN");
        DeviceInfo::deviceType = type(t);
        EXPECT_EQ(DeviceInfo::getDeviceFamily(), 0);
    }
    // Inside the range only types 10 and 11 answer UNKNOWN as manufacturer.
    for (int t = 0; t <= 26; ++t)
        EXPECT_STREQ(DeviceInfo::getDeviceManufacturerString(type(t)), t == 10 || t == 11 ? "UNKNOWN" : "APPLE") << t;
    EXPECT_EQ(DeviceInfo::getDeviceType("IPHONE-4"), 4);  // the first of the two
    EXPECT_EQ(DeviceInfo::getDeviceType("IPADAIR-2"), 25);
    // Name lookup is case-sensitive, so the lower-case spelling matches nothing and answers 0, the
    // UNKNOWN type. Empty and null names also answer 0.
    EXPECT_EQ(DeviceInfo::getDeviceType("iphone-4"), 0);
    EXPECT_EQ(DeviceInfo::getDeviceType(""), 0);
    EXPECT_EQ(DeviceInfo::getDeviceType(nullptr), 0);
    DeviceInfo::deviceType = DeviceInfo::DEVICE_UNKNOWN;
    // The override is stored apart from deviceType: setting it leaves getDeviceType unchanged.
    // restore() does not reset it, so the test clears it back to DEVICE_UNKNOWN itself.
    DeviceInfo::setDeviceTypeOverride(DeviceInfo::DEVICE_IPAD);
    EXPECT_EQ(DeviceInfo::getDeviceTypeOverride(), DeviceInfo::DEVICE_IPAD);
    EXPECT_EQ(DeviceInfo::getDeviceType(), DeviceInfo::DEVICE_UNKNOWN);
    DeviceInfo::setDeviceTypeOverride(DeviceInfo::DEVICE_UNKNOWN);
}

TEST_F(DeviceInfoTest, AssetFolderFollowsTheOrientedWidth) {
    struct Case {
        float width;
        const char* folder;
        float scale;
    } cases[] = {{640, "screen-med/", 1.0f},      {959.9f, "screen-med/", 1.0f},  {960, "screen-large/", 2.0f},
                 {1334, "screen-large/", 2.0f},   {1536, "screen-xlarge/", 3.2f}, {2048, "screen-xlarge/", 3.2f},
                 {NAN, "screen-xlarge/", 3.2f}};
    // The thresholds are 480, 960 and 1536. A width below 960 gives screen-med with scale 1. From
    // 960 to below 1536 it gives screen-large with scale 960 / 480 = 2. From 1536 it gives
    // screen-xlarge with 1536 / 480 = 3.2. The 959.9 and 960 cases pin the bound as inclusive, and
    // a NaN width picks screen-xlarge too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        DeviceInfo::orientedScreenWidth = c.width;
        const DeviceInfo::AssetBundleInfo& info = DeviceInfo::initAssetBundleInfo(480, 960, 1536);
        EXPECT_EQ(info.folder, c.folder);
        EXPECT_EQ(info.scale, c.scale);
        // The returned reference is the stored info itself, so a later initAssetBundleInfo call
        // changes what an earlier caller holds.
        EXPECT_EQ(&info, &DeviceInfo::getAssetBundleInfo());
    }
    sim::setMainScreen(2.0, 375, 667);
    DeviceInfo::orientedScreenWidth = 1334;
    DeviceInfo::initAssetBundleInfo(480, 960, 1536);
    // The bounds come out as the landscape point size of the 375 by 667 screen, 667 by 375, which
    // is the 1334 device width halved at scale 2.
    velmar::ScreenBounds simulation = DeviceInfo::getOrientedScreenBoundsInSimulationSpace();
    EXPECT_EQ(simulation.width, 667.0f);
    EXPECT_EQ(simulation.height, 375.0f);
}

TEST_F(DeviceInfoTest, AThresholdThatIsNotANumberChoosesTheExtraLargeFolder) {
    struct Case {
        float base, medium, large;
        float scale;  // large / base
    } cases[] = {{NAN, 960, 1536, NAN}, {480, NAN, 1536, 3.2f}, {480, 960, NAN, NAN}, {NAN, NAN, NAN, NAN}};
    for (const Case& c : cases) {
        // One width per folder under normal thresholds shows that the width stops mattering once
        // any threshold is NaN.
        for (float width : {640.0f, 1334.0f, 2048.0f}) {
            SCOPED_TRACE(testing::Message() << c.base << " " << c.medium << " " << c.large << " at " << width);
            DeviceInfo::orientedScreenWidth = width;
            const DeviceInfo::AssetBundleInfo& info = DeviceInfo::initAssetBundleInfo(c.base, c.medium, c.large);
            EXPECT_EQ(info.folder, "screen-xlarge/");
            if (std::isnan(c.scale))
                EXPECT_TRUE(std::isnan(info.scale)) << info.scale;
            else
                EXPECT_EQ(info.scale, c.scale);
        }
    }
}

TEST_F(DeviceInfoTest, LanguageOverrideCodesAndInfo) {
    sim::setPreferredLanguages({"fr-FR"});
    // The preferred language fr-FR sets the device language to FR, while the DE override decides
    // the current language and its info.
    DeviceInfo::setLanguageOverride(DeviceInfo::LANG_DE);
    EXPECT_EQ(DeviceInfo::getCurrentLanguage(), DeviceInfo::LANG_DE);
    EXPECT_STREQ(DeviceInfo::getLanguageInfo().code, "de");
    EXPECT_EQ(std::wstring(DeviceInfo::getLanguageInfo().englishName), L"German");
    EXPECT_EQ(DeviceInfo::getDeviceLanguage(), DeviceInfo::LANG_FR);
    // -2 lies below the table, 12 equals LANGUAGE_COUNT and 99 is far past it. Each is ignored,
    // and DE stays in force.
    for (int refused : {-2, 12, 99}) {
        DeviceInfo::setLanguageOverride(static_cast<DeviceInfo::LANG>(refused));
        EXPECT_EQ(DeviceInfo::getCurrentLanguage(), DeviceInfo::LANG_DE);
    }
    // Clearing the override with LANG_NONE lets the current language fall back to the device
    // language, FR.
    DeviceInfo::setLanguageOverride(DeviceInfo::LANG_NONE);
    EXPECT_EQ(DeviceInfo::getCurrentLanguage(), DeviceInfo::LANG_FR);
    EXPECT_STREQ(DeviceInfo::getLanguageInfo().code, "fr");
    // With an explicit argument, getLanguageInfo ignores the current language.
    EXPECT_EQ(std::wstring(DeviceInfo::getLanguageInfo(DeviceInfo::LANG_JP).nativeName), L"\u65e5\u672c\u8a9e");
    // Out-of-range languages, 12 and -1, answer the entry with code en, index 0.
    EXPECT_STREQ(DeviceInfo::getLanguageInfo(static_cast<DeviceInfo::LANG>(12)).code, "en");
    EXPECT_STREQ(DeviceInfo::getLanguageInfo(static_cast<DeviceInfo::LANG>(-1)).code, "en");

    struct Case {
        const char* code;
        int language;
    } codes[] = {{"EN", 0}, {"pt", 6}, {"Bp", 5}, {"jp", 11}, {"ja", -1}, {"", -1}, {"english", -1}, {nullptr, -1}};
    for (const Case& c : codes) EXPECT_EQ(DeviceInfo::getLanguageFromCode(c.code), c.language) << (c.code ? c.code : "null");

    std::string text = "unchanged";
    // A last argument of 1 writes the code in upper case and 0 in lower case. Languages outside 0
    // to 11 leave the string as it was.
    DeviceInfo::getCodeFromLanguage(DeviceInfo::LANG_BP, text, 1);
    EXPECT_EQ(text, "BP");
    DeviceInfo::getCodeFromLanguage(DeviceInfo::LANG_ZH, text, 0);
    EXPECT_EQ(text, "zh");
    for (int outside : {-1, 12}) {
        DeviceInfo::getCodeFromLanguage(static_cast<DeviceInfo::LANG>(outside), text, 0);
        EXPECT_EQ(text, "zh");
    }
}

TEST_F(DeviceInfoTest, LanguageTableNamesEachLanguage) {
    struct Entry {
        const char* code;
        const wchar_t* nativeName;
        const wchar_t* englishName;
        int enabled;
    } expected[DeviceInfo::LANGUAGE_COUNT] = {
        {"en", L"English", L"English", 1},
        {"fr", L"Français", L"French", 1},
        {"it", L"Italiano", L"Italian", 1},
        {"de", L"Deutsch", L"German", 1},
        {"es", L"Español", L"Spanish", 1},
        {"bp", L"Português do Brasil", L"Brazilian Portuguese", 1},
        {"pt", L"Português", L"Portuguese", 1},
        {"ru", L"Русский", L"Russian", 1},
        {"tr", L"Türkçe", L"Turkish", 1},
        {"ko", L"한국어", L"Korean", 1},
        {"zh", L"文中", L"Chinese", 0},
        {"jp", L"日本語", L"Japanese", 0},
    };
    // One entry for each LANG value from 0 to 11; only zh and jp have enabled set to 0.
    for (int language = 0; language < DeviceInfo::LANGUAGE_COUNT; ++language) {
        SCOPED_TRACE(language);
        const DeviceInfo::LanguageInfo& info = DeviceInfo::getLanguageInfo(static_cast<DeviceInfo::LANG>(language));
        EXPECT_STREQ(info.code, expected[language].code);
        EXPECT_EQ(std::wstring(info.nativeName), expected[language].nativeName);
        EXPECT_EQ(std::wstring(info.englishName), expected[language].englishName);
        EXPECT_EQ(info.enabled, expected[language].enabled);
    }
}

TEST_F(DeviceInfoTest, RendererVersionsAndAttributes) {
    struct Case {
        int version;
        const char* name;
        bool metal, mrt;
    } cases[] = {{0, "GL_OPENGL_3", false, true}, {1, "GL_OGLES_1", false, false}, {2, "GL_OGLES_2", false, false},
                 {3, "GL_OGLES_3", false, true},  {4, "GL_IOS_METAL", true, true}, {5, "", false, false},
                 {-1, "", false, false}};
    // Only GL_IOS_METAL (4) counts as Metal. Every other value, including 5 and -1 with their
    // empty names, counts as OpenGL. MRT and normal mapping always agree and hold only for
    // GL_OPENGL_3, GL_OGLES_3 and Metal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        auto version = static_cast<DeviceInfo::DEVICE_GL_VERSION>(c.version);
        EXPECT_STREQ(DeviceInfo::getGLVersionStr(version), c.name);
        DeviceInfo::setGLVersion(version);
        EXPECT_EQ(DeviceInfo::getRendererIsMetal(), c.metal);
        EXPECT_EQ(DeviceInfo::getRendererIsOpenGL(), !c.metal);
        EXPECT_EQ(DeviceInfo::isMRTSupported(), c.mrt);
        EXPECT_EQ(DeviceInfo::isNormalMappingSupported(), c.mrt);
    }

    std::string text = "kept";
    unsigned char flag = 7;
    int number = 7;
    float real = 7;
    // Asking an attribute for the wrong kind of value answers false and leaves the output
    // untouched, which the sentinel values kept and 7 show.
    EXPECT_FALSE(DeviceInfo::getAttributeSTR(DeviceInfo::ATTRIBUTE_FLAG, text));
    EXPECT_FALSE(DeviceInfo::getAttributeBOOL(DeviceInfo::ATTRIBUTE_TEXT, flag));
    EXPECT_FALSE(DeviceInfo::getAttributeS32(DeviceInfo::ATTRIBUTE_TEXT, number));
    EXPECT_FALSE(DeviceInfo::getAttributeF32(DeviceInfo::ATTRIBUTE_FLAG, real));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(flag, 7);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(real, 7);
    // With the matching kind the getters answer true and overwrite the output: the text attribute
    // reads UNDEF and the flag reads 0.
    EXPECT_TRUE(DeviceInfo::getAttributeSTR(DeviceInfo::ATTRIBUTE_TEXT, text));
    EXPECT_TRUE(DeviceInfo::getAttributeBOOL(DeviceInfo::ATTRIBUTE_FLAG, flag));
    EXPECT_EQ(text, "UNDEF");
    EXPECT_EQ(flag, 0);
}

}  // namespace
