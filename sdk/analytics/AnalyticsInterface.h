// One analytics back end, over the client of one analytics service.
//
// Object-array forms: the two arrays stay the caller's; each key and value object in them
// carries one reference that the call takes over, whatever it does with the event.
// Argument-list forms: count pairs of C strings, each a key and then its value.
#pragma once
#include <cstdarg>

namespace velmar {

class AnalyticsInterface {
public:
    virtual ~AnalyticsInterface() {}
    virtual void startSession(const char* key, unsigned char flag) = 0;
    virtual void resumeSession() = 0;
    virtual void pauseSession() = 0;
    virtual void stopSession() = 0;
    virtual void sendDeviceInfo() = 0;
    virtual void logEvent(const char* name) = 0;
    virtual void logEvent(const char* name, int count, ...) = 0;  // count key/value C-string pairs
    virtual void logEventWithList(const char* name, int count, void** keys, void** values) = 0;
    virtual void logEventWithList(const char* name, int count, va_list pairs) = 0;
    virtual void logMonetization(int amount) = 0;
    virtual void logMonetization(int amount, int count, ...) = 0;
    virtual void logMonetizationWithList(int amount, int count, va_list pairs) = 0;
    virtual void logMonetizationWithList(int amount, int count, void** keys, void** values) = 0;
};

}  // namespace velmar
