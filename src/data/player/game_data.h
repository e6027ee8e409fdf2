// The player state: currencies, bag, storage, visiting heroes and progress, and the file that keeps them.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/singleton.h"
#include "data/enums.h"
#include "data/ids.h"
#include "data/list.h"
#include "data/player/equip_data.h"
#include "data/player/hero_data.h"
#include "data/player/item_data.h"
#include "engine/base/files.h"

namespace foothill {

class PetData;

// Runs `save` and only logs a failure: a full disk must not stop the game.
void TrySave(const std::function<void()>& save);

class GameData : public Singleton<GameData> {
public:
    static constexpr int AllHeroNum = 21;
    static constexpr int MaxNormalStageNum = 12;
    static constexpr int MaxHeroLevel = 50;  // of pets

    // The values of `TeachIndex`.
    static constexpr int kStoryNotTold = 0;
    static constexpr int kTutorialRunning = 1;
    static constexpr int kTutorialDone = 200;

    // The switches of the edition, all off in this one.
    static inline bool bPjGame = false;
    static inline bool bGM = false;
    static inline bool bBattle = false;

    static inline EGameLogicType LogicType = EGameLogicType::farm;

    // Whole minutes and seconds since 2020 began, in UTC.
    static int GetCurrentTime();
    static int GetCurrentSecond();

    // Starts a new game.
    void Init();
    // Does nothing before `Init` or `Load`. Throws when the file cannot be written; the old one then stays.
    void Save();
    // Saves the player file with the other files of the same save (the town, a mine layer, the house), all or none
    // of them. Before `Init` or `Load` only the others are saved; while the player file is held, none of them.
    void SaveWith(std::span<const NewFile> alongside);
    // Throws only when the file cannot be opened. A damaged one is read as far as it goes, and kept as a copy.
    void Load();
    std::string SavePath() const;
    // The bytes that `Save` writes.
    void Write(BinaryWriter& writer) const;

    // Spending more than is held empties the amount, so check first where that must be refused.
    int GetGold() const;
    int GetDiamond() const;
    int GetBone() const;
    void AddGold(int num);
    void AddDiamond(int num);
    void AddBone(int num);
    void UseGold(int num);
    void UseDiamond(int num);
    void UseBone(int num);

    // The player's own health and stamina.
    int HP() const;
    void SetHP(int value);
    int GetMaxHp() const { return 12; }
    void HPAdd(int num);
    void HPDec(int num);
    int TiLi() const;
    void SetTiLi(int value);
    int GetMaxTiLi() const { return 200; }
    void TiLiAdd(int num);
    void TiLiDec(int /*num*/) {}
    bool bEat() const { return HP() < GetMaxHp() || TiLi() < GetMaxTiLi(); }

    // The bag. An id or a uid that is not in it changes nothing.
    void AddItem(int id, int num);
    void AddItem(std::shared_ptr<ItemData> idata);
    std::shared_ptr<ItemData> GetItemData(int uid) const;
    std::shared_ptr<ItemData> GetItemDataByID(int id) const;
    int GetItemNum(int id) const;
    void ChangeItemNum(int uid, int num);
    void ChangeItemNumByID(int id, int num);
    void RemoveItemByID(int id, int num);
    void RemoveItemByUID(int uid, int num);
    void SortItem();
    // Whether `c1` comes before `c2` in a sorted bag.
    bool Cardsort(const ItemData& c1, const ItemData& c2);

    // The storage, whose entries are grouped by `tag`.
    bool BCanAddCangku(int id, int tag, bool equip) const;
    void AddCangkuItem(int id, int num, int tag, int uid);
    std::shared_ptr<ItemData> GetCankuItemData(int id, int tag, int uid) const;
    bool BCankuHaveItem(int tag) const;
    void ChangeCangkuItemNum(int id, int num, int tag);
    void ChangeCangkuItemNumByUID(int uid, int num, int tag);

    // The roll of a piece of equipment, which is made when it is first asked for.
    std::shared_ptr<EquipData> GetEquipData(int uid);
    void RemoveEquipData(int uid);
    void RemoveEquipData(const std::shared_ptr<EquipData>& e);

