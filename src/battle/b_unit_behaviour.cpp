// The per-frame behaviour of a battle unit: its animation, its walk to the centre and back, its skill and its death.
#include "battle/b_unitbase.h"
#include "battle/battlelogic.h"
#include "battle/skill_base.h"
#include "core/global_function.h"
#include "engine/platform/clock.h"
#include "engine/scene/node.h"
#include "widgets/sprite.h"

namespace foothill {

namespace {

// Limit for the result of XZSqrMagnitude in UpdateMove, which is given x alone, so a remaining
// difference in y does not delay the arrival.
constexpr float kArrivalDistance = 0.2f;
constexpr float kAfterAttack = 0.6f;

Battlelogic& Battle() {
    return Battlelogic::Instance();
}

}  // namespace

// A monster without health accepts only the die state, so a late hit or idle request cannot cancel
// its death. Heroes have no such guard. Code that assigns AIState directly goes round this check
// and has to make its own.
void BUnitbase::ChangeAI(EAIState state) {
    if (unitType == EUnitType::Monster && HP() <= 0 && state != EAIState::EAIState_die) return;
    AIState = state;
    if (state == EAIState::EAIState_die) dieTime = 1;
}

Vec2 BUnitbase::Position() const {
    return ModelTrans ? ModelTrans->Position() : startPosition;
}

void BUnitbase::SetPosition(Vec2 position) {
    if (ModelTrans) ModelTrans->SetPosition(position);
}

void BUnitbase::UpdateAI() {
    switch (AIState) {
        case EAIState::EAIState_die:
            if (UpdateAni(false)) {
                // The local pointer keeps the unit alive through RemoveUnit, which may drop the
                // last other reference. The state is set to null first, so the next update cannot
                // release the unit a second time.
                const UnitPtr self = Self();
                SetHP(0);
                AIState = EAIState::EAIState_null;
                ReleaseUnit(false);
                Battle().RemoveUnit(self);
            }
            break;
        case EAIState::EAIState_Move:
            UpdateMove();
            UpdateAni(true);
            break;
        case EAIState::EAIState_idle:
            UpdateAni(true);
            break;
        case EAIState::EAIState_AI_hit:
        case EAIState::EAIState_win:
            // Both animations play once and fall back to idle, through ChangeAI so that a dead
            // monster is not put back on its feet.
            if (UpdateAni(false)) ChangeAI(EAIState::EAIState_idle);
            break;
        case EAIState::EAIState_AI_playskill:
            UpdateSkillState();
            break;
        default:
            break;
    }
}

void BUnitbase::UpdateSkillState() {
    // A copy, so the skill outlives this call even if its own Update or end clears currentSkill.
    const SkillPtr skill = currentSkill;
    if (!skill) return;
    skill->Update();
    if (bPlayAttack) {
        if (UpdateAni(false)) {
            // A normal skill that is already done ends together with the attack animation. Any
            // other case falls to the looping branch below, which waits until more than
            // kAfterAttack seconds have passed since PlayAttackEndTime.
            if (skill->bnormalskill && skill->BEnd()) EndSkillOnce();
            PlayAttackEndTime = Clock::Time();
            bPlayAttack = false;
        }
        return;
    }
    UpdateAni(true);
    if (skill->BEnd() && Clock::Time() - PlayAttackEndTime > kAfterAttack) EndSkillOnce();
}

// A caster that died in its own action never walks home; its skill still ends only once per play.
void BUnitbase::EndSkillOnce() {
    const SkillPtr skill = currentSkill;
    if (!skill->bPlay) return;
    skill->OnEnd();
    if (!BDie()) PlaySkillBack();
}

// Moves on by one frame at most per call and carries the surplus time over. With frames 3 to 5, a
// loop goes from 5 back to 3; without a loop the call that would show 6 returns true and leaves 5
// on screen. It goes on returning true at each further frame step until the index is reset.
bool BUnitbase::UpdateAni(bool bloop) {
    currentAniTime += Clock::Delta();
    if (currentAniTime < SpriteAniTime) return false;
    currentAniTime -= SpriteAniTime;
    ++SpriteAniIndex;
    if (SpriteAniIndex > SpriteAniMax) {
        if (!bloop) return true;
        SpriteAniIndex = SpriteAniMin;
    }
    const std::string frame = modelstr + std::to_string(SpriteAniIndex);
    if (ModelSprite) ModelSprite->SetSprite(frame);
    if (SkillEffSprite && SkillEffSprite->Owner().IsActive()) SkillEffSprite->SetSprite(frame);
    return false;
}

// Shows the end frame at once and parks the index there, so the next step runs past the maximum: a
// loop then restarts at start, and a single play reports its end.
void BUnitbase::ForceSetAni(int start, int end) {
    SpriteAniMin = start;
    SpriteAniMax = end;
    SpriteAniIndex = end;
    currentAniTime = 0;
    const std::string frame = modelstr + std::to_string(end);
    if (ModelSprite) ModelSprite->SetSprite(frame);
    if (SkillEffSprite && SkillEffSprite->Owner().IsActive()) SkillEffSprite->SetSprite(frame);
}

void BUnitbase::SetSkillEff(bool b) {
    if (SkillEffSprite) SkillEffSprite->Owner().SetActive(b);
}

// Only stores the target and the callback; UpdateMove does the walking. AIState is written
// directly, hence the separate check for a dead monster.
void BUnitbase::MoveTo(Vec2 pos, std::function<void()> back) {
    if (unitType == EUnitType::Monster && HP() <= 0) return;
    MoveDesPosition = pos;
    m_movebackAction = std::move(back);
    AIState = EAIState::EAIState_Move;
}

void BUnitbase::MoveToStartPosition() {
    MoveTo(startPosition, [] {});
}

namespace {

Vec2 CentrePosition() {
    const Ref<Node>& root = Battle().transform;
    if (!root) return Vec2(0);
    const Ref<Node> centre = root->Find("info/center");
    return centre ? centre->Position() : Vec2(0);
}

}  // namespace

void BUnitbase::MoveToCenter() {
    // The callback is stored in the unit itself, so a strong pointer here would make the unit keep
    // itself alive.
    MoveTo(CentrePosition(), [weak = weak_from_this()] {
        if (const UnitPtr unit = weak.lock()) unit->PreSkillMoveBack();
    });
}

void BUnitbase::MoveToCeneterWaitSelect() {
    MoveTo(CentrePosition(), [weak = weak_from_this()] {
        if (const UnitPtr unit = weak.lock()) unit->MoveToCeneterWaitSelectBack();
    });
}

void BUnitbase::PreSkillMoveBack() {
    StartPlaySkill();
}

void BUnitbase::MoveToCeneterWaitSelectBack() {
    if (unitType != EUnitType::Monster || HP() > 0) AIState = EAIState::EAIState_idle;
    // The battle is told even when the monster has died on the way; only the change to idle
    // depends on its health.
    Battle().MoveToCeneterWaitSelectBack();
}

void BUnitbase::StartPlaySkill() {
    if (BDie() || !currentSkill) return;
    currentSkill->OnPlay();
    AIState = EAIState::EAIState_AI_playskill;
}

void BUnitbase::PlaySkillBack() {
    if (!BDie()) MoveToStartPosition();
}

void BUnitbase::UpdateMove() {
    float step = MoveSpeed * Clock::Delta();
    if (bBattleUnit) step *= static_cast<float>(Battle().TimeScale);
    SetPosition(MoveTowards(Position(), MoveDesPosition, step));
    const Vec2 here = Position();
    // The callback has to take the unit out of the move state. With an empty one, as in
    // MoveToStartPosition, the unit stays in that state and the callback runs again on each
    // update.
    if (GlobalFunction::XZSqrMagnitude(Vec3(here.x, 0, 0), Vec3(MoveDesPosition.x, 0, 0)) < kArrivalDistance) {
        // The callback may replace itself.
        const std::function<void()> back = m_movebackAction;
        if (back) back();
    }
}

// Unlike UpdateMove, this ignores the battle's TimeScale and never calls the callback.
void BUnitbase::UpdateAIMove() {
    SetPosition(MoveTowards(Position(), MoveDesPosition, MoveSpeed * Clock::Delta()));
}

}  // namespace foothill
