#import <UIKit/UIKit.h>
#include <gtest/gtest.h>
#include "sdk/KorvantaLocalNotification.h"
#include "sdk/KorvantaLocalNotificationManager.h"
#include "engine/io/tarv_file.h"
#include "sim/Clock.h"
#include "sim/Log.h"
#include "sim/Notifications.h"
#include "sim/TimeZone.h"
#include "support/ByteWriter.h"
#include "support/TestFolders.h"
#include <climits>
#include <clocale>
#include <ctime>
#include <memory>

using testsupport::ByteWriter;

namespace {

// Sets the simulated clock to a local wall-clock time of the current time zone.
std::time_t setLocalClock(int year, int month, int day, int hour, int minute, int second) {
    std::tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    std::time_t moment = std::mktime(&local);
    sim::setClock(moment);
    return moment;
}

// One reminder record of the data file.
void record(ByteWriter& file, int days, int time, int id, const std::string& text) {
    file.i32(days).i32(time).i32(id).engineString(text);
}

// Sets the C library's character locale for one scope.
class CharacterLocale {
public:
    explicit CharacterLocale(const char* name) : m_saved(std::setlocale(LC_CTYPE, nullptr)) {
        EXPECT_NE(std::setlocale(LC_CTYPE, name), nullptr) << name;
    }
    ~CharacterLocale() { std::setlocale(LC_CTYPE, m_saved.c_str()); }

private:
    std::string m_saved;
};

class LocalNotificationTest : public testing::Test {
protected:
    void SetUp() override {
        sim::setTimeZone("UTC");
        setLocalClock(2024, 3, 5, 9, 0, 0);
        sim::resetNotifications();
        Singleton<KorvantaLocalNotificationManager>::setup();
        manager = Singleton<KorvantaLocalNotificationManager>::instance;
        manager->unloadAllLocalNotifications();
    }
    void TearDown() override {
        manager->unloadAllLocalNotifications();
        sim::resetNotifications();
        sim::useRealClock();
        sim::resetTimeZone();
    }

    // Writes the bytes as the data file and reads it into the manager; answers the error code.
    Korvanta::Error load(const ByteWriter& bytes) {
        std::string path = folders.documents() + "/LocalNotificationData.localNotif";
        bytes.writeTo(path);
        velmar::_tarv_file_t* file = velmar::tarv_file_open(path.c_str(), 0, 0, "");
        EXPECT_NE(file, nullptr);
        Korvanta::Error error = -1;
        manager->fileIn(file, error);
        velmar::tarv_file_close(file);
        return error;
    }

    // Reads one record straight from the bytes.
    std::unique_ptr<KorvantaLocalNotification> readRecord(const ByteWriter& bytes, bool* endReached = nullptr) {
        std::string path = folders.documents() + "/record.bin";
        bytes.writeTo(path);
        velmar::_tarv_file_t* file = velmar::tarv_file_open(path.c_str(), 0, 0, "");
        Korvanta::Error error = -1;
        std::unique_ptr<KorvantaLocalNotification> result(KorvantaLocalNotification::createFromFile(file, error));
        EXPECT_EQ(error, 0);
        if (endReached) *endReached = velmar::tarv_file_eof(file);
        velmar::tarv_file_close(file);
        return result;
    }

    std::vector<std::string> scheduledBodies() {
        std::vector<std::string> bodies;
        for (const sim::LocalNotification& n : sim::scheduledNotifications()) bodies.push_back(n.body);
        return bodies;
    }

