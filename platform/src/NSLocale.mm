// The simulated device's languages: +[NSLocale preferredLanguages] and +currentLocale answer
// what the tests set, GNUstep's own answers otherwise.
#import <Foundation/Foundation.h>
#include <objc/runtime.h>
#include "SimLocale.h"
#include "sim/Device.h"

namespace {

NSArray* s_languages = nil;  // retained; nil: GNUstep's answer
NSString* s_locale = nil;    // retained; nil: GNUstep's answer
IMP s_platformLanguages = nullptr;
IMP s_platformLocale = nullptr;

id simulatedLanguages(id self, SEL selector) {
    if (s_languages != nil) return s_languages;
    return s_platformLanguages(self, selector);
}

id simulatedLocale(id self, SEL selector) {
    if (s_locale != nil) return [[[NSLocale alloc] initWithLocaleIdentifier:s_locale] autorelease];
    return s_platformLocale(self, selector);
}

// Installed on first use, when GNUstep is up.
void install() {
    if (s_platformLanguages != nullptr) return;
    Class locale = [NSLocale class];
    s_platformLanguages = method_setImplementation(
        class_getClassMethod(locale, @selector(preferredLanguages)), reinterpret_cast<IMP>(simulatedLanguages));
    s_platformLocale = method_setImplementation(class_getClassMethod(locale, @selector(currentLocale)),
                                                reinterpret_cast<IMP>(simulatedLocale));
}

}  // namespace

namespace sim {

void setPreferredLanguages(const std::vector<std::string>& languages) {
    install();
    NSMutableArray* all = [[NSMutableArray alloc] init];
    for (const std::string& language : languages)
        [all addObject:[NSString stringWithUTF8String:language.c_str()]];
    [s_languages release];
    s_languages = all;
}

void setCurrentLocale(const std::string& identifier) {
    install();
    [s_locale release];
    s_locale = [[NSString alloc] initWithUTF8String:identifier.c_str()];
}

void resetLocale() {
    [s_languages release];
    s_languages = nil;
    [s_locale release];
    s_locale = nil;
}

}  // namespace sim
