// Scripting interface of the simulated analytics clients (<Flurry/Flurry.h>, <Localytics/Localytics.h>).
#pragma once
#include <map>
#include <string>
#include <vector>

namespace sim {

// One event as a client received it.
struct AnalyticsEvent {
    std::string service;                            // "Flurry" or "Localytics"
    std::string name;
    bool hasParameters = false;                     // sent with a parameter dictionary
    std::map<std::string, std::string> parameters;  // description of each key and of its value
};

std::vector<AnalyticsEvent> analyticsEvents();  // every event of both clients, in order
void resetAnalyticsClients();                   // forgets the events

}  // namespace sim
