/*
 * Brings the town up, steps it once a frame and takes it down again. Init empties the unit root,
 * loads the town file and then makes the avatar and heroes; after that Update runs, and FarmState
 * decides how much of the town moves. The full tick belongs to the normal mode, while the others
 * step one thing or nothing. AutoSave advances updateIndex and CheckHeroes paces its head count by
 * it. A fresh start and Clear both go through EmptyLists, which undoes the links between heroes
 * and buildings before the lists let go.
 */
#include "world/town/farm_logic.h"

#include "core/asset_manager.h"
#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene.h"
#include "units/animals.h"
#include "units/hero.h"
#include "units/jingling.h"
#include "units/player.h"
#include "units/pulse.h"
#include "units/town_camera.h"
#include "units/wurenji.h"
#include "widgets/panel.h"
#include "widgets/tween.h"
#include "world/edit/edit_manager.h"
#include "world/house/house_logic.h"
#include "world/mine/mine_logic.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/objects/loot_item.h"
#include "world/town/map_manager.h"
#include "world/town/town_port.h"

namespace foothill {

namespace {

constexpr int kAutoSaveFrames = 5400;
constexpr int kHeadCountEvery = 10;
constexpr float kArrivalGap = 4;
constexpr float kPulseStep = 0.02F;
constexpr float kPulseTop = 1.3F;
constexpr float kPulseBottom = 1.0F;
constexpr float kReturnHomeAfter = 3;
constexpr int kHomeLook = 4;
// The same tile as kLostTileX and kLostTileY in farm_file.h, written out a second time, so a
// change to one pair does not reach the other.
constexpr int kHomeX = 69;
constexpr int kHomeY = 52;
constexpr float kSeedCameraSize = 0.5F;
constexpr int kUnitPanelDepth = -5;
constexpr int kAvatarId = 1;
constexpr Color kGrass{58 / 255.0F, 166 / 255.0F, 58 / 255.0F, 1};

// Walks a list by index and reads its size anew at every step: objects may join or leave during the walk.
template <class List>
void StepEach(List& list) {
    for (int i = 0; i < SizeOf(list); ++i) {
        // A copy of the pointer, not a reference: the object stays alive through its own Update
        // even if that takes it off the list.
        const auto item = list[static_cast<std::size_t>(i)];
        item->Update();
    }
}

}  // namespace

// The town's tick counts for as long as the process lives, and a purchase may be pending, the avatar made and the
// town's lists full when a run ends; a new game starts without any of them.
FarmLogic::FarmLogic() {
    AtEveryFreshStart([this] {
        FarmState = EFarmState_normal;
        AddHeroNum = updateIndex = backgoldtimes = lastbuyMapid = 0;
        AddHeroTime = 0;
        // No head count equals -1, so the first one of a new game is reported to the HUD even when
        // it is 0.
        lastheronum = -1;
        bBuyPending = false;
        myPlayer = nullptr;
        heroPostList.clear();
        // The lists hold this run's objects, whose rows go with its tables.
        EmptyLists(true);
    });
}

void FarmLogic::Init() {
    GameData::LogicType = EGameLogicType::farm;
    const auto map = Scene::Find("MapRoot/map");
    MapinfoParent = Scene::Find("MapRoot/map/info");
    SelectTrans = map ? map->Find("select") : Ref<Node>();
    GetUnitParent().DestroyChildren();
    if (map) {
        if (const auto marker = map->Find("newmapselect")) marker->Hide();
        if (const auto curve = map->Find("curve")) {
            if (const auto tween = curve->TryGet<TweenScale>()) ShowScaleCurve = tween->curve;
        }
    }
    SetSelect({-1000, 100});
    updateIndex = 0;
    Load();
    // Takes the avatar's tile from HeroX and HeroY, so Load has to come first.
    InitPlayer();
    InitHero();
    if (map) {
        if (const auto model = map->Find("model")) model->Hide();
    }
    SetTownCameraColor(kGrass);
    ChangeState(EFarmState_normal);
    ResetTownCameraSize();
    // LastTime is 0 when no save time is known; without this test all the time since the clock's
    // zero would count as time away.
    if (LastTime > 0 && GameData::Instance().TeachIndex > 0) CheckBackGold(LastTime);
    GetTownPort().SetBuildShopTab(1);
    if (GetBuildItemByID(kNoticeBoardBuild)) GetTownPort().SetGaoshibanBtn();
}

// Once its model has arrived the camera jumps to it.
void FarmLogic::InitPlayer() {
    auto avatar = std::make_shared<Player>(kAvatarId);
    avatar->PosTile = {static_cast<float>(HeroX), static_cast<float>(HeroY)};
    myPlayer = avatar;
    // The weak pointer keeps a pending load from holding the avatar alive; if it is gone when the
    // model arrives, the camera stays where it is.
    avatar->LoadAndInstance([weak = std::weak_ptr<Player>(avatar)] {
        if (const auto made = weak.lock()) TownCameraFollow(*made->RootTrans, true);
    });
}

// Can answer null, as the town's avatar does not exist until InitPlayer has run.
std::shared_ptr<Player> FarmLogic::GetPlayer() {
    switch (GameData::LogicType) {
        case EGameLogicType::mine:
            return MineLogic::Instance().myPlayer;
        case EGameLogicType::house:
            return HouseLogic::Instance().myPlayer;
        default:
            return Instance().myPlayer;
    }
}

void FarmLogic::LoadMap() {
    Guarded("LoadMap", [this] {
        if (MapinfoParent) MapinfoParent->DestroyChildren();
        MapManager::Instance().LoadMapData();
    });
}

Vec3 FarmLogic::PlayerPosition() const {
    if (myPlayer) return myPlayer->Position();
    return TileCentre({static_cast<float>(HeroX), static_cast<float>(HeroY)});
}

void FarmLogic::Update() {
    // Leaving early also holds back saving and arrivals: updateIndex and AddHeroTime stand still
    // until the normal mode returns.
    switch (FarmState) {
        case EFarmState_normal:
            break;
        case EFarmState_seed:
            StepPlayer();
            return;
        case EFarmState_EditBuildItem:
            EditManager::Instance().CheckTouch();
            return;
        case EFarmState_Bianji:
            CheckBianjiTouch();
            return;
        case EFarmState_null:
            return;
    }
    AutoSave();
    CheckHeroes();
    Pulse();
    Wurenji::UpdateSpScale();
    StepPlayer();
    StepHeroes();
    StepLists();
    CheckNormalTouch();
    ReturnHomeAfterDrag();
}

void FarmLogic::SetPlayerPosition(Vec3 pixel) {
    if (myPlayer) myPlayer->SetPosition(pixel);
}

void FarmLogic::PlayerIdle(bool snapToTile) {
    if (!myPlayer) return;
    myPlayer->ChangeState(EAIState_idle);
    if (snapToTile) myPlayer->ReSetPosition();
}

void FarmLogic::StepPlayer() {
    if (myPlayer) myPlayer->Update();
}

// A failed save must not freeze the town: the counter starts again and the tick goes on.
void FarmLogic::AutoSave() {
    // Saves on the tick that takes the counter from 5400 to 5401. CheckHeroes then finds 0 in the
    // same tick, which also divides by 10, so a head count follows.
    if (++updateIndex <= kAutoSaveFrames) return;
    updateIndex = 0;
    Save();
}

void FarmLogic::CheckHeroes() {
    if (AddHeroNum > 0) {
        // The wait runs down only while arrivals are due. From 0 the first hero comes on the next
        // tick that has time in it, the second once more than 4 has passed; the wait set by the
        // last one carries over to the next group.
        AddHeroTime -= Clock::Delta();
        if (AddHeroTime < 0) {
            AddHeroNum -= 1;
            AddHeroTime = kArrivalGap;
            CreateAddHero();
        }
    }
    if (updateIndex % kHeadCountEvery != 0) return;
    const int count = GetHeroNumInTown();
    const int most = GetMaxHeroNum();
    // With room for 5 and 3 present, 2 become due. The number is not revised while arrivals
    // remain, so a hero who leaves meanwhile is made up for in a later round.
    if (AddHeroNum <= 0 && count < most) AddHeroNum = most - count;
    if (count != lastheronum) {
        lastheronum = count;
        GetTownPort().SetHeroNum(count);
    }
}

void FarmLogic::Pulse() {
    if (!BScale) return;
    StepPulse(scalesValue, scalesType, kPulseStep, kPulseBottom, kPulseTop);
    ScaleValuePos3 = Vec3(scalesValue);
}

void FarmLogic::StepLists() {
    StepEach(CropsList);
    StepEach(MapItemList);
    LootItemList.StepModelled();
    StepEach(otherItemList);
    StepEach(BuildList);
    StepEach(JinglingList);
    StepEach(AnimalList);
}

void FarmLogic::ReturnHomeAfterDrag() {
    // touchMoveTime is a clock reading, with 0 for nothing to check. A reading of 10 is acted on
    // once the clock is past 13.
    if (touchMoveTime <= 0 || Clock::Time() - touchMoveTime <= kReturnHomeAfter) return;
    const Vec3 at = PlayerPosition();
    const Vec2 tile = PixelToTile({at.x, at.y});
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    const MapManager& map = MapManager::Instance();
    // GetMapInfo takes the row first. From column 69, row 52 it looks at that tile, columns 65 and
    // 73, and rows 48 and 56; one positive answer is enough to leave the avatar alone.
    const bool lost = map.GetMapInfo(y, x) <= 0 && map.GetMapInfo(y + kHomeLook, x) <= 0 &&
                      map.GetMapInfo(y - kHomeLook, x) <= 0 && map.GetMapInfo(y, x - kHomeLook) <= 0 &&
                      map.GetMapInfo(y, x + kHomeLook) <= 0;
    if (lost) {
        // Stored as well as applied, because without an avatar SetPlayerPosition does nothing and
        // PlayerPosition falls back on these two.
        HeroX = kHomeX;
        HeroY = kHomeY;
        SetPlayerPosition(TileCentre({kHomeX, kHomeY}));
    }
    // Cleared whether or not the avatar was moved, so one drag leads to one check.
    touchMoveTime = 0;
}

void FarmLogic::ChangeState(EFarmState state) {
    FarmState = state;
    switch (state) {
        case EFarmState_normal:
            ResetTownCameraSize();
            PlayerIdle(false);
            break;
        case EFarmState_Bianji: {
            // The camera gets a node of its own to follow, starting at the avatar, so the view can
            // move while the avatar stays put.
            Node& anchor = Node::Create("BianjiCameraTrans", GetUnitParent());
            const Vec3 at = PlayerPosition();
            anchor.SetPosition({at.x, at.y});
            BianjiCameraTrans = anchor;
            TownCameraFollow(anchor, true);
            BianjiItem = nullptr;
            break;
        }
        case EFarmState_seed:
            SetTownCameraSize(kSeedCameraSize);
            PlayerIdle(true);
            break;
        default:
            break;
    }
    GetTownPort().SetHudNormal(state == EFarmState_normal);
}

// Heroes and the buildings they queue at hold each other, so those links go before either list lets its objects go.
void FarmLogic::ReleaseQueues() {
    for (const auto& build : BuildList) build->WaitHeroList.clear();
    // Needed even when the heroes stay: one that lives on through Clear would otherwise keep a
    // building of the old map.
    for (const auto& hero : HeroList) {
        hero->MovetoBuild = nullptr;
        hero->outWaitBuild = nullptr;
    }
}

// The heroes themselves stay unless asked: they belong to the player state, not to the map.
void FarmLogic::EmptyLists(bool withHeroes) {
    // Has to run while both lists are still full, since it reaches the links by walking them.
    ReleaseQueues();
    if (withHeroes) HeroList.clear();
    GrassList.clear();
    LootItemList.clear();
    otherItemList.clear();
    MapItemList.clear();
    ExItemList.clear();
    AnimalList.clear();
    CropsList.clear();
    BuildList.clear();
    JinglingList.clear();
    PetList.clear();
}

void FarmLogic::RebuildUnitRoot() {
    const auto map = Scene::Find("MapRoot/map");
    if (const auto unit = map ? map->Find("unit") : Ref<Node>()) unit->Destroy();
    if (map) {
        Node& unit = Node::Create("unit", map);
        unit.Add<Panel>().SetDepth(kUnitPanelDepth);
        UnitParent = unit;
    } else {
        UnitParent = nullptr;
    }
}

void FarmLogic::Clear() {
    // EmptyLists leaves this trail alone, so each of its callers clears it separately.
    heroPostList.clear();
    MapManager::Instance().ClearMap();
    EmptyLists(false);
    RebuildUnitRoot();
    UnitParent = nullptr;
    GetTownPort().CloseBuildShop();
    // Comes last, after the lists and the unit node have given up what they held.
    AssetManager::Instance().UpdateNullRefAsset();
}

}  // namespace foothill
