/*
 * Takes a one-tile crop from planting through its growth stages to harvest. LoadAndInstance
 * requests the model, Instance builds the nodes when it arrives, and MakeSoil fetches the soil
 * separately; Update waits until both are there. Update counts currentTime down and raises State
 * from 0 to ripe, while Attacked replants, waters or harvests depending on State. OnDie drops the
 * loot, then either leaves an empty crop for its field or removes the crop and frees its tile.
 * Code that changes State has to call SetStateSprte as well, since the picture is not refreshed by
 * itself.
 */
#include "world/objects/crops.h"

#include <fmt/format.h>

#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "ui/framework/ui_motion_effects.h"
#include "widgets/sprite.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {

namespace {

constexpr char kSoilModel[] = "hool_modelpkg";
constexpr float kSoilDrop = 2;
constexpr int kSecondLootPct = 24;
constexpr int kShakeAmplitude = 5;
constexpr float kShakeSeconds = 0.5F;

const char* CropModel(int bnew) {
    if (bnew == 2) return "crops_tree_modelpkg";
    if (bnew == 1) return "crops_new_modelpkg";
    return "crops_modelpkg";
}

}  // namespace

// The protected constructor runs first and sets the model named by the config; plain crops then
// replace it with one of the three shared models. A missing config counts as bnew 0.
Crops::Crops(int id, int uid) : Crops(id, uid, EMapItem_crops) {
    HP = 1;
    modelstr = CropModel(config ? config->bnew : 0);
}

Crops::Crops(int id, int uid, EMapItem kind) : MapItemBase(id, uid, kind) {
    config = DataManager::Instance().GetCropsConfig(id);
    if (config) modelstr = config->model;
    HP = 1;
}

void Crops::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&Crops::Instance));
}

void Crops::Instance() {
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    if (!asset) return;
    BSetZ = true;
    startPosition = TileCentre(PosTile);
    Node& made = asset->Instantiate(FarmLogic::Instance().GetUnitParent(startPosition));
    made.Show();
    made.SetPosition({startPosition.x, startPosition.y});
    made.SetScale(1.0F);
    made.SetName("crops_" + std::to_string(ID));
    RootTrans = made;
    modelTrans = made;
    waterTrans = made.Find("water");
    SetStateSprte();
    // Length of one growth stage in seconds. With alltime 120 it is 120 / 4 + 2 = 32, so the four
    // stages from 0 to ripe take 128 seconds.
    statetime = config->alltime / 4 + 2;
    ShowChild("water", State == kCropThirsty);
    MakeSoil();
    // Only a crop without a living field claims its tile, and OnDie frees it under the same
    // condition.
    if (!BuildParent.lock()) {
        MapManager::Instance().UpdateBuildData(static_cast<int>(PosTile.x), static_cast<int>(PosTile.y), 1, 1, 1);
    }
}

// The callback holds a weak pointer, because the crop may be harvested or released before the soil
// arrives. The soil is not a child of the crop's node, so UpdatePos has to move it and
// ReleaseResource has to destroy it.
void Crops::MakeSoil() {
    const std::weak_ptr<MapItemBase> self = weak_from_this();
    ResourceManager::Instance().CreateResource(
        kSoilModel, AssetLoadFinish::Fresh([self](int, const std::any&) {
            const auto item = std::static_pointer_cast<Crops>(self.lock());
            if (!item || item->BRemove || !item->RootTrans) return;
            const auto soil = ResourceManager::Instance().GetResource<NodeTemplate>(kSoilModel);
            if (!soil) return;
            Node& made = soil->Instantiate(FarmLogic::Instance().GetUnitParent(1));
            made.Show();
            made.SetPosition({item->startPosition.x, item->startPosition.y - kSoilDrop});
            made.SetName("hool");
            item->HoolTrans = made;
        }));
}

void Crops::ShowChild(std::string_view child, bool shown) const {
    if (!RootTrans) return;
    if (const auto node = RootTrans->Find(child)) node->SetActive(shown);
}

void Crops::SetStateSprte() {
    if (!RootTrans) return;
    const auto model = RootTrans->Find("model");
    const auto sprite = model ? model->TryGet<Sprite>() : Ref<Sprite>();
    if (!sprite) return;
    // A thirsty crop borrows the picture of stage 2: with resfix "corn", State 10 gives "corn_02"
    // and State 3 gives "corn_03".
    const int k = State == kCropThirsty ? 2 : State;
    if (State != kCropEmpty) sprite->SetSprite(fmt::format("{}_0{}", config->resfix, k));
    // Found() reports on the name just set, so a stage without a picture falls back to "x" too.
    if (State == kCropEmpty || !sprite->Found()) {
        sprite->SetSprite("x");
        return;
    }
    const int bnew = config->bnew;
    // Has to follow SetSprite, as the size is taken from the new picture. A nominal 20 by 30
    // becomes 60 by 90 while growing and 80 by 120 when ripe, except that bnew 2 stays at three
    // times.
    sprite->SetSize(sprite->NominalSize() * (bnew == 2 || k < 4 ? 3.0F : 4.0F));
    if (bnew == 1) model->SetPosition({-1, k < 4 ? 25.0F : 35.0F});
}

void Crops::PulseWater() {
    if (!FarmLogic::BScale || !waterTrans) return;
    waterTrans->SetPosition({13, 33 * FarmLogic::Instance().scalesValue});
}

