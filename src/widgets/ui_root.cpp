#include "widgets/ui_root.h"

#include "engine/platform/device.h"

namespace foothill {
namespace {

Ref<UIRoot> current_root;

}  // namespace

Ref<UIRoot> UIRoot::Current() {
    return current_root;
}

float UIRoot::PixelSizeAdjustment() {
    const Vec2i native = Display::NativeSize();
    return native.y > 0 ? static_cast<float>(Display::kHeight) / static_cast<float>(native.y) : 1.0f;
}

// One world unit is half the canvas's height, so the screens' camera sees the canvas with a size of 1.
void UIRoot::OnCreate() {
    Owner().SetScale(1.0f / Display::kUnitsPerWorldUnit);
    current_root = *this;
}

}  // namespace foothill
