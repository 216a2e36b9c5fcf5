// The engine's one door to the OS application services: the number on the app icon's badge,
// the user notification settings, and OS local notifications, which the OS shows at their time
// whether or not the game runs. Each local notification scheduled here carries the app's own
// integer id under the user-info key DATA_PARAM_KEY ("DataParam", an NSNumber of the signed
// 32-bit id); the OS only stores it and hands it back. None of the operations reports failure.
#pragma once
#include <cwchar>

namespace velmar {

class ApplicationServices {
public:
    static constexpr const char* DATA_PARAM_KEY = "DataParam";

    static ApplicationServices* getInstance();  // the one services object, made by the first call
    static ApplicationServices* instance;       // null until the first getInstance()

    virtual ~ApplicationServices() {}
    virtual void setIconBadgeNumber(int number) = 0;                // the icon's badge (sign kept)
    // Registers badge, sound and alert when enable is non-zero, no types when it is 0.
    virtual void setEnablePushNotifications(unsigned char enable) = 0;
    // Schedules a silent, non-repeating notification with the text (null: empty), the badge and
    // the id, firing delaySeconds from now (a delay of 0 or less fires at once).
    virtual void scheudleLocalNotification(const wchar_t* text, int badge, int delaySeconds, int dataParam) = 0;
    // Cancels every scheduled notification whose DATA_PARAM_KEY holds a number equal to dataParam;
    // one without that number is never cancelled by id.
    virtual void cancelLocalNotificationWithDataParam(int dataParam) = 0;
    virtual void cancelAllLocalNotifications() = 0;                 // every one of the app, whatever its id
    virtual int getNumberOfLocalNotifications() = 0;                // how many are scheduled
};

}  // namespace velmar
