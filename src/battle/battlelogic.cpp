/*
 * Keeps the shared state of the running battle and answers questions about it from UnitList, such
 * as who has won, how many allies live and which row is last. RemoveUnit moves a unit from
 * UnitList to removedUnits, where Find still reaches it, and ClearBattle releases and empties both
 * lists. The shake and the option panel are reached through transform and skipped while it is
 * null. Target choice, unit calls and damage display go to replaceable hooks, with a neutral
 * answer when none is set.
 */
#include "battle/battlelogic.h"

#include <algorithm>

#include "battle/b_unitbase.h"
#include "battle/battle_effects.h"
#include "engine/base/fresh_start.h"
#include "engine/base/text.h"
#include "engine/platform/clock.h"
#include "engine/scene/node.h"
#include "screens/battle/battle_unit_info_ui.h"

namespace foothill {

// A battle's units call back into the scene of their engine; the hooks that replace the rules and the speed chosen
// are a run's too.
Battlelogic::Battlelogic() {
    AtEveryFreshStart([this] {
        // ClearBattle leaves the hooks and the chosen speed alone, so they are reset here one by
        // one.
        ClearBattle();
        skillTargets = nullptr;
        heroMinHp = nullptr;
        enemyNum = nullptr;
        callUnit = nullptr;
        showDamage = nullptr;
        TimeScale = 1;
    });
}

void Battlelogic::ClearBattle() {
    // The units drop their links while the lists still hold them; clearing first would leave no
    // way to reach them.
    for (const std::vector<UnitPtr>* list : {&UnitList, &removedUnits}) {
        for (const UnitPtr& unit : *list) unit->ReleaseBattleLinks();
    }
    transform = nullptr;
    UnitList.clear();
    HeroList.clear();
    EggList.clear();
    removedUnits.clear();
    ActionUnit = nullptr;
}

void Battlelogic::SetTimeScale() {
    // TimeScale is a chosen step, not the factor itself: 2 runs at 1.6, 4 at 2.2, and other
    // values, 3 included, at normal speed.
    float scale = 1.0f;
    if (TimeScale == 2) scale = 1.6f;
    if (TimeScale == 4) scale = 2.2f;
    Clock::SetTimeScale(scale);
}

int Battlelogic::BEndCheck() const {
    int heroes = 0;
    int monsters = 0;
    for (const UnitPtr& unit : UnitList) {
        if (unit->BDie()) continue;
        if (unit->unitType == EUnitType::Hero) ++heroes;
        if (unit->unitType == EUnitType::Monster) ++monsters;
        if (heroes > 0 && monsters > 0) return kNoSide;
    }
    // Monsters are tested first, so when nobody is left alive on either side, or the list is
    // empty, the heroes win.
    if (monsters == 0) return kHeroesWon;
    return kMonstersWon;
}

// Rounds the side's largest slot down to the start of its row: with 4 as the largest, 4 / 3 * 3
// gives 3, so slots from 3 up are the last row. Dead units still in the list count too.
bool Battlelogic::BLastRow(const BUnitbase& t) const {
    int largest = 0;
    for (const UnitPtr& unit : UnitList) {
        if (unit->unitType != t.unitType) continue;
        largest = std::max(largest, unit->Index);
        // Slots 6, 7 and 8 all round down to 6, so the scan can stop here.
        if (largest > kLastSlotOfFirstRows) break;
    }
    return t.Index >= largest / kRowSize * kRowSize;
}

// The player counts as its own friend while it is alive and in the list.
int Battlelogic::GetFriendNum(const BUnitbase& player) const {
    return static_cast<int>(std::ranges::count_if(
        UnitList, [&](const UnitPtr& unit) { return unit->unitType == player.unitType && !unit->BDie(); }));
}

void Battlelogic::RemoveUnit(const UnitPtr& unit) {
    const auto found = std::ranges::find(UnitList, unit);
    if (found == UnitList.end()) return;
    // Stored before the erase, because the argument may be a reference into UnitList that the
    // erase would shift to another unit.
    removedUnits.push_back(unit);
    UnitList.erase(found);
}

// Turns a plain reference into the shared pointer that owns it by comparing addresses; null if the
// unit is in neither list.
UnitPtr Battlelogic::Find(const BUnitbase& unit) const {
    for (const UnitPtr& each : UnitList) {
        if (each.get() == &unit) return each;
    }
    for (const UnitPtr& each : removedUnits) {
        if (each.get() == &unit) return each;
    }
    return nullptr;
}

void Battlelogic::sortTag() {
    struct Tag {
        UnitPtr unit;
        int index;
        float x;
    };
    std::vector<Tag> tags;
    for (int i = 0; i < static_cast<int>(UnitList.size()); ++i) {
        if (!UnitList[i]->BDie()) tags.push_back({UnitList[i], i, UnitList[i]->GetTagx()});
    }
    // True when two neighbours must swap. The result runs from the largest x to the smallest, and
    // equal x keep the order of UnitList.
    const auto before = [](const Tag& first, const Tag& second) {
        return first.x < second.x || (first.x == second.x && second.index < first.index);
    };
    // Written as pass + 1 so that an empty list does not wrap the unsigned size below zero.
    for (std::size_t pass = 0; pass + 1 < tags.size(); ++pass) {
        for (std::size_t i = 0; i + 1 < tags.size() - pass; ++i) {
            if (before(tags[i], tags[i + 1])) std::swap(tags[i], tags[i + 1]);
        }
    }
    float shown = 0;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        float offset = 0;
        if (i > 0) {
            // Measured from where the previous tag ends up, not from its own x, so pushes add up.
            // With x of 100, 95 and 70 the offsets are 0, -15 and -10, which shows the tags at
            // 100, 80 and 60.
            const float gap = shown - tags[i].x;
            if (gap < kTagGap) offset = gap - kTagGap;
        }
        shown = tags[i].x + offset;
        tags[i].unit->UpdateTagOff(offset);
    }
}

