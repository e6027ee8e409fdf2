/*
 * Starts a new game and keeps the player's amounts, the clock and the change events. Amounts are
 * stored shifted by `baseRandom`, so other code has to go through the getters and setters that
 * undo the shift. The methods that add or spend store the new value first, clamped where a limit
 * applies, and then raise the event, so a listener already reads the new amount.
 */
#include "data/player/game_data.h"

#include <algorithm>
#include <any>

#include "core/battle_funcion.h"
#include "core/file_path.h"
#include "core/file_utils.h"
#include "core/game_event_mgr.h"
#include "data/data_port.h"
#include "data/player/battle_config.h"
#include "data/player/farm_data.h"
#include "data/player/fishing_data.h"
#include "data/player/task_manager.h"
#include "data/player/wrapping.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/device.h"

namespace foothill {
namespace {

constexpr int kLowestMask = 100;
constexpr int kMaskSpan = 900;
constexpr std::int64_t kEpoch2020 = 1'577'836'800;
constexpr int kStartingStamina = 200;
constexpr int kStartingHP = 12;
constexpr int kFirstItemUID = 10;

constexpr std::array kStartingStock{std::pair{item_id::kPumpkin, 500}, std::pair{item_id::kCrystal, 200},
                                    std::pair{item_id::kIronOre, 200}, std::pair{item_id::kGoldOre, 200},
                                    std::pair{item_id::kCoal, 200}};

std::int64_t SecondsSince2020() {
    return Engine::Current().GetPlatform().UnixMilliseconds() / 1000 - kEpoch2020;
}

void RaiseEvent(int id, const std::any& param = {}) {
    GameEventMgr::Instance().ExecuteEvent(id, param);
}

// The kind of scene the game is in is the town's until a run goes elsewhere; the edition's switch, the GM's rights and
// a battle under way are off until a run turns them on.
const bool kLogicStartsAfresh = AtEveryFreshStart([] {
    GameData::LogicType = EGameLogicType::farm;
    GameData::bPjGame = GameData::bGM = GameData::bBattle = false;
});

}  // namespace

// The player's lists stay as a run left them; a new game fills them again.
GameData::GameData() {
    // The bag, the storage and the lists of revealed builds and follower pets are absent here
    // because `Init` empties them itself.
    AtEveryFreshStart([this] {
        HeroDataList.clear();
        EquipDataList.clear();
        LockIDList.clear();
        LockUIDList.clear();
        PetList.clear();
        TeamUIdList.clear();
        TujianIDList.clear();
    });
}

// Catches what derives from std::exception; anything else thrown by `save` still reaches the
// caller.
void TrySave(const std::function<void()>& save) {
    try {
        save();
    } catch (const std::exception& error) {
        Log::Error("the game could not be saved: {}", error.what());
    }
}

int GameData::GetCurrentTime() {
    return static_cast<int>(SecondsSince2020() / 60);
}

int GameData::GetCurrentSecond() {
    // A 32-bit int holds these seconds until 2088.
    return static_cast<int>(SecondsSince2020());
}

std::string GameData::SavePath() const {
    return FilePath::GetDataFilePath(FileName, false);
}

void GameData::Init() {
    bsave = true;
    LogicType = EGameLogicType::farm;
    // Drawn before `ResetAmounts`, which stores the amounts relative to it; a mask changed later
    // would shift every amount already stored.
    baseRandom = EngineRandom::Range(kLowestMask, kLowestMask + kMaskSpan);
    ResetAmounts();
    DataPort::Current().FirstInitMap();
    FishingData::Instance().Init();
    FarmData::Instance().Init();
    ResetExtras();
    ResetLook();
    TaskManager::Instance().ID = kFirstTaskId;
    TaskManager::Instance().State = false;
    // Needs the bag emptied and the uid counter set back to 10 by `ResetAmounts`; otherwise
    // `AddItem` would add to leftover entries and number new ones from the old counter.
    for (const auto& [id, num] : kStartingStock) AddItem(id, num);
    FubenID = 0;
    FileUtils::ensureFolder(SavePath());
}

void GameData::ResetAmounts() {
    // Minus the mask is a balance of 0: with a mask of 300, gold starts at -300 and `GetGold`
    // gives -300 + 300.
    _diamond = -baseRandom;
    _gold = -baseRandom;
    _bone = -baseRandom;
    HeroBodyIndex = 0;
    GiftTime = 0;
    goldboxOpenTimes = 0;
    DoubleGoldTime = 0;
    DoubleSpeedTime = 0;
    DoubleAttackTime = 0;
    TeachIndex = kStoryNotTold;
    itemUIDIndex = kFirstItemUID;
    SetTiLi(kStartingStamina);
    ItemList.clear();
    SetHP(kStartingHP);
}

void GameData::ResetExtras() {
    CangkuItemList.clear();
    bShowChoiceHero = true;
    MineMapID = 0;
    petUID = 10;
    Axe_gold_num = 0;
    NewLifeIDList.clear();
    ChongwuIDList.clear();
}

void GameData::ResetLook() {
    HeroShirtColorIndex = 6;
    HeroBodyIndex = 0;
    HeroHairIndex = 0;
    HeroHairColorIndex = 8;
    HeroShirtIndex = 4;
    ShoesColorIndex = 0;
    LegColorIndex = 2;
}

int GameData::GetGold() const {
    return WrapAdd(_gold, baseRandom);
}

int GameData::GetDiamond() const {
    return WrapAdd(_diamond, baseRandom);
}

int GameData::GetBone() const {
    return WrapAdd(_bone, baseRandom);
}

void GameData::AddGold(int num) {
    _gold = std::min(WrapAdd(_gold, num), kStoredGoldCap);
    RaiseEvent(BattleConfig::GoldChange_event);
    DataPort::Current().ShowAddGoldEffLabel(num);
}

void GameData::AddDiamond(int num) {
    _diamond = WrapAdd(_diamond, num);
    RaiseEvent(BattleConfig::GoldChange_event);
}

void GameData::AddBone(int num) {
    _bone = WrapAdd(_bone, num);
    RaiseEvent(BattleConfig::GoldChange_event);
}

// The amount never falls below 0: a larger cost empties it.
void GameData::Spend(int& stored, int num) const {
    // With a mask of 300 and 50 gold held, the stored value is -250; spending 80 would give -330,
    // so it stops at -300, which reads as 0.
    stored = std::max(WrapSub(stored, num), -baseRandom);
    RaiseEvent(BattleConfig::GoldChange_event);
}

void GameData::UseGold(int num) {
    Spend(_gold, num);
}

void GameData::UseDiamond(int num) {
    Spend(_diamond, num);
}

void GameData::UseBone(int num) {
    Spend(_bone, num);
}

int GameData::HP() const {
    return WrapSub(_hp, baseRandom);
}

void GameData::SetHP(int value) {
    // The mask is added here, so 12 HP under a mask of 300 is stored as 312. No limit is applied:
    // `HPAdd` and `HPDec` clamp before they call this.
    _hp = WrapAdd(value, baseRandom);
}

void GameData::HPAdd(int num) {
    SetHP(std::min(WrapAdd(HP(), num), GetMaxHp()));
    // Listeners get the amount asked for, not the change made: from 10 HP, adding 5 stops at 12
    // but reports 5.
    RaiseEvent(BattleConfig::HPChange_event, num);
}

void GameData::HPDec(int num) {
    SetHP(std::max(WrapSub(HP(), num), 0));
    RaiseEvent(BattleConfig::HPChange_event, num);
}

int GameData::TiLi() const {
    return WrapSub(_tili, baseRandom);
}

void GameData::SetTiLi(int value) {
    _tili = WrapAdd(value, baseRandom);
}

void GameData::TiLiAdd(int num) {
    SetTiLi(std::min(WrapAdd(TiLi(), num), GetMaxTiLi()));
    RaiseEvent(BattleConfig::TiliChange_event, num);
}

}  // namespace foothill
