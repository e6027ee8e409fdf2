// Putting a process back as it started, so that the next run in it (a test, a driver, a game after an engine's end)
// begins from nothing. Every singleton and static that keeps state for longer than one run registers one reset, beside
// its fields; `StartAfresh` runs them all, and the engine's end, the driver and the test fixtures call nothing else.
#pragma once

#include <functional>

namespace foothill::inline engine {

// `reset` puts the state back as a new process has it, and is run by every later `StartAfresh`. Registering returns
// true, so that a static of a source file can register at start-up; a singleton registers in its constructor, since
// before that it holds nothing.
bool AtEveryFreshStart(std::function<void()> reset);

// Runs every registered reset, in the order they were registered, each guarded on its own.
void StartAfresh();

}  // namespace foothill::inline engine
