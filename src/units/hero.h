// A visiting hero walking the town: its look, its walk along a route, and the decisions that take it to the inn, the
// shops, the notice board, out on adventures and finally away.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/row.h"
#include "data/unit_enums.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"

namespace foothill {

class BuildItem;
class HeroData;

// What a hero does in the town, and for how long, is this tuning.
namespace hero_tuning {
inline constexpr int kMoveSpeed = 100;     // pixels per second
inline constexpr float kFrameTime = 0.2F;  // of the body's animation
inline constexpr int kIdleFrames = 4;
inline constexpr int kRunFrames = 6;
inline constexpr float kNearStop = 5;      // arrival at a route point, in pixels
inline constexpr float kFarStop = 10;      // at the board, the exit, the entrance or a waiting spot
inline constexpr int kHealShortfall = 16;  // missing points before a hero drinks or eats
inline constexpr int kInnShortfall = 40;   // missing energy before a hero sleeps
inline constexpr float kSleepPerPoint = 0.2F;
inline constexpr float kMaterialTipGap = 50;
inline constexpr float kTeamJoinGap = 2;
inline constexpr int kTeamFitness = 70;
inline constexpr int kTeamLevelSpan = 29;
inline constexpr int kTeamLevelBelowStage = 15;
inline constexpr float kWaitWindow = 20;
inline constexpr int kOutFitness = 60;
inline constexpr int kOutHealthLimit = 4;
inline constexpr float kSettleBeforeOut = 25;
inline constexpr float kStayAfterReturn = 30;
inline constexpr int kWaitCandidates = 5;
inline constexpr float kOutCheck = 2;
inline constexpr float kTeamOutCheck = 3;
inline constexpr float kBoardReach = 100;
}  // namespace hero_tuning

// A tile of a route, column then row.
using RouteTile = Vec2;

class Hero : public std::enable_shared_from_this<Hero> {
public:
    Hero(int id, int uid);

    // Asks for the model; it is built when it arrives, unless the hero has left the town by then.
    void LoadAndInstance();
    void Instance();
    // The per-frame step; the town calls it once a frame.
    void Update();
    void Think();

    void ChangeState(EAIState state);
    void NextMove();
    void RandomRun();
    bool CheckCanOutWaitBuild();
    bool BCanOut() const;
    bool BCouldReach(int x, int y) const;
    Vec2 GetTile() const;
    // The root's local position; without a root, `startPosition` (the origin until the model is first built).
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetFace(EfaceType face);
    void MoveTo(int x, int y);

    void ReInitWeaponAni();
    void UpdateHandAni();
    void UpdateHeroState();

    // Outings, the expedition team and leaving.
    void InHouse();
    void OutHouse();
    void OutMap(bool bcreate);
    void ReleaseOut();
    void ReleaseResource();
    void MoveToGaoshiban();
    void MoveToOutMap();
    void MoveToRukou();

    // Whether the hero still stands in the town (not released).
    bool InTown() const { return !released_; }
    // Whether the hero is hidden inside a building or away.
    bool Hidden() const;

    int ID = 0;
    int UID = 0;
    int WeaponLID = 0;
    int WeaponRID = 0;
    std::shared_ptr<HeroData> heroData;
    Ref<Node> ModelTrans;
    Ref<Node> RootTrans;
    Ref<Node> HandLTrans;
    Ref<Node> HandRTrans;
    float SleepMaxTime = 0;
    float SleepCurrentTime = 0;
    int CreateID = 0;
    int CreateNum = 0;
    Vec3 startPosition{0};
    std::string models;
    Vec2 PosTile{0};
    Ref<Panel> modelPanel;
    int moveSpeed = hero_tuning::kMoveSpeed;
    int HandType = 0;
    int CIndex = 0;
    int MaxIndex = hero_tuning::kIdleFrames;
    std::string modelstr;
    float currentTime = 0;
    float FixTime = hero_tuning::kFrameTime;
    int OutTime = 0;
    float outbackTime = 0;
    std::string HeroRes = "Wizzard";
    Ref<Sprite> modelSprite;
    EAIState AIState = EAIState_null;
    Row<WeaponActionConfig> ActionConfig;
    Row<WeaponActionConfig> weaponLActionConfig;
    Row<WeaponActionConfig> weaponRActionConfig;
    float stateTime = 0;
    Vec3 aimPos{0};
    std::shared_ptr<BuildItem> MovetoBuild;
    // Stays set after its building is removed: only the walks that clear it end the waiting.
    std::shared_ptr<BuildItem> outWaitBuild;
    float outWaitTime = 0;
    float InMapTime = -15;
    int lastdes = 0;
    std::vector<RouteTile> MoveList;

    static constexpr float kFirstMaterialTipTime = 20;
    static inline float materialTipTime = kFirstMaterialTipTime;
    static inline float fubenAddTime = 0;

private:
    bool HealFromBag();
    bool JoinOrFollowTeam();
    bool GoToInn();
    bool GoShopping();
    bool JoinExpedition();
    bool LevelFitsExpedition() const;
    bool MaterialsInTown(int itemId);
    bool WaitOrGoOut();
    void Unstick();

    void Animate();
    void ShowSheet(const std::string& prefix, int frames);
    bool Walk(float reach);
    void StepState();
    void ArriveAtBuild();
    void ArriveFar();
    void StepInside();
    void StepAway();
    void SettleOuting();
    void PostNews(const std::string& line) const;
    void FirstState();
    // Clears the route and fills it with the path to `target`; `dropLast` leaves out the final tile.
    void RouteTo(Vec2 target, bool dropLast = false);
    void PlaceHand(Node& hand, int itemId, bool left);
    void SetRootShown(bool shown);

    bool released_ = false;
};

// The centre of a tile in map pixels (y negative downward).
Vec3 HeroTileCentre(Vec2 tile);

}  // namespace foothill
