// Hives, mushroom beds and fish traps: the growers that stand on a building of their own.
#include <fmt/format.h>

#include "core/app_main.h"
#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "data/player/fishing_data.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "widgets/sprite.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {

namespace {

constexpr float kHiveLift = 18;  // a hive stands higher on its tile than other growers
// The most seconds that flowers can take off a hive's round, reached at five flowers for each
// hive.
constexpr float kFlowerSaving = 150;
constexpr int kFlowersPerHive = 5;
constexpr float kBeeFrameSeconds = 0.2F;
constexpr int kBeeFrames = 4;
// Hits a bed takes each time: two to water it and, once ripe, two more to harvest it.
constexpr int kBedHp = 2;
// Rows of the fishing table that need a higher level than this are left out, whatever level the
// player has.
constexpr int kMostFishLevel = 14;
constexpr int kJunkOneIn = 15;

// Makes a grower's root at its tile centre, lifted by `lift`, under `parent`.
Node* MakeRoot(MapItemBase& item, float lift, Node& parent, const std::string& name) {
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(item.modelstr);
    if (!asset) return nullptr;
    const Vec3 centre = TileCentre(item.PosTile);
    // The lift goes into `startPosition` itself, so the item's stored place and its node agree.
    item.startPosition = {centre.x, centre.y - lift, 0.0F};
    Node& made = asset->Instantiate(parent);
    made.Show();
    made.SetPosition({item.startPosition.x, item.startPosition.y});
    made.SetScale(1.0F);
    made.SetName(name);
    // Both references name the same node, as these growers have no separate model below their
    // root.
    item.RootTrans = made;
    item.modelTrans = made;
    return &made;
}

void AddTownExp() {
    FarmData::Instance().AddExp(1);
}

}  // namespace

// The first countdown runs the full `alltime`: `Instance` later works out `statetime` with the
// flowers counted, but leaves the running `currentTime` alone.
BeeBox::BeeBox(int id, int uid) : Crops(id, uid, EMapItem_beebox) {
    statetime = config ? config->alltime : 0;
    currentTime = static_cast<float>(statetime);
}

void BeeBox::LoadAndInstance() {
    // The cast turns a pointer to a `BeeBox` method into one to a base method. That holds only
    // because it is called on an object that really is a `BeeBox`.
    RequestModel(static_cast<void (MapItemBase::*)()>(&BeeBox::Instance));
}

void BeeBox::Instance() {
    FarmLogic& farm = FarmLogic::Instance();
    const Vec3 centre = TileCentre(PosTile);
    // The parent is asked for at the lifted height, the same place where `MakeRoot` puts the root.
    Node* root = MakeRoot(*this, kHiveLift, farm.GetUnitParent(Vec3(centre.x, centre.y - kHiveLift, 0)),
                          "crops_" + std::to_string(ID));
    if (!root) return;
    SetZ();
    LootTrans = root->Find("loot");
    beesSp = root->TryGet<Sprite>("bees");
    // A hive that was ready before its model arrived shows its loot mark at once.
    ShowChild("loot", State != 0);
    statetime = ProductionTime();
}

// With no hive building in the town (a hive loaded without its own) the flowers shorten nothing.
int BeeBox::ProductionTime() const {
    const FarmLogic& farm = FarmLogic::Instance();
    const int flowers = farm.GetBuildTypeNum(static_cast<int>(EBuildType_flower));
    const int hives = farm.GetBuildTypeNum(static_cast<int>(EBuildType_fengxiang));
    const float alltime = static_cast<float>(config->alltime);
    if (hives == 0) return static_cast<int>(alltime);
    // Flowers are shared out over all hives. With an `alltime` of 600, 5 flowers and 2 hives, the
    // share is 5 / 5 / 2 = 0.5, so a round takes 600 - 75 = 525 seconds.
    const float share = static_cast<float>(flowers) / kFlowersPerHive / static_cast<float>(hives);
    // The share is capped at 1, so flowers beyond five per hive save nothing more.
    return static_cast<int>(alltime - kFlowerSaving * std::min(1.0F, share));
}

void BeeBox::Update() {
    const float dt = Clock::Delta();
    // The countdown comes before the checks for a model and for the screen, so a hive goes on
    // producing unseen or without a model. Only the drawing below is skipped.
    if (State == 0) {
        currentTime -= dt;
        if (currentTime <= 0) {
            State = kGrowerReady;
            HP = 1;
            ShowChild("loot", true);
        }
    }
    if (!RootTrans) return;
    FarmLogic& farm = FarmLogic::Instance();
    if (!farm.BInScreen(Position())) return;
    if (State == kGrowerReady && LootTrans) LootTrans->SetScale(Vec2(farm.ScaleValuePos3));
    ctime += dt;
    if (ctime > kBeeFrameSeconds) {
        // Taking off one frame's length instead of setting zero keeps the remainder, so the
        // animation holds its pace: 0.23 leaves 0.03 for the next frame.
        ctime -= kBeeFrameSeconds;
        cindex = (cindex + 1) % kBeeFrames;
    }
    if (beesSp) beesSp->SetSprite("bees_" + std::to_string(cindex));
}

