// The game's C++ door to analytics: events go to every started analytics service; monetization
// events reach none. Each answers true.
#pragma once

class CKorvantaAnalytics {
public:
    static bool logEvent(const char* name);
    static bool logEventWithList(const char* name, int count, ...);  // count key/value C-string pairs
    static bool logMonetization(unsigned int amount);
    static bool logMonetizationWithList(unsigned int amount, int count, ...);
};
