// One skill of a unit: its chosen targets, its effect entries from the skill table, its hit rule and its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_types.h"
#include "data/tables/row.h"
#include "engine/base/math.h"

namespace foothill {

class SkillBase : public std::enable_shared_from_this<SkillBase> {
public:
    static constexpr float kProjectileEndDelay = 0.3f;
    static constexpr int kFullCharge = 150;

    SkillBase(int id, const UnitPtr& _player, int lv);
    virtual ~SkillBase() = default;

    virtual void OnPlay();
    virtual void OnEnd();
    virtual void Update() {}
    virtual std::vector<UnitPtr> GetTarget(ETargetType ttype);
    // Units and their skills point at each other; a cleared battle lets go of every target.
    virtual void ClearTargets() { TargetList.clear(); }

    void SkillEffect(int index);
    DamageResult GetDamage(const UnitPtr& target, int attackpct, bool bdefence);
    bool BEnd(float frameTime);
    bool BEnd();
    bool bTargetCanuse(const std::vector<UnitPtr>& l) const;
    bool JiTui(const UnitPtr& /*play*/, const UnitPtr& /*target*/) const { return false; }
    bool bPosCanuse(int /*x*/, int /*y*/) const { return true; }
    static float angle_360(Vec2 from_, Vec2 to_);

    UnitPtr Caster() const { return player.lock(); }
    // The percentage of entry i at the skill's level.
    int EntryPct(int index) const;

    int SkillID = 0;
    UnitWeak player;
    bool bnormalskill = false;
    Row<SkillConfig> skillConfig;
    ETargetType castTargetType = ETarget_enemy_one;
    int Level = 0;
    std::string jianModel;  // projectile model; empty hits at once
    float JianEndTime = 0;
    int damageTimes = 0;  // above 1: a sequence of its own, ended through bPlayEnd
    int currentDamageTimes = 0;
    bool bPlayEnd = false;
    std::vector<UnitPtr> TargetList;
    bool bPlay = false;
    bool bplaysound = false;
    bool otherEffCheck = false;
    float currentPlayTime = 0;
    float MaxTime = 1;
    int DamageHitNum = 1;
    std::string HitEffect = "shouji1_effectpkg";

private:
    void CountCombo(BUnitbase& caster, const UnitPtr& first);
    void LastStand(const UnitPtr& caster, const UnitPtr& first);
};

}  // namespace foothill
