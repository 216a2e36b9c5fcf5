#pragma once
#import <Foundation/Foundation.h>

// Client of the Localytics analytics service: set up once with the app key, then open and
// close sessions; events are kept until an upload sends them.
// Every call records "Localytics <call> <arguments>" (sim/CallRecorder.h; attributes as
// "{key=value, ...}" ordered by key) and sim/AnalyticsClients.h reads the events back.
@interface Localytics : NSObject
+ (void)setupWithAppKey:(NSString*)appKey;
+ (void)openSession;
+ (void)closeSession;
+ (void)upload;
+ (void)tagEvent:(NSString*)eventName;
+ (void)tagEvent:(NSString*)eventName attributes:(NSDictionary*)attributes;
@end
