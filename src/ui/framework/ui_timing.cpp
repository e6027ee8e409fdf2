/*
 * Turns a delayed call into a timer that gives itself up when it fires.
 */
#include "ui/framework/ui_timing.h"

#include <utility>

#include "core/timer.h"

namespace foothill {

void RunOnceAfter(float seconds, std::function<void()> action) {
    TimerManager::Instance().Schedule(seconds, TimerTickCallback::Fresh([action = std::move(action)](Timer& timer) {
                                          // Disposal comes first, so this timer is already given
                                          // up when the action runs.
                                          TimerManager::Instance().Dispose(timer.onTimerTick);
                                          action();
                                      }),
                                      true);
}

}  // namespace foothill
