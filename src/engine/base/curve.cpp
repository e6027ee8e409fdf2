/*
 * Holds the preset curves and evaluates a curve as one cubic between each pair of neighbouring
 * keys, with the slopes at the keys derived from the keys themselves.
 */
#include "engine/base/curve.h"

namespace foothill::inline engine {

Curve Curve::EaseIn() {
    return Curve({{0, 0}, {0.25f, 0.06f}, {0.5f, 0.25f}, {0.75f, 0.56f}, {1, 1}});
}

Curve Curve::EaseOut() {
    return Curve({{0, 0}, {0.25f, 0.44f}, {0.5f, 0.75f}, {0.75f, 0.94f}, {1, 1}});
}

Curve Curve::EaseInOut() {
    return Curve({{0, 0}, {0.15f, 0.06f}, {0.5f, 0.5f}, {0.85f, 0.94f}, {1, 1}});
}

Curve Curve::Back() {
    return Curve({{0, 0}, {0.3f, 0.82f}, {0.6f, 1.1f}, {1, 1}});
}

Curve Curve::Bounce() {
    return Curve({{0, 0}, {0.2f, 0.3f}, {0.38f, 1}, {0.55f, 0.76f}, {0.73f, 1}, {0.86f, 0.93f}, {1, 1}});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return Clamp01(time);
    // The negated test also sends NaN to the first value. Past both tests, time lies strictly
    // between two keys, so the search below ends.
    if (!(time > keys_.front().x)) return keys_.front().y;
    if (time >= keys_.back().x) return keys_.back().y;

    std::size_t next = 1;
    while (keys_[next].x <= time) ++next;
    const Vec2 start = keys_[next - 1];
    const Vec2 span = keys_[next] - start;
    const float t = (time - start.x) / span.x;
    // How far each end's slope departs from the straight line. EaseIn at 0.125 has t = 0.5,
    // leaving 0 and arriving 0.0312, so the line's 0.03 drops to 0.0261.
    const float leaving = SlopeAt(next - 1) * span.x - span.y;
    const float arriving = SlopeAt(next) * span.x - span.y;
    return start.y + span.y * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

// The harmonic mean of the neighbouring slopes keeps the cubic monotone (Fritsch and Butland).
float Curve::SlopeAt(std::size_t key) const {
    const auto slope = [this](std::size_t from) {
        const Vec2 span = keys_[from + 1] - keys_[from];
        return span.y / span.x;
    };
    if (key == 0) return slope(0);
    if (key + 1 == keys_.size()) return slope(key - 1);
    const float before = slope(key - 1);
    const float after = slope(key);
    // Where the direction turns, the slope is 0: Back is flat at its key of 1.1, which is
    // therefore its highest value. The test also avoids 0 / 0 between level keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace foothill::inline engine
