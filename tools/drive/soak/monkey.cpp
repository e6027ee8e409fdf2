/*
 * Drives the game with random actions from one seeded generator and records a fault when the game
 * shows trouble after one of them. Play alternates an action with a short wait and closes the open
 * windows at intervals. Each action draws its numbers, notes itself, calls the driver and then
 * runs Check, so a fault's text ends with the action that led to it. Adding, removing or
 * reordering a draw changes what every later draw of a seed gives.
 */
#include "drive/soak/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/soak/child.h"
#include "drive/soak/town.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"

namespace foothill::soak {
namespace {

constexpr std::size_t kRecentActions = 12;
constexpr int kLongestWait = 12;
constexpr int kLongestFocusLoss = 30;
constexpr int kShortestJump = 3600;
constexpr int kLongestJump = 3 * 24 * 3600;
constexpr int kLongestJumpBack = 24 * 3600;
// Out of a hundred actions.
constexpr int kTapShare = 55;
// With these shares a roll of 0 to 54 taps, 55 to 74 drags, 75 to 78 leaves and 79 or 80 jumps the
// clock; 81 to 99 do nothing, so only the wait follows.
constexpr int kDragShare = 20;
constexpr int kFocusShare = 4;
constexpr int kJumpShare = 2;

}  // namespace

// The two counts are taken now, so that what was logged or missing before the monkey began is not
// held against it.
Monkey::Monkey(Driver& driver, std::uint32_t seed)
    : driver_(driver),
      random_(seed),
      hud_(driver.Panels()),
      exceptions_(Log::ExceptionCount()),
      missing_(Assets::MissingCount()) {}

void Monkey::Play(long frames, int close_every) {
    // Counted from the frames already played, so a further call plays that many more. The last
    // round is not cut short and can run up to 12 frames past the end.
    const long end = figures_.frames + frames;
    long next_close = figures_.frames + close_every;
    while (figures_.frames < end && !driver_.HasQuit()) {
        Act();
        Wait(Uniform(1, kLongestWait));
        if (figures_.frames >= next_close) {
            Close();
            // Counted from the frame of this closing, not from the one it was due at: with 100, a
            // closing at 107 puts the next at 207 or later.
            next_close = figures_.frames + close_every;
        }
    }
    figures_.peak_kb = PeakResidentKb();
}

void Monkey::Act() {
    const int roll = Uniform(0, 99);
    if (roll < kTapShare) return Tap();
    if (roll < kTapShare + kDragShare) return Drag();
    if (roll < kTapShare + kDragShare + kFocusShare) return LeaveAWhile();
    if (roll < kTapShare + kDragShare + kFocusShare + kJumpShare) return JumpTheClock();
}

void Monkey::Tap() {
    // Two draws, never in one argument list, so that every build takes them in the same order.
    const int x = Uniform(0, Display::kWidth - 1);
    const int y = Uniform(0, Display::kHeight - 1);
    Note(fmt::format("tap {} {}", x, y));
    driver_.Tap(Vec2(x, y));
    ++figures_.taps;
    Check();
}

void Monkey::Drag() {
    const int x1 = Uniform(0, Display::kWidth - 1);
    const int y1 = Uniform(0, Display::kHeight - 1);
    const int x2 = Uniform(0, Display::kWidth - 1);
    const int y2 = Uniform(0, Display::kHeight - 1);
    Note(fmt::format("drag {} {} {} {}", x1, y1, x2, y2));
    driver_.Drag(Vec2(x1, y1), Vec2(x2, y2));
    ++figures_.drags;
    Check();
}

void Monkey::LeaveAWhile() {
    const int seconds = Uniform(1, kLongestFocusLoss);
    Note(fmt::format("away {}", seconds));
    driver_.Away(seconds);
    // An absence counts as one frame, however many seconds it lasts.
    figures_.frames += 1;
    ++figures_.focus_changes;
    Check();
}

// The wall clock alone moves, either way, as when the player sets the phone's clock.
void Monkey::JumpTheClock() {
    const bool back = Uniform(0, 1) == 0;
    const int seconds = back ? -Uniform(1, kLongestJumpBack) : Uniform(kShortestJump, kLongestJump);
    Note(fmt::format("clock {:+}", seconds));
    driver_.Platform().ShiftWallClock(seconds);
    ++figures_.clock_jumps;
    Check();
}

void Monkey::Wait(int frames) {
    driver_.Frames(frames);
    figures_.frames += frames;
    Check();
}

void Monkey::Close() {
    Note("close");
    const auto left = CloseToHud(driver_, hud_);
    ++figures_.closings;
    if (!left.empty()) Fault(fmt::format("closing left {} open", fmt::join(left, " ")));
    Check();
}

void Monkey::Check() {
    if (Log::ExceptionCount() > exceptions_) Fault("a guard caught an exception");
    if (Assets::MissingCount() > missing_) Fault("an asset was missing");
    // Moving the marks up reports an increase once: a count going from 3 to 5 between two checks
    // makes one fault, and the next check compares with 5.
    exceptions_ = Log::ExceptionCount();
    missing_ = Assets::MissingCount();
}

void Monkey::Note(std::string action) {
    recent_.push_back(fmt::format("{}: {}", figures_.frames, std::move(action)));
    if (recent_.size() > kRecentActions) recent_.pop_front();
}

void Monkey::Fault(const std::string& what) {
    figures_.faults.push_back(fmt::format("frame {}: {}, after {}", figures_.frames, what, fmt::join(recent_, ", ")));
}

int Monkey::Uniform(int low, int high) {
    // Both ends are included. The standard leaves the distribution's method to the library, so one
    // seed can give other numbers with another standard library.
    return std::uniform_int_distribution<int>(low, high)(random_);
}

}  // namespace foothill::soak
