// Shared call recorder of the simulated platform: every simulated client and OS service
// appends one line per call it receives, so a test can assert the order across components.
#pragma once
#include <string>
#include <vector>

namespace sim {

class CallRecorder {
public:
    static void record(const std::string& call);          // appends one call line
    static const std::vector<std::string>& calls();       // every line since the last clear
    static std::vector<std::string> matching(const std::string& prefix); // lines starting with prefix
    static void clear();                                  // forgets every line
};

}  // namespace sim
