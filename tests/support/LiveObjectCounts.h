// Live instances of every Objective-C class of the system (those the Korvanta library defines:
// facades, bridges, delegates, ad definitions, reachability probes...), as GNUstep's allocation
// statistics count them. A test compares the counts at its end with those at its start to find
// objects it or the system made and never released.
#pragma once
#include <objc/objc.h>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class LiveObjectCounts {
public:
    // Turns GNUstep's allocation statistics on; only objects made afterwards are counted. Call
    // once, before the first object of the system is made.
    static void startCounting();

    LiveObjectCounts();  // the counts now

    // One line per class whose count now differs from this one, naming the class and both
    // counts; empty when every class is back where it was.
    std::vector<std::string> changes() const;

private:
    std::vector<std::pair<Class, int>> m_counts;
};

}  // namespace testsupport
