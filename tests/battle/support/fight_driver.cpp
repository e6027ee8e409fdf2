/*
 * Plays complete battles in a headless engine by taking the controller's part: it answers the
 * battle's target, weakest-ally, enemy-count and summon queries, and it drives the timeline, turns
 * and rounds. The constructor builds the field nodes and installs the queries on the Battlelogic
 * singleton; Add then brings in fighters. Play repeats one cycle: NextActor picks a unit, PlayTurn
 * steps frames until that unit is home or dead, and EndRoundIfDone closes the round once everyone
 * has acted. All steps share Battlelogic's UnitList, which a summon can lengthen in the middle of
 * a turn.
 */
#include "battle/support/fight_driver.h"

#include <algorithm>

#include "battle/battlelogic.h"
#include "battle/bullet_manager.h"
#include "battle/skill_base.h"
#include "core/battle_funcion.h"
#include "data/tables/battle_records.h"

namespace foothill {

namespace {

constexpr int kSlots = 9;
constexpr float kSlotGap = 90;
constexpr float kFirstColumn = 220;

Battlelogic& Battle() {
    return Battlelogic::Instance();
}

// Three rows to a column, with heroes mirrored to the left. Index 4 is column 1, row 1: x = 220 +
// 90 = 310 and y = 0, so a hero stands at (-310, 0) and a monster at (310, 0).
Vec2 SlotPosition(EUnitType side, int index) {
    const float x = kFirstColumn + static_cast<float>(index / 3) * kSlotGap;
    const float y = (static_cast<float>(index % 3) - 1) * kSlotGap;
    return side == EUnitType::Hero ? Vec2(-x, y) : Vec2(x, y);
}

bool Enemy(const BUnitbase& a, const BUnitbase& b) {
    return a.unitType != b.unitType;
}

}  // namespace

// BuildDisplay finds these nodes by path, such as info/pos/4 for a hero and info/pose/4 for a
// monster, so the names must match in both places.
FightDriver::FightDriver(std::function<void()> frame) : frame_(std::move(frame)) {
    root = Node::Create("BattleRoot");
    Node& info = Node::Create("info", root);
    Node::Create("center", info);
    Node::Create("unitpos", info);
    Node& pos = Node::Create("pos", info);
    Node& pose = Node::Create("pose", info);
    for (int i = 0; i < kSlots; ++i) {
        Node::Create(std::to_string(i), pos).SetPosition(SlotPosition(EUnitType::Hero, i));
        Node::Create(std::to_string(i), pose).SetPosition(SlotPosition(EUnitType::Monster, i));
    }
    Battlelogic& battle = Battle();
    battle.transform = root;
    // The queries capture this driver and are stored in a singleton, so they must not outlive it;
    // the destructor resets them.
    battle.skillTargets = [this](const BUnitbase& player, ETargetType type) { return Targets(player, type); };
    battle.heroMinHp = [this](const BUnitbase& player) { return Weakest(player); };
    battle.enemyNum = [this](const BUnitbase& player) { return Enemies(player); };
    battle.callUnit = [this](const BUnitbase& player, int id) { return Summon(player, id); };
    BulletManager& shots = BulletManager::Instance();
    shots.Init(root);
}

FightDriver::~FightDriver() {
    Battlelogic& battle = Battle();
    battle.ClearBattle();
    battle.skillTargets = nullptr;
    battle.heroMinHp = nullptr;
    battle.enemyNum = nullptr;
    battle.callUnit = nullptr;
    BulletManager::Instance().Clear();
    if (root) root->Destroy();
}

// Brings a fighter into the battle and gives it a display. The order matters: attributes are added
// on top of the plan's base values, HP is then filled from the resulting maximum, and only then
// are skills added.
std::shared_ptr<BattleUnit> FightDriver::Add(const FighterPlan& plan) {
    const int index = FreeSlot(plan.side);
    // FreeSlot answers -1 on a full side, and the unit then takes index 0 to keep the slot path
    // valid.
    auto unit = BattleUnit::Make(plan.row, std::max(index, 0), ++uid_, plan.side);
    unit->baseAtt[static_cast<int>(EAID_MaxHP)] = plan.hp;
    unit->baseAtt[static_cast<int>(EAID_MaxMP)] = 100;
    unit->baseAtt[static_cast<int>(EAID_Attack)] = plan.attack;
    unit->baseAtt[static_cast<int>(EAID_Speed)] = plan.speed;
    for (const auto& [slot, value] : plan.attributes) unit->baseAtt[static_cast<int>(slot)] += value;
    unit->SetHP(unit->MaxHp());
    unit->SetMP(0);
    for (int skill : plan.skills) unit->skillManager->AddSKill(skill, 1);
    if (!unit->skillManager->SkillList.empty()) {
        unit->skillManager->GetNormalSkill()->bnormalskill = true;
        unit->skillManager->GetNormalSkill()->jianModel = plan.projectile;
        // Shots are made ahead, hidden, and named after the projectile model; a fighter without a
        // projectile adds none.
        for (int i = 0; i < kPooledShots && !plan.projectile.empty(); ++i) {
            Node& shot = Node::Create(plan.projectile, BulletManager::Instance().BulletTrans);
            shot.Hide();
            BulletManager::Instance().ObjList.push_back(shot);
        }
    }
    Battle().UnitList.push_back(unit);
    BuildDisplay(*unit);
    return unit;
}

// A bare display: the unit's node at its slot, a model with the points that shots aim at, and a timeline marker.
void FightDriver::BuildDisplay(BattleUnit& unit) {
    const char* slots = unit.unitType == EUnitType::Hero ? "info/pos/" : "info/pose/";
    Node& node = Node::Create("hero" + std::to_string(unit.UID), root->Find("info/unitpos"));
    node.SetPosition(root->Find(slots + std::to_string(unit.Index))->Position());
    Node& model = Node::Create("model", node);
    // Monsters face left by mirroring the model, which also moves their shooting point from x 15
    // to x -15 relative to the unit.
    if (unit.unitType == EUnitType::Monster) model.SetScale(Vec2(-1, 1));
    Node::Create("point_hit", model).SetPosition(Vec2(0, 60));
    Node::Create("point_shoot", model).SetPosition(Vec2(15, 65));
    unit.ModelTrans = node;
    // PlayTurn compares against this position to tell that the unit has come home.
    unit.startPosition = node.Position();
    unit.ChangeAI(EAIState::EAIState_idle);
}

// Only living units hold a slot, so a newcomer can take the place of a fallen one. The lowest free
// index wins.
int FightDriver::FreeSlot(EUnitType side) const {
    for (int i = 0; i < kSlots; ++i) {
        const bool taken = std::ranges::any_of(Battle().UnitList, [&](const UnitPtr& unit) {
            return unit->unitType == side && unit->Index == i && !unit->BDie();
        });
        if (!taken) return i;
    }
    return -1;
}

// Sorts the units by the asking player's point of view, keeping UnitList order, so the
// single-target cases pick whoever joined first. The friends include the player itself; fallen
// enemies are left out altogether.
std::vector<UnitPtr> FightDriver::Targets(const BUnitbase& player, ETargetType type) const {
    std::vector<UnitPtr> friends;
    std::vector<UnitPtr> enemies;
    std::vector<UnitPtr> fallen;
    for (const UnitPtr& unit : Battle().UnitList) {
        if (unit->BDie()) {
            if (!Enemy(player, *unit)) fallen.push_back(unit);
            continue;
        }
        (Enemy(player, *unit) ? enemies : friends).push_back(unit);
    }
    const auto first = [](const std::vector<UnitPtr>& list) {
        return list.empty() ? std::vector<UnitPtr>{} : std::vector<UnitPtr>{list.front()};
    };
    switch (type) {
        case ETarget_self:
            return {Battle().Find(player)};
        case ETarget_friend_one: {
            const UnitPtr weakest = Weakest(player);
            return weakest ? std::vector<UnitPtr>{weakest} : std::vector<UnitPtr>{};
        }
        case ETarget_friend_all:
            return friends;
        case ETarget_enemy_all:
            return enemies;
        case ETarget_die_friend:
            return first(fallen);
        case ETarget_enemy_random:
            // Without this check the upper bound would be -1 and the index would fall outside the
            // empty list.
            if (enemies.empty()) return {};
            return {enemies[BattleFuncion::GetRandom(0, static_cast<int>(enemies.size()) - 1)]};
        case ETarget_qianpai_friend:
            return first(friends);
        default:
            return first(enemies);
    }
}

UnitPtr FightDriver::Weakest(const BUnitbase& player) const {
    UnitPtr weakest;
    for (const UnitPtr& unit : Battle().UnitList) {
        if (unit->BDie() || Enemy(player, *unit)) continue;
        // The comparison uses the slider value, not raw HP. It is strict, so on a tie the unit
        // earlier in the list stays chosen.
        if (!weakest || unit->GetHPSliderValue() < weakest->GetHPSliderValue()) weakest = unit;
    }
    return weakest;
}

int FightDriver::Enemies(const BUnitbase& player) const {
    return static_cast<int>(std::ranges::count_if(
        Battle().UnitList, [&](const UnitPtr& unit) { return !unit->BDie() && Enemy(player, *unit); }));
}

bool FightDriver::Summon(const BUnitbase& player, int id) {
    // The slot is checked before Add, so a summon on a full side is refused instead of sharing
    // slot 0.
    if (id != kHeroRow || FreeSlot(player.unitType) < 0) return false;
    FighterPlan plan;
    plan.side = player.unitType;
    plan.hp = 60;
    plan.attack = 15;
    plan.skills = {1};
    const auto called = Add(plan);
    called->BCallUnit = true;
    ++summons;
    return true;
}

// Advances every living marker by the least time that brings one to the action line.
UnitPtr FightDriver::NextActor() {
    std::vector<UnitPtr> living;
    for (const UnitPtr& unit : Battle().UnitList) {
        if (!unit->BDie()) living.push_back(unit);
    }
    // With no speed on the field and nobody at the line, the markers could not advance; Play
    // reports the null as a stuck fight.
    if (std::ranges::none_of(living, [](const UnitPtr& unit) { return unit->Speed() > 0 || unit->BAction(); }))
        return nullptr;
    for (int pass = 0; pass < 3; ++pass) {
        float t = kTimelineStep;
        for (const UnitPtr& unit : living) {
            // Each unit may only shorten the step, which starts at 10, so the markers stop at the
            // earliest arrival.
            if (unit->Speed() > 0 || unit->BAction()) t = std::min(t, unit->GetMiniTime(t));
        }
        for (const UnitPtr& unit : living) unit->TagMove(t);
        Battle().sortTag();
        UnitPtr best;
        for (const UnitPtr& unit : living) {
            // When several units can act, the one furthest along goes first; on a tie, the earlier
            // in the list.
            if (unit->BAction() && (!best || unit->GetTagx() > best->GetTagx())) best = unit;
        }
        if (best) return best;
    }
    return nullptr;
}

// The first skill is the default. With full MP and more than one skill, a special replaces it and
// the MP is spent. With three skills the index runs 1 + 0 % 2 = 1, then 2, then 1 again, counted
// for each UID. The beforeTurn hook runs first, so a test can still change the MP that decides
// this.
void FightDriver::PickSkill(BUnitbase& actor) {
    if (beforeTurn) beforeTurn(actor);
    const std::vector<SkillPtr>& skills = actor.skillManager->SkillList;
    SkillPtr chosen = skills.front();
    if (skills.size() > 1 && actor.MP() >= actor.MaxMP()) {
        // The specials take turns, so that each of them is played.
        chosen = skills[1 + nextSpecial_[actor.UID]++ % (skills.size() - 1)];
        actor.DecMp(actor.MaxMP());
    }
    actor.currentSkill = chosen;
    ++casts[chosen->SkillID];
    chosen->TargetList = Targets(actor, chosen->castTargetType);
}

void FightDriver::StepUnits() {
    frame_();
    // Iterates over a copy, because a summon during an update pushes onto UnitList and would
    // invalidate the iterators.
    const std::vector<UnitPtr> units = Battle().UnitList;
    for (const UnitPtr& unit : units) unit->Update();
}

// A plain skill applies its entries when the unit starts to play it; the sequenced ones apply their own.
bool FightDriver::PlayTurn(const UnitPtr& actor) {
    Battle().ActionUnit = actor;
    PickSkill(*actor);
    // Held separately, so the checks below keep to the skill the turn began with.
    const SkillPtr skill = actor->currentSkill;
    actor->MoveToCenter();
    bool applied = false;
    for (int frame = 0; frame < kTurnFrameCap; ++frame) {
        StepUnits();
        if (!applied && actor->AIState == EAIState::EAIState_AI_playskill) {
            applied = true;
            if (skill->skillConfig->cast_type == 0) {
                for (int i = 0; i < static_cast<int>(skill->skillConfig->skill_type.size()); ++i) skill->SkillEffect(i);
            }
            if (skill->bnormalskill) {
                actor->SpriteAniIndex = 0;
                actor->SpriteAniMax = 3;
                actor->bPlayAttack = true;
            }
        }
        // A rebirth in the middle of a skill leaves the unit idle at the centre: the controller ends the skill.
        if (applied && actor->AIState == EAIState::EAIState_idle && !actor->BDie()) {
            if (skill->bPlay) skill->OnEnd();
            actor->PlaySkillBack();
        }
        // Home also needs the skill to be applied, otherwise a unit still near its start on the
        // way out would end its turn at once.
        const bool home = actor->AIState == EAIState::EAIState_Move && !skill->bPlay &&
                          std::abs(actor->Position().x - actor->startPosition.x) < 0.5f;
        if (actor->BDie() || (applied && home)) {
            actor->SpriteAniMax = 0;
            // A unit killed in its own turn is sent into its death state here, unless it is
            // already in it or past it.
            if (actor->BDie() && actor->AIState != EAIState::EAIState_die && actor->AIState != EAIState::EAIState_null)
                actor->ChangeDie();
            Battle().ActionUnit = nullptr;
            actor->tagx = BUnitbase::kTimelineStart;
            return true;
        }
    }
    // The frame cap ran out before the unit got home; Play takes the false as stuck and stops the
    // fight.
    Battle().ActionUnit = nullptr;
    return false;
}

// A round ends when every living unit has acted at least once. If a fast unit acts twice before a
// slow one, the round waits for the slow one, and a summoned unit also holds it open until its
// first turn. The stored pointers are only compared, never dereferenced.
void FightDriver::EndRoundIfDone(const UnitPtr& actor) {
    actedThisRound_.push_back(actor.get());
    const bool everyoneActed = std::ranges::all_of(Battle().UnitList, [&](const UnitPtr& unit) {
        return unit->BDie() || std::ranges::find(actedThisRound_, unit.get()) != actedThisRound_.end();
    });
    if (!everyoneActed) return;
    actedThisRound_.clear();
    ++rounds_;
    const std::vector<UnitPtr> units = Battle().UnitList;
    for (const UnitPtr& unit : units) unit->buffManager->UpdateRound();
}

// Runs turns until one side has won, nobody can act, a turn hits its frame cap, or 600 turns are
// played; the last three count as stuck.
FightResult FightDriver::Play() {
    FightResult result;
    frame_();
    while (Battle().BEndCheck() == Battlelogic::kNoSide && result.turns < kTurnCap) {
        const UnitPtr actor = NextActor();
        if (!actor) {
            result.stuck = true;
            break;
        }
        ++result.turns;
        // A unit that cannot use skills still spends its turn: its marker returns to the start and
        // it counts as having acted, so the round can end.
        if (!actor->skillManager->BCouldUseSkill() || actor->skillManager->SkillList.empty()) {
            ++result.skippedTurns;
            actor->tagx = BUnitbase::kTimelineStart;
        } else if (!PlayTurn(actor)) {
            result.stuck = true;
            break;
        }
        EndRoundIfDone(actor);
    }
    // The fallen finish their last animation and leave.
    for (int i = 0; i < 10; ++i) StepUnits();
    result.winner = Battle().BEndCheck();
    result.rounds = rounds_;
    if (result.turns >= kTurnCap) result.stuck = true;
    return result;
}

}  // namespace foothill
