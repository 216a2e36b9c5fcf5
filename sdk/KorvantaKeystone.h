// The game's configuration, read from its keystone file: 24 attributes (keys, secrets, ids and
// zone ids of the outside services, the EULA and privacy addresses) mapped to texts.
//
// File format, little-endian, no header: unsigned 16-bit entry count, then per entry the unsigned
// 32-bit hash of the attribute's key string (StringUtil::hashString) and the value in the engine
// string form. A later entry with the same hash replaces an earlier one.
#pragma once
#include "sdk/KorvantaError.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velmar {
struct _tarv_file_t;
}

class KorvantaKeystone {
public:
    enum KeystoneAttribute : int32_t {
        FLURRY_APIKEY = 0,          // "flurry.apikey"
        PH_TOKEN = 1,               // "ph.token"
        PH_SECRET = 2,              // "ph.secret"
        ADCOLONY_APPID = 3,         // "adcolony.appid"
        ADCOLONY_ZONEIDS = 4,       // "adcolony.zoneids"
        MOPUB_KEYWORDS = 5,         // "mopub.keywords"
        MOPUB_UNITIDS = 6,          // "mopub.unitids"
        FUSE_APPID = 7,             // "fuse.appid"
        FUSE_ZONEIDS = 8,           // "fuse.zoneids"
        MAT_APPID = 9,              // "mat.appid"
        MAT_ADVERTISERID = 10,      // "mat.advertiserid"
        MAT_CONVERSIONKEY = 11,     // "mat.conversionkey"
        URL_EULA = 12,              // "url.eula"
        URL_PRIVACY = 13,           // "url.privacy"
        USERVOICE_URL = 14,         // "uservoice.url"
        USERVOICE_FORMID = 15,      // "uservoice.formid"
        FUSE_STATICFULLSCREEN = 16, // "fuse.staticfullscreen"
        FUSE_VIDEOFULLSCREEN = 17,  // "fuse.videofullscreen"
        FUSE_REWARDEDVIDEO = 18,    // "fuse.rewardedvideo"
        FUSE_OFFERS = 19,           // "fuse.offers"
        FUSE_IAPOFFER = 20,         // "fuse.iapoffer"
        FUSE_VIRTUALGOODOFFER = 21, // "fuse.virtualgoodoffer"
        FUSE_CROSSPROMOTION = 22,   // "fuse.crosspromotion"
        FUSE_DIRECTDEALS = 23,      // "fuse.directdeals"
        ATTRIBUTE_COUNT = 24
    };

    // Reads the entries of an open file (left open); null for a null file. Sets error to 0.
    // A truncated file keeps the complete entries before the cut; a value keeps at most 2047
    // characters (the rest of its units are skipped); an entry whose value is not UTF-8 is skipped.
    static KorvantaKeystone* createFromFile(velmar::_tarv_file_t* file, Korvanta::Error& error);

    KorvantaKeystone();                                      // every attribute absent
    void addAttribute(uint32_t keyHash, const char* value);  // keeps the text under the hash (null as empty)
    // The attribute's text, or null when absent or outside 0 to 23. Texts are interned for the
    // process, one copy per key and distinct text, valid after the keystone is gone, so ad
    // definitions may borrow them across sessions while each session frees the keystone it replaced.
    const char* getAttributeValue(KeystoneAttribute attribute) const;

    // Id lists that nothing fills: always empty.
    const std::vector<std::string>& getAdColonyZoneIds() const { return m_adColonyZoneIds; }
    const std::vector<std::string>& getFuseZoneIds() const { return m_fuseZoneIds; }
    const std::vector<std::string>& getMoPubAdIds() const { return m_moPubAdIds; }
    void parseAdData() {}
    // Appends the comma-separated items of the attribute's value (untrimmed, empty items kept).
    void parseAdDataIntoContainer(KeystoneAttribute attribute, std::vector<std::string>* list) const;

    // Writes the dump to standard output; keys and secrets show at most their first 4 characters.
    void print() const;

private:
    uint32_t m_attributeHashes[ATTRIBUTE_COUNT];
    std::map<uint32_t, const char*> m_values;  // interned texts
    std::vector<std::string> m_adColonyZoneIds;
    std::vector<std::string> m_fuseZoneIds;
    std::vector<std::string> m_moPubAdIds;
};
