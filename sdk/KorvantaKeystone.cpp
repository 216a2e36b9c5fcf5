#include "sdk/KorvantaKeystone.h"
#include "sdk/Utf8Text.h"
#include "engine/StringUtil.h"
#include "engine/io/tarv_file.h"
#include "engine/tarv_string_buffer.h"
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

const char* const KEY_STRINGS[KorvantaKeystone::ATTRIBUTE_COUNT] = {
    "flurry.apikey", "ph.token", "ph.secret", "adcolony.appid", "adcolony.zoneids",
    "mopub.keywords", "mopub.unitids", "fuse.appid", "fuse.zoneids", "mat.appid",
    "mat.advertiserid", "mat.conversionkey", "url.eula", "url.privacy", "uservoice.url",
    "uservoice.formid", "fuse.staticfullscreen", "fuse.videofullscreen", "fuse.rewardedvideo",
    "fuse.offers", "fuse.iapoffer", "fuse.virtualgoodoffer", "fuse.crosspromotion",
    "fuse.directdeals",
};

struct DumpRow {
    const char* label;
    KorvantaKeystone::KeystoneAttribute attribute;
    bool secret;  // keys and secrets are never printed in full
};

const DumpRow DUMP_ROWS[] = {
    {"  Tracking Key:", KorvantaKeystone::FLURRY_APIKEY, true},
    {"  Cross Promo Token:", KorvantaKeystone::PH_TOKEN, false},
    {"  Cross Promo Secret:", KorvantaKeystone::PH_SECRET, true},
    {"  Alt AD ID:", KorvantaKeystone::ADCOLONY_APPID, false},
    {"  Alt AD IDs:", KorvantaKeystone::ADCOLONY_ZONEIDS, false},
    {"  Ad Keywords:", KorvantaKeystone::MOPUB_KEYWORDS, false},
    {"  Ad Units:", KorvantaKeystone::MOPUB_UNITIDS, false},
    {"  App ID:", KorvantaKeystone::FUSE_APPID, false},
    {"  Interstitial ID:", KorvantaKeystone::FUSE_STATICFULLSCREEN, false},
    {"  Video ID:", KorvantaKeystone::FUSE_VIDEOFULLSCREEN, false},
    {"  Rewarded Video ID:", KorvantaKeystone::FUSE_REWARDEDVIDEO, false},
    {"  Offer ID:", KorvantaKeystone::FUSE_OFFERS, false},
    {"  Iap offer ID:", KorvantaKeystone::FUSE_IAPOFFER, false},
    {"  Virtual good offer ID:", KorvantaKeystone::FUSE_VIRTUALGOODOFFER, false},
    {"  Cross promotion ID:", KorvantaKeystone::FUSE_CROSSPROMOTION, false},
    {"  Direct deals ID:", KorvantaKeystone::FUSE_DIRECTDEALS, false},
    {"  Tracking App ID:", KorvantaKeystone::MAT_APPID, false},
    {"  Tracking Advertiser ID:", KorvantaKeystone::MAT_ADVERTISERID, false},
    {"  Tracking Conversion Key:", KorvantaKeystone::MAT_CONVERSIONKEY, true},
    {"  Customer Service URL:", KorvantaKeystone::USERVOICE_URL, false},
    {"  Customer Service FormId:", KorvantaKeystone::USERVOICE_FORMID, false},
};

// A secret as a dump shows it: "****" alone for one of 8 characters or fewer (its first 4 would
// be half of it or more), else its first 4 characters followed by "****".
std::string masked(const char* secret) {
    return strnlen(secret, 9) <= 8 ? "****" : std::string(secret, 4) + "****";
}

// The one stored copy of an attribute's text: bounded by the distinct texts the process has read,
// however many sessions read them again. Kept per key, so attributes with equal texts still hold
// distinct text objects (the ads hub tells queued zones apart by their text object).
const char* intern(uint32_t keyHash, const char* text) {
    static auto* texts = new std::set<std::pair<uint32_t, std::string>>();  // outlives every static user
    return texts->emplace(keyHash, text).first->second.c_str();
}

}  // namespace

KorvantaKeystone* KorvantaKeystone::createFromFile(velmar::_tarv_file_t* file, Korvanta::Error& error) {
    if (file == nullptr) return nullptr;
    error = Korvanta::ERROR_NONE;
    KorvantaKeystone* keystone = new KorvantaKeystone();
    const uint16_t count = velmar::tarv_file_read_u16(file);
    for (uint16_t i = 0; i < count; ++i) {
        const long entryStart = velmar::tarv_file_tell(file);
        const uint32_t keyHash = velmar::tarv_file_read_u32(file);
        velmar::strbuffer.clear();
        const int units = velmar::tarv_file_read_str(file, velmar::strbuffer);
        // A cut inside the entry (even within a unit, which the unsigned reads let pass) leaves
        // the position short of the entry's end: keep only the complete entries before it.
        if (velmar::tarv_file_eof(file) || velmar::tarv_file_tell(file) != entryStart + 6 + 2L * units) break;
        if (Korvanta::isUtf8(velmar::strbuffer.getCString())) keystone->addAttribute(keyHash, velmar::strbuffer.getCString());
    }
    return keystone;
}

KorvantaKeystone::KorvantaKeystone() {
    for (int i = 0; i < ATTRIBUTE_COUNT; ++i) m_attributeHashes[i] = velmar::StringUtil::hashString(KEY_STRINGS[i]);
}

void KorvantaKeystone::addAttribute(uint32_t keyHash, const char* value) { m_values[keyHash] = intern(keyHash, value ? value : ""); }

const char* KorvantaKeystone::getAttributeValue(KeystoneAttribute attribute) const {
    if (attribute < 0 || attribute >= ATTRIBUTE_COUNT) return nullptr;
    auto found = m_values.find(m_attributeHashes[attribute]);
    return found == m_values.end() ? nullptr : found->second;
}

void KorvantaKeystone::parseAdDataIntoContainer(KeystoneAttribute attribute, std::vector<std::string>* list) const {
    const char* value = getAttributeValue(attribute);
    if (value == nullptr || list == nullptr) return;
    std::string rest = value;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        if (comma == std::string::npos) {
            list->push_back(rest);
            return;
        }
        list->push_back(rest.substr(0, comma));
        rest.erase(0, comma + 1);
    }
}

void KorvantaKeystone::print() const {
    std::printf("\nKeystone Information:\n");
    for (const DumpRow& row : DUMP_ROWS) {
        const char* value = getAttributeValue(row.attribute);
        std::printf("%s\n", row.label);
        if (value == nullptr)
            std::printf("    %s\n", "(null)");
        else
            std::printf("    %s\n", row.secret ? masked(value).c_str() : value);
    }
    std::printf("\n");
    std::fflush(stdout);
}
