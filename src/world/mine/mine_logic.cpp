/*
 * Sets up one mine layer, steps its objects every frame and tears it down on the way to another
 * layer or the town. Init reads the layer, then places the entrance, exit and avatar; pets and
 * elves follow once the avatar's load callback runs. Update does nothing while mineState is null,
 * which is how BackFarm and ChangeLayer freeze the layer between the start of the fade and the
 * timer that calls Clear. Objects live in lists of shared pointers, and loot or a bomb that leaves
 * early is held locally until its ReleaseResource returns.
 */
#include "world/mine/mine_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/asset_manager.h"
#include "core/audio_tools.h"
#include "core/battle_funcion.h"
#include "core/global_variable.h"
#include "core/resource_manager.h"
#include "core/timer.h"
#include "data/player/game_data.h"
#include "data/player/pet_data.h"
#include "engine/base/fresh_start.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene.h"
#include "ui/framework/change_day_effect_ui.h"
#include "units/joystick.h"
#include "units/pet.h"
#include "units/player.h"
#include "units/town_camera.h"
#include "widgets/panel.h"
#include "world/mine/bomb_item.h"
#include "world/mine/jingling_mine.h"
#include "world/mine/mine_map_manager.h"
#include "world/objects/loot_item.h"
#include "world/objects/map_item_show.h"
#include "world/objects/npc.h"
#include "world/town/farm_logic.h"

