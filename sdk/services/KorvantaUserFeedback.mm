#import "sdk/services/KorvantaUserFeedback.h"
#import <UIKit/UIKit.h>
#import <UserVoice/UserVoice.h>

void KorvantaUserFeedback::setup(const char* site, int formId) {
    NSString* siteText = site ? [NSString stringWithUTF8String:site] : nil;
    if (siteText == nil) return;
    UserVoiceConfig* config = [UserVoiceConfig configWithSite:siteText];
    [config setForumId:formId];
    [UserVoice installConfig:config];
}

void KorvantaUserFeedback::showUserFeedbackForm(Korvanta::UserFeedbackType type) {
    id<UIApplicationDelegate> delegate = [[UIApplication sharedApplication] delegate];
    UIWindow* window = [delegate respondsToSelector:@selector(window)] ? [delegate window] : nil;
    UIViewController* parent = [window rootViewController];
    if (parent == nil) return;
    switch (type) {
        case Korvanta::USER_FEEDBACK_PORTAL:
            [UserVoice presentPortalForParentViewController:parent];
            break;
        case Korvanta::USER_FEEDBACK_CONTACT_US:
            [UserVoice presentContactUsFormForParentViewController:parent];
            break;
        case Korvanta::USER_FEEDBACK_FORUM:
            [UserVoice presentForumForParentViewController:parent];
            break;
        case Korvanta::USER_FEEDBACK_NEW_IDEA:
            [UserVoice presentNewIdeaFormForParentViewController:parent];
            break;
        default:
            break;
    }
}
