// The 32-bit Mersenne Twister that all game randomness comes from, with its range draw.
#pragma once

#include <cstdint>
#include <random>

namespace foothill {

class MersenneTwister final {
public:
    static constexpr std::uint32_t MAX_SEED_NUM = 624;

    // Seeded from the wall clock, in 100-nanosecond ticks of the common era.
    MersenneTwister();
    explicit MersenneTwister(std::uint32_t seed) : m_MT(seed) {}

    std::uint32_t rand() { return static_cast<std::uint32_t>(m_MT()); }
    // Both ends included, in either order; one draw, taken modulo the span.
    std::uint32_t rand(std::uint32_t minValue, std::uint32_t maxValue);
    std::uint32_t rand(std::uint32_t maxValue) { return maxValue == 0 ? rand() : rand() % maxValue; }

private:
    std::mt19937 m_MT;
};

}  // namespace foothill
