#import <Foundation/Foundation.h>
#include <SystemConfiguration/SystemConfiguration.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>
#include "sim/CallRecorder.h"
#include "sim/Reachability.h"
#include "SimText.h"

// A target is an Objective-C object, so CFRelease releases it; its state lives in the tables below.
@interface SimReachabilityTarget : NSObject
- (void)deliverInMode:(NSString*)mode;
@end

namespace {

struct Target {
    std::string name;
    SCNetworkReachabilityCallBack callback = nullptr;
    void* info = nullptr;
};

// As a run loop source does, a schedule keeps its target alive until it is unscheduled.
struct Schedule {
    SimReachabilityTarget* target;  // retained
    NSRunLoop* runLoop;
    NSString* mode;                 // retained
};

// Unscheduling may come from another thread than delivery: the tables are shared.
struct State {
    std::mutex lock;
    std::map<SimReachabilityTarget*, Target> targets;
    std::vector<Schedule> schedules;
    std::map<std::string, uint32_t> flags;
    std::set<std::string> unreadable;
    bool schedulingWorks = true;
};

State& state() {
    static State s;
    return s;
}

SimReachabilityTarget* object(SCNetworkReachabilityRef target) { return (SimReachabilityTarget*)target; }

std::string nameOf(SCNetworkReachabilityRef target) {
    std::lock_guard<std::mutex> guard(state().lock);
    return state().targets[object(target)].name;
}

SCNetworkReachabilityRef create(const std::string& name) {
    SimReachabilityTarget* target = [[SimReachabilityTarget alloc] init];
    std::lock_guard<std::mutex> guard(state().lock);
    state().targets[target].name = name;
    return (SCNetworkReachabilityRef)target;
}

std::vector<Schedule>::iterator findSchedule(SimReachabilityTarget* target, NSRunLoop* runLoop, NSString* mode) {
    std::vector<Schedule>& all = state().schedules;
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->target == target && it->runLoop == runLoop && [it->mode isEqualToString:mode]) return it;
    return all.end();
}

}  // namespace

@implementation SimReachabilityTarget

- (void)deliverInMode:(NSString*)mode {
    SCNetworkReachabilityCallBack callback = nullptr;
    void* info = nullptr;
    uint32_t flags = 0;
    {
        std::lock_guard<std::mutex> guard(state().lock);
        // Unscheduled since the change was queued: nothing is delivered.
        if (findSchedule(self, [NSRunLoop currentRunLoop], mode) == state().schedules.end()) return;
        const Target& target = state().targets[self];
        callback = target.callback;
        info = target.info;
        flags = state().flags[target.name];
    }
    if (callback) callback((SCNetworkReachabilityRef)self, flags, info);
}

- (void)dealloc {
    {
        std::lock_guard<std::mutex> guard(state().lock);
        state().targets.erase(self);
    }
    [super dealloc];
}

@end

