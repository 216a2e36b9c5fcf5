// The analytics back end over the Flurry client, which runs its own sessions: only its start
// is passed on. Monetization events are not sent.
#pragma once
#include "sdk/analytics/AnalyticsInterface.h"

namespace velmar {

class FlurryInterface : public AnalyticsInterface {
public:
    void startSession(const char* key, unsigned char flag) override;  // nothing for a null key
    void resumeSession() override;
    void pauseSession() override;
    void stopSession() override;
    void sendDeviceInfo() override;
    void logEvent(const char* name) override;  // nothing for a null name
    void logEvent(const char* name, int count, ...) override;
    void logEventWithList(const char* name, int count, void** keys, void** values) override;
    void logEventWithList(const char* name, int count, va_list pairs) override;
    void logMonetization(int amount) override;
    void logMonetization(int amount, int count, ...) override;
    void logMonetizationWithList(int amount, int count, va_list pairs) override;
    void logMonetizationWithList(int amount, int count, void** keys, void** values) override;
};

}  // namespace velmar