bool BeeBox::BDoing() {
    return State == kGrowerReady && HP > 0;
}

// One hit is enough to harvest; a hive that is still producing only notes where the hit came from.
void BeeBox::Attacked(Vec3 attacker) {
    AttackPos = attacker;
    if (State == kGrowerReady) OnDie();
}

// Harvesting does not remove the hive. It gives the first loot id of the row, or nothing when
// there is none, and starts the next round.
void BeeBox::OnDie() {
    const int loot = config->loot_id.empty() ? 0 : config->loot_id.front();
    if (loot > 0) DropLoot(loot, {0, 50, 0});
    AddTownExp();
    State = 0;
    // Worked out anew each round, so flowers and hives built or removed since the last harvest
    // count from here on.
    statetime = ProductionTime();
    currentTime = static_cast<float>(statetime);
    ShowChild("loot", false);
}

void BeeBox::UpdatePos() {
    Crops::UpdatePos();
}

Mushroom::Mushroom(int id, int uid) : Crops(id, uid, EMapItem_mushroom) {
    // States 0 to 3 each last this long. The division drops the remainder and the added 1 keeps a
    // stage from being zero: an `alltime` of 100 gives 26 seconds a stage, 104 in all.
    statetime = config ? config->alltime / 4 + 1 : 0;
    currentTime = static_cast<float>(statetime);
}

void Mushroom::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&Mushroom::Instance));
}

void Mushroom::Instance() {
    const Vec3 centre = TileCentre(PosTile);
    Node* root = MakeRoot(*this, 0, FarmLogic::Instance().GetUnitParent(centre), "crops_" + std::to_string(ID));
    if (!root) return;
    SetZ();
    waterTrans = root->Find("water");
    mushroomSp = root->TryGet<Sprite>("mush");
    ShowChild("mush", true);
    ShowChild("water", State == kCropThirsty);
    SetStateSprte();
}

void Mushroom::SetStateSprte() {
    if (!mushroomSp) return;
    // Thirst sets in at the end of stage 2, so a thirsty bed keeps the picture of that stage: type
    // 1 shows `m1_2`.
    const int k = State == kCropThirsty ? 2 : State;
    mushroomSp->SetSprite(fmt::format("m{}_{}", mType, k));
}

void Mushroom::Update() {
    // Unlike a hive, a bed does not grow until its model is there.
    if (!RootTrans) return;
    if (State == kCropThirsty) {
        PulseWater();
        return;
    }
    // Past stage 3 the bed stops counting and waits for the harvest.
    if (State < 0 || State > 3) return;
    currentTime -= Clock::Delta();
    if (currentTime > 0) return;
    // At the end of stage 2 growth goes on by itself only if `CheckSashuiqi` allows it. Otherwise
    // the bed stays thirsty until `Attacked` has used up its HP.
    if (State == 2 && !CheckSashuiqi()) {
        State = kCropThirsty;
        HP = kBedHp;
        ShowChild("water", true);
        return;
    }
    State += 1;
    currentTime = static_cast<float>(statetime);
    SetStateSprte();
}

bool Mushroom::BDoing() {
    return State == kCropThirsty || (State == kCropRipe && HP > 0);
}

// Hits count only while the bed is thirsty or ripe. The first use of HP waters it, the second
// harvests it.
void Mushroom::Attacked(Vec3 attacker) {
    AttackPos = attacker;
    if (State == kCropThirsty) {
        HP -= 1;
        if (HP > 0) return;
        // Watering leads straight into stage 3 with a full stage to run, as stage 2 was already
        // over when the thirst began.
        State = 3;
        currentTime = static_cast<float>(statetime);
        SetStateSprte();
        ShowChild("water", false);
        // Refilled for the harvest: with HP left at 0, `BDoing` would answer false for the ripe
        // bed.
        HP = kBedHp;
    } else if (State == kCropRipe) {
        HP -= 1;
        if (HP <= 0) OnDie();
    }
}

