/*
 * Keeps one back end per analytics type in a heap table indexed by the type and routes each call
 * through it. Events and monetization go to every non-null entry, while resume, pause and device
 * info go only to the primary recorded at start. Until startSession runs, events are dropped but
 * still answer true. The variadic forms forward to their va_list forms, and the object-array forms
 * balance CoreFoundation reference counts around the fan-out.
 */
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/FlurryInterface.h"
#include "sdk/analytics/LocalyticsInterface.h"
#include <CoreFoundation/CoreFoundation.h>

namespace velmar {

namespace {

// One slot per AnalyticsType value 0 to 2; slot 0 is never filled because startSession rejects
// type 0.
const int TABLE_SIZE = 3;

void retainObjects(int count, void** objects) {
    for (int i = 0; i < count; ++i)
        if (objects[i]) CFRetain(objects[i]);
}

void releaseObjects(int count, void** objects) {
    for (int i = 0; i < count; ++i)
        if (objects[i]) CFRelease(objects[i]);
}

// Hands each started back end a reference of its own to every key and value, then gives back
// the caller's reference: balanced for any number of back ends.
template <typename Call>
void fanOutObjects(int count, void** keys, void** values, Call call) {
    for (int type = 0; type < TABLE_SIZE; ++type) {
        AnalyticsInterface* backEnd = Analytics::s_interfaces[type];
        if (backEnd == nullptr) continue;
        retainObjects(count, keys);
        retainObjects(count, values);
        call(backEnd);
    }
    // These releases come only after every back end has taken its own reference, so each object
    // lives through all the calls. With two back ends, an object at count 1 goes to 3, each back
    // end takes over one, and this drops the caller's.
    releaseObjects(count, keys);
    releaseObjects(count, values);
}

// Each back end reads the pairs from its own copy of the list.
template <typename Call>
void fanOutPairs(va_list pairs, Call call) {
    for (int type = 0; type < TABLE_SIZE; ++type) {
        AnalyticsInterface* backEnd = Analytics::s_interfaces[type];
        if (backEnd == nullptr) continue;
        // Reading a va_list advances it, so without a copy the second back end would start past
        // the pairs. The caller's list itself is never advanced, which keeps its va_start/va_end
        // pairing intact.
        va_list copy;
        va_copy(copy, pairs);
        call(backEnd, copy);
        va_end(copy);
    }
}

}  // namespace

AnalyticsInterface** Analytics::s_interfaces = Analytics::initInterfaceArray();
AnalyticsInterface* Analytics::s_interface = nullptr;
AnalyticsType Analytics::s_type = ANALYTICS_NONE;
bool Analytics::s_sessionStarted = false;

// The trailing () value-initialises all three entries to null.
AnalyticsInterface** Analytics::initInterfaceArray() { return new AnalyticsInterface*[TABLE_SIZE](); }

void Analytics::startSession(AnalyticsType type, const char* key, unsigned char flag) {
    startSession(type, key, nullptr, flag, 1);
}

void Analytics::startSession(AnalyticsType type, const char* key, const char*, unsigned char flag,
                             unsigned char makePrimary) {
    if (type <= ANALYTICS_NONE || type >= TABLE_SIZE) return;
    if (key == nullptr || key[0] == '\0') return;
    // A repeated start of the same type returns before touching s_type or the primary, so the
    // first back end keeps running.
    if (s_interfaces[type] != nullptr) return;
    s_type = type;
    AnalyticsInterface* backEnd;
    // Types that pass the range check are 1 or 2, so anything but 2 gets Flurry.
    if (type == ANALYTICS_LOCALYTICS)
        backEnd = new LocalyticsInterface();
    else
        backEnd = new FlurryInterface();
    backEnd->startSession(key, flag);
    // A back end started without makePrimary still gets every event from the table but none of the
    // life-cycle calls; a later primary start of another type replaces the earlier primary.
    if (makePrimary) {
        s_interface = backEnd;
        s_sessionStarted = true;
    }
    s_interfaces[type] = backEnd;
}

void Analytics::resumeSession() {
    // s_sessionStarted is true only while s_interface points at a live back end, so it guards the
    // dereference.
    if (s_sessionStarted) s_interface->resumeSession();
}

void Analytics::pauseSession() {
    if (s_sessionStarted) s_interface->pauseSession();
}

void Analytics::stopSession() {
    for (int type = 0; type < TABLE_SIZE; ++type) {
        if (s_interfaces[type] == nullptr) continue;
        s_interfaces[type]->stopSession();
        delete s_interfaces[type];
        s_interfaces[type] = nullptr;
    }
    s_interface = nullptr;
    s_type = ANALYTICS_NONE;
    s_sessionStarted = false;
}

void Analytics::sendDeviceInfo() {
    if (s_sessionStarted) s_interface->sendDeviceInfo();
}

bool Analytics::logEvent(const char* name) {
    for (int type = 0; type < TABLE_SIZE; ++type)
        if (s_interfaces[type]) s_interfaces[type]->logEvent(name);
    return true;
}

bool Analytics::logEvent(const char* name, int count, ...) {
    va_list pairs;
    va_start(pairs, count);
    logEvent(name, count, pairs);
    va_end(pairs);
    return true;
}

bool Analytics::logEvent(const char* name, int count, va_list pairs) {
    fanOutPairs(pairs, [&](AnalyticsInterface* backEnd, va_list copy) { backEnd->logEventWithList(name, count, copy); });
    return true;
}

bool Analytics::logEvent(const char* name, int count, void** keys, void** values) {
    fanOutObjects(count, keys, values,
                  [&](AnalyticsInterface* backEnd) { backEnd->logEventWithList(name, count, keys, values); });
    return true;
}

bool Analytics::logMonetization(unsigned int amount) {
    for (int type = 0; type < TABLE_SIZE; ++type)
        if (s_interfaces[type]) s_interfaces[type]->logMonetization(static_cast<int>(amount));
    return true;
}

bool Analytics::logMonetization(unsigned int amount, int count, ...) {
    va_list pairs;
    va_start(pairs, count);
    logMonetization(amount, count, pairs);
    va_end(pairs);
    return true;
}

bool Analytics::logMonetization(unsigned int amount, int count, va_list pairs) {
    fanOutPairs(pairs, [&](AnalyticsInterface* backEnd, va_list copy) {
        backEnd->logMonetizationWithList(static_cast<int>(amount), count, copy);
    });
    return true;
}

bool Analytics::logMonetization(unsigned int amount, int count, void** keys, void** values) {
    fanOutObjects(count, keys, values, [&](AnalyticsInterface* backEnd) {
        backEnd->logMonetizationWithList(static_cast<int>(amount), count, keys, values);
    });
    return true;
}

AnalyticsType Analytics::getAnalytics() { return s_type; }

}  // namespace velmar
