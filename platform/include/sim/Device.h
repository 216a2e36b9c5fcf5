// Scripting interface of the simulated UIDevice.
#pragma once
#include <string>

namespace sim {

void setSystemVersion(const std::string& version);  // what -[UIDevice systemVersion] answers
void resetDevice();                                 // back to "9.3"

}  // namespace sim
