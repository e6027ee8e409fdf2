// What every widget shares: a size around a pivot, a depth within its panel, a colour and the node's alpha.
#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/drawable.h"

namespace foothill {

enum class Pivot { kCentre, kLeft, kRight, kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight };

// Where the pivot lies in the widget, from (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PivotPoint(Pivot pivot);
// The choices by which layouts name pivots.
const std::vector<std::string_view>& PivotNames();

class Widget : public Drawable {
public:
    static void Describe(Schema& schema);

    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size_.y}); }
    void SetHeight(float height) { SetSize({size_.x, height}); }

    Pivot GetPivot() const { return pivot_; }
    void SetPivot(Pivot pivot);

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // The node's alpha, which the drawing multiplies down through everything below it.
    float Alpha() const { return Owner().Alpha(); }
    void SetAlpha(float alpha) { Owner().SetAlpha(alpha); }

    // The widget's rectangle in its node's space.
    Rect Area() const;
    Rect Bounds() const override { return Area(); }

protected:
    // Lets a widget lay out again when its box changes.
    virtual void OnResize() {}

    Vec2 size_{0};
    Pivot pivot_ = Pivot::kCentre;
    Color color_ = colors::kWhite;
};

}  // namespace foothill
