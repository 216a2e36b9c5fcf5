// Scripting interface of the simulated mediation client (Fuse service). Callbacks go to the
// delegate of the latest session start, if any, on the calling thread.
#pragma once
#include <string>

namespace sim {
namespace fuse {

void setReady(const std::string& zone, bool ready);        // the zone holds one ad, or none
void setAdsHeld(const std::string& zone, int count);       // the zone holds count ads; each show spends one
void setRewarded(const std::string& zone, bool rewarded);  // what the zone's reward query answers
void setReadyOnLoad(bool ready);     // a load makes its zone ready at once (a cached ad); default off
bool hasDelegate();                  // whether a session delegate is held
std::string appId();                 // app id of the latest session start ("" before any)
std::string pendingLoad();           // the oldest load not answered yet ("" when none)

void startSession();                          // the session-started callback
void loginError();                            // the login-error callback (code 1)
// Answers the oldest pending load (or, with none pending, sends an answer all the same): an
// available answer with code 0 makes the zone ready; the callback carries the flag and code.
void answerLoad(bool available, long errorCode = 0);
void closeAd();                               // the ad-will-close callback
void completeReward(int amount);              // the rewarded-ad-completed callback
void failDisplay();                           // the failed-to-display callback

void reset();  // no session, no delegate, no ready or rewarded zones, no pending loads

}  // namespace fuse
}  // namespace sim
