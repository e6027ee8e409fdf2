/*
 * Checks the server clock and the calendar sums built on it. A test sets a server time and a zone,
 * moves the fake platform's uptime where needed, and reads the results. Two different offsets are
 * in play: one for the server-local day, another for the date fields.
 */
#include "net/server_time_manager.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace foothill {
namespace {

class ServerTimeTest : public EngineTest {
protected:
    ServerTimeManager& clock = ServerTimeManager::Instance();
};

TEST_F(ServerTimeTest, TheServerClockFollowsTheUptimeAlsoPastTwentyFiveDays) {
    Frames();
    clock.SetServerTime(1000, 8);
    EXPECT_EQ(clock.GetCurrentServerTime(), 1000);
    platform.Pass(1);
    Frames();
    EXPECT_EQ(clock.GetCurrentServerTime(), 1001);
    // 30 days are 2,592,000,000 ms, while a signed 32-bit count ends at 2,147,483,647, a little
    // under 25 days.
    platform.Pass(30.0 * 86'400);  // past where a 32-bit millisecond count turns negative
    Frames();
    EXPECT_EQ(clock.GetCurrentServerTime(), 1001 + 30 * 86'400);
}

TEST_F(ServerTimeTest, Weekdays) {
    // Weekdays run from 1 for Monday to 7 for Sunday, so Sunday is not 0.
    EXPECT_EQ(ServerTimeManager::CaculateWeekDay(2024, 3, 4), 1);
    EXPECT_EQ(ServerTimeManager::CaculateWeekDay(2024, 1, 1), 1);
    EXPECT_EQ(ServerTimeManager::CaculateWeekDay(2024, 2, 29), 4);
    EXPECT_EQ(ServerTimeManager::CaculateWeekDay(2023, 12, 31), 7);
}

// Zone 0 and server time 17,945 make the server-local clock 23:59:05 (the offset alone gives 19:00:00).
TEST_F(ServerTimeTest, TheServerLocalDay) {
    Frames();
    clock.SetServerTime(17'945, 0);
    EXPECT_EQ(clock.GetTodayLastTime(), "00:00:55");
    EXPECT_EQ(clock.GetTodayLastSecond(), 55);
    EXPECT_EQ(clock.GetTodayTimeStamp(), 18'000);
    // 946,580,400 + 17,945 s is 1999-12-30 23:59:05, a Thursday.
    EXPECT_EQ(clock.GetWeekDay(), 4);
    EXPECT_EQ(clock.GetCurrentMonth(), 12);

    // Takes 9:59:05 off 23:59:05, which leaves 14:00:00 and so ten hours to go. The server time is
    // negative here, -18,000.
    clock.SetServerTime(17'945 - 9 * 3600 - 59 * 60 - 5, 0);
    EXPECT_EQ(clock.GetTodayLastTime(), "10:00:00");
    // Exactly at midnight the whole new day remains, so the answer is 24 hours and not zero.
    clock.SetServerTime(18'000, 0);
    EXPECT_EQ(clock.GetTodayLastTime(), "24:00:00");
    clock.SetServerTime(18'000 + 86'400 * 2, 0);
    EXPECT_EQ(clock.GetCurrentMonth(), 1);
}

TEST_F(ServerTimeTest, DateInfoUsesTheOtherOffset) {
    clock.SetServerTime(0, 0);
    // 946,598,400 s is 1999-12-31 00:00:00, where the other offset would give 1999-12-30 19:00:00.
    EXPECT_EQ(clock.GetDataTimeInfo(0), (std::array<std::int32_t, 5>{1999, 12, 31, 0, 0}));
    clock.SetServerTime(0, 8);
    // 90 seconds in zone 8 are 08:01:30; the fields stop at the minute.
    EXPECT_EQ(clock.GetDataTimeInfo(90), (std::array<std::int32_t, 5>{1999, 12, 31, 8, 1}));
    const DateTime at = ServerTimeManager::GetDateTimeBySeconds(951'782'400.5);  // a leap day
    EXPECT_EQ(at.year, 2000);
    EXPECT_EQ(at.month, 2);
    EXPECT_EQ(at.day, 29);
    // This reads the real clock, so only the range can be checked.
    const int day = ServerTimeManager::GetClientDay();
    EXPECT_GE(day, 1);
    EXPECT_LE(day, 31);
}

}  // namespace
}  // namespace foothill
