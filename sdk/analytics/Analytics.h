// The analytics fan-out: up to one back end per analytics service, one of them primary. Events
// go to every started back end in type order; the session life cycle (resume, pause, device
// info) goes to the primary alone; monetization events reach no service. Every event form
// answers true, also when no back end is started.
//
// Object-array forms: each key and value object carries one reference that the call takes over,
// however many back ends are started (none included). A null event name reaches no service.
#pragma once
#include "sdk/analytics/AnalyticsInterface.h"
#include <cstdint>

namespace velmar {

enum AnalyticsType : int32_t { ANALYTICS_NONE = 0, ANALYTICS_FLURRY = 1, ANALYTICS_LOCALYTICS = 2 };

class Analytics {
public:
    // The long form with make-primary set.
    static void startSession(AnalyticsType type, const char* key, unsigned char flag);
    // Starts the back end of the type with the key (key2 is not used) and makes it primary when
    // asked. Nothing for type 0, a type outside the table, a null or empty key, or a back end
    // that is already running.
    static void startSession(AnalyticsType type, const char* key, const char* key2, unsigned char flag,
                             unsigned char makePrimary);
    static void resumeSession();   // the primary's, when one is started
    static void pauseSession();    // the primary's, when one is started
    static void stopSession();     // stops and deletes every back end; none is primary afterwards
    static void sendDeviceInfo();  // the primary's, when one is started

    static bool logEvent(const char* name);
    static bool logEvent(const char* name, int count, ...);  // count key/value C-string pairs
    static bool logEvent(const char* name, int count, va_list pairs);
    static bool logEvent(const char* name, int count, void** keys, void** values);
    static bool logMonetization(unsigned int amount);
    static bool logMonetization(unsigned int amount, int count, ...);
    static bool logMonetization(unsigned int amount, int count, va_list pairs);
    static bool logMonetization(unsigned int amount, int count, void** keys, void** values);

    static AnalyticsType getAnalytics();               // the type started last; 0 after a stop
    static AnalyticsInterface** initInterfaceArray();  // a new table of three null back ends

    static AnalyticsInterface** s_interfaces;  // indexed by type; entry 0 stays null
    static AnalyticsInterface* s_interface;    // the primary
    static AnalyticsType s_type;
    static bool s_sessionStarted;              // a primary is started
};

}  // namespace velmar