void Mushroom::OnDie() {
    // Types count from 1 and the loot list from 0, so type 2 drops the second id. A type without
    // an entry drops nothing, but the bed still gives experience and starts again.
    const int index = mType - 1;
    const auto& loot = config->loot_id;
    if (index >= 0 && index < SizeOf(loot) && loot[static_cast<std::size_t>(index)] > 0) {
        DropLoot(loot[static_cast<std::size_t>(index)], {0, 20, 0});
    }
    AddTownExp();
    State = 0;
    currentTime = static_cast<float>(statetime);
    // The new crop's type is drawn before the sprite is set, so that the picture already shows it
    // at stage 0.
    mType = BattleFuncion::GetRandom(1, 2);
    SetStateSprte();
    HP = kBedHp;
}

void Mushroom::UpdatePos() {
    Crops::UpdatePos();
}

Buyuxianjing::Buyuxianjing(int id, int uid) : Crops(id, uid, EMapItem_buyuxianjing) {
    statetime = config ? config->alltime : 0;
    currentTime = static_cast<float>(statetime);
}

void Buyuxianjing::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&Buyuxianjing::Instance));
}

void Buyuxianjing::Instance() {
    // A trap asks for a fixed layer, not for one that goes by its position as the other growers
    // do.
    Node* root = MakeRoot(*this, 0, FarmLogic::Instance().GetUnitParent(1), "buyu_" + std::to_string(ID));
    if (!root) return;
    LootTrans = root->Find("loot");
    modelsp = root->Find("model");
    ShowChild("loot", State != 0);
    statetime = config->alltime;
}

void Buyuxianjing::Update() {
    // The countdown too waits for the model, but once that is there it also runs off screen.
    if (!RootTrans) return;
    if (State == 0) {
        currentTime -= Clock::Delta();
        if (currentTime <= 0) {
            State = kGrowerReady;
            HP = 1;
            ShowChild("loot", true);
        }
    }
    FarmLogic& farm = FarmLogic::Instance();
    if (!farm.BInScreen(Position())) return;
    if (AppMain::ScreenScale > 1 && modelsp) modelsp->SetPosition({0, pos});
    if (State == kGrowerReady && FarmLogic::BScale && LootTrans) LootTrans->SetScale(Vec2(farm.ScaleValuePos3));
}

// Moves the bob's offset one step per call, whatever time has passed; `Update` applies it to the
// model. `type` is the direction: 0 climbs until the offset is past 10, which takes 34 steps from
// 0, and 1 sinks until it is below 0.
void Buyuxianjing::UpdateModel() {
    constexpr float kBobStep = 0.3F;
    constexpr float kBobTop = 10;
    if (type == 0) {
        pos += kBobStep;
        if (pos > kBobTop) type = 1;
    } else {
        pos -= kBobStep;
        if (pos < 0) type = 0;
    }
}

bool Buyuxianjing::BDoing() {
    return State == kGrowerReady && HP > 0;
}

void Buyuxianjing::Attacked(Vec3 attacker) {
    AttackPos = attacker;
    if (State == kGrowerReady) OnDie();
}

// A table without a fish for the level gives no catch; one without junk always keeps the fish.
int Buyuxianjing::DrawCatch() {
    std::vector<const FishingConfig*> fish;
    std::vector<int> junk;
    const int level = FishingData::Instance().Level;
    for (const auto& row : DataManager::Instance().GetFishingConfigList()) {
        // Comes before both lists are filled, so it holds for junk as well as for fish.
        if (row.needlevel > kMostFishLevel) continue;
        // Fish have a uid above 0 and must be within the player's level; junk has uid 0 and is not
        // held to that level.
        if (row.uid > 0 && row.needlevel <= level && row.needwater == 0) fish.push_back(&row);
        if (row.uid == 0) junk.push_back(row.lootid);
    }
    // Tested before the junk is drawn, so a trap cannot bring up junk when no fish is within
    // reach.
    if (fish.empty()) return 0;
    const FishingConfig& caught = *fish[static_cast<std::size_t>(BattleFuncion::GetRandom(0, SizeOf(fish) - 1))];
    // One catch in fifteen is swapped for junk. The return comes before `AddFish`, so the fish it
    // replaces is not recorded.
    if (BattleFuncion::GetRandom(1, kJunkOneIn) == 1 && !junk.empty()) {
        return junk[static_cast<std::size_t>(BattleFuncion::GetRandom(0, SizeOf(junk) - 1))];
    }
    FishingData::Instance().AddFish(caught.uid);
    return caught.lootid;
}

void Buyuxianjing::OnDie() {
    // Drawn at the harvest, not when the trap became ready, so the player's level at this moment
    // decides which fish can come.
    const int caught = DrawCatch();
    if (caught > 0) DropLoot(caught, {0, 40, 0});
    AddTownExp();
    State = 0;
    statetime = config->alltime;
    currentTime = static_cast<float>(statetime);
    ShowChild("loot", false);
}

void Buyuxianjing::UpdatePos() {
    Crops::UpdatePos();
}

}  // namespace foothill
