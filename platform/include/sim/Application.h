// Scripting interface of the simulated UIApplication.
#pragma once
#include <string>
#include <vector>

namespace sim {

void setOpenURLAnswer(bool answer);           // what openURL: answers from now on
std::vector<std::string> openedURLs();        // every URL handed to openURL:, in order
// What statusBarOrientation answers (a UIInterfaceOrientation value; any number is kept).
void setStatusBarOrientation(long orientation);
void resetApplication();                      // answer YES, portrait, no URLs opened, no delegate

}  // namespace sim
