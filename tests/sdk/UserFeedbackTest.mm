#import <UIKit/UIKit.h>
#include <gtest/gtest.h>
#include "sdk/services/KorvantaUserFeedback.h"
#include "sim/Application.h"
#include "sim/CallRecorder.h"
#include "sim/UserVoice.h"

// An application delegate with a window, as a game's is.
@interface FeedbackTestAppDelegate : NSObject <UIApplicationDelegate> {
@public
    UIWindow* m_window;
}
@end

@implementation FeedbackTestAppDelegate
- (UIWindow*)window { return m_window; }
@end

namespace {

class UserFeedbackTest : public testing::Test {
protected:
    void SetUp() override {
        sim::resetUserVoice();
        m_root = [[UIViewController alloc] init];
        m_delegate = [[FeedbackTestAppDelegate alloc] init];
        m_delegate->m_window = [[UIWindow alloc] init];
        [m_delegate->m_window setRootViewController:m_root];
        [[UIApplication sharedApplication] setDelegate:m_delegate];
    }
    void TearDown() override {
        sim::resetApplication();
        sim::resetUserVoice();
        [m_delegate->m_window release];
        [m_delegate release];
        [m_root release];
    }
    UIViewController* m_root = nil;
    FeedbackTestAppDelegate* m_delegate = nil;
};

TEST_F(UserFeedbackTest, SetupInstallsTheSiteAndForumId) {
    KorvantaUserFeedback::setup("feedback.example.com", 271828);
    ASSERT_TRUE(sim::userVoiceConfigured());
    EXPECT_EQ("feedback.example.com", sim::userVoiceSite());
    EXPECT_EQ(271828, sim::userVoiceForumId());
}

TEST_F(UserFeedbackTest, SetupWithoutSiteInstallsNothing) {
    KorvantaUserFeedback::setup(nullptr, 5);
    EXPECT_FALSE(sim::userVoiceConfigured());
}

TEST_F(UserFeedbackTest, EachKindPresentsItsFormOverTheRootViewController) {
    const char* forms[] = {"portal", "contactUs", "forum", "newIdea"};
    for (int kind = 0; kind < 4; ++kind)
        KorvantaUserFeedback::showUserFeedbackForm(static_cast<Korvanta::UserFeedbackType>(kind));
    std::vector<sim::UserVoicePresentation> shown = sim::userVoicePresentations();
    ASSERT_EQ(4u, shown.size());
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(forms[kind], shown[kind].form);
        EXPECT_EQ(m_root, shown[kind].parent);
    }
}

TEST_F(UserFeedbackTest, OtherKindsPresentNothing) {
    for (int kind : {4, -1, 1000})
        KorvantaUserFeedback::showUserFeedbackForm(static_cast<Korvanta::UserFeedbackType>(kind));
    EXPECT_TRUE(sim::userVoicePresentations().empty());
}

TEST_F(UserFeedbackTest, NothingIsPresentedWithoutRootViewController) {
    [m_delegate->m_window setRootViewController:nil];
    KorvantaUserFeedback::showUserFeedbackForm(Korvanta::USER_FEEDBACK_FORUM);
    [[UIApplication sharedApplication] setDelegate:nil];
    KorvantaUserFeedback::showUserFeedbackForm(Korvanta::USER_FEEDBACK_FORUM);
    EXPECT_TRUE(sim::userVoicePresentations().empty());
}

}  // namespace
