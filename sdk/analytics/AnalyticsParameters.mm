#include "sdk/analytics/AnalyticsParameters.h"

namespace velmar {

NSString* analyticsText(const char* text) { return text ? [NSString stringWithUTF8String:text] : nil; }

NSDictionary* analyticsParameters(int count, void** keys, void** values) {
    if (count < 1) return nil;
    NSMutableDictionary* parameters = [NSMutableDictionary dictionaryWithCapacity:(NSUInteger)count];
    for (int i = 0; i < count; ++i) {
        id key = [(id)keys[i] autorelease];
        id value = [(id)values[i] autorelease];
        if (key != nil && value != nil) [parameters setValue:value forKey:key];
    }
    return parameters;
}

NSDictionary* analyticsParameters(int count, va_list pairs) {
    if (count < 1) return nil;
    NSMutableDictionary* parameters = [NSMutableDictionary dictionaryWithCapacity:(NSUInteger)count];
    for (int i = 0; i < count; ++i) {
        NSString* key = analyticsText(va_arg(pairs, const char*));
        NSString* value = analyticsText(va_arg(pairs, const char*));
        if (key != nil && value != nil) [parameters setValue:value forKey:key];
    }
    return parameters;
}

void releaseAnalyticsObjects(int count, void** keys, void** values) {
    for (int i = 0; i < count; ++i) {
        [(id)keys[i] autorelease];
        [(id)values[i] autorelease];
    }
}

}  // namespace velmar
