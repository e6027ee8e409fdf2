// Leaving the town for another map mode, and the actions that wait for features the town does not lead to yet: the
// NPC talk, the avatar's action, town fishing, grass tufts, box-style loot and pets.
#include <cmath>
#include <cstdlib>

#include "core/app_main.h"
#include "core/audio_tools.h"
#include "core/global_variable.h"
#include "core/timer.h"
#include "data/player/game_data.h"
#include "engine/base/log.h"
#include "ui/framework/change_day_effect_ui.h"
#include "units/animals.h"
#include "units/pet.h"
#include "units/player.h"
#include "units/town_camera.h"
#include "world/fishing/fishing_pieces.h"
#include "world/mine/mine_logic.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/objects/gatherables.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"
#include "world/town/town_port.h"

namespace foothill {
namespace {

// Takes the player out of the town and picks what the avatar acts on inside it. Leaving goes
// through LeaveFor, which saves, starts the fade and sets a timer whose arrival step clears the
// town and opens the next HUD. FarmState is set to null on the way out, which also stops
// CheckDoing from starting new actions. The other actions borrow the camera, the HUD or the music,
// and NpcTalkEnd and BallBack give them back.
constexpr float kLeavingCameraSize = 0.8F;
constexpr float kFadeSeconds = 1.2F;
constexpr float kLeaveAfter = 0.4F;
constexpr float kAnimalReach = 4900;
constexpr float kCandidateReach = 4;
constexpr int kMostGrass = 30;
constexpr int kLowestQuality = 1;
constexpr int kBigPileFrom = 10;
constexpr int kFastPlayer = 300;
// The two fish that come to the float.
constexpr int kTownFishA = 105;
constexpr int kTownFishB = 106;
constexpr Vec3 kPetBeside{-30, 30, 0};
constexpr char kTownMusic[] = "z_bg2_soundpkg";
constexpr float kTownMusicVolume = 0.8F;

float TileDistance(Vec2 a, Vec2 b) {
    // This is the squared distance, so limits must be squared too: kCandidateReach 4 means less
    // than two tiles. An offset of (1, 1) gives 2 and passes; (2, 0) gives 4 and does not.
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Of the candidates next to the avatar, the one it acts on: one on its own tile at once; else the last one on its
// row on the side it faces; else the first one on the faced side of another row; else the first of all.
std::shared_ptr<MapItemBase> Choose(const std::vector<std::shared_ptr<MapItemBase>>& candidates, Vec2 at,
                                    bool facingRight) {
    // The list must not be empty, because the last fallback takes its front. Facing right on (5,
    // 5) with candidates (6, 6), (6, 5) and (6, 4), the first is taken, the second replaces it for
    // being on the same row, and the third changes nothing.
    std::shared_ptr<MapItemBase> taken;
    for (const auto& item : candidates) {
        const Vec2 tile = item->PosTile;
        if (tile == at) return item;
        const bool faced = facingRight ? tile.x > at.x : tile.x < at.x;
        if (!faced) continue;
        if (tile.y == at.y || !taken) taken = item;
    }
    return taken ? taken : candidates.front();
}

}  // namespace

void FarmLogic::HouseIn(int houseId) {
    // Kept in a field because the timer calls ArriveInHouse later, with no house id of its own.
    pendingHouseId = houseId;
    LeaveFor(&FarmLogic::ArriveInHouse);
    Log::Error("HouseIn");
}

void FarmLogic::GoToKD(int mineId, int mineUid, int layer) {
    // The mine's ids may be set after this call, since ArriveInMine runs only when the timer
    // fires.
    LeaveFor(&FarmLogic::ArriveInMine);
    MineLogic& mine = MineLogic::Instance();
    mine.MineMapID = mineId;
    mine.MineMapUID = mineUid;
    mine.MineLayer = layer;
    mine.InType = 1;
    GameData& game = GameData::Instance();
    game.MineMapID = mineId;
    game.MineMapUID = mineUid;
    game.MineMapLayer = layer;
}

// Only the way into the house changes the camera and hides the HUD; both save first.
void FarmLogic::LeaveFor(void (FarmLogic::*arrive)(Timer&)) {
    const bool house = arrive == &FarmLogic::ArriveInHouse;
    if (house) SetTownCameraSize(kLeavingCameraSize);
    Save();
    ChangeDayEffectUI::Instance().Open(kFadeSeconds);
    FarmState = EFarmState_null;
    if (house) GetTownPort().HideHud();
    // The delay of 0.4 is shorter than the fade's 1.2, so the switch happens while the fade is
    // still running.
    TimerManager::Instance().Schedule(kLeaveAfter, TimerTickCallback::Of(*this, arrive), true);
}

void FarmLogic::ArriveInHouse(Timer& timer) {
    // The handler is taken off the timer first, so the arrival step runs once.
    TimerManager::Instance().Dispose(timer.onTimerTick);
    Clear();
    GameData::Instance().HouseLogicID = pendingHouseId;
    GetTownPort().OpenHouseHud();
}

void FarmLogic::ArriveInMine(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    Clear();
    MinePort::Current().CloseTownHud();
    MinePort::Current().OpenMineHud();
}

void FarmLogic::ShowNpcTalking(int npcId) {
    for (int i = 0; i < SizeOf(otherItemList); ++i) {
        const auto item = otherItemList[static_cast<std::size_t>(i)];
        if (item->eMapItem == EMapItem_Npc && item->ID == npcId) item->ShowDoingEffect();
    }
    SetTownCameraSize(kLeavingCameraSize);
    GetTownPort().OpenNpcTalk(npcId);
}

void FarmLogic::NpcTalkEnd() {
    // The id of the talking NPC is not kept, so the effect is ended on all of them.
    for (int i = 0; i < SizeOf(otherItemList); ++i) {
        const auto item = otherItemList[static_cast<std::size_t>(i)];
        if (item->eMapItem == EMapItem_Npc) item->DoingEnd();
    }
    ResetTownCameraSize();
    PlayerIdle(false);
}

// Does nothing while seeding or leaving. Otherwise it starts the best action in reach, or drops
// the selection mark and brings a busy avatar back to idle.
void FarmLogic::CheckDoing(bool withSpots) {
    if (FarmState == EFarmState_seed || FarmState == EFarmState_null) return;
    if (MapItemBase* item = ChooseAction(withSpots)) {
        if (myPlayer) myPlayer->DoAction(*item);
        return;
    }
    HideSelect();
    if (myPlayer && myPlayer->CurrentState != EAIState_idle) PlayerIdle(false);
}

// Goes by priority: a spot on the avatar's own tile, then the first animal in reach, then map
// items and crops together. The returned pointer is borrowed from the town's lists and must not be
// kept past a change to them.
MapItemBase* FarmLogic::ChooseAction(bool withSpots) const {
    const Vec3 avatar = PlayerPosition();
    const Vec2 at = GetTile(avatar);
    if (withSpots) {
        for (const auto& spot : ExItemList) {
            if (spot->eMapItem == EMapItem_NpcEx && spot->PosTile == at && spot->BDoing()) return spot.get();
        }
    }
    for (const auto& animal : AnimalList) {
        if (GetDistanceD(animal->Position(), avatar) <= kAnimalReach && animal->BDoing()) return animal.get();
    }
    std::vector<std::shared_ptr<MapItemBase>> candidates;
    // Map items are collected before crops, so a map item wins when Choose falls back to the first
    // candidate.
    for (const auto& item : MapItemList) {
        if (item->BDoing() && TileDistance(item->PosTile, at) < kCandidateReach) candidates.push_back(item);
    }
    for (const auto& crop : CropsList) {
        if (crop->BDoing() && TileDistance(crop->PosTile, at) < kCandidateReach) candidates.push_back(crop);
    }
    if (candidates.empty()) return nullptr;
    const bool facingRight = myPlayer && myPlayer->faceType == EfaceType_right;
    // The pointer outlives the local vector because MapItemList or CropsList still owns the item.
    return Choose(candidates, at, facingRight).get();
}

// Nothing in the town sets the fishing side yet, so the button does nothing there.
void FarmLogic::FishingClick() {
    if (fishingType == 0) return;
    TownPort& port = GetTownPort();
    port.ShowHudButton("Right/btn/zhua", false);
    port.HideHud();
    if (myPlayer) {
        myPlayer->ChangeFace(fishingType == 1 ? EfaceType_right : EfaceType_left);
        myPlayer->ChangeState(EAIState_Fishing);
    }
    port.ShowHudButton("Right/btn/fishing", false);
    port.ShowHudButton("Right/btn/boat", false);
    const Vec2 tile = PixelToTile(Vec2(PlayerPosition()));
    // The float lies two columns to the side faced and one row further on: from tile (10, 5) with
    // fishingType 1 it is (12, 6).
    const Vec2 water{tile.x + (fishingType == 1 ? 2.0F : -2.0F), tile.y + 1};
    for (const int id : {kTownFishA, kTownFishB}) {
        auto fish = std::make_shared<Fish>(id, 1);
        fish->PosTile = water;
        fish->LoadAndInstance();
        otherItemList.push_back(std::move(fish));
    }
    HideSelect();
}

void FarmLogic::BallBack() {
    AudioTools::PlayMusic(kTownMusic, kTownMusicVolume, true);
    ResetTownCameraSize();
    GetTownPort().ShowHud();
    GetTownPort().RestoreTownView();
}

void FarmLogic::AddGrass(int column, int row) {
    if (SizeOf(GrassList) > kMostGrass) return;
    const auto grass = std::make_shared<Grass>(1, 10);
    grass->PosTile = {static_cast<float>(column), static_cast<float>(row)};
    grass->LoadAndInstance();
    GrassList.push_back(grass);
}

void FarmLogic::GrassEffectCheck(Vec3 pixel) {
    if (AppMain::ScreenScale == kLowestQuality) return;
    // The cast is unchecked, so GrassList may hold nothing but Grass objects, which is what
    // AddGrass puts in.
    for (const auto& grass : GrassList) static_cast<Grass&>(*grass).EffectCheck(pixel);
}

// Tiles are compared exactly, and a building is matched by its PosTile alone, not by its whole
// footprint. Animals and grass do not occupy a tile here.
bool FarmLogic::bTileHaveItem(Vec2 tile, bool withAvatar) const {
    if (withAvatar && GetTile(PlayerPosition()) == tile) return true;
    const auto on = [tile](const auto& list) {
        for (const auto& item : list) {
            if (item->PosTile == tile) return true;
        }
        return false;
    };
    return on(otherItemList) || on(MapItemList) || on(BuildList) || on(CropsList);
}

// Both divisions cut toward zero, and only the row loses its sign: a y of -2 * kTilePixels gives
// row 2.
Vec2 FarmLogic::GetTile(Vec3 pixel) {
    const int x = static_cast<int>(pixel.x);
    const int y = static_cast<int>(pixel.y);
    return {static_cast<float>(x / kTilePixels), static_cast<float>(std::abs(y / kTilePixels))};
}

// Splits the loot into piles by halving what is left until fewer than 10 remain: 25 becomes 12, 6
// and 7. A pile is never empty, so the loop ends, and a count of zero or less drops nothing.
void FarmLogic::CreateBoxLootItem(int itemId, int count, Vec3 drop, Vec3 attacker, bool /*toHero*/) {
    while (count > 0) {
        const int pile = count >= kBigPileFrom ? count / 2 : count;
        const auto loot = std::make_shared<LootItem>(itemId, pile);
        loot->startPosition = drop;
        loot->AttackPos = attacker;
        loot->LoadAndInstance();
        LootItemList.push_back(loot);
        count -= pile;
    }
}

// In the town the trail stays empty, so every pet stands just beside the avatar.
Vec3 FarmLogic::GetPetPos(int index) const {
    // The factor is the spacing between pets along the trail: pet 2 takes entry 12 when the avatar
    // is fast and entry 14 otherwise.
    const int k = GlobalVariable::PlayerMoveSpeed > kFastPlayer ? index * 6 : index * 7;
    if (k < SizeOf(heroPostList)) return heroPostList[static_cast<std::size_t>(k)];
    return PlayerPosition() + kPetBeside;
}

void FarmLogic::AddPet(int petId) {
    // The uid is the pet's place in the list, counted from 1.
    const int uid = SizeOf(PetList) + 1;
    std::shared_ptr<MapItemBase> pet;
    if (GameData::bBattle) {
        pet = std::make_shared<Pet>(petId, uid);
    } else {
        pet = std::make_shared<PetOld>(petId, uid);
    }
    pet->LoadAndInstance();
    PetList.push_back(pet);
}

}  // namespace foothill
