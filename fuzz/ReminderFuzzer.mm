// Fuzzes the reminder data reader and what the session does with the reminders it read: the
// input is the game's reminder data file in the bundle folder, beside a keystone with no
// entries; a session start reads it and cancels what an earlier run scheduled, a pause schedules
// the reminders as OS notifications, a resume cancels them and a stop schedules and unloads them. Checked against a plain reading of the format: the
// complete records only, each whose time is a valid HHMM scheduled once with its id and its text
// (at most 254 units, up to the first zero unit; a lone surrogate shows as U+FFFD), and nothing
// left scheduled after a cancel.
#import <Foundation/Foundation.h>
#include "FuzzSandbox.h"
#include "sdk/CKorvantaSDK.h"
#include "sim/Notifications.h"
#include <clocale>
#include <string>
#include <vector>

using fuzzsupport::fail;

namespace {

const char* const FILE_NAME = "LocalNotificationData.localNotif";

struct ExpectedReminder {
    int id;
    std::string body;  // UTF-8
};

int32_t littleEndian(const uint8_t* bytes, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return static_cast<int32_t>(value);
}

bool isValidTime(int32_t time) { return time == 0 || (time > 0 && time / 100 <= 23 && time % 100 <= 59); }

void appendUtf8(std::string& text, uint32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The UTF-16 units as UTF-8, a lone surrogate replaced by U+FFFD.
std::string utf8(const std::vector<uint16_t>& units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            unit = 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            unit = 0xFFFD;
        appendUtf8(text, unit);
    }
    return text;
}

// The reminders a sound reader keeps and a sound scheduling hands to the OS, in file order.
std::vector<ExpectedReminder> expectedReminders(const uint8_t* data, size_t size) {
    std::vector<ExpectedReminder> reminders;
    if (size < 4) return reminders;
    const int32_t count = littleEndian(data, 4);
    size_t at = 4;
    for (int32_t record = 0; record < count && at + 14 <= size; ++record) {
        const int32_t time = littleEndian(data + at + 4, 4);
        const int32_t id = littleEndian(data + at + 8, 4);
        const size_t units = static_cast<uint16_t>(littleEndian(data + at + 12, 2));
        if (at + 14 + 2 * units > size) break;
        std::vector<uint16_t> kept;
        for (size_t i = 0; i < units && i < 254; ++i) {
            const uint16_t unit = static_cast<uint16_t>(littleEndian(data + at + 14 + 2 * i, 2));
            if (unit == 0) break;
            kept.push_back(unit);
        }
        if (isValidTime(time)) reminders.push_back({id, utf8(kept)});
        at += 14 + 2 * units;
    }
    return reminders;
}

void checkScheduled(const std::vector<ExpectedReminder>& expected) {
    const std::vector<sim::LocalNotification> scheduled = sim::scheduledNotifications();
    if (scheduled.size() != expected.size()) fail("scheduled notifications differ in number from the file");
    for (size_t i = 0; i < expected.size(); ++i) {
        auto dataParam = scheduled[i].userInfo.find("DataParam");
        if (dataParam == scheduled[i].userInfo.end() || dataParam->second != std::to_string(expected[i].id))
            fail("a scheduled notification lacks its reminder's id");
        if (scheduled[i].body != expected[i].body) fail("a scheduled notification's text differs from the file");
    }
}

void checkNothingScheduled() {
    if (!sim::scheduledNotifications().empty()) fail("a cancel left reminders scheduled");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    fuzzsupport::setUpSandbox();
    // As on a device, texts are written in UTF-8: the log line then cuts multibyte characters.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    const uint8_t noEntries[] = {0, 0};
    fuzzsupport::writeFile(fuzzsupport::inBundle("Default.keystone"), noEntries, sizeof noEntries);
    [pool drain];
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    fuzzsupport::writeFile(fuzzsupport::inBundle(FILE_NAME), data, size);
    Korvanta::Error error = -1;
    CKorvantaSDK::startSession(false, &error);
    if (error != Korvanta::ERROR_NONE) fail("the session start reported an error");
    checkNothingScheduled();

    const std::vector<ExpectedReminder> expected = expectedReminders(data, size);
    CKorvantaSDK::pauseSession();
    checkScheduled(expected);
    CKorvantaSDK::resumeSession();
    checkNothingScheduled();
    CKorvantaSDK::stopSession();
    checkScheduled(expected);

    fuzzsupport::resetSdk();
    [pool drain];
    return 0;
}
