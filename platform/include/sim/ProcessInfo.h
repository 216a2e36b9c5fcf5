// Scripting interface of the process's launch arguments.
#pragma once
#include <string>
#include <vector>

namespace sim {

// What -[NSProcessInfo arguments] answers from now on (the program's name first), as UTF-8.
void setProcessArguments(const std::vector<std::string>& arguments);
void resetProcessArguments();  // the process's own arguments again

}  // namespace sim
