// Scripting interface of the simulated interstitial client (MoPub service). Callbacks go to the
// delegate of the unit's shared controller, if any, on the calling thread.
#pragma once
#include <string>

#ifdef __OBJC__
@class UIViewController;
#else
// C++ names the same class types, so a function taking them has one link name in both languages.
struct UIViewController;
#endif

namespace sim {
namespace mopub {

void setReady(const std::string& adUnitId, bool ready);     // what the unit's ready answers from now on
void finishLoad(const std::string& adUnitId, bool loaded);  // did-load or did-fail (ready stays as set)
void dismiss(const std::string& adUnitId);                  // the ad on screen leaves: will-disappear

bool exists(const std::string& adUnitId);                   // whether the unit has a shared controller
std::string keywords(const std::string& adUnitId);          // the unit's keywords ("" when none)
bool hasDelegate(const std::string& adUnitId);              // whether the unit's controller has a delegate
bool isOnScreen(const std::string& adUnitId);               // presented and not dismissed yet
UIViewController* presenter(const std::string& adUnitId);   // what its ad was last shown over (nil: never)

void reset();  // removes every shared controller and every unit's state

}  // namespace mopub
}  // namespace sim
