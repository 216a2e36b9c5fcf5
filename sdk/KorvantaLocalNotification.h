// One reminder: a text shown by the OS a number of days ahead, at a time of day or after whole
// days, under the game's integer id.
//
// Reminder data file ("LocalNotificationData.localNotif"), little-endian: signed 32-bit record
// count, then per record the days ahead, the time of day as HHMM (0: no time of day) and the id
// (all signed 32-bit) and the text in the engine string form.
#pragma once
#include "engine/io/tarv_file.h"
#include "engine/wstring.h"
#include "sdk/KorvantaError.h"

class KorvantaLocalNotification {
public:
    // Capacity in units of the buffer a text is read into, terminator included: a longer text
    // keeps its first MAX_TEXT_SIZE - 1 units.
    static const int MAX_TEXT_SIZE = 255;

    KorvantaLocalNotification();  // id, time and days -1, empty text

    // Reads one record (days, time, id, text) from the file's position; sets error to 0. A short
    // file shows in tarv_file_eof(file), not here.
    static KorvantaLocalNotification* createFromFile(velmar::_tarv_file_t* file, Korvanta::Error& error);

    int getNotificationID() const { return m_notificationID; }
    void setNotificationID(int id) { m_notificationID = id; }
    int getNofiticationTime() const { return m_notificationTime; }  // HHMM
    void setNofiticationTime(int time) { m_notificationTime = time; }
    int getDaysTillNotification() const { return m_daysTillNotification; }
    void setDaysTillNotification(int days) { m_daysTillNotification = days; }
    const wchar_t* getNotificationText() const { return m_notificationText.c_str(); }
    void setNotificationText(const wchar_t* text);  // copies it; null gives the empty text

    // Whether time is 0 (no time of day) or HHMM with hours 0-23 and minutes 0-59.
    static bool isValidTime(int time);

    // Seconds from now on the local clock until the reminder fires. With a time of day: local
    // HH:MM:00 on the day `days` days from today, or one day later when that moment is not after
    // now (local calendar, daylight-saving days included). Time 0: days x 86400. A time that is
    // not HHMM is normalised by the calendar (2460 is 01:00 the next day). Results beyond the
    // int range are clamped to it.
    static int getSecondsTillTime(int time, int days);
    int getSecondsTillNotification() const;  // getSecondsTillTime(time, days) of this record

    // Hands the reminder to the OS (badge 0, the id under "DataParam"); nothing when its time is
    // not valid.
    void scheudleLocalNotification() const;
    void cancelLocalNotification() const;  // cancels the OS notifications that carry its id

private:
    int m_notificationID;
    int m_notificationTime;
    int m_daysTillNotification;
    velmar::String m_notificationText;
};
