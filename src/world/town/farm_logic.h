// The town controller: every list of objects in the town, the town mode, the set-up and the frame tick.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "world/objects/loot_list.h"
#include "world/objects/map_item_base.h"

namespace foothill {

class Animals;
class BuildItem;
struct BuildConfig;
class Crops;
class Hero;
class Jingling;
class Player;
class Timer;
class LootItem;
struct FarmFile;
struct FarmFileRows;

enum class EFarmState {
    EFarmState_normal = 0,
    EFarmState_seed = 1,
    EFarmState_EditBuildItem = 2,
    EFarmState_Bianji = 3,
    EFarmState_null = 4,
};
using enum EFarmState;

// The build ids that the town's rules name.
inline constexpr int kFieldBuild = 21;
inline constexpr int kChestBuild = 53;
inline constexpr int kMineBuild = 211;
inline constexpr int kFoodShopBuild = 611;
inline constexpr int kInnBuild = 610;
inline constexpr int kEntranceBuild = 701;
inline constexpr int kExitBuild = 702;
inline constexpr int kNoticeBoardBuild = 703;
inline constexpr int kStonePathBuild = 272;
inline constexpr int kFirstMuid = 20;

class FarmLogic : public Singleton<FarmLogic> {
public:
    static inline bool BScale = true;

    void Init();
    // The frame tick, run once a frame by the town's HUD.
    void Update();
    void ChangeState(EFarmState state);
    void InitPlayer();
    void LoadMap();
    void Clear();

    // The town file, saved with the player file. `Save` answers whether the town was written; a failure leaves the
    // old pair and is logged.
    bool Save();
    void Load();
    // What `Save` writes, taken from the town as it stands.
    FarmFile Gather();
    void NewTown();
    std::string FilePath() const;

    // Registry and services.
    int GetUID();
    void AddBuild(int buildId, int x, int y);
    void AddCrop(int cropId, int x, int y, const std::shared_ptr<BuildItem>& parent);
    std::shared_ptr<Animals> GetAnimalsObj(int animalId, int uid);
    void AddNpc(int npcId, Vec2 tile);
    std::shared_ptr<MapItemBase> AddExItem(int spotId, int uid, Vec2 tile);
    void CreateLootItem(int itemId, int count, Vec3 drop, Vec3 attacker, bool toHero);
    void GetLootItem(LootItem& loot);
    void JinglingCarreyLoot(LootItem& loot);
    void CheckLootItemGoldBox() {}
    int FroceChangeBuildUID(int uid);

    // After a building is freed, the standing buildings that share its tiles write their footprints again.
    void RewriteOverlapping(const BuildItem& freed);

    void RemoveCrops(const MapItemBase& item);
    void RemoveBuild(const MapItemBase& item);
    void RemoveOther(const MapItemBase& item);
    void RemoveMapItem(const MapItemBase& item);
    void RemoveExItem(const MapItemBase& item);
    void RemoveAnimals(const MapItemBase& item);

    std::shared_ptr<BuildItem> GetBuildItem(int uid) const;
    std::shared_ptr<BuildItem> GetBuildItemByID(int buildId) const;
    int GetBuildIDNum(int buildId) const;
    int GetBuildTypeNum(int type) const;
    int GetAnimalNum(int animalId) const;
    int GetJinglingNum() const;
    std::shared_ptr<MapItemBase> GetNpc(int id) const;
    std::shared_ptr<MapItemBase> GetExItem(int id) const;
    std::shared_ptr<MapItemBase> GetExItemByUID(int uid) const;
    // A mine entrance's action spot that fewer than three elves are bound for, at random; none when there is none.
    std::shared_ptr<MapItemBase> GetKDItem() const;
    int GetJinglingKDNum(const MapItemBase& spot) const;

    static bool BDistance(Vec3 a, Vec3 b, float d);
    static bool BDistance2(Vec3 a, Vec3 b, float d);
    static float GetDistanceD(Vec3 a, Vec3 b);
    bool BInScreen(Vec3 pixel) const;
    Node& GetUnitParent();
    Node& GetUnitParent(int depth);
    Node& GetUnitParent(Vec3 pixel);
    Vec3 GetHomePos() const;
    void BackHome();
    void SetSelect(Vec2 tile);
    void HideSelect();

    // Heroes: arrivals up to the town's capacity, their steps, and the shops and inn they look for.
    void InitHero();
    void StepHeroes();
    int GetMaxHeroNum() const;
    int GetHeroNumInTown() const;
    void CreateAddHero();
    std::shared_ptr<Hero> AddHero(int id, int column, int row);
    void RemoveHero(const Hero& hero);
    std::shared_ptr<Hero> GetHero(int uid) const;
    // A tap at a map pixel on a hero standing in the town; none when it hits nobody.
    std::shared_ptr<Hero> GetHeroAt(Vec2 pixel) const;
    std::shared_ptr<BuildItem> GetBuildByCreateID(int id) const;
    std::shared_ptr<BuildItem> GetABuildLvguan() const;
    // The offline income for the time since `minutes` (on the clock of `GameData::GetCurrentTime`).
    void CheckBackGold(int minutes);

