// Ad types and the C++ ad definitions: an ad request names its type and takes the zone id that
// the session's keystone gives that type.
#pragma once
#include <cstdint>

namespace Korvanta {

// Each type's zone id is a keystone attribute; 0 and values above 8 have none.
enum AdType : int32_t {
    AD_TYPE_NONE = 0,
    VIDEO_FULLSCREEN = 1,        // "fuse.videofullscreen"
    REWARDED_VIDEO = 2,          // "fuse.rewardedvideo"
    STATIC_FULLSCREEN = 3,       // "fuse.staticfullscreen"
    CROSS_PROMOTION = 4,         // "fuse.crosspromotion"
    OFFERS = 5,                  // "fuse.offers"
    IN_APP_PURCHASE_OFFER = 6,   // "fuse.iapoffer"
    VIRTUAL_GOOD_OFFER = 7,      // "fuse.virtualgoodoffer"
    DIRECT_DEALS = 8,            // "fuse.directdeals"
};

// The zone id that the session core's keystone holds for the type, or null (no keystone, the
// attribute absent, or a type outside 1 to 8).
const char* zoneIdForAdType(int type);

}  // namespace Korvanta

class CKorvantaAdDef;

namespace Korvanta {

// Whether the definition names a zone the ad clients can take: a type of 1 to 8 and a zone text
// that is present and UTF-8 (a game may set zoneId itself). Any other counts as no zone.
bool hasUsableZone(const CKorvantaAdDef& def);

}  // namespace Korvanta

class CKorvantaAdDef {
public:
    // Takes the type's zone from the session core's keystone; without one, zoneId is null and
    // error 2 goes to the debug log.
    explicit CKorvantaAdDef(Korvanta::AdType type);
    CKorvantaAdDef(const CKorvantaAdDef&) = default;
    CKorvantaAdDef& operator=(const CKorvantaAdDef&) = default;
    ~CKorvantaAdDef() { zoneId = nullptr; }  // the zone text is borrowed, never freed here

    const char* zoneId;     // borrowed from the keystone (or the hub's queue); may be null
    Korvanta::AdType type;
};

// The reward of a completed rewarded ad.
class CKorvantaAdRewardDef {
public:
    explicit CKorvantaAdRewardDef(unsigned int amount) : amount(amount) {}
    uint32_t amount;
};
