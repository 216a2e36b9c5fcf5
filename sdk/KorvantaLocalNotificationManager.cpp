#include "sdk/KorvantaLocalNotificationManager.h"
#include "sdk/KorvantaSDKCore.h"
#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

const size_t LOG_LINE_SIZE = 512;

// A negative unit is a 16-bit unit of the data file sign-extended on reading: its low 16 bits
// are the character.
wchar_t unitAt(const std::wstring& line, size_t i) { return line[i] < 0 ? (line[i] & 0xFFFF) : line[i]; }

// The character at line[i], advancing i past it: a UTF-16 surrogate pair makes one character.
wchar_t characterAt(const std::wstring& line, size_t& i) {
    wchar_t unit = unitAt(line, i++);
    if (unit >= 0xD800 && unit <= 0xDBFF && i < line.size()) {
        wchar_t low = unitAt(line, i);
        if (low >= 0xDC00 && low <= 0xDFFF) {
            ++i;
            return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
    }
    return unit;
}

// Narrows the line in the C library's locale into out (size bytes), keeping whole characters
// only and always terminating; a character the locale cannot write becomes "?".
void narrow(const std::wstring& line, char* out, size_t size) {
    size_t used = 0;
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    for (size_t i = 0; i < line.size();) {
        size_t length = std::wcrtomb(bytes, characterAt(line, i), &state);
        if (length == static_cast<size_t>(-1)) {
            state = std::mbstate_t{};
            bytes[0] = '?';
            length = 1;
        }
        if (used + length >= size) break;
        std::memcpy(out + used, bytes, length);
        used += length;
    }
    out[used] = '\0';
}

void logLine(const char* format, int first, int second) {
    char line[128];
    std::snprintf(line, sizeof line, format, first, second);
    KorvantaSDKCore::logInfo(line);
}

}  // namespace

KorvantaLocalNotificationManager::~KorvantaLocalNotificationManager() { unloadAllLocalNotifications(); }

void KorvantaLocalNotificationManager::fileIn(velmar::_tarv_file_t* file, Korvanta::Error& error) {
    error = Korvanta::ERROR_NONE;
    int count = velmar::tarv_file_read_s32(file);
    for (int i = 0; i < count; ++i) {
        KorvantaLocalNotification* record = KorvantaLocalNotification::createFromFile(file, error);
        // The count is not trusted: a record cut short by the end of the file ends the reading.
        if (velmar::tarv_file_eof(file)) {
            delete record;
            logLine("Reminder data ends after %d of %d records", i, count);
            return;
        }
        m_notifications.push_back(record);
    }
}

void KorvantaLocalNotificationManager::scheudleLocalNotifications() {
    KorvantaSDKCore::logInfo("Schedule Notifications");
    for (KorvantaLocalNotification* record : m_notifications) {
        if (!KorvantaLocalNotification::isValidTime(record->getNofiticationTime())) {
            logLine("Notification %d skipped: time %d is not HHMM", record->getNotificationID(),
                    record->getNofiticationTime());
            continue;
        }
        logNotification(record);
        record->scheudleLocalNotification();
    }
}

void KorvantaLocalNotificationManager::clearLocalNotifications() {
    for (KorvantaLocalNotification* record : m_notifications) record->cancelLocalNotification();
}

void KorvantaLocalNotificationManager::unloadAllLocalNotifications() {
    for (KorvantaLocalNotification* record : m_notifications) delete record;
    m_notifications.clear();
}

void KorvantaLocalNotificationManager::logNotification(KorvantaLocalNotification* record) {
    if (record == nullptr) return;
    int time = record->getNofiticationTime();
    std::wstring line = L"Notification: ";
    line += record->getNotificationText();
    line += L" [Days Till Show: " + patch::to_string<int>(record->getDaysTillNotification());
    line += L"] [Time: " + patch::to_string<int>(time / 100) + L":" + patch::to_string<int>(time % 100);
    line += L"] SecondsTillShow: " + patch::to_string<int>(record->getSecondsTillNotification());
    char narrowLine[LOG_LINE_SIZE];
    narrow(line, narrowLine, sizeof narrowLine);
    KorvantaSDKCore::logInfo(narrowLine);
}
