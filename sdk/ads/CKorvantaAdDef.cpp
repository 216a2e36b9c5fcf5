/*
 * Maps ad types to the zone ids held in the session keystone and checks whether a definition's
 * zone can be handed to the ad clients. A definition built from a type looks its zone up once, at
 * construction.
 */
#include "sdk/ads/CKorvantaAdDef.h"
#include "sdk/KorvantaSDKCore.h"
#include "sdk/Utf8Text.h"

namespace Korvanta {

const char* zoneIdForAdType(int type) {
    static const KorvantaKeystone::KeystoneAttribute ZONE_ATTRIBUTES[] = {
        KorvantaKeystone::FUSE_VIDEOFULLSCREEN, KorvantaKeystone::FUSE_REWARDEDVIDEO,
        KorvantaKeystone::FUSE_STATICFULLSCREEN, KorvantaKeystone::FUSE_CROSSPROMOTION,
        KorvantaKeystone::FUSE_OFFERS, KorvantaKeystone::FUSE_IAPOFFER,
        KorvantaKeystone::FUSE_VIRTUALGOODOFFER, KorvantaKeystone::FUSE_DIRECTDEALS,
    };
    // Checks the range before indexing: type 1 maps to index 0 and type 8 to index 7.
    if (type < VIDEO_FULLSCREEN || type > DIRECT_DEALS) return nullptr;
    const KorvantaKeystone* keystone = KorvantaSDKCore::getInstance()->getKeystone();
    return keystone ? keystone->getAttributeValue(ZONE_ATTRIBUTES[type - 1]) : nullptr;
}

bool hasUsableZone(const CKorvantaAdDef& def) {
    return def.type >= VIDEO_FULLSCREEN && def.type <= DIRECT_DEALS && isUtf8(def.zoneId);
}

}  // namespace Korvanta

CKorvantaAdDef::CKorvantaAdDef(Korvanta::AdType type) : zoneId(Korvanta::zoneIdForAdType(type)), type(type) {
    if (zoneId == nullptr) KorvantaSDKCore::logError(Korvanta::ERROR_KEYSTONE_ZONE_MISSING);
}
