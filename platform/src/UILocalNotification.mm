#import <UIKit/UIKit.h>

static BOOL sameObject(id a, id b) { return a == b || [a isEqual:b]; }

@implementation UILocalNotification

@synthesize fireDate = _fireDate, timeZone = _timeZone, repeatInterval = _repeatInterval,
            alertBody = _alertBody, soundName = _soundName,
            applicationIconBadgeNumber = _applicationIconBadgeNumber, userInfo = _userInfo;

- (id)copyWithZone:(NSZone*)zone {
    UILocalNotification* copy = [[UILocalNotification allocWithZone:zone] init];
    [copy setFireDate:_fireDate];
    [copy setTimeZone:_timeZone];
    [copy setRepeatInterval:_repeatInterval];
    [copy setAlertBody:_alertBody];
    [copy setSoundName:_soundName];
    [copy setApplicationIconBadgeNumber:_applicationIconBadgeNumber];
    [copy setUserInfo:_userInfo];
    return copy;
}

- (BOOL)isEqual:(id)other {
    if (other == self) return YES;
    if (![other isKindOfClass:[UILocalNotification class]]) return NO;
    UILocalNotification* n = other;
    return sameObject(_fireDate, [n fireDate]) && sameObject(_timeZone, [n timeZone]) &&
           _repeatInterval == [n repeatInterval] && sameObject(_alertBody, [n alertBody]) &&
           sameObject(_soundName, [n soundName]) &&
           _applicationIconBadgeNumber == [n applicationIconBadgeNumber] &&
           sameObject(_userInfo, [n userInfo]);
}

- (NSUInteger)hash { return [_fireDate hash] ^ [_alertBody hash]; }

- (void)dealloc {
    [_fireDate release];
    [_timeZone release];
    [_alertBody release];
    [_soundName release];
    [_userInfo release];
    [super dealloc];
}

@end
