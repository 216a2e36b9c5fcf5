// Simulated feedback-forms client (UserVoice service). Every call is recorded as one line
// "UserVoice <call> <arguments>" in sim::CallRecorder; the installed configuration is
// readable through sim/UserVoice.h.
#pragma once
#import <UIKit/UIKit.h>

@interface UserVoiceConfig : NSObject {
    NSString* _site;
    int _forumId;
}
+ (UserVoiceConfig*)configWithSite:(NSString*)site;  // autoreleased, forum id 0
- (NSString*)site;
- (int)forumId;
- (void)setForumId:(int)forumId;
@end

// The four forms are presented modally over the given parent view controller.
@interface UserVoice : NSObject
+ (void)installConfig:(UserVoiceConfig*)config;  // kept until the next one
+ (void)presentPortalForParentViewController:(UIViewController*)parent;
+ (void)presentContactUsFormForParentViewController:(UIViewController*)parent;
+ (void)presentForumForParentViewController:(UIViewController*)parent;
+ (void)presentNewIdeaFormForParentViewController:(UIViewController*)parent;
@end
