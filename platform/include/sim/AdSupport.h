// Scripting interface of the simulated AdSupport.
#pragma once
#include <string>

namespace sim {

extern const char* const DEFAULT_ADVERTISING_IDENTIFIER;

void setAdvertisingIdentifier(const std::string& uuid);  // what advertisingIdentifier answers
void setAdvertisingTrackingEnabled(bool enabled);        // what isAdvertisingTrackingEnabled answers
void resetAdSupport();                                   // the default identifier, tracking enabled

}  // namespace sim
