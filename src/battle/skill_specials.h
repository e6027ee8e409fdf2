// The three skills that play timed sequences of their own: ghost strike, fire rain and bombs.
#pragma once

#include <string>
#include <vector>

#include "battle/skill_base.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace foothill {

// Strikes twice with entry 0 of its row, and after each strike may add a different buff to the
// targets.
class Skill_118 : public SkillBase {
public:
    static constexpr int kId = 118;
    static constexpr float kStep = 0.2f;
    // Highest roll that still adds the buff.
    static constexpr int kCurseChance = 30;
    static constexpr int kFirstBuff = 61;
    static constexpr int kSecondBuff = 39;

    Skill_118(int id, const UnitPtr& _player, int lv);
    void OnPlay() override;
    void Update() override;

private:
    void RunStep(int s);
    void StrikeAndCurse(int buffId);
    float clock_ = 0;
    // The step to run next, counted from 0.
    int step_ = 0;
};

class Skill_huoyu : public SkillBase {
public:
    static constexpr int kId = 72;
    static constexpr float kStep = 0.26f;
    // Shorter than kStep, so at normal speed a fireball lands before the next is chosen.
    static constexpr float kFallDelay = 0.23f;
    static constexpr float kEffectSeconds = 0.5f;

    Skill_huoyu(int id, const UnitPtr& _player, int lv);
    void OnPlay() override;
    void Update() override;
    // Every entry of a fireball takes the one enemy it fell on.
    std::vector<UnitPtr> GetTarget(ETargetType /*ttype*/) override { return fallList_; }
    void ClearTargets() override {
        // The base clears only TargetList; fallList_ holds shared pointers to units as well and
        // would keep them alive.
        SkillBase::ClearTargets();
        fallList_.clear();
    }

    // Number of fireballs; Update reads it on each step, while damageTimes took its value once in
    // the constructor.
    int dnum = 4;
    std::string effect = "kx_huoyu_effectpkg";

private:
    void DropFireball();
    float clock_ = 0;
    // Steps already begun, counted from 1, since Update raises it before acting.
    int step_ = 0;
    std::vector<UnitPtr> fallList_;
};

class Skill_toudan_127 : public SkillBase {
public:
    static constexpr int kId = 127;
    static constexpr int kMostBombs = 4;

    Skill_toudan_127(int id, const UnitPtr& _player, int lv);
    void OnPlay() override;
    void Update() override;

    std::string bombModel = "Bomb_modelpkg";
    // Bombs of the current cast, filled by ThrowBombs and destroyed by ClearBombs.
    std::vector<Ref<Node>> bombList;

private:
    void ThrowBombs();
    void LightBombs();
    void ClearBombs();
    float clock_ = 0;
    // Index into the waits in Update; 4 means the sequence is over.
    int step_ = 0;
};

}  // namespace foothill
