// The reminders of the reminder data file, in file order: read at session start, handed to the
// OS as local notifications when the game pauses or stops, cancelled at session start (what the
// last run left) and when it resumes. Owns its records. Its one object is
// Singleton<KorvantaLocalNotificationManager>::instance; call setup() before each use.
#pragma once
#include "engine/Singleton.h"
#include "sdk/KorvantaLocalNotification.h"
#include <sstream>
#include <string>
#include <vector>

namespace patch {
// The decimal text of a value as wide text, as a wide string stream writes it.
template <typename T>
std::wstring to_string(const T& value) {
    std::wostringstream text;
    text << value;
    return text.str();
}
}  // namespace patch

class KorvantaLocalNotificationManager : public Singleton<KorvantaLocalNotificationManager> {
public:
    void singletonInit() override {}
    virtual ~KorvantaLocalNotificationManager();  // unloads every record

    // Reads the record count and then the records from the file's position and appends them
    // after those already held; sets error to 0. A count of 0 or less reads nothing; reading
    // stops at the end of the file (an incomplete last record is dropped, with an info line).
    // The file stays open.
    void fileIn(velmar::_tarv_file_t* file, Korvanta::Error& error);
    // Logs "Schedule Notifications", then per record its line and its scheduling; a record whose
    // time is not HHMM is skipped with an info line instead.
    void scheudleLocalNotifications();
    void clearLocalNotifications();      // cancels each record's OS notifications by its id
    void unloadAllLocalNotifications();  // deletes every record
    // Logs "Notification: <text> [Days Till Show: <days>] [Time: <H>:<M>] SecondsTillShow: <s>";
    // nothing for null. The line is cut to 511 bytes; characters the C locale cannot write show as "?".
    void logNotification(KorvantaLocalNotification* record);

private:
    std::vector<KorvantaLocalNotification*> m_notifications;
};
