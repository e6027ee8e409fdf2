/*
 * Carries a map object from its tile to a placed model and on to its removal. `RequestModel` waits
 * for the asset, after which `BaseInstance` puts the model on the tile and sets its depth. Damage
 * lowers the hit points until `OnDie` hands the object to the farm logic, and `ReleaseResource`
 * drops the model and marks the object as removed.
 */
#include "world/objects/map_item_base.h"

#include <cmath>
#include <cstdlib>

#include "core/resource_manager.h"
#include "engine/base/log.h"
#include "engine/scene/node_template.h"
#include "widgets/panel.h"
#include "widgets/tween.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {

namespace {

constexpr float kPopInSeconds = 0.5F;

}  // namespace

int MapDepth(float y) {
    // The sign is ignored and the fraction cut off: a y of -203 gives 50.75 and so depth 50.
    return static_cast<int>(std::abs(y) * 0.25F);
}

MapItemBase::MapItemBase(int id, int uid, EMapItem kind) : ID(id), UID(uid), eMapItem(kind) {}

Vec3 MapItemBase::Position() const {
    if (!RootTrans) return startPosition;
    const Vec2 local = RootTrans->Position();
    return {local.x, local.y, 0.0F};
}

void MapItemBase::SetPosition(Vec3 position) {
    if (RootTrans) RootTrans->SetPosition({position.x, position.y});
}

void MapItemBase::ReInitPos(Vec2 tile) {
    PosTile = tile;
    startPosition = TileCentre(tile);
    Require(RootTrans.Pointer(), "model of a map object").SetPosition({startPosition.x, startPosition.y});
}

void MapItemBase::SetZ() {
    if (!BSetZ || !modelTrans) return;
    if (const auto panel = modelTrans->TryGet<Panel>()) panel->SetDepth(MapDepth(Position().y));
}

void MapItemBase::Attacked(Vec3 /*attacker*/) {
    // An object already at zero is left alone, so further hits do not run `OnDie` again.
    if (HP <= 0) return;
    HP -= 1;
    if (HP == 0) OnDie();
}

void MapItemBase::OnDie() {
    FarmLogic::Instance().RemoveMapItem(*this);
}

void MapItemBase::ReleaseResource() {
    if (RootTrans) RootTrans->Destroy();
    RootTrans = nullptr;
    // A model still on its way is then ignored by the callback of `RequestModel`.
    BRemove = true;
}

void MapItemBase::BaseInstance() {
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    const auto& model = Require(asset, "model " + modelstr);
    const Vec3 centre = TileCentre(PosTile);
    const float drop = eMapItem == EMapItem_Npc ? kNpcDrop : 0.0F;
    startPosition = {centre.x, centre.y - drop, 0.0F};
    Node& made = model.Instantiate(FarmLogic::Instance().GetUnitParent());
    made.Show();
    made.SetPosition({startPosition.x, startPosition.y});
    made.SetScale(1.0F);
    RootTrans = made;
    modelTrans = made;
    // Comes last, because it reads both `modelTrans` and the position set above. Being virtual, it
    // follows the depth rule of the derived class.
    SetZ();
}

void MapItemBase::RequestModel(void (MapItemBase::*arrived)()) {
    // The object must already be owned by a `shared_ptr`. In a constructor this would be empty and
    // `arrived` would never run.
    const std::weak_ptr<MapItemBase> self = weak_from_this();
    ResourceManager::Instance().CreateResource(modelstr, AssetLoadFinish::Fresh([self, arrived](int, const std::any&) {
                                                   const auto item = self.lock();
                                                   if (item && !item->BRemove) (item.get()->*arrived)();
                                               }));
}

void MapItemBase::BoneEffect() {
    if (!RootTrans) return;
    auto& tween = RootTrans->GetOrAdd<TweenScale>();
    tween.from = Vec2(0);
    tween.to = Vec2(1);
    tween.duration = kPopInSeconds;
    tween.style = TweenStyle::kOnce;
    tween.curve = FarmLogic::Instance().ShowScaleCurve;
    tween.Play(true);
    tween.ResetToBeginning();
}

void MapItemBase::DecHp(int amount) {
    if (HP <= 0) return;
    HP -= amount;
    // Damage can pass zero, so the test is not for equality: 3 hit points less 5 leave -2, which
    // still ends the object.
    if (HP <= 0) OnDie();
}

void MapItemBase::ReSetTile() {
    PosTile = GetTile();
}

Vec2 MapItemBase::GetTile() const {
    const Vec3 at = Position();
    return PixelToTile({at.x, at.y});
}

}  // namespace foothill
