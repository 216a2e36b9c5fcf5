#import <UserVoice/UserVoice.h>
#include "sim/CallRecorder.h"
#include "sim/UserVoice.h"
#include "SimText.h"

static UserVoiceConfig* s_config = nil;
static std::vector<sim::UserVoicePresentation> s_presentations;

static void present(const char* form, UIViewController* parent) {
    s_presentations.push_back(sim::UserVoicePresentation{form, parent});
    sim::CallRecorder::record(std::string("UserVoice present ") + form +
                              (parent ? " over " + sim::utf8(NSStringFromClass([parent class])) : " over (nil)"));
}

@implementation UserVoiceConfig

+ (UserVoiceConfig*)configWithSite:(NSString*)site {
    UserVoiceConfig* config = [[[UserVoiceConfig alloc] init] autorelease];
    config->_site = [site copy];
    return config;
}

- (NSString*)site { return _site; }
- (int)forumId { return _forumId; }
- (void)setForumId:(int)forumId { _forumId = forumId; }

- (void)dealloc {
    [_site release];
    [super dealloc];
}

@end

@implementation UserVoice

+ (void)installConfig:(UserVoiceConfig*)config {
    [config retain];
    [s_config release];
    s_config = config;
    sim::CallRecorder::record("UserVoice installConfig " + sim::utf8([config site]) + " " +
                              std::to_string([config forumId]));
}

+ (void)presentPortalForParentViewController:(UIViewController*)parent { present("portal", parent); }
+ (void)presentContactUsFormForParentViewController:(UIViewController*)parent { present("contactUs", parent); }
+ (void)presentForumForParentViewController:(UIViewController*)parent { present("forum", parent); }
+ (void)presentNewIdeaFormForParentViewController:(UIViewController*)parent { present("newIdea", parent); }

@end

namespace sim {

bool userVoiceConfigured() { return s_config != nil; }
std::string userVoiceSite() { return sim::utf8([s_config site]); }
int userVoiceForumId() { return s_config ? [s_config forumId] : 0; }
std::vector<UserVoicePresentation> userVoicePresentations() { return s_presentations; }
void resetUserVoice() {
    [s_config release];
    s_config = nil;
    s_presentations.clear();
}

}  // namespace sim
