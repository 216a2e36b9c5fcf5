#import "sdk/KorvantaAnalytics.h"
#include "sdk/Utf8Text.h"
#include "sdk/analytics/Analytics.h"
#include <CoreFoundation/CoreFoundation.h>
#include <vector>

namespace {

// The dictionary as two arrays; each key and value carries one reference for the fan-out.
struct HandedParameters {
    std::vector<void*> keys;
    std::vector<void*> values;

    explicit HandedParameters(NSDictionary* params) {
        for (id key in [params allKeys]) {
            keys.push_back(const_cast<void*>(CFRetain(key)));
            values.push_back(const_cast<void*>(CFRetain([params objectForKey:key])));
        }
    }
    int count() const { return static_cast<int>(keys.size()); }
};

}  // namespace

@implementation KorvantaAnalytics

+ (BOOL)logEvent:(NSString*)name { return velmar::Analytics::logEvent(Korvanta::utf8Text(name)) ? YES : NO; }

+ (BOOL)logEvent:(NSString*)name withParameters:(NSDictionary*)params {
    const char* text = Korvanta::utf8Text(name);
    HandedParameters handed(params);
    return velmar::Analytics::logEvent(text, handed.count(), handed.keys.data(), handed.values.data()) ? YES : NO;
}

+ (BOOL)logMonetization:(NSUInteger)amount {
    return velmar::Analytics::logMonetization(static_cast<unsigned int>(amount)) ? YES : NO;
}

+ (BOOL)logMonetization:(NSUInteger)amount withParameters:(NSDictionary*)params {
    HandedParameters handed(params);
    return velmar::Analytics::logMonetization(static_cast<unsigned int>(amount), handed.count(), handed.keys.data(),
                                              handed.values.data())
               ? YES
               : NO;
}

@end
