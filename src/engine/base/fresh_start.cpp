#include "engine/base/fresh_start.h"

#include <vector>

#include "engine/base/log.h"

namespace foothill::inline engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

bool AtEveryFreshStart(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void StartAfresh() {
    // A reset may make a singleton that registers one more; it runs too, as it is appended.
    for (std::size_t index = 0; index < Resets().size(); ++index) Guarded("[afresh] ", std::function(Resets()[index]));
}

}  // namespace foothill::inline engine
