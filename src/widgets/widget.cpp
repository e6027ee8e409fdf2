/*
 * Keeps a widget's box as a size and a pivot; Area turns both into a rectangle, and a real change
 * to either calls OnResize.
 */
#include "widgets/widget.h"

#include "engine/scene/schema.h"

namespace foothill {

Vec2 PivotPoint(Pivot pivot) {
    // The entries follow the order of Pivot, whose value is the index.
    constexpr Vec2 kPoints[] = {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0},
                                {0, 1},       {1, 1},    {0, 0},    {1, 0}};
    return kPoints[static_cast<int>(pivot)];
}

const std::vector<std::string_view>& PivotNames() {
    static const std::vector<std::string_view> names = {"centre",  "left",     "right",      "top",        "bottom",
                                                        "topLeft", "topRight", "bottomLeft", "bottomRight"};
    return names;
}

void Widget::Describe(Schema& schema) {
    Drawable::Describe(schema);
    schema.Add("size", &Widget::size_).Choice("pivot", &Widget::pivot_, PivotNames()).Add("color", &Widget::color_);
}

void Widget::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    OnResize();
}

void Widget::SetPivot(Pivot pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    OnResize();
}

Rect Widget::Area() const {
    // A 100 by 40 widget with kLeft gives (0, 20), so its corners are (0, -20) and (100, 20).
    const Vec2 below = size_ * PivotPoint(pivot_);
    return {-below, size_ - below};
}

}  // namespace foothill
