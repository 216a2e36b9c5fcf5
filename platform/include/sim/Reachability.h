// Scripting interface of the simulated network reachability. A target is named by its host
// name or, for an address, by the dotted IPv4 text ("0.0.0.0", "169.254.0.0").
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace sim {

// Flags that every target of that name answers (0 until set). A change calls the callback of
// each such target that is scheduled, on its run loop: run that loop in the scheduled mode
// (CFRunLoopRunInMode) to have it delivered.
void setReachabilityFlags(const std::string& target, uint32_t flags);
void setReachabilityFlagsReadable(const std::string& target, bool readable);  // false: GetFlags fails
void setReachabilitySchedulingWorks(bool works);  // false: ScheduleWithRunLoop fails
size_t scheduledReachabilityTargets();            // schedules (target, run loop, mode) in place now
void resetReachability();                         // every flag 0 and readable, scheduling works

}  // namespace sim
