// The battle controller: the units of both sides, the acting unit, the battle speed and the counts the rules ask for.
#pragma once

#include <functional>
#include <vector>

#include "battle/battle_types.h"
#include "core/singleton.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace foothill {

enum class EBattleState {
    EBattleState_null = 0,
    EBattleState_Start = 1,
    EBattleState_RoundStart = 2,
    EBattleState_Play_skill = 4,
    EBattleState_End = 7,
    EBattleState_kongjiantemp = 8,
    EBattleState_speed_move = 10,
    EBattleState_Skill_think = 11,
    EBattleState_Skill_wait_select = 12,  // the player's skill choice is awaited
    EBattleState_Skill_wait_select_move = 13,
    EBattleState_zhuapu = 14,  // capture
};

// One egg of the battle and its display; a plain record.
struct BattleEgg {
    BattleEgg(int index, int eggId, Ref<Node> display) : Index(index), EggID(eggId), obj(std::move(display)) {}
    int Index;
    int EggID;
    Ref<Node> obj;
};

class BattleUnit;
struct SkillConfig;

class Battlelogic : public Singleton<Battlelogic> {
public:
    static constexpr int kNoSide = 0;
    static constexpr int kHeroesWon = 1;
    static constexpr int kMonstersWon = 2;
    static constexpr float kTagGap = 20;
    static constexpr int kLastSlotOfFirstRows = 6;
    static constexpr int kRowSize = 3;

    void ClearBattle();
    void SetTimeScale();
    int BEndCheck() const;
    bool BLastRow(const BUnitbase& t) const;
    int GetFriendNum(const BUnitbase& player) const;
    void RemoveUnit(const UnitPtr& unit);
    void sortTag();
    void ShakeEffect(float time, int shakexy);
    void UpdateUnitAtt(const BUnitbase& /*unit*/) {}
    void RemoveUIUnit(const BUnitbase& /*unit*/) {}
    void SetMapMask(bool /*show*/) {}
    void MoveToCeneterWaitSelectBack() {}
    void HideOption();
    // The capture chance of a unit at `hv` of its HP, in percent.
    static int GetZhuaPuPct(float hv);
    // Opens the detail of the unit whose uid names the clicked node's parent.
    void UnitInfoClick(Node& clicked);
    void hideDamage() { alldamage = 0; }
    void AddUnitInfo(const BUnitbase& /*unit*/) {}
    void SetHeroRevive(const BUnitbase& /*hero*/) {}
    void SetHeroDie(const BUnitbase& /*hero*/) {}
    void ShowSkillSelect() {}
    void ShowSkillTarget(const SkillConfig& /*sc*/) {}
    void ShowSkillName(const SkillConfig& /*sc*/) {}
    void ZhuaPuClick() {}
    void SkillClick() {}
    void SkillTargetClick() {}
    void PlaySkillBack(const BUnitbase& /*bunit*/) {}
    void ReSetHeroAtt() {}
    void InitUnitInfo() {}
    void InitBattle() {}
    void ChangeState(EBattleState /*state*/) {}
    void Update() {}
    UnitPtr Find(const BUnitbase& unit) const;

    // The queries that this edition leaves empty; a caller that plays a fight replaces them.
    std::vector<UnitPtr> GetSkillTarget(const BUnitbase& player, ETargetType type) const;
    UnitPtr GetHeroMinHp(const BUnitbase& player) const;
    int GetEnemyNum(const BUnitbase& player) const;
    bool CallUnit(const BUnitbase& player, int id) const;
    void ShowDamage(int damage) const;

    std::function<std::vector<UnitPtr>(const BUnitbase&, ETargetType)> skillTargets;
    std::function<UnitPtr(const BUnitbase&)> heroMinHp;
    std::function<int(const BUnitbase&)> enemyNum;
    std::function<bool(const BUnitbase&, int)> callUnit;
    std::function<void(int)> showDamage;

    std::vector<UnitPtr> UnitList;
    std::vector<std::shared_ptr<BattleUnit>> HeroList;
    std::vector<BattleEgg> EggList;
    // Units that left the list stay alive until the battle is cleared: buffs, projectiles and timers still name them.
    std::vector<UnitPtr> removedUnits;
    UnitPtr ActionUnit;
    int TimeScale = 1;
    Ref<Node> transform;
    EBattleState battleState = EBattleState::EBattleState_null;
    int mapID = 1;
    int battleUID = 999;
    bool BAuto = false;
    int alldamage = 0;

private:
    friend class Singleton<Battlelogic>;
    // A battle's units stand in the scene of one engine: when it ends, so does the battle.
    Battlelogic();
};

}  // namespace foothill
