#pragma once
#import <Foundation/Foundation.h>

typedef NS_OPTIONS(NSUInteger, UIUserNotificationType) {
    UIUserNotificationTypeNone = 0,
    UIUserNotificationTypeBadge = 1 << 0,
    UIUserNotificationTypeSound = 1 << 1,
    UIUserNotificationTypeAlert = 1 << 2,
};

// What the app asks to show with its notifications (badge, sound, alert).
@interface UIUserNotificationSettings : NSObject {
    UIUserNotificationType _types;
    NSSet* _categories;
}
+ (UIUserNotificationSettings*)settingsForTypes:(UIUserNotificationType)types categories:(NSSet*)categories;
- (UIUserNotificationType)types;
- (NSSet*)categories;
@end
