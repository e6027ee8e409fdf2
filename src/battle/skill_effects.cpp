// What each kind of skill effect does to its targets, one small rule per kind.
#include <algorithm>
#include <unordered_map>

#include "battle/b_unitbase.h"
#include "battle/battlelogic.h"
#include "battle/bullet_manager.h"
#include "battle/skill_base.h"
#include "core/battle_funcion.h"
#include "data/tables/battle_records.h"
#include "engine/scene/node.h"

namespace foothill {

namespace {

// At this chance AddBuff draws no roll at all.
constexpr int kSurePct = 100;
constexpr int kHalfHit = 50;
constexpr int kFullHit = 100;
constexpr float kExecuteAtOrBelow = 0.2f;
constexpr float kChargeEffectSeconds = 0.5f;
constexpr int kHarmfulStates[] = {14, 29, 39, 66, 89};
const char* const kHealEffect = "HealOne_effectpkg";

// One entry of a skill row, read once for its rule.
struct Entry {
    // A reference, like caster below, valid only while SkillEffect runs; a rule that starts
    // something longer has to hand over a shared pointer, as Strike does.
    SkillBase& skill;
    const UnitPtr& caster;
    int index;
    // Already includes the level part, while value1 stays the raw table number.
    int pct;
    int value1;
    // Its meaning depends on the rule: a buff id for AddBuff, the number of calls for CallUnits.
    int value2;
    int targetPct;
    // A list of its own, so a rule can go on walking it if a hit leads to the skill's TargetList
    // being cleared.
    std::vector<UnitPtr> targets;
};

// Cut down, not rounded: Attack 15 at 50 percent gives 7.
int PercentOfAttack(const BUnitbase& caster, int pct) {
    return static_cast<int>(static_cast<float>(caster.Attack()) * static_cast<float>(pct) * 0.01f);
}

void Hit(const Entry& entry, const UnitPtr& target, int pct, bool defence, const std::string& effect) {
    const DamageResult result = entry.skill.GetDamage(target, pct, defence);
    target->DecHp(result, true, effect);
}

// Damage, at once or by projectile.
void Strike(const Entry& entry, bool defence) {
    for (const UnitPtr& target : entry.targets) {
        // With a projectile model no damage is worked out here; the bullet gets the skill and the
        // percentage instead.
        if (!entry.skill.jianModel.empty()) {
            BulletManager::Instance().CreateBullet(entry.skill.jianModel, entry.caster, target,
                                                   entry.skill.shared_from_this(), entry.pct);
        } else {
            Hit(entry, target, entry.pct, defence, entry.skill.HitEffect);
        }
    }
}

void Damage(const Entry& entry) {
    Strike(entry, true);
}

void Heal(const Entry& entry) {
    // Worked out once before the loop, so every target is offered the same amount.
    const int amount = PercentOfAttack(*entry.caster, entry.pct);
    for (const UnitPtr& target : entry.targets) target->IncHp(amount, entry.caster, true, kHealEffect);
}

void AddBuff(const Entry& entry) {
    for (const UnitPtr& target : entry.targets) {
        // Rolled separately for each target, so one cast may reach only some of them. A chance of
        // 30 lets rolls up to and including 30 through.
        if (entry.targetPct != kSurePct && BattleFuncion::GetRandomPCT() > entry.targetPct) continue;
        target->buffManager->AddBuff(entry.value2, entry.caster, entry.skill.Level, true);
    }
}

void DamageAndHeal(const Entry& entry) {
    for (const UnitPtr& target : entry.targets) {
        const DamageResult result = entry.skill.GetDamage(target, entry.pct, true);
        target->DecHp(result, true, "");
        // Heals by the computed damage, not by the HP the target really lost. Hits of 80 and 60
        // give two heals, 140 in total.
        entry.caster->IncHp(result.Damage, entry.caster, true, kHealEffect);
    }
}

// The weakest friend comes from the controller, which may name none.
void HealWeakest(const Entry& entry) {
    const UnitPtr weakest = Battlelogic::Instance().GetHeroMinHp(*entry.caster);
    if (weakest) weakest->IncHp(PercentOfAttack(*entry.caster, entry.pct), entry.caster, true, kHealEffect);
}

void CallUnits(const Entry& entry) {
    // A value2 of 0 or less calls nothing.
    for (int i = 0; i < entry.value2; ++i) Battlelogic::Instance().CallUnit(*entry.caster, entry.value1);
}

// The entry's own percentage is not used: each hit starts from 50 percent of attack.
void HalfHitIgnoringDefence(const Entry& entry) {
    for (const UnitPtr& target : entry.targets) Hit(entry, target, kHalfHit, false, entry.skill.HitEffect);
}

void RemoveFirstHarmful(const Entry& entry) {
    for (const UnitPtr& target : entry.targets) {
        for (const BuffPtr& buff : target->buffManager->buffList) {
            if (buff->buffConfig->bdebuff == 1) {
                // A copy keeps the buff alive should RemoveBuffLogic drop it from buffList, since
                // buff only refers into that list. The break matters for the same reason: the loop
                // must not step on through a list that may have changed.
                const BuffPtr held = buff;
                held->RemoveBuffLogic();
                break;
            }
        }
    }
}

// Nothing to share among no targets.
void Charge(const Entry& entry) {
    if (entry.targets.empty()) return;
    // Whole-number shares: four targets get 37 each and the remaining 2 are lost. The check above
    // also keeps this from dividing by zero.
    const int share = SkillBase::kFullCharge / static_cast<int>(entry.targets.size());
    const std::string& effect = entry.skill.skillConfig->skill_hit_effect;
    for (const UnitPtr& target : entry.targets) {
        target->IncMP(share, entry.caster);
        // A unit without a model still gets its share, only without the effect.
        if (!effect.empty() && target->ModelTrans)
            BattleFuncion::ShowEffect(effect, target->ModelTrans, Vec2(0), kChargeEffectSeconds);
    }
}

void Shield(const Entry& entry) {
    // Based on the caster's attack, so the targets' own strength plays no part.
    const int amount = PercentOfAttack(*entry.caster, entry.pct);
    for (const UnitPtr& target : entry.targets) target->buffManager->AddHuDun(entry.value2, amount);
}

void PierceDefence(const Entry& entry) {
    Strike(entry, false);
}

void RandomHarmful(const Entry& entry) {
    for (const UnitPtr& target : entry.targets) {
        // The bounds are 0 and 4, the first and last index of the table, and follow its size when
        // ids are added.
        const int pick = BattleFuncion::GetRandom(0, static_cast<int>(std::size(kHarmfulStates)) - 1);
        // Added at level 1 whatever the skill's level, unlike in AddBuff.
        target->buffManager->AddBuff(kHarmfulStates[pick], entry.caster, 1, true);
    }
}

void Execute(const Entry& entry) {
    for (const UnitPtr& target : entry.targets) {
        // A target at exactly 20 percent is still struck; one above it takes nothing from this
        // entry. The hit uses the full 100 percent, not the entry's own.
        if (target->GetHPSliderValue() <= kExecuteAtOrBelow) Hit(entry, target, kFullHit, true, entry.skill.HitEffect);
    }
}

// Setting HP to 0 runs no death logic: the caster simply counts as dead.
void SelfDestruct(const Entry& entry) {
    // Has to be read before the next line, or the blast would be worth 0.
    const int h = entry.caster->HP();
    entry.caster->SetHP(0);
    for (const UnitPtr& target : entry.targets) {
        DamageResult hit;
        // A caster with 500 HP and an entry of 60 percent deals 300 to each target. GetDamage is
        // not asked, so defence, crit and dodge have no say.
        hit.Damage = static_cast<int>(static_cast<float>(h) * static_cast<float>(entry.pct) * 0.01f);
        target->DecHp(hit, false, entry.skill.HitEffect);
    }
}

void ClearHarmful(const Entry& entry) {
    for (const UnitPtr& target : entry.targets) target->buffManager->RemovcDeBuff();
}

void SacrificeForBuff(const Entry& entry) {
    // Paid before the targets are looked at, so an empty list still leaves the caster at 0 HP.
    entry.caster->SetHP(0);
    for (const UnitPtr& target : entry.targets)
        target->buffManager->AddBuff(entry.value2, entry.caster, entry.skill.Level, true);
}

using EffectRule = void (*)(const Entry&);

// Kinds missing here (the attribute kind 6, which only passive rows use, and the kinds without effect) do nothing.
const std::unordered_map<ESkillType, EffectRule> kEffects = {
    {ESkillType_Damage, Damage},
    {ESkillType_Heal, Heal},
    {ESkillType_adbuff, AddBuff},
    {ESkillType_damageAndHeal, DamageAndHeal},
    {ESkillType_Healminhpfirend, HealWeakest},
    {ESkillType_callunit, CallUnits},
    {ESkillType_attacktargethpless_addattack, HalfHitIgnoringDefence},
    {ESkillType_remove_debuff, RemoveFirstHarmful},
    {ESkillType_chongneng, Charge},
    {ESkillType_hudun, Shield},
    {ESkillType_wushifangyu, PierceDefence},
    {ESkillType_yichangbuff, RandomHarmful},
    {ESkillType_zhansh, Execute},
    {ESkillType_zibao, SelfDestruct},
    {ESkillType_qingchuyichang, ClearHarmful},
    {ESkillType_zisha_addbuff, SacrificeForBuff},
};

}  // namespace

// Applies one entry of the row; callers with several entries call it once per index. A kind
// without a rule returns before GetTarget is asked, so no target is drawn for it. GetTarget is
// virtual, which is how Skill_huoyu redirects its entries to the unit under the fireball.
void SkillBase::SkillEffect(int index) {
    const UnitPtr caster = Caster();
    if (!caster) return;
    const SkillConfig& row = *skillConfig;
    const auto rule = kEffects.find(row.skill_type[index]);
    if (rule == kEffects.end()) return;
    Entry entry{*this,
                caster,
                index,
                EntryPct(index),
                row.skill_value1[index],
                row.skill_value2[index],
                row.skill_target_pct[index],
                GetTarget(row.skill_target_list[index])};
    rule->second(entry);
}

}  // namespace foothill