    // Taps and drags on the map in the normal mode.
    void CheckNormalTouch();
    // The pointer's offset from the screen's centre, in map pixels.
    Vec2 ScreenPos_to_KivPos(Vec2 screen) const;
    void TapAt(Vec2 offset);

    // Placement of a bought piece.
    void ChangeAddEdit();

    // The arrange mode: selecting, moving, rows and deleting.
    void CheckBianjiTouch();
    void BianjiCheckPos(float x, float y);
    void BianjiItemCheckPos(float x, float y);
    bool CheckBianjiItemPos();
    void UpdateFramItem();
    void BianjiItemOk();
    void BianjiListClear();
    void BianjiEnd();
    void BianjiItemChangeShow();
    void CheckPLBtnState();
    void ZhengPL();
    void BianjiDelItemClick();
    void BianjiDelItem();
    // A tap in the arrange mode, as an offset from the camera anchor.
    void BianjiTapAt(Vec2 offset);
    // Where a building stands now: its stored tile, or during a move the tile its model is dragged to.
    Vec2 CurrentTile(const BuildItem& build) const;

    // The hooks of the grab and put-down buttons.
    void ZhuaQiBtnClick() {}
    void FangxiaBtnClick() {}
    void UpdateHeroPosBtn() {}

    // Leaving the town for the house or a mine layer, behind the fade.
    void HouseIn(int houseId);
    void GoToKD(int mineId, int mineUid, int layer);
    void ShowNpcTalking(int npcId);
    void NpcTalkEnd();
    // The avatar acts on what stands next to it; `withSpots` lets action spots on its own tile go first.
    void CheckDoing(bool withSpots);
    // What the avatar would act on, none when nothing next to it is ready.
    MapItemBase* ChooseAction(bool withSpots) const;
    void FishingClick();
    void BallBack();
    void AddGrass(int column, int row);
    void GrassEffectCheck(Vec3 pixel);
    bool bTileHaveItem(Vec2 tile, bool withAvatar) const;
    static Vec2 GetTile(Vec3 pixel);
    // Drops a count of an item as a few large piles rather than one piece each.
    void CreateBoxLootItem(int itemId, int count, Vec3 drop, Vec3 attacker, bool toHero);
    Vec3 GetPetPos(int index) const;
    void AddPet(int petId);

    // Land blocks.
    void BuyMap(int blockId);
    // A tap's offer of a block: the gold is taken and the block bought only on yes, and never twice.
    void ConfirmBuyMap(int blockId, int price);
    int BCanDelMap(int blockId) const;
    void DelMap(int blockId);
    void CameraMoveEnd();
    void CameraMoveEnd2();
    bool BBoatInMap(int /*blockId*/) const { return false; }
    int BBuyuInMap(int /*blockId*/) const { return 0; }

    // The avatar's pixel position: the avatar's own, or the centre of its tile while there is none.
    Vec3 PlayerPosition() const;
    // The avatar of the map shown: the mine's, the house's, or else the town's.
    static std::shared_ptr<Player> GetPlayer();

