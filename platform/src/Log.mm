#import <Foundation/Foundation.h>
#include "sim/Log.h"
#include <cstdio>

namespace {

std::vector<std::string>& captured() {
    static std::vector<std::string> all;
    return all;
}

bool s_echo = false;

void captureLine(NSString* message) {
    const char* text = [message UTF8String];
    std::string line = text ? text : "";
    // GNUstep hands over the whole line, "date process[pid:thread] message": keep the message.
    size_t end = line.find("] ");
    if (end != std::string::npos) line.erase(0, end + 2);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    captured().push_back(line);
    if (s_echo) std::fprintf(stderr, "%s\n", line.c_str());
}

// Installed before main so that lines logged during start-up are kept too.
__attribute__((constructor)) void installHandler() { _NSLog_printf_handler = captureLine; }

}  // namespace

namespace sim {

const std::vector<std::string>& Log::lines() { return captured(); }

bool Log::contains(const std::string& text) {
    for (const std::string& line : captured())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void Log::clear() { captured().clear(); }

void Log::setEcho(bool echo) { s_echo = echo; }

}  // namespace sim
