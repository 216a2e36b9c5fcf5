// The application services over UIKit: UIApplication, UILocalNotification and
// UIUserNotificationSettings. Holds no state: the OS keeps the scheduled notifications.
#pragma once
#include "engine/app/ApplicationServices.h"

namespace velmar {

class ApplicationServicesIOS : public ApplicationServices {
public:
    void setIconBadgeNumber(int number) override;
    void setEnablePushNotifications(unsigned char enable) override;
    void scheudleLocalNotification(const wchar_t* text, int badge, int delaySeconds, int dataParam) override;
    void cancelLocalNotificationWithDataParam(int dataParam) override;
    void cancelAllLocalNotifications() override;
    int getNumberOfLocalNotifications() override;

    // Presents at once the scheduled notification that fires first (the earliest in schedule
    // order among equal times) and takes it off the schedule, so it is not delivered twice;
    // nothing when none is scheduled.
    void triggerNextLocallNotifications();
};

}  // namespace velmar
