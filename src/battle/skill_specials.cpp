/*
 * Plays three skills as timed sequences driven by Update. OnPlay must come first, as it resets the
 * clock and the step; Update then adds the frame time and runs at most one step per call. The last
 * step sets bPlayEnd, which BEnd waits for because damageTimes is above 1 in these classes. Damage
 * and buffs from the table go through SkillEffect, while effects and models are loaded by name and
 * may arrive late or not at all.
 */
#include "battle/skill_specials.h"

#include "battle/b_unitbase.h"
#include "battle/battlelogic.h"
#include "core/audio_tools.h"
#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/tables/battle_records.h"
#include "engine/platform/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/node_template.h"
#include "ui/framework/ui_timing.h"
#include "widgets/tween.h"

namespace foothill {

namespace {

constexpr float kGhostSeconds = 2;
const char* const kGhostFirst = "youling1_effectpkg";
const char* const kGhostSecond = "youling2_effectpkg";
const char* const kFireSound = "kx_huoqiu_soundpkg";

// The model node of a unit, or none before its display exists.
Ref<Node> ModelOf(const UnitPtr& unit) {
    return unit ? unit->ModelTrans : nullptr;
}

// An effect that arrives after its place went away shows nothing.
void ShowUnder(const std::string& name, const Ref<Node>& parent, Vec2 at, float seconds) {
    if (!parent) return;
    ResourceManager::Instance().CreateResource(
        name, AssetLoadFinish::Fresh([name, parent, at, seconds](int, const std::any&) {
            const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(name);
            if (!asset || !parent) return;
            Node& shown = asset->Instantiate(parent);
            shown.SetPosition(at);
            shown.SetScale(1);
            // The node removes itself, so callers keep no track of it.
            shown.DestroyAfter(seconds);
        }));
}

}  // namespace

Skill_118::Skill_118(int id, const UnitPtr& _player, int lv) : SkillBase(id, _player, lv) {
    // Only has to be above 1, so that BEnd waits for bPlayEnd; the strikes are not counted against
    // it.
    damageTimes = 2;
}

void Skill_118::OnPlay() {
    SkillBase::OnPlay();
    clock_ = 0;
    step_ = 0;
}

void Skill_118::Update() {
    clock_ += Clock::Delta();
    if (clock_ < kStep) return;
    // Subtracting keeps the overshoot, so uneven frames do not slow the sequence. After a single
    // frame of 0.6 s one step runs and the next two calls catch up.
    clock_ -= kStep;
    RunStep(step_++);
}

// Step s comes at (s + 1) * 0.2 s: the first ghost at 0.2, the strikes at 0.4 and 1.2, the end at
// 1.6. Steps 2 and 6 do nothing but wait.
void Skill_118::RunStep(int s) {
    const UnitPtr caster = Caster();
    switch (s) {
        case 0:
            ShowUnder(kGhostFirst, ModelOf(caster), Vec2(0), kGhostSeconds);
            break;
        case 1:
            StrikeAndCurse(kFirstBuff);
            break;
        case 3:
            caster->InitAni(6, 7);
            break;
        case 4:
            ShowUnder(kGhostSecond, ModelOf(caster), Vec2(0), kGhostSeconds);
            break;
        case 5:
            StrikeAndCurse(kSecondBuff);
            break;
        default:
            if (s >= 7) bPlayEnd = true;
            break;
    }
}

void Skill_118::StrikeAndCurse(int buffId) {
    SkillEffect(0);
    const UnitPtr caster = Caster();
    // A copy, so that the loop survives a change to TargetList while buffs are added.
    const std::vector<UnitPtr> targets = TargetList;
    for (const UnitPtr& target : targets) {
        // Rolled for each target on its own; the buff comes at level 1 whatever the skill's level.
        if (BattleFuncion::GetRandomPCT() <= kCurseChance) target->buffManager->AddBuff(buffId, caster, 1, true);
    }
}

Skill_huoyu::Skill_huoyu(int id, const UnitPtr& _player, int lv) : SkillBase(id, _player, lv) {
    damageTimes = dnum;
}

void Skill_huoyu::OnPlay() {
    SkillBase::OnPlay();
    // Requested at the start of the cast, about half a second before the first fireball needs it.
    ResourceManager::Instance().CreateResource(effect);
    clock_ = 0;
    step_ = 0;
}

void Skill_huoyu::Update() {
    clock_ += Clock::Delta();
    if (clock_ < kStep) return;
    clock_ -= kStep;
    ++step_;
    // The step is raised first, so with dnum 4 the fireballs start at steps 2 to 5, from 0.52 s to
    // 1.3 s. The end at step 8, at 2.08 s, leaves the last one time to land.
    if (step_ >= 2 && step_ <= dnum + 1) DropFireball();
    if (step_ >= dnum + 4) bPlayEnd = true;
}

// The cast's targets become the enemy each fireball falls on; each fireball keeps its own, since at high speed the
// next one is chosen before this one lands.
void Skill_huoyu::DropFireball() {
    const UnitPtr caster = Caster();
    if (!caster) return;
    std::vector<UnitPtr> fall = Battlelogic::Instance().GetSkillTarget(*caster, ETarget_enemy_random);
    TargetList = fall;
    fallList_ = fall;
    if (fall.empty()) return;
    ShowUnder(effect, ModelOf(fall.front()), Vec2(0, 15), Skill_huoyu::kEffectSeconds);
    AudioTools::PlaySound(kFireSound, 1, 1, false);
    // The weak pointer lets the skill go while a fall is pending; the callback then does nothing.
    // The downcast holds because only this class schedules it.
    RunOnceAfter(kFallDelay, [weak = std::weak_ptr<SkillBase>(shared_from_this()), fall] {
        const auto skill = std::static_pointer_cast<Skill_huoyu>(weak.lock());
        if (!skill) return;
        // A later fireball may have replaced the list by now, and GetTarget reads it for each
        // entry below.
        skill->fallList_ = fall;
        const SkillConfig& row = *skill->skillConfig;
        for (int i = 0; i < static_cast<int>(row.skill_type.size()); ++i) {
            // Entries whose kind is zero or negative are left out.
            if (static_cast<int>(row.skill_type[i]) > 0) skill->SkillEffect(i);
        }
    });
}

Skill_toudan_127::Skill_toudan_127(int id, const UnitPtr& _player, int lv) : SkillBase(id, _player, lv) {
    damageTimes = 2;
}

void Skill_toudan_127::OnPlay() {
    SkillBase::OnPlay();
    ResourceManager::Instance().CreateResource(bombModel);
    clock_ = 0;
    step_ = 0;
    const UnitPtr caster = Caster();
    caster->ForceSetAni(30, 33);
    std::vector<UnitPtr> all = Battlelogic::Instance().GetSkillTarget(*caster, ETarget_enemy_all);
    // Draws without repeats: with six enemies the upper bound runs 5, 4, 3, 2 as each pick leaves
    // the list. Up to four enemies are all taken.
    if (static_cast<int>(all.size()) > kMostBombs) {
        TargetList.clear();
        for (int i = 0; i < kMostBombs; ++i) {
            const int pick = BattleFuncion::GetRandom(0, static_cast<int>(all.size()) - 1);
            TargetList.push_back(all[pick]);
            all.erase(all.begin() + pick);
        }
    } else {
        TargetList = all;
    }
    // Removes bombs still standing from an earlier cast before the list is filled again.
    ClearBombs();
    damageTimes = 5;
    currentDamageTimes = 1;
}

void Skill_toudan_127::Update() {
    // Waits before each step, not points in time: throw at 0.2 s, light at 1.1, damage at 1.2,
    // clean up at 1.8.
    static constexpr float kStepTimes[] = {0.2f, 0.9f, 0.1f, 0.6f};
    // After the last step nothing more happens until OnPlay resets step_.
    if (step_ >= static_cast<int>(std::size(kStepTimes))) return;
    clock_ += Clock::Delta();
    if (clock_ < kStepTimes[step_]) return;
    // Drops the overshoot, unlike the other two skills, so each wait is counted in full from here.
    clock_ = 0;
    switch (step_++) {
        case 0:
            ThrowBombs();
            break;
        case 1:
            LightBombs();
            break;
        case 2:
            // Works on TargetList, not on the bombs, so the damage comes even if no bomb could be
            // shown.
            SkillEffect(0);
            break;
        default:
            ClearBombs();
            bPlayEnd = true;
            break;
    }
}

void Skill_toudan_127::ThrowBombs() {
    const UnitPtr caster = Caster();
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(bombModel);
    const Ref<Node> model = ModelOf(caster);
    if (!asset || !model || !model->Parent()) return;
    const Ref<Node> shoot = caster->GetPointShoot();
    for (const UnitPtr& target : TargetList) {
        Node& bomb = asset->Instantiate(model->Parent());
        bomb.SetScale(1);
        if (shoot) bomb.SetWorldPosition(shoot->WorldPosition());
        bomb.Show();
        bombList.emplace_back(bomb);
        TweenPosition& flight = bomb.GetOrAdd<TweenPosition>();
        // Read after the bomb was moved to the shooting point, or the flight would start
        // elsewhere. Its 0.3 s end well before the bombs are lit.
        flight.from = bomb.Position();
        flight.to = target->Position() + Vec2(15, 0);
        flight.duration = 0.3f;
        flight.ResetToBeginning();
        flight.PlayForward();
        // LightBombs shows "eff" again later; "Label" stays hidden.
        for (const char* hidden : {"Label", "eff"}) {
            if (const Ref<Node> child = bomb.Find(hidden)) child->Hide();
        }
    }
}

void Skill_toudan_127::LightBombs() {
    for (const Ref<Node>& bomb : bombList) {
        if (!bomb) continue;
        if (const Ref<Node> eff = bomb->Find("eff")) eff->Show();
        if (const Ref<Node> sp = bomb->Find("sp")) sp->Hide();
    }
}

// Emptying the list makes a repeated call harmless, so it can run at both the start and the end of
// a cast.
void Skill_toudan_127::ClearBombs() {
    for (const Ref<Node>& bomb : bombList) {
        if (bomb) bomb->Destroy();
    }
    bombList.clear();
}

}  // namespace foothill
