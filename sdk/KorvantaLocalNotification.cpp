/*
 * Reads one reminder record from the data file and turns its days-ahead count and HHMM time into a
 * delay in seconds on the local calendar. Scheduling hands that delay to the application services
 * together with the record's id, and cancelling goes through the same id. The delay comes from
 * mktime on a copy of today's local date, so month ends and daylight-saving changes are normalised
 * by the C library.
 */
#include "sdk/KorvantaLocalNotification.h"
#include "engine/app/ApplicationServices.h"
#include <CoreFoundation/CoreFoundation.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace {

const double UNIX_TIME_OF_REFERENCE_DATE = 978307200.0;  // 2001-01-01 00:00:00 UTC
const int SECONDS_PER_DAY = 86400;
// Keeps calendar arithmetic in range; further days only give results beyond the int range.
const int MAX_DAYS = 1000000;

int clampToInt(int64_t seconds) {
    // Saturates instead of wrapping: 1000000 days at time 0 gives 86,400,000,000 seconds, which
    // becomes INT_MAX.
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(seconds, INT_MIN), INT_MAX));
}

// The local moment HH:MM:00 on the day `days` after the day of `today`.
int64_t localMoment(const std::tm& today, int days, int hours, int minutes) {
    std::tm moment = today;
    moment.tm_mday += days;
    moment.tm_hour = hours;
    moment.tm_min = minutes;
    moment.tm_sec = 0;
    moment.tm_isdst = -1;  // the calendar decides whether daylight saving holds that day
    return static_cast<int64_t>(std::mktime(&moment));
}

}  // namespace

KorvantaLocalNotification::KorvantaLocalNotification()
    : m_notificationID(-1), m_notificationTime(-1), m_daysTillNotification(-1) {}

KorvantaLocalNotification* KorvantaLocalNotification::createFromFile(velmar::_tarv_file_t* file,
                                                                     Korvanta::Error& error) {
    error = Korvanta::ERROR_NONE;
    KorvantaLocalNotification* record = new KorvantaLocalNotification();
    // Reads in file order (days, then time, then id), so reordering these calls would misassign
    // every record.
    record->m_daysTillNotification = velmar::tarv_file_read_s32(file);
    record->m_notificationTime = velmar::tarv_file_read_s32(file);
    record->m_notificationID = velmar::tarv_file_read_s32(file);
    wchar_t text[MAX_TEXT_SIZE];
    // Copies the text only when at least one unit was read; otherwise it stays empty from the
    // constructor.
    if (velmar::tarv_file_read_str(file, text, MAX_TEXT_SIZE) >= 1) record->m_notificationText.assign(text);
    return record;
}

void KorvantaLocalNotification::setNotificationText(const wchar_t* text) {
    m_notificationText.assign(text ? text : L"");
}

bool KorvantaLocalNotification::isValidTime(int time) {
    // For example, 1430 gives hour 14 and minute 30 and passes. 2460 fails on minute 60, and any
    // negative value fails.
    return time == 0 || (time > 0 && time / 100 <= 23 && time % 100 <= 59);
}

int KorvantaLocalNotification::getSecondsTillTime(int time, int days) {
    // Bounds days so that days times 86400 and the tm_mday addition both stay in range.
    days = std::max(-MAX_DAYS, std::min(days, MAX_DAYS));
    if (time == 0) return clampToInt(static_cast<int64_t>(days) * SECONDS_PER_DAY);
    // CFAbsoluteTimeGetCurrent counts from the 2001 reference date, so adding the offset gives
    // Unix seconds; floor drops the fraction.
    std::time_t now = static_cast<std::time_t>(std::floor(CFAbsoluteTimeGetCurrent() + UNIX_TIME_OF_REFERENCE_DATE));
    std::tm today;
    localtime_r(&now, &today);
    int64_t fire = localMoment(today, days, time / 100, time % 100);
    // At 15:00 with time 1430 and days 0, today's 14:30 has passed, so tomorrow's 14:30 is used:
    // 84600 seconds when no daylight-saving change falls in between.
    if (fire <= now) fire = localMoment(today, days + 1, time / 100, time % 100);
    return clampToInt(fire - now);
}

int KorvantaLocalNotification::getSecondsTillNotification() const {
    return getSecondsTillTime(m_notificationTime, m_daysTillNotification);
}

void KorvantaLocalNotification::scheudleLocalNotification() const {
    // An invalid time never reaches the OS.
    if (!isValidTime(m_notificationTime)) return;
    velmar::ApplicationServices::getInstance()->scheudleLocalNotification(
        m_notificationText.c_str(), 0, getSecondsTillNotification(), m_notificationID);
}

void KorvantaLocalNotification::cancelLocalNotification() const {
    velmar::ApplicationServices::getInstance()->cancelLocalNotificationWithDataParam(m_notificationID);
}
