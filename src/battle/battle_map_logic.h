// The exploration mode: the objects on the exploration map, the mode's state, auto-explore's choice of the next
// target, loot pickup, the pets' footprint trail and the way back to town.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/player/pos.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace foothill {

class MapItemBase;
class LootItem;
class Pet;
class Player;
class Box;
class Monster;
class MapMine;
class LabelWidget;

enum class EBattleMapState {
    EBattleMapState_null = 0,
    EBattleMapState_normal = 1,
    EBattleMapState_gotoBattle = 2,
};

class BattleMapLogic : public Singleton<BattleMapLogic> {
public:
    static constexpr int kNextMapSpot = 230;
    static constexpr int kNoPath = 1000;
    static constexpr int kShortEnough = 3;
    static constexpr int kAutoExploreText = 1286;
    static constexpr int kLabelCycle = 24;
    static constexpr float kSoundGap = 0.1f;
    static constexpr float kHomeFade = 1.2f;
    static constexpr float kHomeDelay = 0.5f;
    static constexpr int kTrailStep = 20;
    static constexpr int kFastMove = 300;
    static constexpr float kMineReach = 70;

    Ref<Node> GetUnitParent();
    int GetUID() { return ++uid; }

    // Auto-explore.
    void SetGuajiTag(int t);
    void GuajiThink();
    void UpdateGuajiLabel();

    void ChangeState(EBattleMapState state);
    void BackFarm();
    void Clear();

    // Placing objects. `AddMapItem` and `AddExItem` take their cell as (row, column); the others as (column, row).
    void AddMapItem(int id, Pos pos);
    void AddExItem(int id, int uid, Pos pos);
    void AddMapMine(int id, int uid, Pos pos);
    void AddBox(int id, Pos pos, bool bBig);
    void AddMonster(const std::vector<int>& ids, Pos pos);
    void AddBuild(int id, int x, int y);

    // The joystick let go: the player stops and acts on what it stands by.
    void JoyEnd();
    void CheckDoing(bool b);

    // Loot.
    void CreateLootItem(int id, Vec3 position, Vec3 attackpos, bool b);
    void GetLootItem(LootItem& loot);
    void JinglingCarreyLoot(LootItem& loot);

    // Pets.
    void InitPet();
    void AddPet(int ID);
    void UpdatePet();
    Vec3 GetPetPos(int which) const;

    static Vec2 GetTile(Vec3 position);
    int CheckNewPos(Vec3 /*position*/, bool /*box*/) const { return 0; }

    // Empty in this edition: nothing enters, saves or steps the mode.
    void Init() {}
    void Load() {}
    void Save() {}
    void InitPlayer() {}
    void NextMap() {}
    void BackMap() {}
    void ButterflyFunc() {}
    void BattleBack(bool /*bsuccess*/) {}
    void Update() {}

    Ref<Node> UnitParent;
    std::vector<std::shared_ptr<MapItemBase>> mapItemList;
    std::vector<std::shared_ptr<MapItemBase>> ExItemList;
    EBattleMapState battleState = EBattleMapState::EBattleMapState_null;
    std::vector<std::shared_ptr<Box>> BoxList;
    std::vector<std::shared_ptr<Pet>> PetList;
    std::vector<std::shared_ptr<Monster>> MonsterList;
    std::vector<std::shared_ptr<MapItemBase>> BuildList;
    std::vector<std::shared_ptr<MapMine>> mapMineList;
    int InType = 0;
    int GuajiTag = 0;
    Ref<LabelWidget> guajiLabel;
    std::vector<Vec2> MoveList;
    int uid = 50;
    int footNum = 45;
    std::vector<Vec3> heroPostList;
    float stateTime = 0;
    std::vector<std::shared_ptr<LootItem>> LootItemList;
    int index = 0;
    float lastLootSoundTime = 0;
    std::shared_ptr<Monster> BattleMonster;
    std::shared_ptr<Player> myPlayer;
    int BattleMapID = 1;
    int BattleLayer = 1;
    std::string FileName = "battlemap_";

private:
    friend class Singleton<BattleMapLogic>;
    BattleMapLogic();

    struct Choice {
        Vec2 tile{0};
        int length = kNoPath;
        bool found = false;
        std::shared_ptr<Box> box;
    };
    int PathLength(Vec2 from, Vec2 to) const;
    int BoxPathLength(Vec2 from, const Box& box) const;
    static bool Better(Choice& best, int length, Vec2 tile);
    Choice NearestMonster(Vec2 from) const;
    Choice NearestBox(Vec2 from) const;
    Choice NearestLoot(Vec2 from) const;
    void TakePath(Vec2 from, Vec2 to);
    void ReturnHome();
};

}  // namespace foothill
