// The house-interior controller: the room, its furniture, tanks, action spots, pets and the avatar, the mode's frame
// step, walking with the joystick, tank feeding, arrange mode and the house file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/tables/place_records.h"
#include "data/tables/row.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace foothill {

class FishTankData;
class HouseBuildItem;
class Joystick;
class MapItemBase;
class Player;

enum class EHouseLogicState {
    EHouseLogicState_null = 0,
    EHouseLogicState_normal = 1,
    EHouseLogicState_normal_EditBuildItem = 2,
    EHouseLogicState_normal_Bianji = 3,
    EHouseLogicState_hudong = 4,
};
using enum EHouseLogicState;

class HouseLogic : public Singleton<HouseLogic> {
public:
    static constexpr int kFallbackHouse = 6;
    static constexpr int kShowHouse = 1001;
    static constexpr int kDefaultFloor = 2103;
    static constexpr int kExitSpot = 500;
    static constexpr int kFirstUid = 50;
    static constexpr int kTile = 64;
    static constexpr int footNum = 45;

    // Entering, the frame step, leaving.
    void Init();
    void Update();
    void ChangeState(EHouseLogicState state);
    void BackFarm();
    void Clear();

    // The house file, saved with the player file: all or neither. Throws when they cannot be written.
    void Save();
    void Load();
    std::string FilePath() const;

    // Furniture, floor and spots.
    void ChangeAddEdit();
    void AddBuild(int id, int x, int y);
    void ChangeHouseDiban(int id);
    int GetBuildIDNum(int id) const;
    std::shared_ptr<HouseBuildItem> GetBuildItem(int uid) const;
    void RemoveBuild(const MapItemBase& piece);
    void UpdateYugang(const std::shared_ptr<FishTankData>& tank);
    void AddExItem(int id, int uid, Vec2 tile);
    std::shared_ptr<MapItemBase> GetExItem(int id) const;
    std::shared_ptr<MapItemBase> GetExItemUID(int uid) const;
    void RemveExItem(const std::shared_ptr<MapItemBase>& spot);
    // A display object; its point is given row first, as (row, column).
    void AddMapItem(int id, Vec2 p);
    int GetUID();
    Node& GetUnitParent();

    // The avatar and its followers.
    Vec3 GetPetPos(int index) const;
    static Vec2 GetTile(Vec3 pixel);
    static bool BDistance(Vec3 p1, Vec3 p2, float d);
    void JoyHolding(Joystick& joystick);
    void JoyEnd(Joystick& joystick);
    void CheckDoing(bool act);

    // The tank in front of the avatar.
    std::shared_ptr<HouseBuildItem> TankInFront() const;
    void UpdateYuGangBtn();
    void ChangeHuDong();
    void CheckHudongTouch();
    void HudongEnd();
    static Vec2 ScreenPos_to_KivPos(Vec2 screen);

    // Arrange mode.
    void CheckBianjiTouch();
    void BianjiCheckPos(Vec2 d);
    void BianjiItemCheckPos(Vec2 d);
    bool CheckBianjiItemPos();
    void BianjiItemOk();
    void BianjiEnd();
    void BianjiDelItemClick();
    void BianjiDelItem();
    void YuganeBianjiClick();
    // A tap at a map point of the room in arrange mode.
    void BianjiTap(Vec2 point);

    Ref<Node> UnitParent;
    std::vector<std::shared_ptr<MapItemBase>> mapItemList;
    std::vector<std::shared_ptr<MapItemBase>> ExItemList;
    EHouseLogicState HouseState = EHouseLogicState_null;
    std::vector<std::shared_ptr<MapItemBase>> PetList;
    std::vector<std::shared_ptr<FishTankData>> TankDataList;
    std::vector<std::shared_ptr<HouseBuildItem>> BuildList;
    std::shared_ptr<Player> myPlayer;
    int HouseID = 0;
    Row<HouseConfig> houseConfig;
    Ref<Node> MapTrans;
    int DibanID = kDefaultFloor;
    int uid = kFirstUid;
    std::vector<Vec3> heroPostList;
    Vec3 lastHeroPos{0};
    float footTime = 0;
    std::shared_ptr<HouseBuildItem> HuDongItem;
    std::shared_ptr<HouseBuildItem> BianjiItem;
    Ref<Node> BianjiSeTrans;
    Ref<Node> BianjiCameraTrans;
    float itemoffx = 0;
    float itemoffy = 0;
    Vec2 lastpos{0};
    Vec2 downpos{0};
    bool btouchdown = false;
    std::string FileName = "house5_";

private:
    friend class Singleton<HouseLogic>;
    HouseLogic();

    void InitMap();
    void InitPlayer();
    void InitPet();
    void AddPet(int id);
    void RoomArrived();
    void LoadShowHouse();
    void LoadFallbackHouse();
    void ReadFile(const std::string& bytes);
    bool TryStep(Vec3 q);
    void TakeStep(Vec3 q, Vec2 direction);
    void RecordTrail();
    void ShowTownGround(bool show);
    void SetFollowersShown(bool shown);
    void Select(const std::shared_ptr<HouseBuildItem>& piece);
    void Deselect();
    void DestroyFrame();
    void ShowFrame(const std::shared_ptr<HouseBuildItem>& piece);
    std::shared_ptr<HouseBuildItem> PieceAt(int column, int row) const;
    void FeedAt(Vec2 pointer, bool tap);
};

}  // namespace foothill
