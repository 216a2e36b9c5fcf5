// Scripting interface of the simulated AdSupport.
#pragma once
#include <string>

namespace sim {

extern const char* const DEFAULT_ADVERTISING_IDENTIFIER;

void setAdvertisingIdentifier(const std::string& uuid);  // what advertisingIdentifier answers
void setAdvertisingTrackingEnabled(bool enabled);        // what isAdvertisingTrackingEnabled answers
// Whether AdSupport is there: when absent the class answers as a weakly linked class missing at
// run time does, every message to it answering nil.
void setAdSupportPresent(bool present);
void resetAdSupport();  // present, the default identifier, tracking enabled

}  // namespace sim
