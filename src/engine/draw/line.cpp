/*
 * Turns a list of points into one quad per segment and hands these to the draw list. A layout
 * gives flat numbers, which `OnCreate` pairs into points, while code sets the points directly.
 * `Bounds` and `Draw` work from the current points and width on each call, so a change needs no
 * further step.
 */
#include "engine/draw/line.h"

#include "engine/draw/atlas.h"
#include "engine/scene/schema.h"

namespace foothill::inline engine {

void Line::Describe(Schema& schema) {
    schema.Add("points", &Line::coordinates_)
        .Add("width", &Line::width)
        .Add("color", &Line::color)
        .Add("endColor", &Line::endColor)
        .Add("sprite", &Line::sprite_name_, Names::kSprite)
        .Choice("blend", &Line::blend, {"alpha", "add"})
        .Carry(&Line::points_);
}

void Line::OnCreate() {
    if (coordinates_.size() >= 2) {
        points_.clear();
        // An odd number at the end is dropped: five numbers give two points.
        for (std::size_t i = 0; i + 1 < coordinates_.size(); i += 2)
            points_.emplace_back(coordinates_[i], coordinates_[i + 1]);
    }
    if (!sprite_name_.empty()) SetSprite(sprite_name_);
}

// The points of the layout give way for good, so that a copy keeps these.
void Line::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    coordinates_.clear();
}

void Line::SetSprite(const std::string& name) {
    sprite_name_ = name;
    sprite_ = name.empty() ? nullptr : Atlas::FindSprite(name);
}

Rect Line::Bounds() const {
    if (points_.empty()) return {};
    Rect bounds{points_[0], points_[0]};
    for (const Vec2 point : points_) bounds = bounds.Union({point, point});
    return {bounds.min - width / 2, bounds.max + width / 2};
}

// Each segment reaches half the width past its ends, so that the corners of a bent line are filled.
void Line::Draw(DrawList& list) const {
    const float segments = static_cast<float>(points_.size()) - 1;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        // For a width of 4 from (0, 0) to (10, 0), `along` is (2, 0) and `across` (0, 2), so the
        // quad spans (-2, -2) to (12, 2).
        const Vec2 along = Normalized(points_[i + 1] - points_[i]) * (width / 2);
        if (along == Vec2(0)) continue;
        const Vec2 across(-along.y, along.x);
        const Vec2 from = points_[i] - along;
        const Vec2 to = points_[i + 1] + along;
        const Vec2 corners[4] = {from - across, to - across, to + across, from + across};
        const Rect texels = sprite_ ? sprite_->texels : Rect{};
        // Texels count downwards, so the corners on the low side take `max.y`.
        const Vec2 corner_texels[4] = {
            {texels.min.x, texels.max.y}, texels.max, {texels.max.x, texels.min.y}, texels.min};
        // A segment has one tint, that of its middle by index and not by length: two segments take
        // 1/4 and 3/4 of the fade.
        const Color tint = Lerp(color, endColor, (static_cast<float>(i) + 0.5f) / segments);
        list.AddCorners(sprite_ ? sprite_->page : nullptr, corners, corner_texels, tint, blend);
    }
}

}  // namespace foothill::inline engine