// The shake belongs to the battle view; without the view a death shakes nothing and the rules go on.
void Battlelogic::ShakeEffect(float time, int shakexy) {
    if (!transform) return;
    const Ref<UIShakeMono> shake = transform->TryGet<UIShakeMono>("info");
    if (!shake) return;
    shake->shakex = shakexy;
    shake->shakey = shakexy;
    shake->Shake(time);
}

void Battlelogic::HideOption() {
    if (!transform) return;
    if (const Ref<Node> option = transform->Find("info/option")) option->Hide();
}

int Battlelogic::GetZhuaPuPct(float hv) {
    constexpr int kSurest = 99;
    // The product is cut to a whole number: hv 0.25 gives 99 - 25 = 74, while full HP gives -1,
    // which is raised to 0.
    const int p = kSurest - static_cast<int>(hv * 100.0f);
    return std::max(p, 0);
}

void Battlelogic::UnitInfoClick(Node& clicked) {
    if (!clicked.Parent()) return;
    const std::optional<int> uid = TryParseInt(clicked.Parent()->Name());
    if (!uid) return;
    // Loops over a copy, so the pass stays valid even if opening the detail changes UnitList.
    const std::vector<UnitPtr> units = UnitList;
    for (const UnitPtr& unit : units) {
        if (unit->UID == *uid) BattleUnitInfoUI::Instance().Open(unit);
    }
}

// Calling an empty std::function throws, so this and the queries below test their hook first and
// fall back to no target, null, 0 or false.
std::vector<UnitPtr> Battlelogic::GetSkillTarget(const BUnitbase& player, ETargetType type) const {
    if (skillTargets) return skillTargets(player, type);
    return {};
}

UnitPtr Battlelogic::GetHeroMinHp(const BUnitbase& player) const {
    if (heroMinHp) return heroMinHp(player);
    return nullptr;
}

int Battlelogic::GetEnemyNum(const BUnitbase& player) const {
    if (enemyNum) return enemyNum(player);
    return 0;
}

bool Battlelogic::CallUnit(const BUnitbase& player, int id) const {
    if (callUnit) return callUnit(player, id);
    return false;
}

void Battlelogic::ShowDamage(int damage) const {
    if (showDamage) showDamage(damage);
}

}  // namespace foothill
