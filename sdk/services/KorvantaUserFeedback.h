// Feedback forms of the UserVoice service.
#pragma once
#include <cstdint>

namespace Korvanta {

// The feedback form to present.
enum UserFeedbackType : int32_t {
    USER_FEEDBACK_PORTAL = 0,      // the client's full feedback interface
    USER_FEEDBACK_CONTACT_US = 1,  // the contact-us form
    USER_FEEDBACK_FORUM = 2,       // the forum
    USER_FEEDBACK_NEW_IDEA = 3,    // the new-idea form
};

}  // namespace Korvanta

class KorvantaUserFeedback {
public:
    // Installs the client's configuration for the site and forum id; nothing for a null site.
    static void setup(const char* site, int formId);
    // Presents the form over the application delegate's window's root view controller. Nothing
    // for a type outside 0 to 3 or without a root view controller.
    static void showUserFeedbackForm(Korvanta::UserFeedbackType type);
};
