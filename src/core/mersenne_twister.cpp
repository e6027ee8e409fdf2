/*
 * Supplies the clock seed and the two-ended range draw for the generator.
 */
#include "core/mersenne_twister.h"

#include <algorithm>

#include "engine/platform/clock.h"

namespace foothill {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksBeforeUnixEpoch = 621'355'968'000'000'000;

}  // namespace

// The cast keeps only the low 32 bits, so generators made within the same millisecond get the same
// seed.
MersenneTwister::MersenneTwister()
    : MersenneTwister(
          static_cast<std::uint32_t>(Clock::UnixMilliseconds() * kTicksPerMillisecond + kTicksBeforeUnixEpoch)) {}

std::uint32_t MersenneTwister::rand(std::uint32_t minValue, std::uint32_t maxValue) {
    // Equal ends use up no draw.
    if (minValue == maxValue) return minValue;
    const std::uint32_t lo = std::min(minValue, maxValue);
    // Ends 5 and 2 give lo 2 and span 4.
    const std::uint32_t span = std::max(minValue, maxValue) - lo + 1;  // 0 when it covers every value
    const std::uint32_t r = rand();
    return span == 0 ? r : lo + r % span;
}

}  // namespace foothill
