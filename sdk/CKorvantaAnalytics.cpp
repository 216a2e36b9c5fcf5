/*
 * Forwards each static call to velmar::Analytics and passes the variadic key/value pairs on as a
 * va_list.
 */
#include "sdk/CKorvantaAnalytics.h"
#include "sdk/analytics/Analytics.h"

bool CKorvantaAnalytics::logEvent(const char* name) { return velmar::Analytics::logEvent(name); }

bool CKorvantaAnalytics::logEventWithList(const char* name, int count, ...) {
    va_list pairs;
    // count is the last named parameter; the list is closed with va_end before the callee's answer
    // returns.
    va_start(pairs, count);
    bool logged = velmar::Analytics::logEvent(name, count, pairs);
    va_end(pairs);
    return logged;
}

bool CKorvantaAnalytics::logMonetization(unsigned int amount) { return velmar::Analytics::logMonetization(amount); }

bool CKorvantaAnalytics::logMonetizationWithList(unsigned int amount, int count, ...) {
    va_list pairs;
    va_start(pairs, count);
    bool logged = velmar::Analytics::logMonetization(amount, count, pairs);
    va_end(pairs);
    return logged;
}