extern "C" {

SCNetworkReachabilityRef SCNetworkReachabilityCreateWithName(CFAllocatorRef, const char* nodename) {
    sim::CallRecorder::record(std::string("SCNetworkReachabilityCreateWithName ") + (nodename ? nodename : "(null)"));
    return nodename ? create(nodename) : nullptr;
}

SCNetworkReachabilityRef SCNetworkReachabilityCreateWithAddress(CFAllocatorRef, const struct sockaddr* address) {
    if (address == nullptr || address->sa_family != AF_INET) {
        sim::CallRecorder::record("SCNetworkReachabilityCreateWithAddress (not IPv4)");
        return nullptr;
    }
    const sockaddr_in* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
    char dotted[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &ipv4->sin_addr, dotted, sizeof dotted);
    sim::CallRecorder::record(std::string("SCNetworkReachabilityCreateWithAddress ") + dotted + " port " +
                              std::to_string(ntohs(ipv4->sin_port)));
    return create(dotted);
}

Boolean SCNetworkReachabilityGetFlags(SCNetworkReachabilityRef target, SCNetworkReachabilityFlags* flags) {
    std::string name = nameOf(target);
    sim::CallRecorder::record("SCNetworkReachabilityGetFlags " + name);
    std::lock_guard<std::mutex> guard(state().lock);
    if (state().unreadable.count(name)) return false;
    *flags = state().flags[name];
    return true;
}

Boolean SCNetworkReachabilitySetCallback(SCNetworkReachabilityRef target, SCNetworkReachabilityCallBack callout,
                                         SCNetworkReachabilityContext* context) {
    std::string name = nameOf(target);
    sim::CallRecorder::record("SCNetworkReachabilitySetCallback " + name + (callout ? "" : " (none)"));
    std::lock_guard<std::mutex> guard(state().lock);
    Target& entry = state().targets[object(target)];
    entry.callback = callout;
    entry.info = callout && context ? context->info : nullptr;
    return true;
}

Boolean SCNetworkReachabilityScheduleWithRunLoop(SCNetworkReachabilityRef target, CFRunLoopRef runLoop,
                                                 CFStringRef runLoopMode) {
    NSString* mode = (NSString*)runLoopMode;
    sim::CallRecorder::record("SCNetworkReachabilityScheduleWithRunLoop " + nameOf(target) + " " + sim::utf8(mode));
    std::lock_guard<std::mutex> guard(state().lock);
    if (!state().schedulingWorks || runLoop == nullptr || mode == nil) return false;
    if (findSchedule(object(target), (NSRunLoop*)runLoop, mode) == state().schedules.end())
        state().schedules.push_back(Schedule{[object(target) retain], (NSRunLoop*)runLoop, [mode copy]});
    return true;
}

Boolean SCNetworkReachabilityUnscheduleFromRunLoop(SCNetworkReachabilityRef target, CFRunLoopRef runLoop,
                                                   CFStringRef runLoopMode) {
    NSString* mode = (NSString*)runLoopMode;
    sim::CallRecorder::record("SCNetworkReachabilityUnscheduleFromRunLoop " + nameOf(target) + " " + sim::utf8(mode));
    Schedule removed;
    {
        std::lock_guard<std::mutex> guard(state().lock);
        auto found = findSchedule(object(target), (NSRunLoop*)runLoop, mode);
        if (found == state().schedules.end()) return false;
        removed = *found;
        state().schedules.erase(found);
    }
    // Outside the lock: the last reference may go, and the target's dealloc takes the lock.
    [removed.mode release];
    [removed.target release];
    return true;
}

}  // extern "C"

namespace sim {

void setReachabilityFlags(const std::string& target, uint32_t flags) {
    std::vector<Schedule> reached;
    {
        std::lock_guard<std::mutex> guard(state().lock);
        uint32_t& current = state().flags[target];
        if (current == flags) return;
        current = flags;
        for (const Schedule& schedule : state().schedules)
            if (state().targets[schedule.target].name == target) reached.push_back(schedule);
    }
    // One delivery per change on each run loop the target is scheduled on, in that mode only.
    for (const Schedule& schedule : reached)
        [schedule.runLoop performSelector:@selector(deliverInMode:)
                                   target:schedule.target
                                 argument:schedule.mode
                                    order:0
                                    modes:[NSArray arrayWithObject:schedule.mode]];
}

void setReachabilityFlagsReadable(const std::string& target, bool readable) {
    std::lock_guard<std::mutex> guard(state().lock);
    if (readable)
        state().unreadable.erase(target);
    else
        state().unreadable.insert(target);
}

void setReachabilitySchedulingWorks(bool works) {
    std::lock_guard<std::mutex> guard(state().lock);
    state().schedulingWorks = works;
}

size_t scheduledReachabilityTargets() {
    std::lock_guard<std::mutex> guard(state().lock);
    return state().schedules.size();
}

void resetReachability() {
    std::lock_guard<std::mutex> guard(state().lock);
    state().flags.clear();
    state().unreadable.clear();
    state().schedulingWorks = true;
}

}  // namespace sim
