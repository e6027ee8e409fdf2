// The root of the screens: it maps the 750 x 1334 canvas, y up from its centre, onto the world.
#pragma once

#include "engine/scene/node.h"

namespace foothill {

class UIRoot : public Component {
public:
    // The root made last that still lives; none before the first.
    static Ref<UIRoot> Current();

    // Canvas units on the window's pixels: how many canvas units one pixel of the window covers.
    static float PixelSizeAdjustment();

    Vec2 CanvasToWorld(Vec2 canvas) const { return Owner().WorldTransform() * canvas; }
    Vec2 WorldToCanvas(Vec2 world) const { return Owner().WorldTransform().Inverse() * world; }
    // Where a point of a node's space lies on the canvas.
    Vec2 CanvasOf(const Node& node, Vec2 local = Vec2(0)) const { return WorldToCanvas(node.WorldTransform() * local); }

private:
    void OnCreate() override;
};

}  // namespace foothill
