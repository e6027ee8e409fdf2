/*
 * Holds three separate components that set up what their own node shows. One sizes a sprite or
 * texture to the display, once, and then switches itself off. Another passes a render queue and a
 * depth to the drawing below it, also once. The last prepares a line at its start and rebuilds it
 * as a ring when its object has moved.
 */
#include "ui/framework/scene_fitting.h"

#include <cmath>

#include "core/global_function.h"
#include "engine/draw/drawable.h"
#include "engine/draw/line.h"
#include "engine/draw/material.h"
#include "engine/draw/shader.h"
#include "engine/platform/device.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/ui_texture.h"

namespace foothill {

namespace {

Vec2 ScreenSize() {
    return Display::Size();
}

}  // namespace

void UIFixSceneSprite::Describe(Schema& schema) {
    schema.Choice("m_scalcType", &UIFixSceneSprite::m_scalcType,
                  {"等比例放大按照高度", "等比例放大按照宽度", "只高度拉伸", "全屏拉伸", "只宽度拉伸"});
}

void UIFixSceneSprite::OnStart() {
    device_width = ScreenSize().x;
    device_height = ScreenSize().y;
    Fit();
    SetEnabled(false);
}

// Products before quotients: H x h / h is H exactly, where H / h x h can come out a little above it.
void UIFixSceneSprite::Fit() {
    const Ref<Sprite> sprite = Owner().TryGet<Sprite>();
    const Ref<UITexture> texture = Owner().TryGet<UITexture>();
    // When the node has both, the sprite is the one that is resized.
    Widget* widget = sprite ? static_cast<Widget*>(sprite.Pointer()) : texture.Pointer();
    if (!widget) return;
    const auto pixel_perfect = [&] {
        // Snapping comes before the size is read, so that the proportions are those of the picture
        // and not of an earlier stretch.
        if (sprite) sprite->SnapToNominalSize();
        if (!sprite && texture) texture->SnapToTextureSize();
    };
    const auto sliced = [&] {
        if (sprite) sprite->SetMode(SpriteMode::kSliced);
    };
    const float big_w = device_width;
    const float big_h = device_height;
    switch (m_scalcType) {
        case ScalcType::等比例放大按照高度: {
            pixel_perfect();
            const Vec2 size = widget->Size();
            // The height becomes the display's and the width follows: a 1000 x 500 picture on a
            // 1280 x 720 display becomes 1440 x 720.
            widget->SetSize({std::ceil(big_h * size.x / size.y), std::ceil(big_h * size.y / size.y)});
            break;
        }
        case ScalcType::等比例放大按照宽度: {
            pixel_perfect();
            const Vec2 size = widget->Size();
            // Only a display relatively wider than the picture needs this; otherwise the snapped
            // size stays. On 1280 x 720, a 1000 x 750 picture grows to 1280 x 960.
            if (big_w / big_h > size.x / size.y) {
                widget->SetSize({std::ceil(big_w * size.x / size.x), std::ceil(big_w * size.y / size.x)});
            }
            break;
        }
        case ScalcType::只高度拉伸:
            sliced();
            widget->SetHeight(std::ceil(ScreenSize().y));
            return;
        case ScalcType::全屏拉伸:
            sliced();
            widget->SetSize({std::ceil(ScreenSize().x + 2), std::ceil(ScreenSize().y + 2)});
            return;
        case ScalcType::只宽度拉伸:
            sliced();
            widget->SetWidth(std::ceil(ScreenSize().x));
            return;
    }
    // Only the two proportional cases get here, as the stretching ones have returned. A panel
    // already found above is kept.
    if (!Owner().FindAbove<Panel>()) Owner().Add<Panel>();
}

void TovUIRenderQueue::Describe(Schema& schema) {
    schema.Add("renderQueue", &TovUIRenderQueue::renderQueue)
        .Add("sortingOrder", &TovUIRenderQueue::sortingOrder)
        .Add("runOnlyOnce", &TovUIRenderQueue::runOnlyOnce);
}

void TovUIRenderQueue::OnStart() {
    GlobalFunction::SetLayerRecurrence(Owner(), Owner().Parent());
    for (const std::shared_ptr<Material>& material : GlobalFunction::GatherMaterials(Owner(), "")) {
        // This writes to the material itself, so whatever else holds the same one gets the queue
        // too.
        material->renderQueue = renderQueue;
    }
    for (const Ref<Drawable>& drawing : Owner().GetAllBelow<Drawable>()) drawing->SetDepth(sortingOrder);
}

void LineRender_Circle::Describe(Schema& schema) {
    schema.Add("pointNum", &LineRender_Circle::pointNum).Add("radius", &LineRender_Circle::radius);
}

void LineRender_Circle::OnStart() {
    line = Owner().TryGet<Line>();
    if (!line) line = Owner().Add<Line>();
    // If the shader is not found, the line keeps the blend it has.
    if (const std::shared_ptr<const Shader> additive = Shader::Find(kAdditiveShader)) line->blend = additive->blend;
    line->color = line->endColor = colors::kYellow;
    angle = 360.0f / static_cast<float>(pointNum);
}

// The points go round from straight ahead, turned as the object is; they are kept in world units and drawn in the
// object's own space, closing the ring.
void LineRender_Circle::OnUpdate() {
    if (!line) return;
    const Vec2 position = Owner().WorldPosition();
    // Without a move the ring is kept; the test for an empty list lets the first update draw even
    // if the object stands at the initial lastcpoint.
    if (position == lastcpoint && !pointList.empty()) return;
    lastcpoint = position;
    pointList.clear();
    const Vec2 ahead = Owner().WorldTransform().x;
    // The sine and cosine below measure from the y axis the other way round than atan2 does from
    // the x axis, hence the minus. An object turned by 90 degrees gives -90, and its first point
    // lies at (-1, 0) times the radius.
    const float turned = -std::atan2(ahead.y, ahead.x) * kDegreesPerRadian;
    for (int i = 0; i < pointNum; ++i) {
        const float degrees = turned - angle * static_cast<float>(i);
        const float radians = degrees * kRadiansPerDegree;
        pointList.push_back(position + radius * Vec2(std::sin(radians), std::cos(radians)));
    }
    const Affine to_local = Owner().WorldTransform().Inverse();
    std::vector<Vec2> local;
    local.reserve(pointList.size() + 1);
    for (const Vec2 point : pointList) local.push_back(to_local * point);
    // The first point is repeated to close the ring, so 4 points make a line of 5.
    if (!local.empty()) local.push_back(local.front());
    line->SetPoints(std::move(local));
    // The width is set in the object's own units, so its scale is taken out: at scale 2 the factor
    // is 0.5, and the line looks as thick as before.
    const float scale = glm::length(to_local.Direction({1, 0}));
    line->width = kWidth * scale;
}

}  // namespace foothill
