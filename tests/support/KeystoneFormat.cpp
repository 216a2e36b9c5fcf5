/*
 * Holds the key strings a keystone may hold, and hashes a key with the FNV-1a constants. The loop
 * also hashes the terminating zero byte and sign-extends each byte before the XOR.
 */
#include "support/KeystoneFormat.h"

namespace testsupport {

const char* const KEYSTONE_KEYS[24] = {
    "flurry.apikey", "ph.token", "ph.secret", "adcolony.appid", "adcolony.zoneids",
    "mopub.keywords", "mopub.unitids", "fuse.appid", "fuse.zoneids", "mat.appid",
    "mat.advertiserid", "mat.conversionkey", "url.eula", "url.privacy", "uservoice.url",
    "uservoice.formid", "fuse.staticfullscreen", "fuse.videofullscreen", "fuse.rewardedvideo",
    "fuse.offers", "fuse.iapoffer", "fuse.virtualgoodoffer", "fuse.crosspromotion",
    "fuse.directdeals",
};

uint32_t keystoneKeyHash(const std::string& key) {
    uint32_t hash = 0x811C9DC5u;
    for (size_t i = 0; i <= key.size(); ++i) {
        // A byte such as 0xE9 becomes 0xFFFFFFE9 here, so the XOR flips the high bits too.
        hash ^= static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(key.c_str()[i])));
        hash *= 0x01000193u;
    }
    return hash;
}

}  // namespace testsupport
