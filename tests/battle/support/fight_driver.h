// Plays whole fights the way the battle controller would: a field of slots, the timeline, turns, rounds and targets.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/battle_unit.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace foothill {

class BattleTest;

// One fighter to bring in.
struct FighterPlan {
    EUnitType side = EUnitType::Hero;
    int row = 9001;  // of the hero table
    int hp = 300;
    int attack = 40;
    int speed = 50;
    std::vector<int> skills;  // the first active one is the normal attack
    std::vector<std::pair<EAttID, int>> attributes;
    std::string projectile;  // a projectile model for its normal attack
};

struct FightResult {
    int winner = 0;  // what the end check answers
    int turns = 0;
    int rounds = 0;
    int skippedTurns = 0;
    bool stuck = false;
};

class FightDriver {
public:
    static constexpr int kHeroRow = 9001;
    static constexpr int kTurnFrameCap = 900;
    static constexpr int kTurnCap = 600;
    static constexpr float kTimelineStep = 10;
    static constexpr int kPooledShots = 8;

    // `frame` runs one whole game frame.
    explicit FightDriver(std::function<void()> frame);
    ~FightDriver();

    std::shared_ptr<BattleUnit> Add(const FighterPlan& plan);
    FightResult Play();

    // The controller's queries, as a real target choice would answer them.
    std::vector<UnitPtr> Targets(const BUnitbase& player, ETargetType type) const;
    UnitPtr Weakest(const BUnitbase& player) const;
    int Enemies(const BUnitbase& player) const;
    bool Summon(const BUnitbase& player, int id);

    Ref<Node> root;
    int summons = 0;
    std::map<int, int> casts;  // by skill id
    std::function<void(BUnitbase&)> beforeTurn;

private:
    void BuildDisplay(BattleUnit& unit);
    UnitPtr NextActor();
    bool PlayTurn(const UnitPtr& actor);
    void PickSkill(BUnitbase& actor);
    void StepUnits();
    void EndRoundIfDone(const UnitPtr& actor);
    int FreeSlot(EUnitType side) const;

    std::function<void()> frame_;
    std::vector<const BUnitbase*> actedThisRound_;
    std::map<int, std::size_t> nextSpecial_;
    int uid_ = 0;
    int rounds_ = 0;
};

}  // namespace foothill
