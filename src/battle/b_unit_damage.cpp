// How a unit takes a hit, with every buff's reaction, and what its death sets off.
#include <algorithm>
#include <cstdlib>

#include "battle/b_unitbase.h"
#include "battle/battlelogic.h"
#include "battle/skill_base.h"
#include "core/battle_funcion.h"
#include "data/language.h"
#include "data/tables/battle_records.h"
#include "engine/scene/node.h"
#include "screens/battle/battle_ui.h"
#include "ui/framework/floating_text_widget.h"
#include "ui/framework/ui_timing.h"
#include "widgets/tween.h"

namespace foothill {

namespace {

constexpr int kRebirthText = 1259;
constexpr float kShakeSeconds = 0.4f;
constexpr int kShakeAmplitude = 10;
constexpr float kBleedShare = 0.15f;
constexpr float kCurseShare = 0.2f;
constexpr float kSideStep = 40;
constexpr float kSideStepSeconds = 0.2f;
constexpr int kFirstRewardBuff = 91;
constexpr int kLastRewardBuff = 98;
// Buff ids handed to AddBuff; ChangeDie draws one of them for each living foe.
constexpr int kHarmfulStates[] = {14, 29, 39, 89};
const char* const kDefaultHitEffect = "shouji1_effectpkg";

int Value(const BuffPtr& buff) {
    return buff->GetBuffValue();
}

BuffPtr First(const BUnitbase& unit, EBuffType kind) {
    return unit.buffManager->GetABuffbyType(kind);
}

// Returns a vector of its own, so a reaction that adds or removes buffs does not disturb the loop
// walking it.
std::vector<BuffPtr> Each(const BUnitbase& unit, EBuffType kind) {
    return unit.buffManager->GetBuffbyType(kind);
}

Battlelogic& Battle() {
    return Battlelogic::Instance();
}

// amount × pct × 0.01, in that order.
int Percent(int amount, int pct) {
    // The cast drops the fraction: 55 at 50 percent is 27.5 and gives 27. A share below one point
    // becomes 0, which DecHp and IncHp both ignore.
    return static_cast<int>(static_cast<float>(amount) * static_cast<float>(pct) * 0.01f);
}

// amount × 0.01 × pct: the other order rounds differently in single precision (10 × 0.01 × 50 is 4).
int HundredthsOf(int amount, int pct) {
    return static_cast<int>(static_cast<float>(amount) * 0.01f * static_cast<float>(pct));
}

// A derived hit: no attacker, no skill, so it sets off no reactions of its own.
void PlainHit(const UnitPtr& target, int damage, EDamageType type = EDamageType::Normal,
              EBuffType kind = BuffType_Null) {
    DamageResult hit;
    hit.Type = type;
    hit.Damage = damage;
    hit.buffType = kind;
    // Such a hit can still kill. DeathTriggers and ChangeDie then run as usual, but with no
    // attacker nobody collects KillRewards.
    target->DecHp(hit, false, "");
}

// The living units of a side, in list order; a copy, since heals and buffs may change the list.
std::vector<UnitPtr> Living(EUnitType side) {
    std::vector<UnitPtr> living;
    for (const UnitPtr& unit : Battle().UnitList) {
        if (unit->unitType == side && !unit->BDie()) living.push_back(unit);
    }
    return living;
}

// Unlike Living, this keeps units for which BDie holds, so the unit that is just dying is among
// them while it is still listed.
std::vector<UnitPtr> Side(EUnitType side) {
    std::vector<UnitPtr> all;
    for (const UnitPtr& unit : Battle().UnitList) {
        if (unit->unitType == side) all.push_back(unit);
    }
    return all;
}

}  // namespace

// The hit comes by value because its Damage is rewritten on the way. The order matters: counter,
// shield, reactions, then the number on screen, rage, health, and at last death or survival.
// Reactions call DecHp again on other units or on this one, so any step may find health or buffs
// changed by a nested hit.
void BUnitbase::DecHp(DamageResult damage, bool breturn, const std::string& hitEffect) {
    if (brelease || damage.Damage == 0 || brelife) return;
    const UnitPtr self = Self();  // a reaction may take this unit off every list
    // A unit already at zero still shows the number but goes no further, which keeps its death
    // triggers and the killer's rewards from running twice.
    if (HP() < 1) {
        AddHeadText(damage);
        return;
    }
    const UnitPtr& A = damage.AttackUnit;
    // A hit flagged as a miss is not dropped: it sets off the counter here and the side step in
    // Survive, and its damage still goes through the steps below.
    if (damage.BMiss() && A) CounterAttack(damage);
    int value = AbsorbByShield(damage.Damage);
    if (A) A->lastAttackUnit = self;
    // Reactions need an attacker, the caller's consent through breturn, and a hit that is not a
    // buff's own damage; otherwise the value passes unchanged.
    if (breturn && A && damage.Type != EDamageType::Buff) value = HitReactions(damage, value);
    if (damage.BCrit() && A) CritReactions(damage);
    // A hit swallowed whole by a shield comes out as 1, so it feeds no rage here.
    if (value > 1) {
        for (const BuffPtr& buff : Each(*this, BuffType_damage_addnuqi)) IncMP(Value(buff), nullptr);
    }
    damage.Damage = value;
    AddHeadText(damage);

    const int taken = std::abs(value);
    // Overkill earns no extra rage: a hit of 100 on a unit with 30 of 200 health counts as 30, a
    // share of 0.15 of kRageOfFullHp.
    const int lost = std::min(HP(), taken);
    // A unit without a maximum gains no rage rather than dividing by zero.
    const float share = MaxHp() > 0 ? static_cast<float>(lost) / static_cast<float>(MaxHp()) : 0.0f;
    // Has to come before SetHP, since IncMP turns away a unit that has died.
    IncMP(static_cast<int>(share * kRageOfFullHp), nullptr);
    if (A && A == Battle().ActionUnit) Battle().ShowDamage(value);
    SetHP(HP() - taken);

    if (HP() < 1) {
        // A rebirth replaces the death altogether: no rewards for the killer, no death triggers
        // and no die state.
        if (First(*this, BuffType_chongsheng)) {
            Rebirth();
        } else {
            AttackDieUnit = A;
            if (A) KillRewards(A);
            DeathTriggers();
            // A unit that dies during its own action does not enter the die state here, so the
            // skill it is playing is not cut off in the middle of its update.
            if (self != Battle().ActionUnit) ChangeDie();
        }
    } else {
        Survive(damage);
    }
    ShowHitEffect(damage, hitEffect);
    // Runs after a death too. The extra hits on this unit then stop at the early checks above:
    // without health they only show a number, and during a rebirth they are ignored.
    AfterHit(damage, taken, value);
    OnDecHp(A);
    Battle().UpdateUnitAtt(*this);
    UpdateHpBar();
}

// The two buffs are independent and can both strike. With an attack of 80 and a second buff worth
// 50, the attacker takes one hit of 80 and another of 40.
void BUnitbase::CounterAttack(const DamageResult& damage) {
    const UnitPtr& A = damage.AttackUnit;
    if (buffManager->BHaveBuffType(BuffType_fanji)) PlainHit(A, Attack());
    if (const BuffPtr buff = First(*this, BuffType_zhaojia_damage)) PlainHit(A, Percent(Attack(), Value(buff)));
}

// A shield takes what it can, but never the last point.
int BUnitbase::AbsorbByShield(int damage) {
    const BuffPtr shield = First(*this, BuffType_hudun);
    if (!shield) return damage;
    // The layer count of this buff serves as its remaining points, and the reference writes
    // straight into it. A shield of 30 against 100 is used up and lets 70 through; a shield of 100
    // against 30 keeps 70 and lets 1 through.
    int& points = shield->currentBuffLayer;
    if (points >= damage) {
        points -= damage;
        damage = 0;
        if (points <= 0) shield->RemoveBuffLogic();
    } else {
        damage -= points;
        points = 0;
        shield->RemoveBuffLogic();
    }
    BuffChangeEvent();
    return std::max(damage, 1);
}

// Expects an attacker, which DecHp has checked. It returns the value as changed by the buffs of
// both sides, and the order of the steps decides which of them see the changed value.
int BUnitbase::HitReactions(const DamageResult& damage, int value) {
    const UnitPtr self = Self();
    const UnitPtr& A = damage.AttackUnit;
    if (const BuffPtr buff = First(*A, BuffType_normalskill_addBuff);
        buff && damage.skill && damage.skill->bnormalskill) {
        const int roll = BattleFuncion::GetRandomPCT();
        // Here value1 is the chance and value2 the id of the buff, which lands on the unit that
        // was hit, with the attacker as its source.
        if (roll < buff->buffConfig->value1) buffManager->AddBuff(buff->buffConfig->value2, A, 1, true);
    }
    if (A->buffManager->BHaveBuffType(BuffType_hp_less_addDamage))
        value = static_cast<int>(static_cast<float>(value) * (1 + 0.5f * A->GetHPSliderValue()));
    // Each buff sends its share back as a separate hit. The share is taken before the halving for
    // equal professions below, so that halving does not weaken it.
    for (const BuffPtr& buff : Each(*this, BuffType_fanshang)) PlainHit(A, HundredthsOf(value, Value(buff)));
    if (const BuffPtr buff = First(*this, BuffType_attackself_addbuff))
        A->buffManager->AddBuff(Value(buff), self, buff->Level, true);
    const std::vector<BuffPtr> growing = Each(*this, BuffType_damage_addatt);
    // The first value is an attribute slot and the second the amount; a slot outside the table
    // makes ChangAtt throw. That overload refreshes the display for some attributes only, hence
    // the extra update after the loop.
    for (const BuffPtr& buff : growing) ChangAtt(buff->buffConfig->value1, buff->buffConfig->value2);
    if (!growing.empty()) Battle().UpdateUnitAtt(*this);
    // The check for more than 1 keeps the integer division from turning a hit of 1 into nothing; a
    // hit of 7 becomes 3.
    if (buffManager->BHaveBuffType(BuffType_profession_same_dec50) && A->Profession == Profession && value > 1)
        value = value / 2;
    return value;
}

void BUnitbase::CritReactions(const DamageResult& damage) {
    const UnitPtr& A = damage.AttackUnit;
    if (const BuffPtr buff = First(*A, BuffType_crit_addbuff))
        A->buffManager->AddBuff(buff->buffConfig->value1, A, buff->Level, true);
    // Two buff kinds whose names differ by one letter: this one pays once however many such buffs
    // there are, while the next line pays for each.
    if (const BuffPtr buff = First(*A, BuffType_crit_addnuqi)) A->IncMP(Value(buff), nullptr);
    for (const BuffPtr& buff : Each(*A, BuffType_crit_addnvqi)) A->IncMP(Value(buff), nullptr);
    for (const BuffPtr& buff : Each(*A, BuffType_crit_addhp))
        A->IncHp(HundredthsOf(A->MaxHp(), Value(buff)), A, true, "");
}

void BUnitbase::Rebirth() {
    const BuffPtr buff = First(*this, BuffType_chongsheng);
    // One point of health comes first, because ChangeAI refuses the hit state to a monster at zero
    // and IncHp refuses to heal the dead.
    SetHP(1);
    // Until the delayed callback clears this flag, DecHp ignores every hit on the unit.
    brelife = true;
    // Worked out before the buff is removed. With a maximum of 500 and a value of 30 the heal is
    // 150, so the unit stands up with 151, or more if it has a healing bonus.
    const int heal = static_cast<int>(static_cast<float>(MaxHp()) * static_cast<float>(Value(buff)) * 0.01f);
    ChangeAI(EAIState::EAIState_AI_hit);
    buff->RemoveBuffLogic();
    // The weak pointer lets the unit be freed during the delay; the callback then does nothing.
    RunOnceAfter(kRebirthDelay, [weak = weak_from_this(), heal] {
        const UnitPtr unit = weak.lock();
        if (!unit) return;
        unit->IncHp(heal, unit, true, "");
        unit->brelife = false;
        unit->ChangeAI(EAIState::EAIState_idle);
        unit->AddHeadText(Language::GetLanguage(kRebirthText), HeadTextColorType::AddHp);
    });
}

// The rewards are given as part of the killing hit, before the victim's own death triggers, so
// those already meet a killer that has been healed or shielded.
void BUnitbase::KillRewards(const UnitPtr& killer) {
    for (const BuffPtr& buff : Each(*killer, BuffType_kill_addbuff))
        killer->buffManager->AddBuff(buff->buffConfig->value2, killer, buff->Level, true);
    if (const BuffPtr buff = First(*killer, BuffType_kill_addnuqi)) killer->IncMP(Value(buff), nullptr);
    if (killer->buffManager->BHaveBuffType(BuffType_kill_addself_randombuff))
        killer->buffManager->AddBuff(BattleFuncion::GetRandom(kFirstRewardBuff, kLastRewardBuff), killer, 1, true);
    if (const BuffPtr buff = First(*killer, BuffType_kill_addhudun))
        killer->buffManager->AddHuDun(buff->buffConfig->value2, Percent(killer->Attack(), Value(buff)));
    if (const BuffPtr buff = First(*killer, BuffType_kill_addhp))
        killer->IncHp(Percent(killer->MaxHp(), Value(buff)), killer, true, "");
}

// A friend drawn from no friends gets nothing, and the death goes on.
void BUnitbase::DeathTriggers() {
    const UnitPtr self = Self();
    if (const BuffPtr buff = First(*this, BuffType_die_callunit)) Battle().CallUnit(*this, buff->buffConfig->value2);
    if (const BuffPtr buff = First(*this, BuffType_die_addfriend_buff)) {
        const std::vector<UnitPtr> friends = Battle().GetSkillTarget(*this, ETarget_friend_all);
        if (!friends.empty()) {
            // The upper bound is the last index, so the list must not be empty; the check above
            // sees to that.
            const UnitPtr& chosen = friends[BattleFuncion::GetRandom(0, static_cast<int>(friends.size()) - 1)];
            chosen->buffManager->AddBuff(buff->buffConfig->value2, self, buff->Level, true);
        }
    }
}

void BUnitbase::Survive(const DamageResult& damage) {
    if (damage.BMiss()) SideStep();
    // The acting unit is left alone, since the hit state would replace its skill state and the
    // skill would no longer be updated.
    if (Self() != Battle().ActionUnit) ChangeAI(EAIState::EAIState_AI_hit);
}

// A dodger steps back from its foe and returns along the HUD's dodge curve; without a figure it only dodges.
void BUnitbase::SideStep() {
    // The tween is built on the first dodge and kept, so its direction stays the one for the side
    // the unit was on then. The curve is fetched anew for each dodge.
    if (!missTween) {
        const Ref<Node> model = ModelTrans ? ModelTrans->Find("model") : nullptr;
        if (!model) return;
        missTween = model->GetOrAdd<TweenPosition>();
        missTween->from = Vec2(0);
        missTween->to = Vec2(unitType == EUnitType::Hero ? -kSideStep : kSideStep, 0);
        missTween->duration = kSideStepSeconds;
    }
    missTween->curve = BattleUI::Instance().GetTweenCurve();
    missTween->ResetToBeginning();
    missTween->PlayForward();
}

void BUnitbase::ShowHitEffect(const DamageResult& damage, const std::string& hitEffect) {
    // The caller's effect wins, then the default for a hit made by a skill. A derived hit has
    // neither and shows nothing.
    std::string name = hitEffect;
    if (name.empty() && damage.skill) name = kDefaultHitEffect;
    if (name.empty() || !Point_tou_trans) return;
    const int spread = bBoss ? 35 : 15;
    const int x = BattleFuncion::GetRandom(-spread, spread);
    const int y = BattleFuncion::GetRandom(-spread, bBoss ? 30 : 10);
    BattleFuncion::ShowEffect(name, Point_tou_trans, Vec2(static_cast<float>(x), static_cast<float>(y)), 1);
}

// Works on the damage after shield and reactions. Only hits with an attacker that are not buff
// damage get past the first check, so a bleed or a curse cannot set off another one.
void BUnitbase::AfterHit(const DamageResult& damage, int taken, int value) {
    const UnitPtr& A = damage.AttackUnit;
    if (!A || damage.Type == EDamageType::Buff) return;
    const UnitPtr self = Self();
    // The share is capped at 100 percent: 200 taken at 15 gives 30, and at 250 it gives 200. The
    // false argument keeps the healing bonus out of it.
    if (A->GetAtt(EAID_xixue) > 0) A->IncHp(Percent(taken, std::min(A->GetAtt(EAID_xixue), 100)), A, false, "");
    if (GetAtt(EAID_fantan) > 0) PlainHit(A, Percent(taken, std::min(GetAtt(EAID_fantan), 100)));
    if (buffManager->BHaveBuffType(BuffType_liuxue)) {
        // A hit of 200 bleeds for 30, or 15 when the halving buff is present. The floor of 1 below
        // makes even a hit of 5 bleed, whereas the curse further down has no floor and a hit of 4
        // adds nothing.
        int bleed = static_cast<int>(static_cast<float>(value) * kBleedShare);
        if (buffManager->BHaveBuffType(BuffType_jianyixiaoguo50)) bleed /= 2;
        PlainHit(self, std::max(bleed, 1), EDamageType::Buff, BuffType_liuxue);
    }
    if (buffManager->BHaveBuffType(BuffType_zuzhou))
        PlainHit(self, static_cast<int>(static_cast<float>(value) * kCurseShare), EDamageType::Buff, BuffType_zuzhou);
}

// Friends and foes react first, while the unit still holds its rage and buffs. Then it leaves the
// UI and enters the die state. It stays in the battle's list until UpdateAI has played out the
// death animation.
void BUnitbase::ChangeDie() {
    const UnitPtr self = Self();
    if (const BuffPtr buff = First(*this, BuffType_die_friend_addhp)) {
        const std::vector<UnitPtr> living = Living(unitType);
        // The heal is divided among the living: a maximum of 1000 and a value of 30 give 300, so
        // three friends get 100 each. With nobody left the loop does not run, and so nothing is
        // divided by zero.
        const int n = static_cast<int>(living.size());
        for (const UnitPtr& unit : living)
            unit->IncHp(static_cast<int>(static_cast<float>(MaxHp()) * static_cast<float>(Value(buff)) * 0.01f /
                                         static_cast<float>(n)),
                        self, true, "");
    }
    for (const UnitPtr& unit : Side(unitType)) {
        const BuffPtr buff = First(*unit, BuffType_frienddie_addbuff);
        // The second value names the unit whose death counts, and the first is the buff that its
        // friend then receives.
        if (buff && buff->buffConfig->value2 == ID)
            unit->buffManager->AddBuff(buff->buffConfig->value1, self, buff->Level, true);
    }
    for (const UnitPtr& unit : Side(unitType)) {
        const BuffPtr buff = First(*unit, BuffType_kuloubingdie_addhp);
        if (buff && (buff->buffConfig->value2 == ID || buff->buffConfig->value3 == ID)) {
            unit->IncHp(Percent(unit->MaxHp(), Value(buff)), unit, true, "");
            // Only the first match in list order is healed, even if several friends carry the
            // buff.
            break;
        }
    }
    if (const BuffPtr buff = First(*this, BuffType_die_addfriendHp)) {
        // Not divided, unlike the first heal above: every living friend gets the full share of the
        // dead unit's maximum.
        for (const UnitPtr& unit : Living(unitType)) unit->IncHp(HundredthsOf(MaxHp(), Value(buff)), self, true, "");
    }
    if (buffManager->BHaveBuffType(BuffType_die_nuqifenxiang) && MP() > 0) {
        const std::vector<UnitPtr> living = Living(unitType);
        const int n = static_cast<int>(living.size());
        // The extra 1 makes up for the fraction lost in the division: 100 rage among three friends
        // gives 34 each. IncMP caps what a friend can hold.
        const int share = n > 0 ? MP() / n + 1 : 0;
        for (const UnitPtr& unit : living) unit->IncMP(share, self);
    }
    if (buffManager->BHaveBuffType(BuffType_die_addenemydebuff)) {
        const EUnitType other = unitType == EUnitType::Hero ? EUnitType::Monster : EUnitType::Hero;
        for (const UnitPtr& unit : Living(other)) {
            // Drawn inside the loop, so each foe gets its own state.
            const int pick = BattleFuncion::GetRandom(0, static_cast<int>(std::size(kHarmfulStates)) - 1);
            unit->buffManager->AddBuff(kHarmfulStates[pick], self, 1, false);
        }
    }
    Battle().RemoveUIUnit(*this);
    ChangeAI(EAIState::EAIState_die);
    OnDie();
}

void BUnitbase::OnDie() {
    Battle().ShakeEffect(kShakeSeconds, kShakeAmplitude);
}

}  // namespace foothill
