// Fuzzes the keystone reader on the session's own road: the input is the game's keystone file in
// the bundle folder; a debug session start reads and prints it and starts the services with its
// values, the ads facades build definitions from its zones and ask for ads, the EULA and privacy
// pages open its addresses, and the session stops. The values read are checked against a plain
// reading of the format: complete entries only, a later entry replacing an earlier one, each
// value the low bytes of its units up to the first zero, at most 2047 characters, and only
// values that make an NSString.
#import <Foundation/Foundation.h>
#import "sdk/ads/KorvantaAds.h"
#include "FuzzSandbox.h"
#include "support/KeystoneFormat.h"
#include "sdk/CKorvantaSDK.h"
#include "sdk/KorvantaSDKCore.h"
#include "sdk/ads/CKorvantaAds.h"
#include <map>
#include <string>

using fuzzsupport::fail;

namespace {

const size_t MAX_VALUE_CHARACTERS = 2047;

uint32_t littleEndian(const uint8_t* bytes, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return value;
}

// The values a sound reader keeps from the file, by key hash.
std::map<uint32_t, std::string> expectedValues(const uint8_t* data, size_t size) {
    std::map<uint32_t, std::string> values;
    if (size < 2) return values;
    const size_t count = littleEndian(data, 2);
    size_t at = 2;
    for (size_t entry = 0; entry < count && at + 6 <= size; ++entry) {
        const uint32_t hash = littleEndian(data + at, 4);
        const size_t units = littleEndian(data + at + 4, 2);
        if (at + 6 + 2 * units > size) break;
        std::string value;
        for (size_t i = 0; i < std::min(units, MAX_VALUE_CHARACTERS); ++i) value += static_cast<char>(data[at + 6 + 2 * i]);
        // The text ends at the first zero; one that is no NSString text could reach no client.
        if ([NSString stringWithUTF8String:value.c_str()] != nil) values[hash] = value.c_str();
        at += 6 + 2 * units;
    }
    return values;
}

void checkValues(const KorvantaKeystone* keystone, const uint8_t* data, size_t size) {
    if (keystone == nullptr) fail("the session start read no keystone");
    const std::map<uint32_t, std::string> expected = expectedValues(data, size);
    for (int attribute = 0; attribute < KorvantaKeystone::ATTRIBUTE_COUNT; ++attribute) {
        const char* value = keystone->getAttributeValue(static_cast<KorvantaKeystone::KeystoneAttribute>(attribute));
        auto found = expected.find(testsupport::keystoneKeyHash(testsupport::KEYSTONE_KEYS[attribute]));
        if ((found == expected.end()) != (value == nullptr)) fail("an attribute's presence differs from the file");
        if (value != nullptr && found->second != value) fail("an attribute's value differs from the file");
    }
}

// What a game does with its ads once the session runs: definitions of every type, from both
// facades, asked for, loaded, shown and queued.
void useAds() {
    for (int type = 0; type <= 9; ++type) {
        const CKorvantaAdDef def(static_cast<Korvanta::AdType>(type));
        Korvanta::Error error = Korvanta::ERROR_NONE;
        CKorvantaAds::isAdAvailable(def, &error, true);
        CKorvantaAds::loadAndShowAd(def, &error);
        KorvantaAdDef* objcDef = [KorvantaAdDef defWithAdId:type];
        [KorvantaAds isAdAvailable:objcDef];
        [KorvantaAds loadAndShowAd:objcDef];
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::setUpSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    fuzzsupport::writeFile(fuzzsupport::inBundle("Debug.keystone"), data, size);
    Korvanta::Error error = -1;
    CKorvantaSDK::startSession(true, &error);
    // No reminder data file is given: 3 says the keystone itself was found.
    if (error != Korvanta::ERROR_LOCAL_NOTIFICATIONS_MISSING) fail("unexpected session start error");
    checkValues(KorvantaSDKCore::getInstance()->getKeystone(), data, size);
    useAds();
    CKorvantaSDK::showEULA();
    CKorvantaSDK::showPrivacyPolicy();
    CKorvantaSDK::pauseSession();
    CKorvantaSDK::resumeSession();
    CKorvantaSDK::stopSession();
    fuzzsupport::resetSdk();
    [pool drain];
    return 0;
}
