#include <gtest/gtest.h>
#include <string>
#include "engine/TarvTime.h"
#include "engine/TarvTimer.h"
#include "sim/Clock.h"
#include "sim/TimeZone.h"

using velmar::Time;
using velmar::Timer;

namespace {

class ClockTest : public testing::Test {
protected:
    void TearDown() override {
        sim::useRealClock();
        sim::resetTimeZone();
    }
};

TEST_F(ClockTest, TimeCountsWholeSecondsSince1970) {
    sim::setClock(1457172000);  // 2016-03-05 10:00:00 UTC
    EXPECT_EQ(Time::getTimeIntervalSinceReferenceDate(), 1457172000L);
    sim::advanceClock(0.999);
    EXPECT_EQ(Time::getTimeIntervalSinceReferenceDate(), 1457172000L);
    sim::advanceClock(0.002);
    EXPECT_EQ(Time::getTimeIntervalSinceReferenceDate(), 1457172001L);
}

TEST_F(ClockTest, TodaysDateIsInTheDevicesTimeZone) {
    sim::setClock(1457135999);  // 2016-03-04 23:59:59 UTC
    sim::setTimeZone("UTC");
    EXPECT_EQ(Time::getCurrentDatString(), "2016-03-04");
    sim::setTimeZone("Europe/Berlin");  // already 00:59:59 on the 5th
    EXPECT_EQ(getCurrentDatStringApple(), "2016-03-05");
    sim::setTimeZone("America/Los_Angeles");
    EXPECT_EQ(getCurrentDatStringApple(), "2016-03-04");
}

TEST_F(ClockTest, TimerCountsMilliseconds) {
    sim::setClock(1457172000);
    sim::advanceClock(0.2504);  // the start's fraction of a millisecond is dropped
    Timer timer;
    EXPECT_NEAR(timer.getMilliseconds(), 0.4f, 0.01f);
    sim::advanceClock(1.5);
    EXPECT_NEAR(timer.getMilliseconds(), 1500.4f, 0.01f);
    sim::advanceClock(0.9);  // across a whole second
    EXPECT_NEAR(timer.getMilliseconds(), 2400.4f, 0.01f);
    timer.reset();
    EXPECT_NEAR(timer.getMilliseconds(), 0.4f, 0.01f);
}

TEST_F(ClockTest, SettingTheDateMovesOnlyTheWallClock) {
    sim::setClock(1457172000);
    double monotonic = sim::monotonicNow();
    sim::setClock(1000);
    EXPECT_EQ(sim::monotonicNow(), monotonic);
    sim::advanceClock(2.5);
    EXPECT_EQ(sim::monotonicNow(), monotonic + 2.5);
    EXPECT_EQ(sim::unixNow(), 1002.5);
    sim::useRealClock();
    EXPECT_GE(sim::monotonicNow(), monotonic + 2.5);  // goes on, never back
}

}  // namespace
