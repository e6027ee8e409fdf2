// The controller of the mine mode: the objects of the current layer, the joystick walk and digging, bombs, elves and
// pets, the layer file, and the ways back to the town and between layers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/unit_enums.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace foothill {

class BombItem;
class Joystick;
class JinglingMine;
class LootItem;
class MapItemBase;
class Player;

enum class EMineState {
    EMineState_null = 0,
    EMineState_normal = 1,
};
using enum EMineState;

// What the mine asks of the screens above it; every operation does nothing until the application installs its own.
class MinePort {
public:
    virtual ~MinePort() = default;
    static MinePort& Current();
    static void Install(MinePort* port);

    virtual void OpenMineHud() {}
    virtual void CloseMineHud() {}
    virtual void OpenTownHud() {}
    virtual void CloseTownHud() {}
};

inline constexpr int kDefaultMine = 211;
inline constexpr int kBombItem = 600;
inline constexpr int kBombChestItem = 601;
inline constexpr int kDeepestMineLayer = 10;

class MineLogic : public Singleton<MineLogic> {
public:
    // Seconds between the player's pick strikes while held against diggable rock.
    static constexpr float kStrikeSeconds = 0.5F;
    // The longest step applied at once; a longer frame is walked in parts, so that nothing passes through rock.
    static constexpr int kMaxStep = 11;

    Node& GetUnitParent();

    void Init();
    void Load();
    // Saves the layer with the player file, all or neither; throws when they cannot be written. While no layer runs
    // only the player file is saved, so that a layer being left never overwrites the next one's file.
    void Save();
    void InitMap();
    void InitPlayer();
    void InitPet();
    void InitJL();
    void AddMapItem(int id, Vec2 tile);
    void AddExItem(int id, int uid, Vec2 tile);
    int GetUID();
    void AddPet(int id);
    Vec3 GetPetPos(int slot) const;

    // The frame step, run by the mine's HUD.
    void Update();
    void JoyHolding(Joystick& stick);
    void JoyEnd(Joystick& stick);
    // One frame of the walk: the wanted angle and seconds; the stick's own events pass theirs here.
    void Walk(float angle, float seconds);
    void Release();
    void CheckDoing(bool act);

    void CreateLootItem(int id, Vec3 drop, Vec3 attack);
    void JinglingCarreyLoot(LootItem& loot);
    void GetLootItem(LootItem& loot);
    bool BAndAddBomb();
    void RemoveBomb(const BombItem& bomb);
    static Vec2 GetTile(Vec3 position);
    Vec3 PlayerPosition() const;

    void Clear();
    void BackFarm();
    void BackMap();
    void NextMap();
    std::string FilePath() const;

    Ref<Node> UnitParent;
    std::vector<std::shared_ptr<MapItemBase>> mapItemList;
    std::vector<std::shared_ptr<MapItemBase>> ExItemList;
    EMineState mineState = EMineState_null;
    std::vector<std::shared_ptr<BombItem>> bombItemList;
    std::vector<std::shared_ptr<MapItemBase>> PetList;
    int InType = 1;
    int uid = 50;
    int footNum = 45;
    Vec3 lastHeroPos{0};
    std::vector<Vec3> heroPostList;
    std::vector<std::shared_ptr<LootItem>> LootItemList;
    float lastLootSoundTime = -1;
    int lastJoyFaceType = -1;
    float footTime = -1;
    std::shared_ptr<Player> myPlayer;
    std::vector<std::shared_ptr<JinglingMine>> jinglingList;
    int MineMapID = kDefaultMine;
    int MineMapUID = 100;
    int MineLayer = 1;
    std::string FileName = "mine5_";
    float strikeTime = 0;
    // The avatar keeps no state or facing of its own, so the controller keeps those that digging needs.
    EAIState playerState = EAIState_idle;
    EfaceType miningFace = EfaceType_null;

private:
    friend class Singleton<MineLogic>;
    MineLogic();

    void StepOnce(Vec2 wanted, EfaceType facing);
    void StrikeAhead(float seconds);
    void Trail();
    void CollectNearLoot();
    void ReadFile(const std::string& bytes);
    void ShowTownDressing(bool show);
    void StoreInGameData() const;
    void ChangeLayer(int layer, int entry, float openAfter);
    static void InFrontOfItsRow(const std::shared_ptr<MapItemBase>& item);
};

}  // namespace foothill
