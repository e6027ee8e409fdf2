// Small components for what sits inside a layout: a background fitted to the screen, an effect put into the
// screens' drawing order, and a thin yellow ring round a scene object.
#pragma once

#include <vector>

#include "engine/scene/schema.h"

namespace foothill {

inline namespace engine {
class Line;
}

// Fits its sprite, or else its texture, to the screen once when it starts, then turns itself off.
class UIFixSceneSprite : public Component {
public:
    enum class ScalcType { 等比例放大按照高度, 等比例放大按照宽度, 只高度拉伸, 全屏拉伸, 只宽度拉伸 };

    static void Describe(Schema& schema);

    float device_width = 0;
    float device_height = 0;
    ScalcType m_scalcType = ScalcType::等比例放大按照高度;

private:
    void OnStart() override;
    void Fit();
};

// Gives an effect or model inside a layout the layer of its parent, the render queue `renderQueue` for every
// material below it and the drawing order `sortingOrder` for every drawing below it.
class TovUIRenderQueue : public Component {
public:
    static void Describe(Schema& schema);

    int renderQueue = 3000;
    int sortingOrder = 0;
    bool runOnlyOnce = true;

private:
    void OnStart() override;
};

// A closed ring of `pointNum` points at `radius` world units round its object, drawn again whenever the object
// moves. Turning alone does not draw it again.
class LineRender_Circle : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr float kWidth = 0.03f;
    static constexpr char kAdditiveShader[] = "Particles/Additive";

    Ref<Line> line;
    int pointNum = 50;
    std::vector<Vec2> pointList;
    Vec2 lastcpoint{1, 1};
    float angle = 0;
    float radius = 2;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace foothill
