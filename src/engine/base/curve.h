// A smooth function of one value, through a few keys.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace foothill::inline engine {

class Curve {
public:
    // The straight line from (0, 0) to (1, 1).
    Curve() = default;
    // Each key is (time, value), in order of time. Two keys make a straight line.
    explicit Curve(std::vector<Vec2> keys) : keys_(std::move(keys)) {}

    static Curve EaseIn();
    static Curve EaseOut();
    static Curve EaseInOut();
    static Curve Back();
    static Curve Bounce();

    // Holds the first and the last value outside the keys, and never overshoots between two of them.
    float Evaluate(float time) const;
    float EndTime() const { return keys_.empty() ? 1 : keys_.back().x; }

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vec2> keys_;
};

}  // namespace foothill::inline engine
