// The simulated main bundle's information dictionaries: the main bundle answers what the tests
// set, GNUstep's own dictionaries otherwise (and for every other bundle).
#import <Foundation/Foundation.h>
#include <objc/runtime.h>
#include "sim/Bundle.h"

namespace {

NSBundle* s_mainBundle = nil;
NSDictionary* s_info = nil;       // retained; nil: GNUstep's answer
NSDictionary* s_localized = nil;  // retained; nil: GNUstep's answer
IMP s_platformInfo = nullptr;
IMP s_platformLocalized = nullptr;

id simulatedInfo(id self, SEL selector) {
    if (self == s_mainBundle && s_info != nil) return s_info;
    return s_platformInfo(self, selector);
}

id simulatedLocalized(id self, SEL selector) {
    if (self == s_mainBundle && s_localized != nil) return s_localized;
    return s_platformLocalized(self, selector);
}

// Installed on first use, when GNUstep is up and the main bundle can be asked for.
void install() {
    if (s_platformInfo != nullptr) return;
    s_mainBundle = [[NSBundle mainBundle] retain];
    Class bundle = [NSBundle class];
    s_platformInfo = method_setImplementation(class_getInstanceMethod(bundle, @selector(infoDictionary)),
                                              reinterpret_cast<IMP>(simulatedInfo));
    s_platformLocalized = method_setImplementation(
        class_getInstanceMethod(bundle, @selector(localizedInfoDictionary)), reinterpret_cast<IMP>(simulatedLocalized));
}

NSDictionary* dictionaryOf(const std::map<std::string, std::string>& entries) {
    NSMutableDictionary* dictionary = [[NSMutableDictionary alloc] init];
    for (const auto& entry : entries)
        [dictionary setObject:[NSString stringWithUTF8String:entry.second.c_str()]
                       forKey:[NSString stringWithUTF8String:entry.first.c_str()]];
    return dictionary;
}

}  // namespace

namespace sim {

void setInfoDictionary(const std::map<std::string, std::string>& entries) {
    install();
    [s_info release];
    s_info = dictionaryOf(entries);
}

void setLocalizedInfoDictionary(const std::map<std::string, std::string>& entries) {
    install();
    [s_localized release];
    s_localized = dictionaryOf(entries);
}

void resetBundleInfo() {
    [s_info release];
    s_info = nil;
    [s_localized release];
    s_localized = nil;
}

}  // namespace sim
