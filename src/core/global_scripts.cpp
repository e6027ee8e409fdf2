/*
 * Holds the shared effect root and game camera, and works out the screen size in UI units on
 * demand. ScreenWidth and ScreenHeight multiply the native size by one adjustment; in all three
 * cached numbers 0 means not yet read.
 */
#include "core/global_scripts.h"

#include "core/core_port.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "widgets/ui_root.h"

namespace foothill {
namespace {

constexpr char kEffectRootPath[] = "UIRoot_uipkg/Camera/EffectObject";
constexpr char kMapCameraPath[] = "MapRoot/Camera";

}  // namespace

GlobalScripts& GlobalScripts::Instance() {
    // Never deleted, so its node references are not released during exit. Reset runs inside the
    // initialiser and must not call Instance itself.
    static GlobalScripts* const g_Instance = [] {
        auto* made = new GlobalScripts();
        made->Reset();
        return made;
    }();
    return *g_Instance;
}

void GlobalScripts::Reset() {
    // A node that is not found leaves the earlier reference in place.
    if (const Ref<Node> effects = Scene::Find(kEffectRootPath)) mUIEffectRoot = effects;
    if (const Ref<Node> camera = Scene::Find(kMapCameraPath))
        mGameCamera = CorePort::Current().AttachGameCamera(*camera);
}

int GlobalScripts::ScreenWidth() {
    // Cut to a whole number: 1125 pixels at 0.5 give 562. A later change of window size is not
    // picked up.
    if (m_ScreenWidth == 0)
        m_ScreenWidth = static_cast<int>(static_cast<float>(Display::NativeSize().x) * UIpixelAdjustment());
    return m_ScreenWidth;
}

int GlobalScripts::ScreenHeight() {
    if (m_ScreenHeight == 0) {
        m_ScreenHeight = static_cast<int>(static_cast<float>(Display::NativeSize().y) * UIpixelAdjustment());
    }
    return m_ScreenHeight;
}

// Taken once from the UI root, whose canvas height fits the window; the window keeps the canvas's shape.
float GlobalScripts::UIpixelAdjustment() {
    if (m_UIpixelAdjustment == 0) m_UIpixelAdjustment = UIRoot::PixelSizeAdjustment();
    return m_UIpixelAdjustment;
}

float GlobalScripts::GetScreenScale() {
    return static_cast<float>(ScreenHeight()) / static_cast<float>(ScreenWidth());
}

void DoNotDestory::OnStart() {
    Owner().KeepAcrossScenes();
}

}  // namespace foothill
