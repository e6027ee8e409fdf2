/*
 * Runs callbacks after a span of scaled time and reads the clocks for the rest of the game.
 * Schedule rents a Timer from the pool and registers it under its callback's key; each
 * TimerManager::OnUpdate then steps the registered timers in order, and Dispose unregisters a
 * timer and gives it back. The same object may be rented again at once, so the code compares life
 * counts before touching a timer after a callback. TimeControl is separate and only wraps Clock,
 * adding the double-speed factor and the local-time arithmetic.
 */
#include "core/timer.h"

#include "engine/base/fresh_start.h"
#include "engine/platform/clock.h"

namespace foothill {

Timer::Timer(float second) : f_TriggerTime(second) {
    TakeNewName();
}

Timer::Timer(float second, TimerTickCallback callback, int groupId)
    : onTimerTick(std::move(callback)), f_TriggerTime(second), _groupId(groupId) {
    TakeNewName();
}

void Timer::TakeNewName() {
    name = "Timer-" + std::to_string(++Seq);
}

// The excess over the interval is dropped, so a period is a whole number of frames.
void Timer::OnUpdate() {
    if (!b_Tricking) return;
    f_CurTime += Clock::Delta();
    // The comparison is strict: with an interval of 1 and frames of 0.25, the sum is exactly 1
    // after four frames and the timer fires on the fifth. At a delta of 0 even an interval of 0
    // does not fire.
    if (!(f_CurTime > f_TriggerTime)) return;
    f_CurTime = 0;
    if (!onTimerTick) return;
    // The call runs on a copy because the callback may dispose this timer, and Reset clears the
    // field while the function is still executing.
    const TimerTickCallback callback = onTimerTick;
    const std::uint64_t life = lives_;
    try {
        callback(*this);
    } catch (const std::exception& failure) {
        Log::Exception("", failure);
        // A timer that went back to the pool during the call may already serve someone else.
        if (lives_ == life) Stop();
        Log::Error("Timer stopped");
    }
}

void Timer::Stop() {
    b_Tricking = false;
    f_CurTime = 0;
}

void Timer::Restart() {
    b_Tricking = true;
    f_CurTime = 0;
}

// Also sets a stopped timer running, and discards the time already counted.
void Timer::ResetTriggerTime(float second) {
    f_TriggerTime = second;
    Restart();
}

void Timer::Reset() {
    onTimerTick = nullptr;
    b_Tricking = false;
    f_CurTime = 0;
    _groupId = 0;
    // Marks the end of this use of the object; OnUpdate and the manager's pass compare the count
    // to notice that it changed hands. The interval and name stay as they are until CreateTimer
    // overwrites them.
    ++lives_;
}

void Timer::Dispose() {
    onTimerTick = nullptr;
    _groupId = 0;
}

// The manager finds the timer by its callback, so a timer without one is not given back here.
void Timer::Destory() {
    b_Tricking = false;
    f_CurTime = 0;
    TimerManager::Instance().Dispose(onTimerTick);
}

TimerManager::TimerManager() {
    mEventPool.Initialize(kLeastPooled, Max);
    AtEveryFreshStart([this] { DisposeEveryTimer(); });
}

void TimerManager::DisposeEveryTimer() {
    // Walks a copy, since each Dispose erases from order_.
    for (const auto& timer : std::vector(order_)) Dispose(timer);
    tempListTimer.clear();
}

// Until this has run, the manager's OnUpdate returns early and scheduled timers count no time.
// Further calls change nothing.
bool TimerManager::Init() {
    if (inited) return true;
    registry_made_ = true;
    mEventPool.Initialize(kLeastPooled, Max);
    inited = true;
    return true;
}

std::shared_ptr<Timer> TimerManager::Schedule(float durationSecond, const TimerTickCallback& callback, bool run) {
    return Schedule(durationSecond, callback, 0, run);
}

std::shared_ptr<Timer> TimerManager::Schedule(float durationSecond, const TimerTickCallback& callback, int groupId,
                                              bool run) {
    if (!callback) return nullptr;
    // A callback owns at most one timer, so scheduling it again replaces the old one and starts
    // its count afresh. Disposing first also returns the old object to the pool before a new one
    // is rented.
    if (timerMapping.contains(callback.Key())) Dispose(callback);
    std::shared_ptr<Timer> timer = CreateTimer(durationSecond, callback, groupId);
    if (!timer) {
        Log::Error("Schedule Timer failed: {} timers are alive", Max);
        return nullptr;
    }
    timerMapping[callback.Key()] = timer;
    order_.push_back(timer);
    // With run false the timer is registered but counts no time until it is set running.
    timer->b_Tricking = run;
    return timer;
}

bool TimerManager::Dispose(const TimerTickCallback& callback) {
    if (!callback) return false;
    const auto found = timerMapping.find(callback.Key());
    if (found == timerMapping.end()) return false;
    // This copy keeps the timer alive once the containers let go of it. The callback argument may
    // be the timer's own field, which the pool's Reset clears, so it must not be read after
    // GiveBackObject.
    const std::shared_ptr<Timer> timer = found->second;
    timerMapping.erase(found);
    if (!timer) return false;
    std::erase(tempListTimer, timer);
    std::erase(order_, timer);
    mEventPool.GiveBackObject(mEventPool.KeyOf(*timer));
    return true;
}

bool TimerManager::Dispose(const std::shared_ptr<Timer>& timer) {
    return timer && Dispose(timer->onTimerTick);
}

bool TimerManager::Contains(const TimerTickCallback& callback) const {
    return callback && timerMapping.contains(callback.Key());
}

std::shared_ptr<Timer> TimerManager::CreateTimer(float time) {
    return CreateTimer(time, nullptr, 0);
}

// Only rents and fills a timer. Schedule is what enters it in timerMapping and order_, and without
// that the manager's pass does not step it.
std::shared_ptr<Timer> TimerManager::CreateTimer(float time, const TimerTickCallback& callback, int groupId) {
    std::shared_ptr<Timer> timer = mEventPool.RentObject();
    if (!timer) return nullptr;
    timer->f_TriggerTime = time;
    timer->onTimerTick = callback;
    timer->_groupId = groupId;
    timer->TakeNewName();
    return timer;
}

// Callbacks may schedule and dispose freely: the pass walks a snapshot, and steps only timers still registered.
void TimerManager::OnUpdate() {
    if (!inited || !running || !registry_made_) return;
    // Dispose erases from this list too, so during the pass it shows which timers are still
    // registered. The list stays after the pass, and the lookups by name and group below read it.
    tempListTimer = order_;
    struct Turn {
        std::shared_ptr<Timer> timer;
        std::uint64_t life;
    };
    // A separate list is walked because a callback's Dispose shrinks tempListTimer in the middle
    // of the loop.
    std::vector<Turn> turns;
    turns.reserve(tempListTimer.size());
    for (const auto& timer : tempListTimer) turns.push_back({timer, timer->lives_});
    for (const Turn& turn : turns) {
        // If one timer's callback disposes a second and schedules a third that gets the same
        // object, the life noted as 3 is now 4. The turn is skipped, and the new timer is first
        // stepped in the next pass.
        if (turn.timer->lives_ != turn.life || std::ranges::find(tempListTimer, turn.timer) == tempListTimer.end()) {
            continue;
        }
        turn.timer->OnUpdate();
    }
}

std::shared_ptr<Timer> TimerManager::GetTimerByName(const std::string& timer_name) const {
    for (const auto& timer : tempListTimer) {
        if (timer->name == timer_name) return timer;
    }
    return nullptr;
}

void TimerManager::SetTimerRunningByGroup(int groupId, bool isRunning) {
    for (const auto& timer : tempListTimer) {
        if (timer->_groupId == groupId) timer->b_Tricking = isRunning;
    }
}

void TimerManager::DisposeByGroup(int groupId) {
    if (!registry_made_) return;
    // A successful Dispose removes the entry and the next one slides into index i, so i moves only
    // past entries that stay. Clearing group 0 from groups 0, 1, 0 removes the first, steps over
    // the second and removes the third at index 1.
    for (std::size_t i = 0; i < tempListTimer.size();) {
        const std::shared_ptr<Timer> timer = tempListTimer[i];
        if (timer->_groupId != groupId) {
            ++i;
        } else if (!Dispose(timer->onTimerTick)) {
            Log::Warning("Dispose Timer ByGroup id : {} timerName : {}", groupId, timer->name);
            ++i;
        }
    }
}

void TimerManager::DisposeAllTimer() {
    Log::Info("====================DisposeAllTimer  Begin================================");
    DisposeByGroup(0);
    Log::Info("====================DisposeAllTimer  End================================");
}

void TimerManager::DebugAllTimer() const {
    Log::Info("====================DebugAllTimer  Begin================================");
    std::vector<std::pair<int, int>> groups;
    for (const auto& timer : order_) {
        Log::Info(timer->name);
        // Groups are listed in order of first appearance: timers of groups 0, 2, 0 give a count of
        // 2 for group 0, then 1 for group 2.
        const auto found = std::ranges::find(groups, timer->_groupId, &std::pair<int, int>::first);
        if (found == groups.end()) {
            groups.emplace_back(timer->_groupId, 1);
        } else {
            ++found->second;
        }
    }
    std::string counts;
    for (const auto& [group, count] : groups) counts += fmt::format("timeGroup[{}] : {}\n", group, count);
    Log::Info(counts);
    Log::Info("====================DebugAllTimer  End================================");
}

TimeControl& TimeControl::Instance() {
    static TimeControl gInstance;
    return gInstance;
}

void TimeControl::InitializeTimecontrol() {
    // A single reading: Now() keeps returning it until this is called again.
    m_Now = Clock::UnixMilliseconds();
}

float TimeControl::GetTime() {
    return Clock::Time();
}

float TimeControl::GetRealTime() {
    return static_cast<float>(Clock::RealTime());
}

float TimeControl::GetDeltaTime() {
    return Clock::Delta();
}

void TimeControl::SetTimeScale(float fScale) const {
    // Callers pass the scale without the double-speed factor; handing back Clock::TimeScale()
    // while double speed is on would double it twice.
    Clock::SetTimeScale(m_bDoubleSpeed ? 2 * fScale : fScale);
}

void TimeControl::ToggleDoubleSpeed() {
    // Rescales whatever is in force, so 1.5 goes to 3 and back to 1.5. The flag must flip
    // afterwards, as it picks the factor.
    Clock::SetTimeScale(Clock::TimeScale() * (m_bDoubleSpeed ? 0.5f : 2.0f));
    m_bDoubleSpeed = !m_bDoubleSpeed;
}

std::int64_t TimeControl::NowTime() const {
    // m_startTime is negative, so subtracting it moves the count's origin back from 1970 to the
    // reference date.
    return Clock::UnixMilliseconds() + LocalOffsetSeconds() * 1000 - m_startTime + m_ServerStartTime;
}

std::int64_t TimeControl::NowDateTime(double AddHours) const {
    // Fractions of an hour count: 1.5 adds 5400 seconds.
    return NowTime() / 1000 + static_cast<std::int64_t>(AddHours * 3600);
}

// The clocks give the local time of day only; the offset is what it differs from UTC's by, within a day.
std::int64_t TimeControl::LocalOffsetSeconds() {
    constexpr std::int64_t kSecondsPerHour = 3600;
    constexpr std::int64_t kSecondsPerDay = 86400;
    const TimeOfDay local = Clock::LocalTime();
    const std::int64_t local_of_day = local.hour * kSecondsPerHour + std::int64_t{local.minute} * 60 + local.second;
    // Both sides are seconds within a day, so the difference is a whole day off when the two dates
    // differ. Local 01:30 against UTC 23:30 gives 5400 - 84600 = -79200, which the second
    // correction turns into 7200, two hours ahead.
    std::int64_t offset = local_of_day - Clock::UnixSeconds() % kSecondsPerDay;
    // The result lies above -12 hours and at most at +14. Local 22:00 against UTC 03:00 gives
    // 68400, corrected to -18000, five hours behind; a difference of exactly -12 hours comes out
    // as +12.
    if (offset > 14 * kSecondsPerHour) offset -= kSecondsPerDay;
    if (offset <= -12 * kSecondsPerHour) offset += kSecondsPerDay;
    return offset;
}

}  // namespace foothill
