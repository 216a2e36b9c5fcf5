// The simulated system log: every NSLog line is kept (and still printed unless silenced),
// so tests can read what the system logged, in order.
#pragma once
#include <string>
#include <vector>

namespace sim {

class Log {
public:
    static const std::vector<std::string>& lines();  // message of each NSLog line since the last clear
    static bool contains(const std::string& text);   // whether any line contains text
    static void clear();                             // forgets every line
    static void setEcho(bool echo);                  // also print lines to standard error (default off)
};

}  // namespace sim
