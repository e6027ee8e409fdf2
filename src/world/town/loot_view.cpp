/*
 * Late in each frame of the farm mode, the map camera's view is brought into the unit layer's
 * space and compared with the last one used. When it has moved enough, or enough frames have
 * passed, the lying loot gets a near and a far rectangle to follow.
 */
#include "world/town/loot_view.h"

#include <algorithm>
#include <cmath>

#include "data/player/game_data.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr char kMapCamera[] = "MapRoot/Camera";

Rect Grown(const Rect& area, float margin) {
    return {area.min - Vec2(margin), area.max + Vec2(margin)};
}

// The largest shift of any edge, so zooming counts as well as moving.
float Moved(const Rect& from, const Rect& to) {
    return std::max({std::abs(to.min.x - from.min.x), std::abs(to.min.y - from.min.y), std::abs(to.max.x - from.max.x),
                     std::abs(to.max.y - from.max.y)});
}

}  // namespace

std::optional<Rect> LootView::Seen(float margin) {
    const Ref<Node> node = Scene::Find(kMapCamera);
    const Ref<Camera> camera = node ? node->TryGet<Camera>() : nullptr;
    if (!camera || !camera->IsLive()) return std::nullopt;
    const Affine toUnits = FarmLogic::Instance().GetUnitParent().WorldTransform().Inverse();
    return Grown(toUnits * camera->View(), margin);
}

void LootView::OnLateUpdate() {
    if (GameData::LogicType != EGameLogicType::farm) return;
    const std::optional<Rect> view = Seen(0);
    if (!view) return;
    // The counter is raised first, so it advances every frame; looked_ is tested before it is
    // dereferenced.
    if (++frames_ < kLookEvery && looked_ && Moved(*looked_, *view) < kStep) return;
    frames_ = 0;
    looked_ = view;
    const Rect near = Grown(*view, kNear);
    const Rect far = Grown(*view, kFar);
    for (const auto& loot : FarmLogic::Instance().LootItemList) loot->FollowView(near, far);
}

}  // namespace foothill
