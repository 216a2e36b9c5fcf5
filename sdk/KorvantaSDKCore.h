// The session core: the session's state machine (stopped, running, paused), the reading of the
// keystone and reminder data files at session start, the start of the SDK's components in their
// fixed order, the error messages and the SDK's two log lines. One object for the process,
// created by the first getInstance() and never destroyed by the system.
#pragma once
#include "sdk/KorvantaError.h"
#include "sdk/KorvantaKeystone.h"
#include "sdk/services/KorvantaUserFeedback.h"

class KorvantaSDKCore {
public:
    enum State { STATE_STOPPED = 0, STATE_RUNNING = 1, STATE_PAUSED = 2 };

    static KorvantaSDKCore* getInstance();  // the core, created on the first call
    KorvantaSDKCore();                      // stopped, flags false, no keystone, location cleared
    ~KorvantaSDKCore();                     // frees the keystone (the system never calls it)

    // Starts a session from the data files; refused with error 6 while running or paused. The
    // out-parameter (may be null) gets 1 without a keystone, else 3 without reminder data, else 0.
    void startSession(bool debug, bool firstLaunch, Korvanta::Error* error);
    void pauseSession();   // running to paused; otherwise error 8 in the debug log
    void resumeSession();  // paused to running; otherwise error 7 in the debug log
    void stopSession();    // running or paused to stopped; otherwise error 8 in the debug log
    bool sessionStarted() const { return m_state != STATE_STOPPED; }  // running or paused
    int getState() const { return m_state; }

    // Keeps the text put in front of each data file's name (a folder ends with "/"); one of more
    // than 254 characters is refused with an error line and the previous one stays; null clears it.
    void sendKeystoneFilePath(const char* location);

    bool showEULA();           // opens the keystone's "url.eula"; false without one or when not opened
    bool showPrivacyPolicy();  // the same with "url.privacy"
    void showUserFeedbackForm(const Korvanta::UserFeedbackType& type);  // presents the form (needs set-up forms)

    const KorvantaKeystone* getKeystone() const { return m_Keystone; }  // of the latest start that found one; null before
    bool isFirstSDKLaunch() const { return m_firstSDKLaunch; }

    // The keystone text a component needs, or null (the component is then not started) after a
    // debug line that names the component: absent or empty configuration never reaches a client.
    static const char* requiredText(const KorvantaKeystone* keystone, KorvantaKeystone::KeystoneAttribute attribute,
                                    const char* component);

    static void logInfo(const char* text);                             // "Korvanta Info: %s", always
    static void logError(const Korvanta::Error& error);                // "Korvanta Error: %s@", debug mode only
    static const char* getStringForError(const Korvanta::Error& error);  // the code's message

    void initializeCoreSystems();                        // sets the file roots
    void initializeData(Korvanta::Error& error);         // marker file and both data files, into error
    // Starts the components from the keystone, cancelling the reminders left from the last run
    // among them; without a keystone it only cancels those reminders.
    void initializeComponents(Korvanta::Error& error);
    bool resolveFirstSDKLaunch();                        // true when the marker file was missing (now created)
    void parseKeystone(Korvanta::Error& error);          // 0, or 1 when no keystone file opens
    void parseLocalNotifications(Korvanta::Error& error);  // 0, or 3 when no reminder data file opens

    static KorvantaSDKCore* s_Instance;
    static char s_KeystonePath[255];

private:
    static void logDebug(const char* text);  // "Korvanta Debug: %s", debug mode only
    void setupCrossPromotion();  // from the keystone's token and secret, when both are present
    bool openKeystonePage(KorvantaKeystone::KeystoneAttribute attribute) const;  // false when absent or not opened

    bool m_debug;
    bool m_firstLaunch;
    bool m_firstSDKLaunch;
    KorvantaKeystone* m_Keystone;  // owned; replaced (and freed) by the next start that reads one
    int m_state;
};
