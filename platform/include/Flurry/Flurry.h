#pragma once
#import <Foundation/Foundation.h>

// Client of the Flurry analytics service. It runs its own sessions: one start per process.
// Every call records "Flurry <call> <arguments>" (sim/CallRecorder.h; parameters as
// "{key=value, ...}" ordered by key) and sim/AnalyticsClients.h reads the events back.
@interface Flurry : NSObject
+ (void)startSession:(NSString*)apiKey;
+ (void)logEvent:(NSString*)eventName;
+ (void)logEvent:(NSString*)eventName withParameters:(NSDictionary*)parameters;
@end
