#import <UIKit/UIKit.h>

@implementation UIUserNotificationSettings

+ (UIUserNotificationSettings*)settingsForTypes:(UIUserNotificationType)types categories:(NSSet*)categories {
    UIUserNotificationSettings* settings = [[[UIUserNotificationSettings alloc] init] autorelease];
    settings->_types = types;
    settings->_categories = [categories copy];
    return settings;
}

- (UIUserNotificationType)types { return _types; }
- (NSSet*)categories { return _categories; }

- (void)dealloc {
    [_categories release];
    [super dealloc];
}

@end
