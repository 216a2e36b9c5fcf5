// What both analytics back ends do with an event's texts and parameters before their client
// gets them (Objective-C++ only).
#pragma once
#import <Foundation/Foundation.h>
#include <cstdarg>

namespace velmar {

// The UTF-8 text as an NSString; nil for null or text that is not UTF-8.
NSString* analyticsText(const char* text);

// The parameters of an object-array event: nil when count is below 1 (the arrays are not read);
// otherwise a dictionary filled in index order (a later equal key replaces the earlier value),
// leaving out a pair whose key or value is null. Takes over the one reference each key and
// value carries (autoreleased).
NSDictionary* analyticsParameters(int count, void** keys, void** values);

// The parameters of an argument-list event: nil when count is below 1 (the list is not read);
// otherwise count pairs of C strings, key then value, as NSStrings in the same way, leaving out
// a pair with a null or non-UTF-8 text.
NSDictionary* analyticsParameters(int count, va_list pairs);

// Gives back the one reference each key and value carries, for a call that does not use them.
void releaseAnalyticsObjects(int count, void** keys, void** values);

}  // namespace velmar
