// The map as the scripted player sees it: where a thing of the town shows on the screen, how to drag it into the
// middle, and a tap on it.
#include <algorithm>

#include "drive/inspect.h"
#include "drive/scripted_player.h"
#include "engine/draw/camera.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "units/game_camera.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

// Taps on the map keep clear of the bars at the top and the buttons at the bottom.
constexpr float kViewLeft = 140;
constexpr float kViewRight = 610;
constexpr float kViewTop = 400;
constexpr float kViewBottom = 960;
constexpr Vec2 kViewMiddle{375, 680};
// The view follows the finger a little faster than the finger moves.
constexpr float kDragFactor = 1.2f;
constexpr float kLongestMapDrag = 260;
constexpr int kMostMapDrags = 10;
constexpr int kCameraSettles = 40;
constexpr int kAfterMapTap = 6;

bool InView(Vec2 pixel) {
    return pixel.x >= kViewLeft && pixel.x <= kViewRight && pixel.y >= kViewTop && pixel.y <= kViewBottom;
}

Vec2 CanvasOfPixel(Vec2 pixel) {
    return {pixel.x - Display::kWidth / 2.0f, Display::kHeight / 2.0f - pixel.y};
}

}  // namespace

std::optional<Vec2> ScriptedPlayer::PixelOfWorld(Vec2 world) const {
    if (!GameCamera::Instance) return std::nullopt;
    const Ref<Camera> camera = GameCamera::Instance->GetCamera();
    if (!camera) return std::nullopt;
    const Vec2 screen = camera->WorldToScreen(world);
    return Vec2{screen.x, Display::kHeight - screen.y};
}

// The middle of a tile of the town, in the world.
std::optional<Vec2> ScriptedPlayer::WorldOfTile(Vec2 tile) const {
    const Ref<Node> map = Scene::FindOptional("MapRoot/map");
    if (!map) return std::nullopt;
    constexpr float kHalf = kTilePixels / 2.0f;
    return map->WorldTransform() * Vec2{tile.x * kTilePixels + kHalf, -(tile.y * kTilePixels + kHalf)};
}

// Drags the map until the point lies in the open middle of the screen; answers where it shows then.
std::optional<Vec2> ScriptedPlayer::BringIntoView(Vec2 world) {
    for (int drag = 0; drag < kMostMapDrags; ++drag) {
        const auto pixel = PixelOfWorld(world);
        if (!pixel) return std::nullopt;
        if (InView(*pixel)) return pixel;
        const Vec2 gap = (kViewMiddle - *pixel) / kDragFactor;
        const Vec2 step = glm::clamp(gap, Vec2(-kLongestMapDrag), Vec2(kLongestMapDrag));
        driver_.Drag(kViewMiddle - step / 2.0f, kViewMiddle + step / 2.0f);
        frame_ += 12;
        Wait(kCameraSettles);
    }
    return std::nullopt;
}

bool ScriptedPlayer::ShowsNow(Vec2 world) const {
    const auto pixel = PixelOfWorld(world);
    return pixel && InView(*pixel);
}

// A tap on the map where no button lies over it.
bool ScriptedPlayer::TapMap(Vec2 world) {
    const auto pixel = BringIntoView(world);
    if (!pixel || HitAt(CanvasOfPixel(*pixel))) return false;
    driver_.Tap(*pixel);
    frame_ += 2;
    Wait(kAfterMapTap);
    return true;
}

}  // namespace foothill
