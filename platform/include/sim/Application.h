// Scripting interface of the simulated UIApplication.
#pragma once
#include <string>
#include <vector>

namespace sim {

void setOpenURLAnswer(bool answer);           // what openURL: answers from now on
std::vector<std::string> openedURLs();        // every URL handed to openURL:, in order
void resetApplication();                      // answer YES, no URLs opened, no delegate

}  // namespace sim
