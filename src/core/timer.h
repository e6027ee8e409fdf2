// All delayed and repeating work: one timer per callback, repeating on scaled time until it is disposed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/callback.h"
#include "core/object_pool.h"
#include "core/singleton.h"

namespace foothill {

class Timer;
using TimerTickCallback = Callback<Timer&>;

class Timer final : public IPooledObjSupporter {
public:
    Timer() = default;
    explicit Timer(float second);
    Timer(float second, TimerTickCallback callback, int groupId = 0);

    static inline int Seq = 0;

    bool Running() const { return b_Tricking; }
    void SetRunning(bool running) { b_Tricking = running; }
    float CurTime() const { return f_CurTime; }
    float TriggerTime() const { return f_TriggerTime; }
    int GroupId() const { return _groupId; }
    const std::string& Name() const { return name; }
    const TimerTickCallback& Callback() const { return onTimerTick; }

    void OnUpdate();
    void Stop();
    void Restart();
    void ResetTriggerTime(float second);
    void Reset() override;
    void Dispose() override;
    void Destory();

    TimerTickCallback onTimerTick;

private:
    friend class TimerManager;

    void TakeNewName();

    bool b_Tricking = false;
    float f_CurTime = 0;
    float f_TriggerTime = 0;
    int _groupId = 0;
    std::string name;
    // Counts the times the pool took this timer back, so that a pass can tell a reused timer from its old self.
    std::uint64_t lives_ = 0;
};

class TimerManager : public Singleton<TimerManager> {
public:
    static constexpr int Max = 512;
    static constexpr int kLeastPooled = 20;

    bool Init();

    // None, with an error, when Max timers are alive.
    std::shared_ptr<Timer> Schedule(float durationSecond, const TimerTickCallback& callback, bool running);
    std::shared_ptr<Timer> Schedule(float durationSecond, const TimerTickCallback& callback, int groupId, bool running);
    // Takes the key by value: callers pass the field of the timer that this resets.
    bool Dispose(const TimerTickCallback& callback);
    bool Dispose(const std::shared_ptr<Timer>& timer);
    bool Contains(const TimerTickCallback& callback) const;

    std::shared_ptr<Timer> CreateTimer(float time);
    std::shared_ptr<Timer> CreateTimer(float time, const TimerTickCallback& callback, int groupId);

    void OnUpdate();

    std::shared_ptr<Timer> GetTimerByName(const std::string& timer_name) const;
    void PauseTimerByGroup(int groupId) { SetTimerRunningByGroup(groupId, false); }
    void ContinueTimerByGroup(int groupId) { SetTimerRunningByGroup(groupId, true); }
    void SetTimerRunningByGroup(int groupId, bool isRunning);
    void DisposeByGroup(int groupId);
    void DisposeAllTimer();
    void DebugAllTimer() const;

    int Count() const { return SizeOf(order_); }
    const ObjectPool<Timer>& Pool() const { return mEventPool; }

private:
    friend class Singleton<TimerManager>;
    TimerManager();

    // Every timer calls back into objects of the engine that scheduled it.
    void DisposeEveryTimer();

    ObjectPool<Timer> mEventPool{"Timer"};
    bool registry_made_ = false;
    // In the order of scheduling, which is the order in which timers fire within a frame.
    std::vector<std::shared_ptr<Timer>> order_;
    std::unordered_map<CallbackKey, std::shared_ptr<Timer>, CallbackHash> timerMapping;
    std::vector<std::shared_ptr<Timer>> tempListTimer;
    bool inited = false;
    bool running = true;
};

// The clocks and time scale as the game reads them.
class TimeControl {
public:
    static TimeControl& Instance();

    bool DoubleSpeed() const { return m_bDoubleSpeed; }
    std::int64_t Now() const { return m_Now; }
    std::int64_t ServerStartTime() const { return m_ServerStartTime; }
    // The reference date of NowTime(), as milliseconds since 1970 (negative: it lies before).
    std::int64_t M_startTime() const { return m_startTime; }

    void InitializeTimecontrol();
    static float GetTime();
    static float GetRealTime();
    static float GetDeltaTime();
    void SetTimeScale(float fScale) const;
    void ToggleDoubleSpeed();
    // Milliseconds from the reference date to local time.
    std::int64_t NowTime() const;
    // Seconds since 1970 of the moment NowTime() counts in seconds, plus the hours.
    std::int64_t NowDateTime(double AddHours) const;
    // How far the local clock is ahead of UTC, in seconds.
    static std::int64_t LocalOffsetSeconds();
    static std::int64_t ToUnixTime(std::int64_t unix_milliseconds) { return unix_milliseconds; }

private:
    bool m_bDoubleSpeed = false;
    std::int64_t m_Now = 0;
    // Nothing sets the reference date, so it stays the first day of the common era.
    std::int64_t m_startTime = -62'135'596'800'000;
    std::int64_t m_ServerStartTime = 0;
};

}  // namespace foothill