namespace foothill {

namespace {

constexpr int kEntranceShow = 201;
// Same number as the picture above but another kind of object: the picture is a MapItemShow in the
// entrance cell, the spot an NpcEx one row further on.
constexpr int kEntranceSpot = 201;
constexpr int kExitSpot = 202;
constexpr int kAvatarId = 1;
// Elves get 10, 11, 12 and so on, while GetUID hands out 51 first.
constexpr int kFirstElfUid = 10;
constexpr float kFadeSeconds = 1.2F;
constexpr float kPickupSoundSpacing = 0.1F;
constexpr float kPickupReach = 50;
constexpr const char* kPickupSound = "z_shouji_soundpkg";
constexpr const char* kExitModel = "mine_chukou_modelpkg";
constexpr const char* kExitSprite = "92";

// A function-local static is built on first use, so Current works even when called during the
// start-up of other statics.
MinePort& StandIn() {
    static MinePort port;
    return port;
}

// Returns the pointer itself by reference, which lets Install replace it in place.
MinePort*& Installed() {
    static MinePort* port = &StandIn();
    return port;
}

// Matches by address, since callers have a reference and not the shared pointer. An item that is
// not listed is ignored. Erasing may drop the last owner, so a caller that still needs the item
// must hold it first.
template <class List, class Item>
void RemoveFrom(List& list, const Item& item) {
    const auto found = std::ranges::find_if(list, [&item](const auto& held) { return held.get() == &item; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

// Which mine and layer a run is in, and the objects of the layer it may end in; the next run starts in the first
// layer of the first mine, with none of them.
MineLogic::MineLogic() {
    AtEveryFreshStart([this] {
        MineMapID = kDefaultMine;
        MineMapUID = 100;
        MineLayer = 1;
        InType = 1;
        // Until Init runs again, null stops Update and makes Save write the player file alone.
        mineState = EMineState_null;
        UnitParent = nullptr;
        mapItemList.clear();
        ExItemList.clear();
        bombItemList.clear();
        PetList.clear();
        heroPostList.clear();
        LootItemList.clear();
        jinglingList.clear();
        myPlayer = nullptr;
    });
}

MinePort& MinePort::Current() {
    return *Installed();
}

void MinePort::Install(MinePort* port) {
    Installed() = port ? port : &StandIn();
}

Node& MineLogic::GetUnitParent() {
    // The mine's objects hang under the town's unit parent. The node is cached, and fetched again
    // once it is doomed, so callers should ask here and not keep UnitParent themselves.
    if (!UnitParent || UnitParent->IsDoomed()) UnitParent = FarmLogic::Instance().GetUnitParent();
    return *UnitParent;
}

void MineLogic::Init() {
    GameData::LogicType = EGameLogicType::mine;
    ResetTownCameraSize();
    GameData::Instance().UpdateMineLayer(MineMapUID, MineLayer, false);
    // Must come before InitMap and InitPlayer: it reads the layer's grid or creates a new one, and
    // both take their cells from it.
    Load();
    InitMap();
    InitPlayer();
    Joystick::On_JoystickHolding = [](Joystick& stick) { MineLogic::Instance().JoyHolding(stick); };
    Joystick::On_JoystickMoveEnd = [](Joystick& stick) { MineLogic::Instance().JoyEnd(stick); };
    SetTownCameraColor(Color(0, 0, 0, 1));
    // Set last, so that Update starts stepping, and Save starts writing the layer, only when the
    // setup above has gone through.
    mineState = EMineState_normal;
}

// The town's ground and land markers lie under the mine's drawing and must not show through.
void MineLogic::ShowTownDressing(bool show) {
    const Ref<Node> map = Scene::Find("MapRoot/map");
    if (!map) return;
    for (const char* name : {"ground", "buymapitem", "model"}) {
        if (const auto node = map->Find(name)) node->SetActive(show);
    }
    // Hidden whichever way show is set, unlike the three nodes above.
    if (const auto templates = map->Find("mine")) templates->Hide();
}

void MineLogic::InitMap() {
    ShowTownDressing(false);
    MineMapManager& map = MineMapManager::Instance();
    map.LoadMapData();
    // Trail measures from here, so the first walked step normally records a point straight away.
    lastHeroPos = Vec3(0);
    // The map keeps positions as (row, column) while tiles are (column, row), hence the swap. An
    // inpos of (3, 7) puts the picture on tile (7, 3) and the spot on tile (7, 4).
    AddMapItem(kEntranceShow, {static_cast<float>(map.inpos.y), static_cast<float>(map.inpos.x)});
    AddExItem(kEntranceSpot, kEntranceSpot, {static_cast<float>(map.inpos.y), static_cast<float>(map.inpos.x + 1)});
    // Layers 1 to 9 get an exit; layer 10 has nothing below it and gets none.
    if (MineLayer <= kDeepestMineLayer - 1)
        AddExItem(kExitSpot, kExitSpot, {static_cast<float>(map.outpos.y), static_cast<float>(map.outpos.x)});
}

void MineLogic::InitPlayer() {
    auto player = std::make_shared<Player>(kAvatarId);
    player->PosTile = MineMapManager::Instance().GetHeroStarPos(InType);
    // The entry kind is used once. ChangeLayer sets 1 on the way down and 2 on the way back up; an
    // Init with no such change before it passes 0.
    InType = 0;
    // Assigned before the load starts, because the callback compares against myPlayer and would
    // give up if the load finished at once.
    myPlayer = player;
    // The weak pointer keeps the callback from prolonging the avatar's life. If Clear or a newer
    // InitPlayer came first, the late load is ignored and no pets or elves are made for it.
    player->LoadAndInstance([weak = std::weak_ptr<Player>(player)] {
        const auto made = weak.lock();
        MineLogic& mine = MineLogic::Instance();
        if (!made || made != mine.myPlayer) return;
        TownCameraFollow(*made->RootTrans, true);
        mine.InitPet();
        mine.InitJL();
    });
}

void MineLogic::InitPet() {
    PetList.clear();
    heroPostList.clear();
    const Vec3 at = PlayerPosition();
    // Fills the trail before any step is taken, so GetPetPos has points to read from the first
    // frame. With footNum at 45, point 0 is on the avatar and point 44 about 19.6 units above it.
    for (int i = 0; i < footNum; ++i) {
        heroPostList.push_back(at + Vec3(0, static_cast<float>(i) * 20 / static_cast<float>(footNum), 0));
    }
    GameData& data = GameData::Instance();
    // In battle mode the team list holds uids, which must be looked up to get a pet's ID, and a
    // uid without data is skipped. The other list holds IDs already. Entries of zero or less are
    // empty in both.
    if (GameData::bBattle) {
        for (const int petUid : data.TeamUIdList) {
            if (petUid <= 0) continue;
            if (const auto pet = data.GetPetData(petUid)) AddPet(pet->ID);
        }
        return;
    }
    for (const int id : data.ChongwuIDList) {
        if (id > 0) AddPet(id);
    }
}

void MineLogic::InitJL() {
    jinglingList.clear();
    MineMapManager& map = MineMapManager::Instance();
    const Vec2 start{static_cast<float>(map.HeroX), static_cast<float>(map.HeroY)};
    for (int i = 0; i < GameData::Instance().MineJinglingNum; ++i) {
        auto elf = std::make_shared<JinglingMine>(kElfId, i + kFirstElfUid);
        Vec2 cell = start;
        cell.x += static_cast<float>(BattleFuncion::GetRandom(-1, 1));
        cell.y += static_cast<float>(BattleFuncion::GetRandom(-1, 1));
        const int column = static_cast<int>(cell.x);
        const int row = static_cast<int>(cell.y);
        // A drawn cell that is blocked or cannot be reached is given up for the start cell, so
        // several elves may share it. Mind the argument order: GetMapInfo takes the row first,
        // BCouldReach the column first.
        if (map.GetMapInfo(row, column) > 9 || !map.BCouldReach(column, row)) cell = start;
        elf->PosTile = cell;
        elf->LoadAndInstance();
        jinglingList.push_back(elf);
    }
}

void MineLogic::AddMapItem(int id, Vec2 tile) {
    auto item = std::make_shared<MapItemShow>(id, GetUID());
    item->PosTile = tile;
    item->LoadAndInstance();
    mapItemList.push_back(item);
    if (id == kEntranceShow) InFrontOfItsRow(item);
}

// The entrance stands in a rock cell, so its picture goes in front of that row's wall, which would hide it.
void MineLogic::InFrontOfItsRow(const std::shared_ptr<MapItemBase>& item) {
    // Held weakly because the layer may be cleared before the asset arrives; the item is then gone
    // or has no root, and nothing is done. Depth grows by 16 a row, so row 3 gives 62 and row 4
    // gives 78.
    const std::weak_ptr<MapItemBase> weak = item;
    ResourceManager::Instance().CreateResource(item->modelstr, AssetLoadFinish::Fresh([weak](int, const std::any&) {
                                                   const auto made = weak.lock();
                                                   if (!made || !made->RootTrans) return;
                                                   const auto row = static_cast<int>(made->PosTile.y);
                                                   if (const auto panel = made->RootTrans->TryGet<Panel>())
                                                       panel->SetDepth(16 * row + 14);
                                               }));
}

// The exit shows the picture of its mine's set, which the spot's own model cannot know.
void MineLogic::AddExItem(int id, int uid, Vec2 tile) {
    auto spot = std::make_shared<NpcEx>(id, uid);
    spot->PosTile = tile;
    spot->LoadAndInstance();
    ExItemList.push_back(spot);
    if (id != kExitSpot) return;
    const std::weak_ptr<MapItemBase> weak = spot;
    ResourceManager::Instance().CreateResource(kExitModel, AssetLoadFinish::Fresh([weak](int, const std::any&) {
                                                   const auto made = weak.lock();
                                                   // Read when the asset arrives, not when the spot is
                                                   // made. Without a config the model keeps its own
                                                   // picture.
                                                   const auto& config = MineMapManager::Instance().mineConfig;
                                                   if (!made || !made->RootTrans || !config) return;
                                                   if (const auto sprite = made->RootTrans->TryGet<Sprite>("sp"))
                                                       sprite->SetSprite(config->res + kExitSprite);
                                               }));
}

int MineLogic::GetUID() {
    // Counts up before returning, and Clear does not restart it, so numbers are not reused from
    // one layer to the next.
    return ++uid;
}

void MineLogic::AddPet(int id) {
    // Slots count from 1 by the pets already listed, so PetList must be emptied before a new team
    // is added, as InitPet does.
    const int slot = static_cast<int>(PetList.size()) + 1;
    std::shared_ptr<PetBase> pet;
    if (GameData::bBattle) {
        pet = std::make_shared<Pet>(id, slot);
    } else {
        pet = std::make_shared<PetOld>(id, slot);
    }
    pet->Index = slot;
    pet->LoadAndInstance();
    PetList.push_back(pet);
}

Vec3 MineLogic::GetPetPos(int slot) const {
    // The trail has its newest point first, so a higher slot reads an older point and walks
    // further behind. At normal speed slot 2 reads point 14, above 300 it reads point 12. With 45
    // points kept, slot 7 at normal speed asks for point 49 and gets the fallback just above the
    // avatar.
    const std::size_t k = static_cast<std::size_t>(slot) * (GlobalVariable::PlayerMoveSpeed > 300 ? 6 : 7);
    if (heroPostList.size() > k) return heroPostList[k];
    return PlayerPosition() + Vec3(0, 10, 0);
}

Vec3 MineLogic::PlayerPosition() const {
    // With no avatar the stored hero cell stands in for it. CellCentre takes the row first, hence
    // HeroY before HeroX.
    if (!myPlayer)
        return MineMapManager::CellCentre(MineMapManager::Instance().HeroY, MineMapManager::Instance().HeroX);
    return myPlayer->Position();
}

Vec2 MineLogic::GetTile(Vec3 position) {
    // Columns grow with x, rows with the distance of y from zero, so a point 2.5 cells below zero
    // is in row 2. The results are whole numbers, which is why tiles can be compared with ==.
    return {static_cast<float>(static_cast<int>(position.x) / kMineCell),
            static_cast<float>(std::abs(static_cast<int>(position.y) / kMineCell))};
}

// Lists are walked by index, holding each object, because a bomb leaves its list inside its own step.
void MineLogic::Update() {
    if (mineState == EMineState_null) return;
    if (Joystick::joystick) Joystick::joystick->UpdateJoy();
    if (myPlayer) myPlayer->Update();
    for (std::size_t i = 0; i < LootItemList.size(); ++i) {
        const auto loot = LootItemList[i];
        loot->MineUpdate();
    }
    for (std::size_t i = 0; i < bombItemList.size(); ++i) {
        const auto bomb = bombItemList[i];
        bomb->Update();
    }
    for (std::size_t i = 0; i < PetList.size(); ++i) {
        const auto pet = PetList[i];
        pet->Update();
    }
    for (std::size_t i = 0; i < jinglingList.size(); ++i) {
        const auto elf = jinglingList[i];
        elf->Update();
    }
    // Strikes and pickup come last, so they work from where the avatar and the loot stand after
    // this frame's moves.
    StrikeAhead(Clock::Delta());
    CollectNearLoot();
}

void MineLogic::CreateLootItem(int id, Vec3 drop, Vec3 attack) {
    auto loot = std::make_shared<LootItem>(id, 1);
    // Both positions are set before LoadAndInstance, the same order ReadFile uses. The drop point
    // is also what Save writes as the loot's place, cut to whole units.
    loot->startPosition = drop;
    loot->AttackPos = attack;
    loot->LoadAndInstance();
    LootItemList.push_back(loot);
}

// Takes loot off the ground without putting it in the bag; GetLootItem is the one that adds it.
void MineLogic::JinglingCarreyLoot(LootItem& loot) {
    // The list may be the last owner, and removal would then destroy the loot while it is still in
    // use. This needs loot that is already owned by a shared_ptr.
    const auto held = loot.shared_from_this();
    RemoveFrom(LootItemList, loot);
    held->ReleaseResource();
}

void MineLogic::GetLootItem(LootItem& loot) {
    const auto held = loot.shared_from_this();
    RemoveFrom(LootItemList, loot);
    held->ReleaseResource();
    GameData::Instance().AddItem(held->ID, held->Num);
    const float now = Clock::Time();
    // Limits only the sound; the item is in the bag by now. A negative time means none has played
    // yet. Pickups at 5.00, 5.05 and 5.12 s sound at the first and third, because a silent one
    // does not move the time on.
    if (lastLootSoundTime >= 0 && now - lastLootSoundTime < kPickupSoundSpacing) return;
    lastLootSoundTime = now;
    AudioTools::PlaySound(kPickupSound, 0.5F, 1, false);
}

// Loot that has settled near the avatar goes into the bag.
void MineLogic::CollectNearLoot() {
    if (!myPlayer || !myPlayer->RootTrans) return;
    const Vec3 at = PlayerPosition();
    for (std::size_t i = 0; i < LootItemList.size(); ++i) {
        const auto loot = LootItemList[i];
        // Loot that an elf has claimed is left to that elf, even when the avatar stands on it.
        if (!loot->BDoing() || !loot->Jingling.expired()) continue;
        if (!FarmLogic::BDistance(loot->Position(), at, kPickupReach)) continue;
        GetLootItem(*loot);
        // GetLootItem removed this entry and the next one moved into its place. At index 0 the
        // unsigned value wraps round and the loop's increment brings it back to 0.
        --i;
    }
}

bool MineLogic::BAndAddBomb() {
    const Vec2 tile = GetTile(PlayerPosition());
    for (const auto& bomb : bombItemList) {
        // One bomb a cell: a second is refused with false and nothing is made.
        if (bomb->PosTile == tile) return false;
    }
    auto bomb = std::make_shared<BombItem>(1, 30);
    bomb->PosTile = tile;
    bomb->LoadAndInstance();
    bombItemList.push_back(bomb);
    return true;
}

void MineLogic::RemoveBomb(const BombItem& bomb) {
    const auto found = std::ranges::find_if(bombItemList, [&bomb](const auto& held) { return held.get() == &bomb; });
    if (found == bombItemList.end()) return;
    // The argument refers to the listed bomb itself, so a hold is needed between the erase and the
    // release. A bomb no longer listed is ignored, which makes a repeated call harmless.
    const auto held = *found;
    bombItemList.erase(found);
    held->ReleaseResource();
}

// Leaves MineLayer and InType alone, because ChangeLayer has already set them for the next layer
// by the time its timer calls this.
void MineLogic::Clear() {
    for (const auto& elf : jinglingList) elf->ReleaseResource();
    jinglingList.clear();
    for (const auto& loot : LootItemList) loot->ReleaseResource();
    LootItemList.clear();
    for (const auto& item : mapItemList) item->ReleaseResource();
    mapItemList.clear();
    for (const auto& spot : ExItemList) spot->ReleaseResource();
    ExItemList.clear();
    MineMapManager::Instance().ClearMap();
    if (myPlayer) myPlayer->ReleaseResource();
    myPlayer = nullptr;
    for (const auto& bomb : bombItemList) bomb->ReleaseResource();
    bombItemList.clear();
    for (const auto& pet : PetList) pet->ReleaseResource();
    PetList.clear();
    // Comes after the single releases, to take away whatever still hangs under the shared parent.
    GetUnitParent().DestroyChildren();
    AssetManager::Instance().UpdateNullRefAsset();
}

// Changes the player data in memory only; it reaches the file with the next save.
void MineLogic::StoreInGameData() const {
    GameData& data = GameData::Instance();
    data.MineMapID = MineMapID;
    data.MineMapUID = MineMapUID;
    data.MineMapLayer = MineLayer;
}

void MineLogic::BackFarm() {
    ChangeDayEffectUI::Instance().Open(kFadeSeconds);
    mineState = EMineState_null;
    TimerManager::Instance().Schedule(0.5F, TimerTickCallback::Fresh([](Timer& timer) {
                                          TimerManager::Instance().Dispose(timer.onTimerTick);
                                          MineLogic& mine = MineLogic::Instance();
                                          mine.Clear();
                                          MinePort::Current().CloseMineHud();
                                          // Only the player data forgets the mine; the
                                          // controller's own MineMapID keeps its value.
                                          GameData::Instance().MineMapID = 0;
                                          mine.ShowTownDressing(true);
                                          MinePort::Current().OpenTownHud();
                                      }),
                                      true);
}

// The layer being left is cleared on one timer while the next layer's HUD opens on another.
void MineLogic::ChangeLayer(int layer, int entry, float openAfter) {
    ChangeDayEffectUI::Instance().Open(kFadeSeconds);
    mineState = EMineState_null;
    TimerManager::Instance().Schedule(0.4F, TimerTickCallback::Fresh([](Timer& timer) {
                                          TimerManager::Instance().Dispose(timer.onTimerTick);
                                          MineLogic::Instance().Clear();
                                          MinePort::Current().CloseMineHud();
                                      }),
                                      true);
    TimerManager::Instance().Schedule(openAfter, TimerTickCallback::Fresh([](Timer& timer) {
                                          TimerManager::Instance().Dispose(timer.onTimerTick);
                                          MinePort::Current().OpenMineHud();
                                      }),
                                      true);
    InType = entry;
    // FilePath is built from this number, so from here on it names the next layer's file although
    // the old objects are still in the lists.
    MineLayer = layer;
    StoreInGameData();
}

// A failed or refused save is logged and the way on stays open.
void MineLogic::BackMap() {
    // Has to come before the layer change: once mineState is null, Save no longer writes the
    // layer.
    TrySave([this] { Save(); });
    if (MineLayer == 1) {
        BackFarm();
        return;
    }
    // Entry 2 marks an arrival from below, so leaving layer 3 leads to layer 2 with InType 2.
    ChangeLayer(MineLayer - 1, 2, 0.5F);
}

void MineLogic::NextMap() {
    TrySave([this] { Save(); });
    // Layer 9 leads to 10, and 10 leads to itself, so the number never passes the deepest layer.
    ChangeLayer(MineLayer <= kDeepestMineLayer - 1 ? MineLayer + 1 : MineLayer, 1, 0.6F);
}

}  // namespace foothill
