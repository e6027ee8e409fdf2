/*
 * Keeps the server's clock as the time it reported and the uptime at that moment, and works out
 * the present from how far the uptime has moved since. Calendar questions shift that count by the
 * zone and a fixed offset, then split it into date and time with integer arithmetic. SetServerTime
 * must come first; until then the current time is just the uptime.
 */
#include "net/server_time_manager.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/platform/clock.h"

namespace foothill {
namespace {

constexpr std::int64_t kDaySeconds = 86'400;

// Rounds down where plain division rounds toward zero: second -1 falls in day -1, which keeps the
// time within the day at 0 to 86,399.
std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
    return value / by - (value % by != 0 && (value < 0) != (by < 0) ? 1 : 0);
}

// Days since 1970-01-01 to the proleptic Gregorian date.
DateTime FromSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDivide(seconds, kDaySeconds);
    const std::int64_t within = seconds - days * kDaySeconds;
    // Counts days from 1 March of year 0, so that a leap day ends its year. Day 0 gives era 4,
    // year 369 of it and day 306, which come out as 1970-01-01.
    const std::int64_t z = days + 719'468;
    const std::int64_t era = FloorDivide(z, 146'097);
    const std::int64_t day_of_era = z - era * 146'097;
    const std::int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
    const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const std::int64_t shifted_month = (5 * day_of_year + 2) / 153;
    DateTime made;
    made.day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
    made.month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
    made.year = year_of_era + era * 400 + (made.month <= 2 ? 1 : 0);
    made.hour = static_cast<int>(within / 3600);
    made.minute = static_cast<int>(within % 3600 / 60);
    made.second = static_cast<int>(within % 60);
    return made;
}

}  // namespace

std::int64_t ServerTimeManager::UptimeSeconds() {
    return static_cast<std::int64_t>(std::floor(Clock::RealTime()));
}

void ServerTimeManager::SetServerTime(std::int32_t servertime, std::int32_t timezone) {
    ServerTime = servertime;
    ServerZone = timezone;
    localTime = static_cast<std::int32_t>(UptimeSeconds());
}

std::int32_t ServerTimeManager::GetCurrentServerTime() const {
    return static_cast<std::int32_t>(UptimeSeconds() + ServerTime - localTime);
}

DateTime ServerTimeManager::GetDateTimeBySeconds(double seconds) {
    return FromSeconds(static_cast<std::int64_t>(std::floor(seconds)));
}

// With the server's time and zone both 0 this is 1999-12-30 19:00:00.
DateTime ServerTimeManager::ServerLocalNow() const {
    return FromSeconds(std::int64_t{GetCurrentServerTime()} + std::int64_t{ServerZone} * 3600 + kLocalOffset);
}

std::int32_t ServerTimeManager::GetWeekDay() const {
    const DateTime now = ServerLocalNow();
    return CaculateWeekDay(now.year, now.month, now.day);
}

// Answers 1 for Monday to 7 for Sunday. 1970-01-01 is taken as month 13 of 1969: the sum is 2481,
// its remainder 3, the answer 4, a Thursday.
std::int32_t ServerTimeManager::CaculateWeekDay(std::int64_t y, std::int64_t m, std::int64_t d) {
    if (m == 1 || m == 2) {
        m += 12;
        --y;
    }
    const std::int64_t w = (d + 2 * m + 3 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400) % 7;
    return static_cast<std::int32_t>(w + 1);
}

// Runs from 86,400 at midnight down to 1 at 23:59:59 and is never 0, so GetTodayLastTime shows
// 24:00:00 at midnight.
std::int32_t ServerTimeManager::GetTodayLastSecond() const {
    const DateTime now = ServerLocalNow();
    return static_cast<std::int32_t>(kDaySeconds - (now.hour * 3600 + now.minute * 60 + now.second));
}

std::string ServerTimeManager::GetTodayLastTime() const {
    const std::int32_t left = GetTodayLastSecond();
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left % 3600 / 60, left % 60);
}

// The next server-local midnight, in the server's own count without the calendar offset.
std::int32_t ServerTimeManager::GetTodayTimeStamp() const {
    return GetCurrentServerTime() + GetTodayLastSecond();
}

std::int32_t ServerTimeManager::GetCurrentMonth() const {
    return ServerLocalNow().month;
}

// Uses the device's time zone, not the server's.
std::int32_t ServerTimeManager::GetClientDay() {
    const std::time_t now = Clock::UnixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

std::array<std::int32_t, 5> ServerTimeManager::GetDataTimeInfo(std::int32_t second) const {
    const DateTime at = FromSeconds(std::int64_t{second} + std::int64_t{ServerZone} * 3600 + kInfoOffset);
    return {static_cast<std::int32_t>(at.year), at.month, at.day, at.hour, at.minute};
}

}  // namespace foothill
