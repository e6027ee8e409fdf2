// The game server's clock on this device: told the server's time once, it follows the uptime and answers calendar
// questions in the server's local time.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/singleton.h"

namespace foothill {

// A moment on the plain calendar, with no time zone.
struct DateTime {
    std::int64_t year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class ServerTimeManager : public Singleton<ServerTimeManager> {
public:
    // Seconds from 1970 that turn the server's time into the server-local calendar, and the other offset that
    // GetDataTimeInfo uses, 18,000 s larger.
    static constexpr std::int64_t kLocalOffset = 946'580'400;
    static constexpr std::int64_t kInfoOffset = 946'598'400;

    void SetServerTime(std::int32_t servertime, std::int32_t timezone);
    std::int32_t GetCurrentServerTime() const;

    static DateTime GetDateTimeBySeconds(double seconds);
    std::int32_t GetWeekDay() const;
    static std::int32_t CaculateWeekDay(std::int64_t y, std::int64_t m, std::int64_t d);
    std::int32_t GetTodayLastSecond() const;
    std::string GetTodayLastTime() const;
    std::int32_t GetTodayTimeStamp() const;
    std::int32_t GetCurrentMonth() const;
    static std::int32_t GetClientDay();
    std::array<std::int32_t, 5> GetDataTimeInfo(std::int32_t second) const;

    std::int32_t ServerTime = 0;
    std::int32_t ServerZone = 0;
    std::int32_t localTime = 0;

private:
    friend class Singleton<ServerTimeManager>;
    ServerTimeManager() = default;

    // Whole seconds of a 64-bit monotonic count, so that it never wraps as a 32-bit millisecond count would.
    static std::int64_t UptimeSeconds();
    DateTime ServerLocalNow() const;
};

}  // namespace foothill
