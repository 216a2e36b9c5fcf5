#pragma once
#import <Foundation/Foundation.h>

// A notification the OS shows at its fire date, whether or not the app runs.
// Scheduling hands the application a copy; equal notifications (every field equal) are
// indistinguishable to the OS, which is how a copy read back cancels the scheduled one.
@interface UILocalNotification : NSObject <NSCopying> {
    NSDate* _fireDate;
    NSTimeZone* _timeZone;
    NSCalendarUnit _repeatInterval;
    NSString* _alertBody;
    NSString* _soundName;
    NSInteger _applicationIconBadgeNumber;
    NSDictionary* _userInfo;
}
@property (nonatomic, copy) NSDate* fireDate;          // nil: at once
@property (nonatomic, copy) NSTimeZone* timeZone;      // nil: absolute time
@property (nonatomic) NSCalendarUnit repeatInterval;   // 0: fires once
@property (nonatomic, copy) NSString* alertBody;
@property (nonatomic, copy) NSString* soundName;       // nil: silent
@property (nonatomic) NSInteger applicationIconBadgeNumber;
@property (nonatomic, copy) NSDictionary* userInfo;
@end