void Crops::Update() {
    if (State == kCropEmpty || !RootTrans || !HoolTrans) return;
    if (State == kCropThirsty) {
        PulseWater();
        return;
    }
    if (State < 0 || State > 3) return;
    currentTime -= Clock::Delta();
    if (currentTime > 0) return;
    // The timer restarts at the full length, so a long frame moves the crop on by one stage at
    // most.
    currentTime = static_cast<float>(statetime);
    State += 1;
    SetStateSprte();
}

// True in the states where Attacked has something to do: replanting, watering, and harvesting
// while HP is left. Stages 0 to 3 ignore hits.
bool Crops::BDoing() {
    if (State == kCropEmpty || State == kCropThirsty) return true;
    return State == kCropRipe && HP > 0;
}

void Crops::Replant() {
    currentTime = static_cast<float>(statetime);
    State = 0;
    HP = 1;
    SetStateSprte();
    ShowChild("model", true);
    if (HoolTrans) HoolTrans->SetAlpha(1);
}

void Crops::Shake() {
    if (!RootTrans) return;
    const auto model = RootTrans->Find("model");
    if (!model) return;
    model->GetOrAdd<RandomShake>().SetShake(kShakeAmplitude, kShakeSeconds);
}

void Crops::Attacked(Vec3 attacker) {
    AttackPos = attacker;
    switch (State) {
        case kCropEmpty:
            Replant();
            break;
        case kCropThirsty:
            // HP counts the waterings still needed: at 3, two hits return early and the third ends
            // the thirst. Growth resumes at stage 3, one stage before ripe, and HP goes back to 1
            // for the harvest.
            HP -= 1;
            if (HP >= 1) return;
            State = 3;
            currentTime = static_cast<float>(statetime);
            SetStateSprte();
            ShowChild("water", false);
            HP = 1;
            break;
        case kCropRipe:
            MapItemBase::Attacked(attacker);
            Shake();
            break;
        default:
            break;
    }
}

void Crops::DropLoot(int itemId, Vec3 offset) {
    FarmLogic::Instance().CreateLootItem(itemId, 1, Position() + offset, AttackPos, false);
}

// A crop with no field under it goes with its harvest, and frees its tile.
void Crops::OnDie() {
    // Keeps the crop alive to the end of the method, even if RemoveCrops lets go of the last other
    // reference.
    const auto self = shared_from_this();
    const int loot = config->loot_id.empty() ? 0 : config->loot_id.front();
    if (loot > 0) {
        DropLoot(loot, Vec3(0));
        if (BattleFuncion::GetRandomPCT() <= kSecondLootPct) DropLoot(loot, Vec3(0));
    }
    ShowChild("model", false);
    State = kCropEmpty;
    // A crop in a field stops here as an empty plot, which the next hit replants.
    if (BuildParent.lock()) return;
    FarmLogic::Instance().RemoveCrops(*this);
    MapManager::Instance().UpdateBuildData(static_cast<int>(PosTile.x), static_cast<int>(PosTile.y), 0, 1, 1);
    ReleaseResource();
}

void Crops::SetZ() {
    if (!RootTrans || eMapItem == EMapItem_buyuxianjing) return;
    const Vec2 local = RootTrans->Position();
    RootTrans->SetParent(FarmLogic::Instance().GetUnitParent(Vec3(local, 0)));
    RootTrans->SetPosition(local);
    RootTrans->Hide();
    RootTrans->Show();
}

void Crops::UpdatePos() {
    const Vec3 centre = TileCentre(PosTile);
    const float lift = eMapItem == EMapItem_beebox ? -18.0F : 0.0F;
    startPosition = {centre.x, centre.y + lift, 0.0F};
    SetPosition(startPosition);
    if (HoolTrans) HoolTrans->SetPosition({startPosition.x, startPosition.y - kSoilDrop});
    if (eMapItem != EMapItem_buyuxianjing) SetZ();
}

void Crops::ReleaseResource() {
    MapItemBase::ReleaseResource();
    if (HoolTrans) HoolTrans->Destroy();
    HoolTrans = nullptr;
    // Being negative, this state also stops Update from growing a released crop.
    State = kCropReleased;
}

bool Crops::CheckSashuiqi() const {
    for (const auto& build : FarmLogic::Instance().BuildList) {
        if (build->buildType != EBuildType_sashuiqi) continue;
        // Covers the 3 by 3 tiles around the sprinkler's PosTile: one at (5,5) reaches crops from
        // (4,4) to (6,6).
        if (std::abs(build->PosTile.x - PosTile.x) <= 1 && std::abs(build->PosTile.y - PosTile.y) <= 1) return true;
    }
    return false;
}

// Ends the thirst the way the last watering hit does, whatever HP was left.
void Crops::CheckSashuiqipos() {
    if (State != kCropThirsty || !CheckSashuiqi()) return;
    State = 3;
    currentTime = static_cast<float>(Crops::statetime);
    SetStateSprte();
    ShowChild("water", false);
    HP = 1;
}

void Crops::ForceChangeShouHuo() {
    // The other kinds must stay out, since hives and traps count 1 as ready and do not use
    // kCropRipe.
    if (eMapItem != EMapItem_crops) return;
    State = kCropRipe;
    HP = 1;
    SetStateSprte();
    ShowChild("water", false);
    ShowChild("model", true);
    if (HoolTrans) HoolTrans->SetAlpha(1);
}

}  // namespace foothill
