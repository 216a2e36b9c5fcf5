// Scripting interface of the simulated feedback-forms client.
#pragma once
#include <string>
#include <vector>

namespace sim {

struct UserVoicePresentation {
    std::string form;   // "portal", "contactUs", "forum" or "newIdea"
    const void* parent; // the parent view controller handed in
};

bool userVoiceConfigured();                              // whether a configuration was installed
std::string userVoiceSite();                             // site of the installed configuration
int userVoiceForumId();                                  // forum id of the installed configuration
std::vector<UserVoicePresentation> userVoicePresentations();  // every form presented, in order
void resetUserVoice();                                   // no configuration, no presentations

}  // namespace sim
