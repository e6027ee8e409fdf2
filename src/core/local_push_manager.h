// Local notifications through the phone's notification plug-in; elsewhere every call does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace foothill {

// One notification being built; it exists in the plug-in only on a phone that has it.
class Notification {
public:
    Notification(const std::string& contentTitle, const std::string& contentText);

    void SetWhen(std::int64_t time) const;
    void SetVibrate(const std::vector<std::int64_t>& pattern) const;
    void SetLights(Color color, int onMs, int offMs) const;
    void SetSticky(bool sticky) const;
    void EnableSound(bool enable) const;

    // The plug-in's object, or none.
    int Handle() const { return handle_; }

private:
    int handle_ = 0;
};

class NotificationManager {
public:
    static constexpr std::int64_t EPOCH = 0;
    // Whether the notification plug-in is there: only on the phone.
    static inline bool HasPlugin = false;

    // `triggerIn` milliseconds from now.
    static void ShowNotification(int id, const Notification& notification, std::int64_t triggerIn,
                                 std::int64_t interval);
    static void ShowNotificationAt(int id, const Notification& notification, std::int64_t triggerAtUnixMilliseconds,
                                   std::int64_t interval);
    static void CancelAll();
};

struct LocalMoment {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  // Sunday 0
};

class LocalPushManager : public Component {
public:
    static inline Ref<LocalPushManager> instance;

    // On "AppMain", added there when missing.
    static LocalPushManager& GetInstance();

    void SetLocalPush(int type, bool state);
    void RegisterLocalPush(int id, const std::string& title, const std::string& content, int hour, int minute) const;
    void RegisterRepeatLocalPush(int id, const std::string& title, const std::string& content, int hour, int minute,
                                 int week, std::int64_t interval) const;
    void RetisterTestPush() const;
    void CancelAllLocalPush() const { NotificationManager::CancelAll(); }
    Notification CreateNFC(const std::string& title, const std::string& content, int hour, int minute) const;
    void RegisterPush() const {}

    // Milliseconds until the local clock next shows hour:minute:00, on weekday `week` unless that is 0.
    static std::int64_t DelayTime(int hour, int minute, int week);
    static std::int64_t DelayTime(int hour, int minute, int week, const LocalMoment& now);
    static LocalMoment Now();

    bool physical_get = true;
    bool physical_full = true;
    bool guild = true;
};

// Holds nothing on this platform.
class IOSSdk {};

}  // namespace foothill
