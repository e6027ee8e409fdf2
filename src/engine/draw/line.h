// A line through points of its node's space, of one width, fading from one colour to another along its length.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/drawable.h"

namespace foothill::inline engine {

struct AtlasSprite;

class Line : public Drawable {
public:
    static void Describe(Schema& schema);

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    // None draws in plain colour; a sprite is stretched along each segment.
    void SetSprite(const std::string& name);

    float width = 4;
    Color color = colors::kWhite;
    Color endColor = colors::kWhite;
    Blend blend = Blend::kAlpha;

private:
    void OnCreate() override;

    std::vector<Vec2> points_;
    std::vector<float> coordinates_;  // "x y x y ..." in a layout
    std::string sprite_name_;
    const AtlasSprite* sprite_ = nullptr;
};

}  // namespace foothill::inline engine
