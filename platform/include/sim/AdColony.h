// Scripting interface of the simulated video ad client (AdColony service). Callbacks go on the
// calling thread to the delegate of the last configure, or to the ad delegate of a play attempt.
#pragma once
#include <string>
#include <vector>

namespace sim {
namespace adcolony {

void setZoneStatus(const std::string& zone, int status);    // what zoneStatusForZone: answers (0 by default)
void setRewardAmount(const std::string& zone, int amount);  // what rewardAmountForZone: answers (0 by default)

// Ends the zone's oldest unfinished play attempt: attempt-finished to its ad delegate.
// False when the zone has none.
bool finishAttempt(const std::string& zone, bool shown);
void reward(bool success, const std::string& currency, int amount, const std::string& zone);
void availabilityChange(bool available, const std::string& zone);

std::string appId();                                // app id of the last configure ("" before any)
std::vector<std::string> zoneIds();                 // zone ids of the last configure
bool logging();                                     // logging flag of the last configure
bool hasDelegate();                                 // whether the last configure named a delegate
std::string userMetadata(const std::string& key);   // the value stored under key ("" when none)
std::vector<std::string> unfinishedAttempts();      // zones of the unfinished attempts, oldest first

void reset();  // forgets configuration, delegate, metadata, zone answers and attempts

}  // namespace adcolony
}  // namespace sim
