/*
 * Runs the inside of a house from entry to exit. Init picks the house row, loads the saved house,
 * builds the room and the avatar, and points the joystick callbacks at this singleton; the room
 * node and the avatar's followers come later, from load callbacks. After that HouseState decides
 * what Update does each frame, while walking arrives through JoyHolding and JoyEnd. Each step the
 * avatar takes can add a point to heroPostList, the trail GetPetPos reads from. BackFarm asks for
 * a save, then tears the room down after a short delay and brings the town back.
 */
#include "world/house/house_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/asset_manager.h"
#include "core/audio_tools.h"
#include "core/global_variable.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/fish_tank_data.h"
#include "data/player/game_data.h"
#include "data/player/pet_data.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "ui/framework/change_day_effect_ui.h"
#include "ui/framework/ui_timing.h"
#include "units/game_camera.h"
#include "units/joystick.h"
#include "units/pet.h"
#include "units/player.h"
#include "widgets/sprite.h"
#include "world/edit/edit_manager.h"
#include "world/house/fish_in_tank.h"
#include "world/house/house_build_item.h"
#include "world/house/house_map_manager.h"
#include "world/house/house_port.h"
#include "world/objects/map_item_show.h"
#include "world/objects/npc.h"
#include "world/town/farm_logic.h"

