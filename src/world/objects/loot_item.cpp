/*
 * Carries a dropped item from its landing draw to the bag or the chest. Once the shared model is
 * loaded, a landing offset is drawn and the item either glides there or, off screen in the town,
 * is put down at once. `State` decides what each step does, and a town item at rest trades its
 * model for a place in a `LootPile`. The pile, the owning `LootList` and the item's own fields
 * must change together, so putting away and waking go through `StowAt` and `Unstow`. Items must be
 * owned by a `shared_ptr`, as they hand out pointers to themselves.
 */
#include "world/objects/loot_item.h"

#include <cmath>
#include <cstdlib>

#include "core/app_main.h"
#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "world/objects/build_item.h"
#include "world/objects/loot_list.h"
#include "world/objects/loot_pile.h"
#include "world/town/farm_logic.h"

namespace foothill {

namespace {

constexpr int kBerry = 5;
// In pixels, five and three quarter tiles of 64.
constexpr int kBoxReach = 368;
constexpr int kGoldBoxDepth = 3300;

// How large an icon lies on the ground, as a multiple of its atlas size; 0 for the one drawn at a fixed size.
float IconScale(int id) {
    switch (id) {
        case 7:
            return 2.5F;
        case 23:
            return 4;
        case 116:
        case 117:
        case 119:
        case 125:
            return 2;
        case 114:
        case 115:
            return 1.5F;
        case 1002:
            return 0;
        default:
            return 3;
    }
}

}  // namespace

// The id may have no row, so `config` is tested before use further down.
LootItem::LootItem(int id, int num) : ID(id), Num(num), config(DataManager::Instance().GetItemConfig(id)) {}

void LootItem::LoadAndInstance() {
    // The load can finish after the item is gone or released. The weak pointer does not keep it
    // alive for that, and the state test stops a released item from getting a model.
    const std::weak_ptr<LootItem> self = weak_from_this();
    ResourceManager::Instance().CreateResource(modelstr, AssetLoadFinish::Fresh([self](int, const std::any&) {
                                                   const auto loot = self.lock();
                                                   if (loot && loot->State != ToInt(LootState::kReleased))
                                                       loot->Instance();
                                               }));
}

Vec3 LootItem::Position() const {
    // Asked first, because an item put away has no model and would otherwise answer with the place
    // it dropped from.
    if (stowed_) return Vec3(lyingAt_, 0);
    if (!modelTrans) return startPosition;
    return Vec3(modelTrans->Position(), 0);
}

Vec2 LootItem::GetTile() const {
    const Vec3 at = Position();
    // Whole tiles, cut towards zero, with rows counted as positive: (130, -200) lies on tile (2,
    // 3). `PosTile` keeps the fractions instead.
    return {static_cast<float>(static_cast<int>(at.x) / 64), static_cast<float>(std::abs(static_cast<int>(at.y) / 64))};
}

// An item that lands at once goes straight to its pile, without a model of its own.
void LootItem::Instance() {
    if (!ResourceManager::Instance().GetResource<NodeTemplate>(modelstr)) return;
    PosTile = {startPosition.x / 64, std::abs(startPosition.y) / 64};
    localStartPosition = startPosition;
    // Noted even when no model is built now, so that one made later can pick up the bob at the
    // right point.
    modelMadeAt_ = Clock::Time();
    shadowHidden_ = AppMain::ScreenScale == 1 && FarmData::Instance().Level >= 5;
    // Must come before the choice below, since both the glide and the direct landing use the
    // offset.
    DrawLanding();
    if (GameData::LogicType != EGameLogicType::farm || FarmLogic::Instance().BInScreen(startPosition)) {
        Build();
        return;
    }
    State = ToInt(LootState::kLying);
    const Vec2 landed{localStartPosition.x + endx, localStartPosition.y + endy};
    PosTile = {landed.x / 64, std::abs(landed.y) / 64};
    StowAt(landed);
}

Node* LootItem::MakeModel(int id, const Row<ItemConfig>& row, Node& parent) {
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    if (!asset) return nullptr;
    Node& made = asset->Instantiate(parent);
    made.Show();
    made.SetScale(1.0F);
    made.SetName("loot_" + std::to_string(id));
    ShowIcon(made, id, row);
    return &made;
}

bool LootItem::Build() {
    Node* made = MakeModel(ID, config, FarmLogic::Instance().GetUnitParent(startPosition));
    if (!made) return false;
    modelTrans = *made;
    made->SetPosition({startPosition.x, startPosition.y});
    // The list steps only items it knows to have a model; without this call the item would never
    // glide or rise.
    if (list_) list_->Modelled(*this);
    if (shadowHidden_) {
        if (const auto shadow = made->Find("shadow")) shadow->Hide();
    }
    return true;
}

// Only the town's loot is put away; elsewhere an item keeps its model.
void LootItem::Stow() {
    if (GameData::LogicType != EGameLogicType::farm || State != ToInt(LootState::kLying) || !modelTrans) return;
    // Read before the model is destroyed, as it is the only record of where the item came to lie.
    const Vec2 lying = modelTrans->Position();
    modelTrans->Destroy();
    modelTrans = nullptr;
    StowAt(lying);
}

void LootItem::StowAt(Vec2 lying) {
    // The place and the flag are set before the list is told: `Rests` ignores an item that is not
    // stowed and files it by the tile that `Position` gives.
    lyingAt_ = lying;
    stowed_ = true;
    // The pile is chosen by where the item dropped, not where it lies, so that `Unstow` and
    // `ReleaseResource` find the same one again.
    LootPile::Of(FarmLogic::Instance().GetUnitParent(startPosition)).Add(shared_from_this());
    if (list_) list_->Rests(*this);
}

// The new model's tweens stand where those of a model kept all along would stand now.
void LootItem::Unstow() {
    if (!stowed_) return;
    stowed_ = false;
    if (list_) list_->Stirs(*this);
    if (LootPile* pile = LootPile::Find(FarmLogic::Instance().GetUnitParent(startPosition))) pile->Remove(*this);
    if (!Build()) return;
    // `Build` sets the model at the drop point, so it has to be moved to where the item lay.
    modelTrans->SetPosition(lyingAt_);
    for (const auto& tween : modelTrans->GetAllBelow<Tween>()) {
        // A model first made at 10 s and rebuilt at 13.5 s, with a tween delay of 0.5 s, is
        // sampled 3 s into its tween.
        if (tween->IsEnabled()) tween->Sample(tween->FactorAt(Clock::Time() - modelMadeAt_ - tween->delay));
    }
}

void LootItem::ShowIcon(Node& model, int id, const Row<ItemConfig>& row) {
    const auto sprite = model.TryGet<Sprite>("model");
    if (!sprite || !row) return;
    sprite->SetSprite(row->icon);
    const float scale = IconScale(id);
    if (scale == 0) {
        sprite->SetSize({64, 64});
    } else {
        const Vec2 native = sprite->NominalSize();
        if (scale == 3 || scale == 4 || scale == 2) {
            sprite->SetSize(native * scale);
        } else {
            // Broken scales are cut to whole pixels: 21 wide at 1.5 gives 31, not 31.5.
            sprite->SetSize({std::trunc(native.x * scale), std::trunc(native.y * scale)});
        }
    }
    if (id == 7) sprite->Owner().SetRotation(-30);
}

// Fish are thrown further. Thrown away from whatever caused the drop, or at least 30 px to one side when nothing did.
void LootItem::DrawLanding() {
    // Away from the town, and without `BRanPos`, the offset leads exactly to `AttackPos`.
    if (GameData::LogicType != EGameLogicType::farm && !BRanPos) {
        endx = AttackPos.x - startPosition.x;
        endy = AttackPos.y - startPosition.y;
        return;
    }
    const bool berry = ID == kBerry;
    const int spread = berry ? 50 : 30;
    const int shift = berry ? 0 : (config && config->type == EItemType::Fish ? 90 : 50);
    endy = static_cast<float>(BattleFuncion::GetRandom(-spread, spread));
    const int r = BattleFuncion::GetRandom(-spread, spread);
    // An x of 0 or less counts as no source. The draw is pushed outward from zero, so -10 becomes
    // -40 and 10 becomes 40.
    if (AttackPos.x <= 0) {
        endx = static_cast<float>(r < 0 ? r - 30 : r + 30);
    } else if (AttackPos.x >= startPosition.x) {
        // The source is to the right, so the item goes left: a fish lands 60 to 120 px away, other
        // items 20 to 80, while a berry has no shift and may fall on either side.
        endx = static_cast<float>(r - shift);
    } else {
        endx = static_cast<float>(r + shift);
    }
}

void LootItem::Update() {
    if (!modelTrans) return;
    const float dt = Clock::Delta();
    // `Glide` may put the item away and drop its model, but it leaves the state at lying, so
    // `Rise` does not run on a missing model in the same step.
    if (State == ToInt(LootState::kGliding)) Glide(dt);
    if (State == ToInt(LootState::kRising)) Rise(dt);
}

void LootItem::MineUpdate() {
    if (modelTrans && State == ToInt(LootState::kGliding)) Glide(Clock::Delta());
}

void LootItem::Glide(float dt) {
    currentMoveTime += dt;
    const auto place = [this] {
        // The share of the way covered: 0.1 s into a glide of 0.4 s, the item is a quarter of the
        // way along its offset.
        const float ratio = currentMoveTime / moveTime;
        modelTrans->SetPosition({localStartPosition.x + endx * ratio, localStartPosition.y + endy * ratio});
    };
    if (currentMoveTime < moveTime) {
        place();
        return;
    }
    State = ToInt(LootState::kLying);
    if (AttackPos.x == 0) {
        const Vec2 at = modelTrans->Position();
        PosTile = {at.x / 64, std::abs(at.y) / 64};
    } else {
        place();
    }
    // Comes last, since `Stow` acts only on a lying item and takes the model's position as the
    // resting place.
    Stow();
}

void LootItem::Rise(float dt) {
    // Only the icon climbs, about 120 px in 0.4 s; the root stays, so `Position` does not change.
    if (const auto model = modelTrans->Find("model")) model->SetY(model->Position().y + kRiseSpeed * dt);
    uptime += dt;
    if (uptime <= kRiseTime) return;
    State = ToInt(LootState::kCollected);
    // Keeps the item alive through the call, even if its list lets go of it meanwhile.
    const auto self = shared_from_this();
    FarmLogic::Instance().GetLootItem(*self);
}

void LootItem::SetUP() {
    // An item at rest in the town has no model, and without one `Update` would never carry it
    // through the rise.
    Unstow();
    if (modelTrans) {
        if (const auto model = modelTrans->Find("model")) {
            // The bob sets the icon's position too and would work against `Rise`.
            for (const auto& tween : model->GetAll<TweenPosition>()) tween->SetEnabled(false);
        }
    }
    State = ToInt(LootState::kRising);
}

// Can be called in any state and more than once. The item leaves its pile while `stowed_` still
// tells that it is in one, but stays in its list, which counts it as loose from then on.
void LootItem::ReleaseResource() {
    if (stowed_) {
        if (LootPile* pile = LootPile::Find(FarmLogic::Instance().GetUnitParent(startPosition))) pile->Remove(*this);
    }
    State = ToInt(LootState::kReleased);
    stowed_ = false;
    if (list_) list_->Stirs(*this);
    if (modelTrans) modelTrans->Destroy();
    modelTrans = nullptr;
}

bool LootItem::CheckGoldBox() {
    if (State != ToInt(LootState::kLying)) return false;
    const Vec3 at = Position();
    for (const auto& build : FarmLogic::Instance().BuildList) {
        if (build->ID != kChestBuild) continue;
        const Vec3 box = build->Position();
        // The reach is a square, not a circle: 360 px off on both axes is still near enough. The
        // first chest that fits is taken, not the nearest.
        if (std::abs(box.x - at.x) < kBoxReach && std::abs(box.y - at.y) < kBoxReach) {
            GoldBox = build;
            return true;
        }
    }
    return false;
}

void LootItem::ChangeMoveToBox() {
    Unstow();
    State = ToInt(LootState::kToGoldBox);
    if (!modelTrans) return;
    // Kept and set again, so that the item has the same local position under its new parent.
    const Vec2 local = modelTrans->Position();
    modelTrans->SetParent(FarmLogic::Instance().GetUnitParent(kGoldBoxDepth));
    modelTrans->SetPosition(local);
    modelTrans->Hide();
    modelTrans->Show();
}

void LootItem::AddBox() {
    State = ToInt(LootState::kReleased);
    // The chest is held weakly and may be gone by now; then nothing is stored, but the item is
    // still handed on below.
    if (const auto box = GoldBox.lock()) {
        box->AddItem(ID);
        box->UpdateBoxNum();
    }
    const auto self = shared_from_this();
    FarmLogic::Instance().JinglingCarreyLoot(*self);
}

}  // namespace foothill
