/*
 * Keeps the list of enabled cameras and converts between world, viewport, screen and target
 * pixels. Enabling and disabling a camera edits the shared list, and All hands out a copy sorted
 * by depth. The conversions all start from View, which is worked out afresh from the node's
 * position, half_height and Aspect, so nothing is cached that could go stale.
 */
#include "engine/draw/camera.h"

#include "engine/draw/render_requests.h"
#include "engine/draw/texture.h"
#include "engine/platform/device.h"
#include "engine/scene/schema.h"

namespace foothill::inline engine {
namespace {

// Live cameras in the order in which they came to life, which breaks ties of depth. A scene that goes away
// takes its cameras with it without disabling them, so the dead are dropped here.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    return cameras;
}

}  // namespace

void Camera::Describe(Schema& schema) {
    schema.Add("size", &Camera::half_height)
        .Add("depth", &Camera::depth)
        .Add("layers", &Camera::layer_names_)
        .Add("background", &Camera::background)
        .Add("aspect", &Camera::aspect)
        .Carry(&Camera::layers)
        .Carry(&Camera::target);
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Enabled();
    // The sort must be stable for cameras of equal depth to keep the order in which they were
    // enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::OnCreate() {
    if (layer_names_.empty()) return;
    // Clears the default mask first, so that only the named layers are drawn; with no names, the
    // mask is left as it was.
    layers = 0;
    for (const std::string_view name : SplitWords(layer_names_)) layers |= MaskOf(LayerNamed(name));
}

void Camera::OnEnable() {
    Enabled().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Camera>& camera) { return camera.Pointer() == this; });
}

void Camera::Render() const {
    RenderRequests::DrawCamera(*this);
}

float Camera::Aspect() const {
    if (aspect > 0) return aspect;
    // An aspect of 0 or less follows the target's size if there is a target, otherwise the
    // display's.
    const Vec2 size = target ? Vec2(target->Size()) : Display::Size();
    return size.x / size.y;
}

Rect Camera::View() const {
    // With a half_height of 5 and an aspect of 2, the half size is (10, 5) and the view is 20 by
    // 10 units.
    return Rect::Around(Owner().WorldPosition(), Vec2(half_height * Aspect(), half_height) * 2.0f);
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Rect view = View();
    return (world - view.min) / view.Size();
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Rect view = View();
    // Screen (0, 0) falls on view.min, with no flip of y, unlike WorldToPixels.
    return view.min + screen / Display::Size() * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToViewport(world) * Display::Size();
}

Affine Camera::WorldToPixels(Vec2i size) const {
    const Rect view = View();
    const Vec2 scale = Vec2(size) / view.Size();
    // The negative y scale puts view.max.y at pixel row 0. A view from -1 to 1 on 100 pixels has a
    // scale of 50 and an offset of 50, so y = 1 gives 0 and y = -1 gives 100.
    return {{scale.x, 0}, {0, -scale.y}, {-view.min.x * scale.x, view.max.y * scale.y}};
}

}  // namespace foothill::inline engine
