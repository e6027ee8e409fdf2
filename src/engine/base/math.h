// Vectors, colours, rectangles and plane transforms. Everything is single precision, with y up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace foothill::inline engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;

inline constexpr float kRadiansPerDegree = 0.017453292f;
inline constexpr float kDegreesPerRadian = 57.29578f;

// Not-a-number counts as 0, so that a bar given 0 / 0 is empty.
constexpr float Clamp01(float value) {
    // Comparing first is what catches not-a-number: `value > 0` is then false, which picks 0.
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    // Beyond 0 to 1 this extrapolates: from 10 to 20 at 1.5 gives 25.
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Neither form overshoots.
inline float MoveTowards(float from, float to, float step) {
    // Copysign supplies the direction: from 5 towards 2 by 1 gives 5 - 1 = 4. A negative step
    // moves away from the target.
    return std::abs(to - from) <= step ? to : from + std::copysign(1.0f, to - from) * step;
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    // The test for 0 is needed for a negative step, which `distance <= step` lets through even
    // when both points coincide; the division would then be by zero.
    return distance == 0 || distance <= step ? to : from + (to - from) / distance * step;
}

inline float SquaredLength(Vec2 v) {
    return glm::dot(v, v);
}

// The zero vector has no direction and stays zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    // Vectors no longer than 1e-5 count as zero too, since dividing by so small a length would
    // magnify rounding noise.
    return length > 1e-5f ? v / length : Vec2(0);
}

// Cuts both coordinates towards zero.
inline Vec2 Truncated(Vec2 v) {
    // (-1.7, 2.9) becomes (-1, 2). Both coordinates must fit an int.
    return Vec2(Vec2i(v));
}

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // 0xFF8000 splits into 255, 128 and 0; alpha is left at its default of 255, which is opaque.
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled along with the colour; WithAlpha puts back a chosen one.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kYellow = Color::Bytes(255, 235, 4);
inline constexpr Color kClear{0, 0, 0, 0};
}  // namespace colors

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    // A rectangle without width or height is empty, and so is one whose corners are the wrong way
    // round, as Intersection can yield.
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges count as inside here but not in Overlaps: spans 0 to 1 and 1 to 2 both contain 1, yet
    // do not overlap.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const {
        // Rectangles that are apart give min beyond max: 0 to 1 with 2 to 3 gives min 2, max 1.
        // Check IsEmpty before using the size, which is then negative.
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    Rect Union(const Rect& o) const {
        // Empty rectangles are not skipped: a default one stretches the union to the point (0, 0).
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

// Maps one plane onto another: p -> origin + x * p.x + y * p.y.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        // Without a turn the axes are just the scale, so the sine and cosine are skipped.
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(degrees * kRadiansPerDegree);
        const float s = std::sin(degrees * kRadiansPerDegree);
        // Each axis is the turned unit vector times its own scale: 90 degrees with scale (2, 3)
        // gives x about (0, 2) and y about (-3, 0), a counterclockwise turn.
        return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
    }

    // Leaves out the origin, so it suits offsets and axes; points go through operator*.
    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 p) const { return origin + Direction(p); }
    Affine operator*(const Affine& inner) const {
        // The inner transform applies first. Its axes are directions, but its origin is a point
        // and so needs the whole outer transform.
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    // The upright box around the mapped rectangle.
    Rect operator*(const Rect& r) const {
        const Vec2 size = r.Size();
        // Absolute values keep the shares of both axes from cancelling: a 4 by 2 rectangle turned
        // 90 degrees gets a box of about 2 by 4.
        return Rect::Around(*this * r.Centre(), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                                 std::abs(x.y) * size.x + std::abs(y.y) * size.y});
    }

    // The factor by which areas grow, negative when the transform mirrors.
    float Determinant() const { return x.x * y.y - y.x * x.y; }
    // A transform that flattens the plane has no inverse; everything then maps to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        // Undoing origin + D(p) gives D⁻¹(q) - D⁻¹(origin), so the inverted axes must be set
        // first. With scale 2 and origin 10, the inverse has scale 0.5 and origin -5, taking 14
        // back to 2.
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

}  // namespace foothill::inline engine