    testsupport::TestFolders folders;
    KorvantaLocalNotificationManager* manager = nullptr;
};

TEST_F(LocalNotificationTest, NewRecordHoldsMinusOnesAndEmptyText) {
    KorvantaLocalNotification record;
    EXPECT_EQ(record.getNotificationID(), -1);
    EXPECT_EQ(record.getNofiticationTime(), -1);
    EXPECT_EQ(record.getDaysTillNotification(), -1);
    EXPECT_STREQ(record.getNotificationText(), L"");
    record.setNotificationText(nullptr);
    EXPECT_STREQ(record.getNotificationText(), L"");
}

TEST_F(LocalNotificationTest, RecordReadsDaysTimeIdAndTextInFileOrder) {
    ByteWriter bytes;
    bytes.i32(2).i32(1930).i32(-7).engineUnits({'H', 'i', 0xFFE9});
    bool endReached = true;
    std::unique_ptr<KorvantaLocalNotification> record = readRecord(bytes, &endReached);
    EXPECT_FALSE(endReached);
    EXPECT_EQ(record->getDaysTillNotification(), 2);
    EXPECT_EQ(record->getNofiticationTime(), 1930);
    EXPECT_EQ(record->getNotificationID(), -7);
    EXPECT_STREQ(record->getNotificationText(), L"Hi\xFFFFFFE9");  // units sign-extended

    ByteWriter empty;
    empty.i32(0).i32(0).i32(3).u16(0);
    record = readRecord(empty);
    EXPECT_STREQ(record->getNotificationText(), L"");
}

TEST_F(LocalNotificationTest, TextLongerThan254UnitsIsCutAndTheNextRecordReadsIntact) {
    ByteWriter bytes;
    bytes.i32(2);
    record(bytes, 0, 1000, 1, std::string(254, 'a') + std::string(46, 'b'));
    record(bytes, 1, 1100, 2, "next");
    load(bytes);
    manager->scheudleLocalNotifications();
    EXPECT_EQ(scheduledBodies(), (std::vector<std::string>{std::string(254, 'a'), "next"}));
}

TEST_F(LocalNotificationTest, SchedulingHandsEachReminderToTheOSWithItsIdAndLogsIt) {
    ByteWriter bytes;
    bytes.i32(2);
    record(bytes, 1, 905, 42, "Come back");
    record(bytes, 0, 0, 7, "Now");
    EXPECT_EQ(load(bytes), 0);
    std::time_t now = sim::unixNow();

    manager->scheudleLocalNotifications();

    std::vector<sim::LocalNotification> scheduled = sim::scheduledNotifications();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].body, "Come back");
    EXPECT_EQ(scheduled[0].badge, 0);
    EXPECT_EQ(scheduled[0].soundName, "");
    EXPECT_EQ(scheduled[0].repeatInterval, 0u);
    EXPECT_EQ(scheduled[0].userInfo, (std::map<std::string, std::string>{{"DataParam", "42"}}));
    EXPECT_DOUBLE_EQ(scheduled[0].fireDate, now + 86700.0);  // 09:05 tomorrow
    EXPECT_EQ(scheduled[1].userInfo, (std::map<std::string, std::string>{{"DataParam", "7"}}));
    EXPECT_DOUBLE_EQ(scheduled[1].fireDate, now);
    EXPECT_EQ(sim::Log::lines(),
              (std::vector<std::string>{
                  "Korvanta Info: Schedule Notifications",
                  "Korvanta Info: Notification: Come back [Days Till Show: 1] [Time: 9:5] SecondsTillShow: 86700",
                  "Korvanta Info: Notification: Now [Days Till Show: 0] [Time: 0:0] SecondsTillShow: 0"}));
}

TEST_F(LocalNotificationTest, CountOfZeroOrBelowReadsNothing) {
    for (int count : {0, -5}) {
        ByteWriter bytes;
        bytes.i32(count);
        record(bytes, 1, 1000, 1, "never");
        EXPECT_EQ(load(bytes), 0);
        sim::Log::clear();
        manager->scheudleLocalNotifications();
        EXPECT_EQ(sim::Log::lines(), std::vector<std::string>{"Korvanta Info: Schedule Notifications"}) << count;
        EXPECT_TRUE(sim::scheduledNotifications().empty()) << count;
    }
}

TEST_F(LocalNotificationTest, ReadingStopsAtTheEndOfTheFile) {
    ByteWriter whole;
    whole.i32(3);
    record(whole, 1, 1000, 1, "first");
    record(whole, 1, 1000, 2, "second");
    // Cut inside the second record's text: only the first record is kept.
    ByteWriter cut;
    cut.bytes(whole.truncated(whole.size() - 3));
    EXPECT_EQ(load(cut), 0);
    EXPECT_TRUE(sim::Log::contains("Reminder data ends after 1 of 3 records"));
    manager->scheudleLocalNotifications();
    EXPECT_EQ(scheduledBodies(), std::vector<std::string>{"first"});
}

