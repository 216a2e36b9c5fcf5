// Scripting interface of the simulated OS notification services: what the app scheduled,
// what was presented, the icon badge and the registered notification settings.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace sim {

// One local notification as the simulated OS holds it.
struct LocalNotification {
    double fireDate = 0;            // Unix seconds (0 without a fire date)
    bool hasFireDate = false;
    std::string timeZone;           // the zone's name; "" for none
    std::string body;               // the alert body in UTF-8; "" for none
    std::string soundName;          // "" for none (silent)
    long badge = 0;
    unsigned long repeatInterval = 0;
    std::map<std::string, std::string> userInfo;  // description of each key and of its value
};

std::vector<LocalNotification> scheduledNotifications();  // in schedule order
std::vector<LocalNotification> presentedNotifications();  // every one presented now, in order
long iconBadgeNumber();
int registeredNotificationTypes();  // types of the last registered settings; -1 when none were
void resetNotifications();          // nothing scheduled or presented, badge 0, no settings

}  // namespace sim