    // The town's avatar, none before the town made one.
    std::shared_ptr<Player> myPlayer;
    Ref<Node> UnitParent;
    Ref<Node> SelectTrans;
    Ref<Node> MapinfoParent;
    EFarmState FarmState = EFarmState_normal;
    Curve ShowScaleCurve;
    int SleepGold = 100;
    int AddWaitHeroAddExp = 10;
    int lastheronum = -1;
    int backgoldtimes = 0;
    Ref<Node> BianjiCameraTrans;
    std::shared_ptr<BuildItem> BianjiItem;
    std::shared_ptr<Animals> BianjiAnimal;
    std::vector<std::shared_ptr<BuildItem>> BianjiList;
    std::vector<Ref<Node>> BianjiSeList;
    Ref<Node> BianjiSeTrans;
    float itemoffx = 0;
    float itemoffy = 0;
    int PlIndex = 0;
    int PlTag = 0;
    std::vector<std::shared_ptr<MapItemBase>> GrassList;
    std::vector<std::shared_ptr<MapItemBase>> MapItemList;
    std::vector<std::shared_ptr<MapItemBase>> otherItemList;
    LootList LootItemList;
    std::vector<std::shared_ptr<MapItemBase>> ExItemList;
    std::vector<std::shared_ptr<Animals>> AnimalList;
    std::vector<std::shared_ptr<BuildItem>> BuildList;
    std::vector<std::shared_ptr<Crops>> CropsList;
    std::vector<std::shared_ptr<Jingling>> JinglingList;
    std::vector<std::shared_ptr<Hero>> HeroList;
    std::vector<std::shared_ptr<MapItemBase>> PetList;
    // The trail that pets follow; nothing in the town lays it.
    std::vector<Vec3> heroPostList;
    // 0 none, 1 fishing to the right, any other value to the left.
    int fishingType = 0;
    int AddHeroNum = 0;
    float AddHeroTime = 0;
    int footNum = 45;
    int MUID = kFirstMuid;
    Vec3 ScaleValuePos3{0};
    float scalesValue = 1;
    float scalesType = 1;
    int updateIndex = 0;
    float touchMoveTime = 0;
    bool bcheckSashuiqi = false;
    int lastbuyMapid = 0;
    // A block between `BuyMap` and the moment it is made owned.
    bool bBuyPending = false;
    Vec2 lastpos{0};
    Vec2 downpos{0};
    bool btouchdown = false;
    std::string FileName = "farm5_";
    int HeroX = 0;
    int HeroY = 0;
    int LastTime = 0;

private:
    friend class Singleton<FarmLogic>;
    FarmLogic();

    // The avatar's steps; each does nothing while there is no avatar.
    void SetPlayerPosition(Vec3 pixel);
    void PlayerIdle(bool snapToTile);
    void StepPlayer();

    // Values of the town file that were out of range and mended while the town was set up from it.
    int mended_ = 0;

    void AutoSave();
    void CheckHeroes();
    void Pulse();
    void StepLists();
    void ReturnHomeAfterDrag();
    void ReleaseQueues();
    void EmptyLists(bool withHeroes);
    void RebuildUnitRoot();
    void ApplyFile(const FarmFile& file, int reached);
    void RaiseMuid();
    void FillNewLifeIds(int shrines) const;
    void LoadSprites(const FarmFile& file);
    void LoadBuildings(const FarmFile& file);
    int ShopLevel(const BuildItem& build, int stored);
    void LoadAnimals(const FarmFile& file, std::int64_t away);
    void LoadGrowers(const FarmFile& file, std::int64_t away);
    void LoadLoot(const FarmFile& file);
    void AddJingling(const BuildConfig& row, Vec2 tile);
    void AddBelongings(const BuildConfig& row, const std::shared_ptr<BuildItem>& build, Vec2 tile);
    void DragAvatar(Vec2 pointer);
    void BianjiDrag(Vec2 pointer);
    void TrackTouch(void (FarmLogic::*drag)(Vec2), void (FarmLogic::*tap)(Vec2));
    void LiftLootAt(Vec2 pixel);
    bool TapBuilding(Vec2 pixel, int column, int row);
    bool TapJingling(Vec2 pixel);
    void TapCrop(int column, int row);
    void TapLand(int px, int row);
    void FinishPendingBlock();
    void FlyToBlock(int blockId, void (FarmLogic::*arrived)());
    void ComeBackLater();
    void SelectBuilding(const std::shared_ptr<BuildItem>& build);
    void SelectAnimalAt(int column, int row);
    void ShowDelPicture(const BuildItem& build);
    void MoveSelection(Vec2 by);
    void ColourRun(const std::function<bool(const BuildItem&, Vec2)>& free);
    void FollowGrowers(const BuildItem& build, Vec2 tile);
    void MoveExItem(int id, int uid, Vec2 tile);
    void MoveNpc(int id, Vec2 tile);
    void MoveKindFollowers(const BuildItem& build, Vec2 at);
    void MoveOwnFollowers(int buildId, Vec2 at);
    bool RunMemberFits(const BuildItem& member) const;
    void PutDown(BuildItem& build, bool commit);
    void LiftSprinklers(int state);
    void RefreshAfterMove(const BuildItem& moved);
    void DestroySelectionFrame();
    void RequestFrame(const std::string& asset, const std::shared_ptr<MapItemBase>& owner, Vec2 at, bool run);
    void GatherRun(Vec2 step);
    void RemoveWithBelongings(const std::shared_ptr<BuildItem>& build);
    int RefundRun();
    void DeleteAnimal();
    void LeaveFor(void (FarmLogic::*arrive)(Timer&));
    void ArriveInHouse(Timer& timer);
    void ArriveInMine(Timer& timer);
    int pendingHouseId = 0;
    // Counts selections, so that a frame that arrives after its selection went builds nothing.
    int selectionSerial = 0;
    int runSerial = 0;
};

FarmFileRows TownFileRows();

}  // namespace foothill