TEST_F(LocalNotificationTest, HugeCountIsBoundedByTheRecordsPresent) {
    ByteWriter bytes;
    bytes.i32(INT_MAX);
    record(bytes, 0, 1000, 1, "a");
    record(bytes, 0, 1100, 2, "b");
    load(bytes);
    manager->scheudleLocalNotifications();
    EXPECT_EQ(scheduledBodies(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(LocalNotificationTest, SecondReadAppendsAfterTheFirstAndUnloadEmptiesTheList) {
    ByteWriter first, second;
    first.i32(1);
    record(first, 0, 1000, 1, "one");
    second.i32(1);
    record(second, 0, 1000, 2, "two");
    load(first);
    load(second);
    manager->scheudleLocalNotifications();
    EXPECT_EQ(scheduledBodies(), (std::vector<std::string>{"one", "two"}));

    sim::resetNotifications();
    manager->unloadAllLocalNotifications();
    manager->scheudleLocalNotifications();
    EXPECT_TRUE(sim::scheduledNotifications().empty());
}

TEST_F(LocalNotificationTest, RecordsWithoutAValidTimeOfDayAreSkippedWithALogLine) {
    ByteWriter bytes;
    bytes.i32(5);
    record(bytes, 0, 2400, 1, "hour 24");
    record(bytes, 0, 1260, 2, "minute 60");
    record(bytes, 0, -130, 3, "negative");
    record(bytes, 0, 2359, 4, "last minute");
    record(bytes, 0, 1, 5, "00:01");
    load(bytes);
    manager->scheudleLocalNotifications();
    EXPECT_EQ(scheduledBodies(), (std::vector<std::string>{"last minute", "00:01"}));
    EXPECT_TRUE(sim::Log::contains("Notification 1 skipped: time 2400 is not HHMM"));
    EXPECT_TRUE(sim::Log::contains("Notification 3 skipped: time -130 is not HHMM"));
}

TEST_F(LocalNotificationTest, ClearCancelsOnlyTheRemindersIdsAndEveryCopyOfThem) {
    ByteWriter bytes;
    bytes.i32(2);
    record(bytes, 1, 1000, 1, "a");
    record(bytes, 2, 1000, 2, "b");
    load(bytes);
    manager->scheudleLocalNotifications();
    manager->scheudleLocalNotifications();  // every reminder twice
    UILocalNotification* foreign = [[[UILocalNotification alloc] init] autorelease];
    [foreign setAlertBody:@"foreign"];
    [foreign setUserInfo:[NSDictionary dictionaryWithObject:[NSNumber numberWithInt:3] forKey:@"DataParam"]];
    [[UIApplication sharedApplication] scheduleLocalNotification:foreign];

    manager->clearLocalNotifications();
    EXPECT_EQ(scheduledBodies(), std::vector<std::string>{"foreign"});
}

TEST_F(LocalNotificationTest, KoreanTextArrivesIntactAsTheBodyAndInTheLogLine) {
    ByteWriter bytes;
    bytes.i32(1).i32(1).i32(1000).i32(9).engineUnits({0xB2E4, 0xC2DC, ' ', 0xC640, 0xC694, ' ', 0xD83D, 0xDE00});
    load(bytes);
    const std::string text = "\xEB\x8B\xA4\xEC\x8B\x9C \xEC\x99\x80\xEC\x9A\x94 \xF0\x9F\x98\x80";
    {
        CharacterLocale utf8("C.UTF-8");
        manager->scheudleLocalNotifications();
    }
    EXPECT_EQ(scheduledBodies(), std::vector<std::string>{text});
    EXPECT_TRUE(sim::Log::contains("Notification: " + text + " [Days Till Show: 1]"));
}

TEST_F(LocalNotificationTest, LogLineStaysWithinItsBufferAndReplacesWhatTheLocaleCannotWrite) {
    KorvantaLocalNotification record;
    record.setNotificationText(std::wstring(254, L'\uD55C').c_str());  // 3 bytes each in UTF-8
    record.setDaysTillNotification(1);
    record.setNofiticationTime(1000);
    {
        CharacterLocale utf8("C.UTF-8");
        manager->logNotification(&record);
        manager->logNotification(nullptr);
    }
    {
        CharacterLocale plain("C");
        record.setNotificationText(L"caf\u00E9 \uD55C!");
        manager->logNotification(&record);
    }

    ASSERT_EQ(sim::Log::lines().size(), 2u);
    const std::string& line = sim::Log::lines()[0];
    std::string prefix = "Korvanta Info: Notification: ";
    ASSERT_EQ(line.compare(0, prefix.size(), prefix), 0);
    // 511 bytes at most: the 14 bytes of "Notification: " and 165 whole characters of 3 bytes.
    std::string kept;
    for (int i = 0; i < 165; ++i) kept += "\xED\x95\x9C";
    EXPECT_EQ(line.substr(prefix.size()), kept);
    EXPECT_EQ(sim::Log::lines()[1],
              "Korvanta Info: Notification: caf? ?! [Days Till Show: 1] [Time: 10:0] SecondsTillShow: 90000");
}

struct FireCase {
    int hour, minute, second, days, time, seconds;
};

TEST_F(LocalNotificationTest, SecondsTillTimeFireAtTheNextLocalTimeOfDayOnTheDay) {
    const FireCase cases[] = {
        {9, 15, 0, 1, 1030, 90900},    // 10:30 tomorrow
        {9, 15, 20, 0, 1030, 4480},    // 10:30:00 today
        {22, 0, 0, 1, 800, 36000},     // 08:00 tomorrow
        {10, 30, 15, 0, 1020, 85785},  // 10:20 today has passed: 10:20 tomorrow
        {10, 30, 15, 1, 1020, 85785},  // 10:20 tomorrow
        {10, 30, 15, 0, 1030, 86385},  // 10:30:00 passed 15 s ago: 10:30 tomorrow
        {10, 30, 0, 0, 1030, 86400},   // the very moment is not after now
        {15, 42, 10, 3, 0, 259200},    // no time of day: whole days
        {15, 42, 10, 1, 0, 86400},
        {15, 42, 10, 0, 0, 0},
        {15, 42, 10, 100000, 1200, INT_MAX},
        {15, 42, 10, 100000, 0, INT_MAX},
        {15, 42, 10, -100000, 0, INT_MIN},
    };
    for (const FireCase& c : cases) {
        setLocalClock(2024, 3, 5, c.hour, c.minute, c.second);
        EXPECT_EQ(KorvantaLocalNotification::getSecondsTillTime(c.time, c.days), c.seconds)
            << c.hour << ":" << c.minute << ":" << c.second << " days " << c.days << " time " << c.time;
    }
}

TEST_F(LocalNotificationTest, SecondsTillTimeFollowTheLocalCalendarAcrossDaylightSaving) {
    sim::setTimeZone("Europe/Berlin");
    setLocalClock(2024, 3, 30, 12, 0, 0);  // the clocks go forward in the night to the 31st
    EXPECT_EQ(KorvantaLocalNotification::getSecondsTillTime(1200, 1), 23 * 3600);
    EXPECT_EQ(KorvantaLocalNotification::getSecondsTillTime(0, 1), 24 * 3600);
    setLocalClock(2024, 10, 26, 12, 0, 0);  // and back in the night to the 27th
    EXPECT_EQ(KorvantaLocalNotification::getSecondsTillTime(1200, 1), 25 * 3600);

    KorvantaLocalNotification record;
    record.setNotificationText(L"Berlin");
    record.setNotificationID(1);
    record.setDaysTillNotification(1);
    record.setNofiticationTime(1200);
    record.scheudleLocalNotification();
    ASSERT_EQ(sim::scheduledNotifications().size(), 1u);
    EXPECT_EQ(sim::scheduledNotifications()[0].timeZone, "Europe/Berlin");
}

}  // namespace
