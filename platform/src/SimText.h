// Text helpers shared by the simulated platform's sources.
#pragma once
#import <Foundation/Foundation.h>
#include <map>
#include <string>

namespace sim {

// The object's description in UTF-8 (a string's own text); "" for nil.
inline std::string utf8(id object) {
    if (object == nil) return "";
    const char* text = [[object description] UTF8String];
    return text ? text : "";
}

// Each key's and value's description, ordered by key.
inline std::map<std::string, std::string> describe(NSDictionary* dictionary) {
    std::map<std::string, std::string> entries;
    for (id key in dictionary) entries[utf8(key)] = utf8([dictionary objectForKey:key]);
    return entries;
}

// "{key=value, ...}" ordered by key, for call-recorder lines.
inline std::string describeLine(NSDictionary* dictionary) {
    std::string line = "{";
    for (const auto& entry : describe(dictionary)) {
        if (line.size() > 1) line += ", ";
        line += entry.first + "=" + entry.second;
    }
    return line + "}";
}

}  // namespace sim
