// Delayed calls on the timer service, each with a key of its own, so that two of them never replace each other.
#pragma once

#include <functional>

namespace foothill {

// Runs `action` once, `seconds` of scaled time from now. It holds nothing that keeps a node alive: capture Refs.
void RunOnceAfter(float seconds, std::function<void()> action);

}  // namespace foothill