namespace foothill {

namespace {

constexpr int kSkippedUidLow = 500;
constexpr int kSkippedUidHigh = 501;
constexpr float kSlideSpeed = 150;
constexpr float kFootSeconds = 0.4F;
constexpr float kFootVolume = 0.4F;
// Compared with a squared distance in RecordTrail, so 9 means the avatar must move more than 3
// units before a new point is stored.
constexpr float kTrailStep = 9;
constexpr float kTrailSpread = 20;
constexpr float kPetFallbackRise = 10;
constexpr int kFastPlayer = 300;
constexpr float kLeaveFade = 1.2F;
constexpr float kLeaveDelay = 0.5F;
constexpr int kBuildShopHouseTab = 1;
constexpr const char* kFootSound = "5_zoulu_farm_soundpkg";
// The town's own dressing, which must not show through the room.
constexpr const char* kTownLayers[] = {"MapRoot/map/ground", "MapRoot/map/buymapitem", "MapRoot/map/model",
                                       "MapRoot/map/mine"};

// Gives null while no camera exists, so callers test the result before using it.
GameCamera* MapCamera() {
    return GameCamera::Instance ? &*GameCamera::Instance : nullptr;
}

template <class List, class Item>
void RemoveFrom(List& list, const Item& item) {
    // Matches by address, not by id, so exactly this object goes and a twin with the same ID
    // stays. The erase may drop the last owner, so a caller that still needs the object afterwards
    // must hold its own shared_ptr, as BianjiDelItem does. An item not in the list changes
    // nothing.
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.get() == &item; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

// A run may end inside the house, with its pieces, tanks, avatar and pets; the next starts outside it, with none.
HouseLogic::HouseLogic() {
    AtEveryFreshStart([this] {
        HouseState = EHouseLogicState_null;
        houseConfig = nullptr;
        UnitParent = nullptr;
        MapTrans = nullptr;
        mapItemList.clear();
        ExItemList.clear();
        PetList.clear();
        TankDataList.clear();
        BuildList.clear();
        myPlayer = nullptr;
        HuDongItem = nullptr;
        BianjiItem = nullptr;
        DibanID = kDefaultFloor;
        heroPostList.clear();
    });
}

// Ids 500 and 501 are never handed out: 500 is the exit spot's.
int HouseLogic::GetUID() {
    // With uid at 499 the jump to 501 and the increment give 502, so the sequence runs 498, 499,
    // 502.
    if (uid == kSkippedUidLow - 1) uid = kSkippedUidHigh;
    uid += 1;
    return uid;
}

Node& HouseLogic::GetUnitParent() {
    // The node is borrowed from FarmLogic on first use, not made here, so Clear's DestroyChildren
    // empties the node that the farm uses too.
    if (!UnitParent) UnitParent = &FarmLogic::Instance().GetUnitParent();
    return *UnitParent;
}

void HouseLogic::Init() {
    if (Joystick::joystick) Joystick::joystick->isHolding = false;
    HouseID = GameData::Instance().HouseLogicID;
    houseConfig = DataManager::Instance().GetHouseConfig(HouseID);
    // An id without a row falls back to house 6, and HouseID is changed with it so that the id and
    // the row stay in step.
    if (!houseConfig) {
        HouseID = kFallbackHouse;
        houseConfig = DataManager::Instance().GetHouseConfig(HouseID);
    }
    GameData::LogicType = EGameLogicType::house;
    if (auto* camera = MapCamera()) camera->ReSetNormalSize();
    // Emptied before Load, together with the floor reset below, so that nothing from the last
    // house is left in the list or the floor id when the new one is read.
    BuildList.clear();
    DibanID = kDefaultFloor;
    Load();
    // Needs houseConfig, and goes ahead of InitPlayer, which uses the same row without checking
    // it.
    InitMap();
    InitPlayer();
    // The callbacks look the singleton up when they fire instead of capturing this. They replace
    // whatever handlers the joystick had before.
    Joystick::On_JoystickHolding = [](Joystick& stick) { HouseLogic::Instance().JoyHolding(stick); };
    Joystick::On_JoystickMoveEnd = [](Joystick& stick) { HouseLogic::Instance().JoyEnd(stick); };
    if (auto* camera = MapCamera()) camera->SetCameraColor(Color::Bytes(0, 0, 0));
    HouseState = EHouseLogicState_normal;
    GetHousePort().SetBuildShopTab(kBuildShopHouseTab);
}

void HouseLogic::ShowTownGround(bool show) {
    for (const char* path : kTownLayers) {
        if (const auto layer = Scene::Find(path))
            layer->SetActive(show && std::string_view(path) != "MapRoot/map/mine");
    }
}

void HouseLogic::InitMap() {
    const HouseConfig& room = Require(houseConfig, "house row");
    HouseMapManager::Instance().InitMapData(room.w, room.h);
    ShowTownGround(false);
    if (const auto info = Scene::Find("MapRoot/map/info")) info->DestroyChildren();
    lastHeroPos = Vec3(0);
    // The room may arrive after this method has returned, so everything that needs its node waits
    // in RoomArrived, while the map data and the exit spot are set up at once from the row's
    // sizes.
    ResourceManager::Instance().CreateResource(
        room.res, AssetLoadFinish::Fresh([](int, const std::any&) { HouseLogic::Instance().RoomArrived(); }));
    // The exit is the middle tile of the bottom row. A room with w 9 and h 8 has it at column 4,
    // row 7, since the division drops the half. The map entry here and the spot added next must
    // name the same tile.
    HouseMapManager::Instance().UpdateBuildData(room.w / 2, room.h - 1, 1, 1, 1);
    AddExItem(kExitSpot, kExitSpot, {static_cast<float>(room.w / 2), static_cast<float>(room.h - 1)});
}

// Gives up quietly if the row, the asset or the parent node is gone by the time the load ends.
// MapTrans has to be set before the floor is applied, because ChangeHouseDiban paints only a room
// it can find.
void HouseLogic::RoomArrived() {
    if (!houseConfig) return;
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(houseConfig->res);
    const auto info = Scene::Find("MapRoot/map/info");
    if (!asset || !info) return;
    Node& room = asset->Instantiate(*info);
    room.SetPosition(Vec2(0));
    room.SetScale(1.0F);
    room.Show();
    MapTrans = room;
    ChangeHouseDiban(DibanID);
}

void HouseLogic::InitPlayer() {
    const HouseConfig& room = *houseConfig;
    myPlayer = std::make_shared<Player>(1);
    // One row above the exit tile, so the avatar does not start on the exit spot.
    myPlayer->PosTile = {static_cast<float>(room.w / 2), static_cast<float>(room.h - 2)};
    myPlayer->LoadAndInstance([] {
        // Followers wait for this callback because InitPet reads the avatar's position to lay out
        // the trail.
        HouseLogic& house = HouseLogic::Instance();
        if (!house.myPlayer || !house.myPlayer->RootTrans) return;
        if (auto* camera = MapCamera()) camera->SetTarget(house.myPlayer->RootTrans, true);
        house.InitPet();
        house.UpdateYuGangBtn();
    });
}

void HouseLogic::InitPet() {
    PetList.clear();
    heroPostList.clear();
    const Vec3 at = myPlayer->Position();
    // Fills the trail before any step is taken, so that followers have places to stand at once.
    // The 45 points rise from the avatar in even parts of 20 units: point 0 is at its feet, point
    // 7 about 3.1 above it and point 44 about 19.6.
    for (int i = 0; i < footNum; ++i) {
        heroPostList.push_back(at + Vec3(0, static_cast<float>(i) * kTrailSpread / static_cast<float>(footNum), 0));
    }
    GameData& game = GameData::Instance();
    // In battle mode the list holds keys that GetPetData turns into a pet record, and the record's
    // ID is used; an entry without a record is skipped. Otherwise the list entries are passed on
    // as ids directly. Entries of zero or less are skipped in both.
    if (GameData::bBattle) {
        for (const int entry : game.TeamUIdList) {
            if (entry <= 0) continue;
            if (const auto pet = game.GetPetData(entry)) AddPet(pet->ID);
        }
    } else {
        for (const int entry : game.ChongwuIDList) {
            if (entry > 0) AddPet(entry);
        }
    }
}

void HouseLogic::AddPet(int id) {
    // The place in line counts from 1 and comes from the list size, so it must be read before the
    // pet is pushed.
    const int next = static_cast<int>(PetList.size()) + 1;
    std::shared_ptr<MapItemBase> pet;
    if (GameData::bBattle) {
        pet = std::make_shared<Pet>(id, next);
    } else {
        pet = std::make_shared<PetOld>(id, next);
    }
    pet->LoadAndInstance();
    PetList.push_back(pet);
}

Vec3 HouseLogic::GetPetPos(int index) const {
    // Picks a trail point a fixed number of entries behind the avatar for each place in line. A
    // faster avatar leaves its points further apart, so 6 entries are used instead of 7. At normal
    // speed index 2 reads entry 14 and index 6 reads entry 42; index 7 would need entry 49, past
    // the 45 kept, and gets the spot 10 units above the avatar. The index must not be negative.
    const int k = GlobalVariable::PlayerMoveSpeed > kFastPlayer ? index * 6 : index * 7;
    if (k < static_cast<int>(heroPostList.size())) return heroPostList[static_cast<std::size_t>(k)];
    const Vec3 at = myPlayer ? myPlayer->Position() : Vec3(0);
    return at + Vec3(0, kPetFallbackRise, 0);
}

void HouseLogic::ChangeState(EHouseLogicState state) {
    // Arrange mode moves the camera without the avatar, so the camera is given an anchor node of
    // its own, starting where the avatar stands. Nothing is held on entry. The other states need
    // no setup and only set HouseState.
    if (state == EHouseLogicState_normal_Bianji) {
        HouseState = state;
        Node& anchor = Node::Create("BianjiCameraTrans", GetUnitParent());
        if (myPlayer) anchor.SetPosition(Vec2(myPlayer->Position()));
        BianjiCameraTrans = anchor;
        if (auto* camera = MapCamera()) camera->SetTarget(BianjiCameraTrans, true);
        BianjiItem = nullptr;
        return;
    }
    HouseState = state;
}

void HouseLogic::ChangeAddEdit() {
    ChangeState(EHouseLogicState_normal_EditBuildItem);
}

void HouseLogic::Update() {
    switch (HouseState) {
        case EHouseLogicState_normal:
            if (Joystick::joystick) Joystick::joystick->UpdateJoy();
            if (myPlayer) myPlayer->Update();
            FishInTankMono::FrameUpdate();
            // Goes by index and rereads the size on each pass, and copies the shared_ptr, so an
            // Update that changes the list breaks no iterator and one that removes its own object
            // does not destroy it while it runs. The loops over BuildList work the same way.
            for (std::size_t i = 0; i < PetList.size(); ++i) {
                const auto pet = PetList[i];
                pet->Update();
            }
            for (std::size_t i = 0; i < BuildList.size(); ++i) {
                const auto piece = BuildList[i];
                piece->Update();
            }
            break;
        // Tanks and pieces go on moving here, but the joystick, the avatar and the pets are not
        // updated.
        case EHouseLogicState_hudong:
            FishInTankMono::FrameUpdate();
            for (std::size_t i = 0; i < BuildList.size(); ++i) {
                const auto piece = BuildList[i];
                piece->Update();
            }
            CheckHudongTouch();
            break;
        case EHouseLogicState_normal_EditBuildItem:
            EditManager::Instance().CheckTouch();
            break;
        case EHouseLogicState_normal_Bianji:
            CheckBianjiTouch();
            break;
        default:
            break;
    }
}

Vec2 HouseLogic::GetTile(Vec3 pixel) {
    // Rows grow downward while y falls, so the row is the absolute value: pixel (130, -70) is tile
    // (2, 1). Both divisions cut toward zero, so a y between -63 and 63 gives row 0.
    return {static_cast<float>(static_cast<int>(pixel.x) / kTile),
            static_cast<float>(std::abs(static_cast<int>(pixel.y) / kTile))};
}

bool HouseLogic::BDistance(Vec3 p1, Vec3 p2, float d) {
    const float dx = p1.x - p2.x;
    const float dy = p1.y - p2.y;
    // Compares squares, which spares the root; a distance of exactly d counts as near, and z plays
    // no part.
    return dx * dx + dy * dy <= d * d;
}

// The angle comes in float, so that straight right is exactly 90 and slides nowhere.
void HouseLogic::JoyHolding(Joystick& joystick) {
    if (!myPlayer || !myPlayer->RootTrans) return;
    const float a = joystick.GetAngle();
    const float radians = a / 57.29578F;
    // Angle 0 points up and 90 points right, hence sine for x and cosine for y; negative angles
    // point left.
    const Vec2 direction{std::sin(radians), std::cos(radians)};
    const float dt = Clock::Delta();
    const Vec3 p = myPlayer->Position();
    const float step = static_cast<float>(GlobalVariable::PlayerMoveSpeed) * dt;
    Vec3 q = p + Vec3(direction.x * step, direction.y * step, 0);
    if (myPlayer->CurrentState != EAIState_walk) myPlayer->ChangeState(EAIState_walk);
    const HouseMapManager& map = HouseMapManager::Instance();
    if (!map.BCouldReach(q)) {
        // A refused step is still taken when it ends in the tile the avatar already stands in,
        // provided the avatar is at least 32 units in from the room's left and top edges.
        // Otherwise it could be stuck on a tile that counts as blocked.
        const bool ownTile = GetTile(q) == GetTile(p) && p.x >= kTile / 2 && p.y <= -kTile / 2;
        if (!ownTile) {
            const float slide = kSlideSpeed * dt;
            // A blocked step is retried along one axis at 150 units a second, vertical first: a
            // push at 120 against a wall on the right first slides down. At exactly 90 or -90
            // neither vertical case applies, so q is still the refused step and the sideways try
            // below follows.
            if ((a > -180 && a < -90) || (a > 90 && a < 180)) {
                q = p + Vec3(0, -slide, 0);
            } else if (a > -90 && a < 90) {
                q = p + Vec3(0, slide, 0);
            }
            if (!map.BCouldReach(q)) {
                if (a > -180 && a < 0) {
                    q = p + Vec3(-slide, 0, 0);
                } else if (a > 0 && a < 180) {
                    q = p + Vec3(slide, 0, 0);
                }
                // With both slides refused the avatar stays where it is, though it has already
                // been put into its walking state.
                if (!map.BCouldReach(q)) return;
            }
        }
    }
    TakeStep(q, direction);
}

void HouseLogic::TakeStep(Vec3 q, Vec2 direction) {
    myPlayer->SetPosition(q);
    myPlayer->UpdateDepth();
    UpdateYuGangBtn();
    // A straight up push has x equal to 0 and keeps the face it had.
    if (direction.x < 0) myPlayer->ChangeFace(EfaceType_left);
    if (direction.x > 0) myPlayer->ChangeFace(EfaceType_right);
    const float now = Clock::Time();
    if (now - footTime > kFootSeconds) {
        footTime = now;
        AudioTools::PlaySound(kFootSound, kFootVolume, 1, false);
    }
    if (!PetList.empty()) RecordTrail();
}

void HouseLogic::RecordTrail() {
    const Vec3 at = myPlayer->Position();
    const float dx = at.x - lastHeroPos.x;
    const float dy = at.y - lastHeroPos.y;
    // Standing still or creeping adds no points, so followers keep their distance instead of
    // gathering on the avatar.
    if (dx * dx + dy * dy <= kTrailStep) return;
    lastHeroPos = at;
    // The newest point goes in front and the oldest falls off the back, so an index into the list
    // means points behind the avatar, and the list stays within footNum.
    heroPostList.insert(heroPostList.begin(), at);
    while (static_cast<int>(heroPostList.size()) > footNum) heroPostList.pop_back();
}

void HouseLogic::JoyEnd(Joystick& /*joystick*/) {
    if (!myPlayer) return;
    // A dead avatar must neither be turned back to idle nor set off a spot.
    if (myPlayer->CurrentState == EAIState_die) return;
    if (myPlayer->CurrentState != EAIState_idle) myPlayer->ChangeState(EAIState_idle);
    CheckDoing(true);
}

void HouseLogic::CheckDoing(bool act) {
    if (!act || !myPlayer) return;
    const Vec2 tile = myPlayer->GetTile();
    // Runs when walking stops. The first spot on the avatar's tile whose BDoing agrees gets the
    // action, and the search ends there, so one stop starts at most one action.
    for (std::size_t i = 0; i < ExItemList.size(); ++i) {
        const auto spot = ExItemList[i];
        if (spot->PosTile == tile && spot->BDoing()) {
            myPlayer->DoAction(*spot);
            return;
        }
    }
}

void HouseLogic::AddBuild(int id, int x, int y) {
    y = std::abs(y);
    auto piece = std::make_shared<HouseBuildItem>(id, GetUID());
    piece->PosTile = {static_cast<float>(x), static_cast<float>(y)};
    if (piece->IsTank()) {
        if (auto tank = GetHousePort().EditorTank()) {
            piece->TankData = tank;
            // The shared UID is the link between record and piece: UpdateYugang finds the piece to
            // refresh by it.
            tank->UID = piece->UID;
            TankDataList.push_back(tank);
        }
    }
    piece->LoadAndInstance();
    // EBuildType_ditan pieces go to the back and the rest to the front. PieceAt takes the first
    // match, so a tap hits the furniture before the ditan piece it stands on.
    if (piece->buildType == EBuildType_ditan) {
        BuildList.push_back(std::move(piece));
    } else {
        BuildList.insert(BuildList.begin(), std::move(piece));
    }
}

void HouseLogic::ChangeHouseDiban(int id) {
    if (id == 0) return;
    // The id is stored even when the room has not arrived yet; RoomArrived then applies it. Id 0
    // keeps the present floor, and an id without a row becomes the default floor.
    DibanID = id;
    auto row = DataManager::Instance().GetBuildConfig(id);
    if (!row) {
        DibanID = kDefaultFloor;
        row = DataManager::Instance().GetBuildConfig(DibanID);
    }
    if (!row || !MapTrans) return;
    if (const auto floor = MapTrans->Find("map/floor")) {
        if (const auto sprite = floor->TryGet<Sprite>()) sprite->SetSprite(row->model);
    }
}

int HouseLogic::GetBuildIDNum(int id) const {
    // Counts by ID, the kind of piece, whereas GetBuildItem below searches by UID, the single
    // piece.
    return static_cast<int>(std::ranges::count_if(BuildList, [&](const auto& piece) { return piece->ID == id; }));
}

std::shared_ptr<HouseBuildItem> HouseLogic::GetBuildItem(int id) const {
    const auto found = std::ranges::find_if(BuildList, [&](const auto& piece) { return piece->UID == id; });
    return found == BuildList.end() ? nullptr : *found;
}

void HouseLogic::RemoveBuild(const MapItemBase& piece) {
    RemoveFrom(BuildList, piece);
}

void HouseLogic::UpdateYugang(const std::shared_ptr<FishTankData>& tank) {
    if (!tank) return;
    const auto piece = GetBuildItem(tank->UID);
    if (!piece) return;
    piece->TankData = tank;
    piece->InitTankItem();
}

void HouseLogic::AddExItem(int id, int spotUid, Vec2 tile) {
    auto spot = std::make_shared<NpcEx>(id, spotUid);
    spot->PosTile = tile;
    spot->LoadAndInstance();
    ExItemList.push_back(std::move(spot));
}

std::shared_ptr<MapItemBase> HouseLogic::GetExItem(int id) const {
    const auto found = std::ranges::find_if(ExItemList, [&](const auto& spot) { return spot->ID == id; });
    return found == ExItemList.end() ? nullptr : *found;
}

std::shared_ptr<MapItemBase> HouseLogic::GetExItemUID(int spotUid) const {
    const auto found = std::ranges::find_if(ExItemList, [&](const auto& spot) { return spot->UID == spotUid; });
    return found == ExItemList.end() ? nullptr : *found;
}

void HouseLogic::RemveExItem(const std::shared_ptr<MapItemBase>& spot) {
    if (!spot) return;
    spot->ReleaseResource();
    RemoveFrom(ExItemList, *spot);
}

void HouseLogic::AddMapItem(int id, Vec2 p) {
    auto item = std::make_shared<MapItemShow>(id, GetUID());
    // Swaps the pair, as PosTile is column first: p (3, 5) is row 3, column 5 and becomes PosTile
    // (5, 3).
    item->PosTile = {p.y, p.x};
    item->LoadAndInstance();
    mapItemList.push_back(std::move(item));
}

void HouseLogic::SetFollowersShown(bool shown) {
    if (myPlayer && myPlayer->RootTrans) myPlayer->RootTrans->SetActive(shown);
    for (const auto& pet : PetList) {
        if (pet->RootTrans) pet->RootTrans->SetActive(shown);
    }
}

void HouseLogic::BackFarm() {
    ChangeDayEffectUI::Instance().Open(kLeaveFade);
    // The save is asked for before the delayed Clear, which empties the piece and tank lists.
    TrySave([this] { Save(); });
    RunOnceAfter(kLeaveDelay, [] {
        HouseLogic& house = HouseLogic::Instance();
        house.Clear();
        GetHousePort().CloseHud();
        GameData::Instance().HouseLogicID = 0;
        house.ShowTownGround(true);
        GetHousePort().OpenTownHud();
    });
}

void HouseLogic::Clear() {
    for (const auto& piece : BuildList) piece->ReleaseResource();
    BuildList.clear();
    for (const auto& item : mapItemList) item->ReleaseResource();
    mapItemList.clear();
    for (const auto& spot : ExItemList) spot->ReleaseResource();
    ExItemList.clear();
    // The avatar's resources are released but myPlayer stays set until the next InitPlayer, which
    // is why other methods test RootTrans as well as the pointer.
    if (myPlayer) myPlayer->ReleaseResource();
    for (const auto& pet : PetList) pet->ReleaseResource();
    PetList.clear();
    // Comes after the releases above, so each object lets go of its own resources before leftover
    // nodes are destroyed.
    GetUnitParent().DestroyChildren();
    if (const auto info = Scene::Find("MapRoot/map/info")) info->DestroyChildren();
    AssetManager::Instance().UpdateNullRefAsset();
    GetHousePort().CloseBuildShop();
    TankDataList.clear();
    GetHousePort().CloseTankEditor();
}

}  // namespace foothill
