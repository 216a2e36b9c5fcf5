#import <Foundation/Foundation.h>
#include "engine/ios/BundleUtilIOS.h"

namespace velmar {

namespace {

NSString* keyString(const char* key) { return [NSString stringWithUTF8String:key]; }

// The value's text when it is a string; "" otherwise.
std::string textOf(id value) {
    if (![value isKindOfClass:[NSString class]]) return "";
    const char* text = [value UTF8String];
    return text ? text : "";
}

id infoValue(const char* key) { return [[[NSBundle mainBundle] infoDictionary] objectForKey:keyString(key)]; }

// The localized dictionary's value first, then the information dictionary's.
std::string localizedInfoText(const char* key) {
    id value = [[[NSBundle mainBundle] localizedInfoDictionary] objectForKey:keyString(key)];
    return textOf(value != nil ? value : infoValue(key));
}

}  // namespace

std::string BundleUtilIOS::getBundleVersionString() {
    id value = infoValue("CFBundleShortVersionString");
    return value != nil ? textOf(value) : "1.0.0";
}

std::string BundleUtilIOS::getBundleVersionShortString() { return textOf(infoValue("CFBundleShortVersionString")); }

std::string BundleUtilIOS::getBundleDisplayNameString() { return localizedInfoText("CFBundleDisplayName"); }

std::string BundleUtilIOS::getBundleNameString() { return localizedInfoText("CFBundleName"); }

}  // namespace velmar