    // A new visitor from the template `heroid`.
    std::shared_ptr<HeroData> AddHero(int heroid, int uid);
    void RemoveHero(int uid);
    std::shared_ptr<HeroData> GetHeroData(int uid) const;
    // 0 without heroes. The town's uid counter must not be below it.
    int HighestHeroUID() const;

    void AddPet(int /*id*/, int /*quality*/) {}
    void SortPetList() {}
    std::shared_ptr<PetData> GetPetData(int uid) const;
    // Whether the unit is in the battle team.
    bool BInTeam(int uid) const;
    void UpdateMineLayer(int /*uid*/, int /*layer*/, bool /*bforce*/) {}
    int GetMineMaxLayer(int /*uid*/) const { return 1; }

    // Saved.
    List<std::shared_ptr<ItemData>> ItemList;      // the bag
    List<std::shared_ptr<HeroData>> HeroDataList;  // in order of arrival
    int itemUIDIndex = 0;                          // the uid of the next bag entry
    int TeachIndex = kStoryNotTold;
    int FubenID = 0;  // the highest stage whose result was shown

    // Everything below lasts for the run only.
    List<std::shared_ptr<ItemData>> CangkuItemList;  // the storage
    List<std::shared_ptr<EquipData>> EquipDataList;
    List<int> LockIDList;     // items, and
    List<int> LockUIDList;    // pieces of equipment, that selling everything skips
    List<int> NewLifeIDList;  // build ids that shrines have revealed

    List<std::shared_ptr<PetData>> PetList;
    List<int> TeamUIdList;    // the battle team
    List<int> ChongwuIDList;  // follower pets
    List<int> TujianIDList;   // pets ever obtained

    // Seconds granted by advertisements.
    float DoubleGoldTime = 0;
    float DoubleSpeedTime = 0;
    float DoubleAttackTime = 0;
    int EggBuyTimes = 0;
    int Axe_gold_num = 0;  // strokes left of the golden axe

    // The player's look, as indices into HeroBodyData.
    int HeroBodyIndex = 0;
    int HeroHairIndex = 0;
    int HeroHairColorIndex = 0;
    int HeroShirtIndex = 0;
    int HeroShirtColorIndex = 0;
    int ShoesColorIndex = 0;
    int LegColorIndex = 0;

    // What the maps pass to each other.
    int MineMapID = 0;
    int MineMapUID = 0;
    int MineMapLayer = 0;
    int MineJinglingNum = 0;
    int HouseLogicID = 0;
    int BattleMapID = 1;

    bool bsave = false;  // there is a game to save
    std::string FileName = "gamedata5_";

    // No rule depends on these.
    std::array<int, 5> timeStap{};
    int GiftTime = 0;
    int goldboxOpenTimes = 0;
    int PiaoliuNum = 2;
    bool bShowChoiceHero = false;
    int BattleMaxLayer = 0;
    int petS_CD = 0;
    int petSR_CD = 0;
    int petSSR_CD = 0;
    float changetime = 0;
    int petUID = 10;
    int HeroUID = 0;
    bool bFirstInBattleMap = true;
    int GameDataType = 1;

private:
    friend class Singleton<GameData>;
    GameData();

    // How far the reading of the file got.
    enum class LoadProgress { Nothing, Currencies, TownLevel };

    static constexpr int kStoredGoldCap = 999'990'000;

    void ResetAmounts();
    void ResetExtras();
    void ResetLook();
    void Spend(int& stored, int num) const;

    void Read(BinaryReader& reader, LoadProgress& progress);
    void ReadCurrencies(BinaryReader& reader);
    void Recover(LoadProgress progress);
    int BoundValues();
    // Bag entries and heroes of the file being read that were left out for want of a row.
    int droppedRecords_ = 0;

    // Amounts are held masked, against memory editors: currencies less `baseRandom`, HP and stamina plus it.
    int baseRandom = 0;
    int _diamond = 0;
    int _gold = 0;
    int _bone = 0;
    int _hp = 0;
    int _tili = 0;
};

}  // namespace foothill
