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
};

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
    void HideOption() {}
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
    // Units that left the list stay alive until the battle is cleared: buffs, projectiles and timers still name them.
    std::vector<UnitPtr> removedUnits;
    UnitPtr ActionUnit;
    int TimeScale = 1;
    Ref<Node> transform;
    // Shakes asked of the view, for the view's shake component to play.
    struct Shake {
        float time;
        int amplitude;
    };
    std::vector<Shake> shakeRequests;
    EBattleState battleState = EBattleState::EBattleState_null;
    int mapID = 1;
    int battleUID = 999;
};

}  // namespace foothill
