/*
 * Describes local notifications and passes them to the push plug-in, each call going through
 * ServiceStandIns::Record. A Notification takes a handle when constructed, its setters send their
 * setting under that handle, and ShowNotification names it together with the push id and the time.
 * LocalPushManager joins these steps: CreateNFC builds the notification, DelayTime works out the
 * wait, and both go to ShowNotification. Without the plug-in no handle is taken and nothing is
 * shown.
 */
#include "core/local_push_manager.h"

#include <cmath>

#include "core/service_stand_ins.h"
#include "core/timer.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene.h"

namespace foothill {
namespace {

constexpr char kPlugin[] = "com.qelt.push";
constexpr int kCancelAll = 100;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;

int NextHandle() {
    static int last = 0;
    // Starts at 1, because the setters treat a handle of 0 as no notification.
    return ++last;
}

std::string Text(std::int64_t value) {
    return std::to_string(value);
}

// 0xAARRGGBB, as the plug-in takes colours.
std::uint32_t Argb(Color color) {
    // The mask keeps a channel from spilling into its neighbour: 1.0 gives 255, while an
    // out-of-range 2.0 gives 510 and is cut to 254. Opaque red comes out as 0xffff0000.
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::lround(value * 255)) & 0xff; };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace

Notification::Notification(const std::string& contentTitle, const std::string& contentText) {
    if (!NotificationManager::HasPlugin) return;
    handle_ = NextHandle();
    ServiceStandIns::Record(kPlugin, "VornNotification", {Text(handle_), contentTitle, contentText});
}

void Notification::SetWhen(std::int64_t time) const {
    if (handle_) ServiceStandIns::Record(kPlugin, "setWhen", {Text(handle_), Text(time)});
}

void Notification::SetVibrate(const std::vector<std::int64_t>& pattern) const {
    if (!handle_) return;
    // The handle leads, then the steps in their order, so the argument count varies with the
    // pattern.
    std::vector<std::string> arguments{Text(handle_)};
    for (const std::int64_t step : pattern) arguments.push_back(Text(step));
    ServiceStandIns::Record(kPlugin, "setVibrate", arguments);
}

void Notification::SetLights(Color color, int onMs, int offMs) const {
    if (handle_)
        ServiceStandIns::Record(kPlugin, "setLights", {Text(handle_), Text(Argb(color)), Text(onMs), Text(offMs)});
}

void Notification::SetSticky(bool sticky) const {
    if (handle_) ServiceStandIns::Record(kPlugin, "setSticky", {Text(handle_), Text(sticky)});
}

void Notification::EnableSound(bool enable) const {
    if (handle_) ServiceStandIns::Record(kPlugin, "enableSound", {Text(handle_), Text(enable)});
}

void NotificationManager::ShowNotification(int id, const Notification& notification, std::int64_t triggerIn,
                                           std::int64_t interval) {
    // triggerIn is a wait in milliseconds, the unit in which DelayTime answers.
    ShowNotificationAt(id, notification, Clock::UnixMilliseconds() + triggerIn, interval);
}

void NotificationManager::ShowNotificationAt(int id, const Notification& notification,
                                             std::int64_t triggerAtUnixMilliseconds, std::int64_t interval) {
    if (!HasPlugin) return;
    // Callers give Unix time; the plug-in is sent the time counted from EPOCH instead.
    ServiceStandIns::Record(
        kPlugin, "showNotification",
        {Text(id), Text(notification.Handle()), Text(triggerAtUnixMilliseconds - EPOCH), Text(interval)});
}

void NotificationManager::CancelAll() {
    if (HasPlugin) ServiceStandIns::Record(kPlugin, "cancelAll");
}

LocalPushManager& LocalPushManager::GetInstance() {
    // The manager lives as a component on the AppMain node, and one already there is reused.
    if (!instance) instance = Scene::Get("AppMain").GetOrAdd<LocalPushManager>();
    return *instance;
}

// Types 1 to 3 just store a flag and neither register nor cancel a push. Type 100 acts on false
// alone, and other types are ignored.
void LocalPushManager::SetLocalPush(int type, bool state) {
    switch (type) {
        case 1:
            physical_get = state;
            break;
        case 2:
            physical_full = state;
            break;
        case 3:
            guild = state;
            break;
        case kCancelAll:
            if (!state) CancelAllLocalPush();
            break;
        default:
            break;
    }
}

void LocalPushManager::RegisterLocalPush(int id, const std::string& title, const std::string& content, int hour,
                                         int minute) const {
    // Week 0 asks for the next time the clock shows hour and minute, today or tomorrow.
    NotificationManager::ShowNotification(id, CreateNFC(title, content, hour, minute), DelayTime(hour, minute, 0), -1);
}

void LocalPushManager::RegisterRepeatLocalPush(int id, const std::string& title, const std::string& content, int hour,
                                               int minute, int week, std::int64_t interval) const {
    NotificationManager::ShowNotification(id, CreateNFC(title, content, hour, minute), DelayTime(hour, minute, week),
                                          interval);
}

void LocalPushManager::RetisterTestPush() const {
    const TimeOfDay now = Clock::LocalTime();
    // The minute may pass 59 without harm, as DelayTime works with differences: at 10:59:20 it is
    // given 10:61 and waits 100 seconds. The interval of 600000 milliseconds is ten minutes.
    RegisterRepeatLocalPush(100, "local 测试", "每隔十分钟发一次", now.hour, now.minute + 2, 0, 600000);
}

Notification LocalPushManager::CreateNFC(const std::string& title, const std::string& content, int, int) const {
    Notification notification(title, content);
    notification.EnableSound(true);
    notification.SetVibrate({200, 100, 100, 200, 200, 100});
    notification.SetLights(Color::Bytes(255, 0, 0, 255), 500, 500);
    notification.SetSticky(false);
    notification.SetWhen(0);
    return notification;
}

// 1970-01-01 was a Thursday.
LocalMoment LocalPushManager::Now() {
    const TimeOfDay local = Clock::LocalTime();
    // The offset is added before the division, so the day changes at local midnight and not at
    // midnight UTC.
    const std::int64_t day = (Clock::UnixSeconds() + TimeControl::LocalOffsetSeconds()) / kSecondsPerDay;
    // Sunday is 0: day 0 gives 4, Thursday, and day 3 gives 7 % 7 = 0.
    return {local.hour, local.minute, local.second, static_cast<int>((day + 4) % 7)};
}

std::int64_t LocalPushManager::DelayTime(int hour, int minute, int week) {
    return DelayTime(hour, minute, week, Now());
}

// Works in two steps: `f` is the seconds to the next such time of day, and `g` the whole days to
// add to reach the weekday. The current moment comes in as an argument, so the result depends on
// nothing else.
std::int64_t LocalPushManager::DelayTime(int hour, int minute, int week, const LocalMoment& now) {
    const int h = now.hour, m = now.minute, s = now.second, d = now.weekday;
    const std::int64_t e = (minute - m) * kSecondsPerMinute;
    std::int64_t f = 0;
    bool ahead_today = false;
    if (h < hour) {
        // `e` may be negative here: from 10:30:20 to 12:15 it is -900, and -900 + 7200 - 20 gives
        // 6280 seconds.
        f = e + (hour - h) * kSecondsPerHour - s;
        ahead_today = true;
    } else if (h == hour) {
        ahead_today = m < minute;
        // The current minute counts as passed, so asking for 10:30 at 10:30:20 waits until
        // tomorrow, 86380 seconds.
        f = ahead_today ? e - s : kSecondsPerDay - (m - minute) * kSecondsPerMinute - s;
    } else {
        // The hour has passed, so a day is added: from 20:30:00 to 08:15 is 900 - 43200 - 1800 +
        // 86400 = 42300 seconds.
        f = minute * kSecondsPerMinute - (h - hour) * kSecondsPerHour - m * kSecondsPerMinute - s + kSecondsPerDay;
    }
    if (week == 0) return f * 1000;
    // While the time is still ahead, `f` ends today, so the weekdays are compared directly: on day
    // 5, week 2 gives -3 + 7 = 4 days more.
    int g = week - d;
    if (ahead_today) {
        if (week < d) g += 7;
    } else if (week == d) {
        // From here on `f` already ends tomorrow, so each count is one day less; today's weekday
        // comes round six days after tomorrow.
        g = 6;
    } else if (week < d) {
        // On day 3, week 1 gives 4: `f` reaches day 4, and four days later it is day 1.
        g = week - d + 6;
    } else {
        g = week - d - 1;
    }
    // `g` is an int, but kSecondsPerDay is 64 bits wide, so the product and the milliseconds do
    // not overflow.
    return (f + g * kSecondsPerDay) * 1000;
}

}  // namespace foothill
