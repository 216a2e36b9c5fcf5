#import <Flurry/Flurry.h>
#import <Localytics/Localytics.h>
#include "sim/AnalyticsClients.h"
#include "sim/CallRecorder.h"
#include "SimText.h"

static std::vector<sim::AnalyticsEvent>& events() {
    static std::vector<sim::AnalyticsEvent> all;
    return all;
}

// Keeps the event and records "<service> <call> <name>[ {parameters}]".
static void receive(const char* service, const char* call, NSString* name, NSDictionary* parameters,
                    bool hasParameters) {
    sim::AnalyticsEvent event;
    event.service = service;
    event.name = sim::utf8(name);
    event.hasParameters = hasParameters;
    event.parameters = sim::describe(parameters);
    events().push_back(event);
    std::string line = std::string(service) + " " + call + " " + event.name;
    if (hasParameters) line += " " + sim::describeLine(parameters);
    sim::CallRecorder::record(line);
}

@implementation Flurry
+ (void)startSession:(NSString*)apiKey { sim::CallRecorder::record("Flurry startSession " + sim::utf8(apiKey)); }
+ (void)logEvent:(NSString*)eventName { receive("Flurry", "logEvent", eventName, nil, false); }
+ (void)logEvent:(NSString*)eventName withParameters:(NSDictionary*)parameters {
    receive("Flurry", "logEvent", eventName, parameters, true);
}
@end

@implementation Localytics
+ (void)setupWithAppKey:(NSString*)appKey {
    sim::CallRecorder::record("Localytics setupWithAppKey " + sim::utf8(appKey));
}
+ (void)openSession { sim::CallRecorder::record("Localytics openSession"); }
+ (void)closeSession { sim::CallRecorder::record("Localytics closeSession"); }
+ (void)upload { sim::CallRecorder::record("Localytics upload"); }
+ (void)tagEvent:(NSString*)eventName { receive("Localytics", "tagEvent", eventName, nil, false); }
+ (void)tagEvent:(NSString*)eventName attributes:(NSDictionary*)attributes {
    receive("Localytics", "tagEvent", eventName, attributes, true);
}
@end

namespace sim {

std::vector<AnalyticsEvent> analyticsEvents() { return events(); }
void resetAnalyticsClients() { events().clear(); }

}  // namespace sim
