/*
 * Carries one expedition from an empty team to its rewards. Volunteers fill the slots while a
 * stage is set, then `CalculateResult` rolls the deaths, splits the bounty among the survivors and
 * has the materials drawn. Loaded slots share their `HeroData` objects with the hero list of
 * `GameData`, so what is written to a hero here shows there. `Save` and `Load` must walk the
 * fields in the same order.
 */
#include "data/player/fuben_data.h"

#include <algorithm>
#include <vector>

#include "core/battle_funcion.h"
#include "data/data_port.h"
#include "data/ids.h"
#include "data/player/game_data.h"
#include "data/player/wrapping.h"
#include "engine/base/fresh_start.h"

namespace foothill {
namespace {

int R(int a, int b) {
    return BattleFuncion::GetRandom(a, b);
}

int P() {
    return BattleFuncion::GetRandomPCT();
}

constexpr int kRewardPerLevel = 6;
constexpr int kLeastReward = 30;
constexpr int kLeastRewardCount = 2;
constexpr int kSurvivorBonus = 50;

}  // namespace

// A new game leaves the expedition as the last run had it.
FubenData::FubenData() {
    AtEveryFreshStart([this] {
        Clear();
        ID = XSGold = HardLevel = MiniLevel = MiniGold = 0;
        UseTime = 0;
        ResultID.fill(0);
    });
}

bool FubenData::BCanAddHero() const {
    return IsSetUp() && std::ranges::any_of(teamList, [](const auto& hero) { return !hero; });
}

void FubenData::AddHero(std::shared_ptr<HeroData> hero) {
    if (!IsSetUp()) return;
    // With no empty slot the loop runs out and the hero is dropped silently; `BCanAddHero` tells
    // beforehand.
    for (int slot = 0; slot < kTeamSize; ++slot) {
        if (teamList[static_cast<std::size_t>(slot)]) continue;
        teamList[static_cast<std::size_t>(slot)] = std::move(hero);
        HeroState[static_cast<std::size_t>(slot)] = kNotAccepted;
        DataPort::Current().UpdateExpeditionSlot(slot);
        return;
    }
}

bool FubenData::BInTeam(int uid) const {
    return IsSetUp() && std::ranges::any_of(teamList, [&](const auto& hero) { return hero && hero->UID == uid; });
}

void FubenData::CalculateResult() {
    State = EFubenState::ResultReady;
    int levels = 0;
    // With MiniLevel 10 the team needs 50 levels, so three heroes of level 16 (48 in all) fail
    // before any death is rolled.
    for (const auto& hero : teamList) levels += hero ? hero->Level : 0;
    // The test counts five heroes' worth of levels, whatever the size of the team.
    if (levels < kTeamSize * MiniLevel) {
        Result = kFailure;
        for (const auto& hero : teamList) {
            if (hero) hero->HP = 0;
        }
        return;
    }
    bool veteranLost = false;
    int survivors = 0;
    for (const auto& hero : teamList) {
        if (!hero) continue;
        hero->BfubenBack = true;
        if (RollDeath(hero->Level, veteranLost)) {
            hero->HP = 0;
            continue;
        }
        // HP above 0 is what marks a survivor further down, so this range must not reach 0.
        hero->HP = R(20, 60);
        hero->TL = R(20, 60);
        hero->JL = R(30, 70);
    }
    for (const auto& hero : teamList) survivors += hero && hero->HP > 0 ? 1 : 0;
    if (survivors == 0) {
        Result = kFailure;
        return;
    }
    Result = kSuccess;
    for (const auto& hero : teamList) {
        // Integer division: a bounty of 500 among 3 survivors gives 166 + 50 = 216 each. The
        // return above rules out dividing by 0.
        if (hero && hero->HP > 0) hero->Gold = WrapAdd(hero->Gold, XSGold / survivors + kSurvivorBonus);
    }
    RollRewards();
}

// Only the rolls that a hero reaches are drawn.
bool FubenData::RollDeath(int level, bool& veteranLost) const {
    // With MiniLevel 10 and HardLevel 20, a hero of level 15 faces both the second and the third
    // test, levels 20 to 30 only the third, levels 31 to 34 only the last, and from 35 on nobody
    // dies. The last test costs at most one hero per expedition, as `veteranLost` stays set for
    // the rest of the team.
    if (level < MiniLevel) return true;
    if (level < HardLevel && P() < 50) return true;
    if (level <= HardLevel + 10 && P() <= 19) return true;
    if (!veteranLost && level > HardLevel + 10 && level < HardLevel + 15 && P() <= 9) {
        veteranLost = true;
        return true;
    }
    return false;
}

void FubenData::RollRewards() {
    // HardLevel 20 gives a least of 120 and an amount between 120 and 240; an amount of 120 makes
    // each reward 40 plus an extra bounded by 12. The floor of 30 applies up to HardLevel 5.
    const int least = std::max(kRewardPerLevel * HardLevel, kLeastReward);
    const int amount = R(least, 2 * least);
    std::vector<int> candidates(item_id::kBasicMaterials.begin(), item_id::kBasicMaterials.end());
    for (int i = 0; i < kRewardCount; ++i) {
        const int index = R(0, static_cast<int>(candidates.size()) - 1);
        ResultID[static_cast<std::size_t>(i)] = candidates.at(static_cast<std::size_t>(index));
        // A drawn entry leaves the candidates, so none is drawn twice; the list must hold at least
        // three to begin with.
        candidates.erase(candidates.begin() + index);
        const int extra = R(1, amount / 10);
        ResultNum[static_cast<std::size_t>(i)] = std::max(amount / 3 + extra, kLeastRewardCount);
    }
}

void FubenData::Clear() {
    teamList.fill(nullptr);
    HeroState.fill(kNotAccepted);
    StartTime = 0;
    State = EFubenState::None;
    XSGold = kDefaultBounty;
    Clear2();
    Result = kFailure;
}

void FubenData::Clear2() {
    for (const auto& hero : GameData::Instance().HeroDataList) hero->BJujue = 0;
}

void FubenData::Save(BinaryWriter& writer) const {
    for (const int field :
         {ID, static_cast<int>(State), XSGold, StartTime, HardLevel, MiniLevel, MiniGold, UseTime, Result}) {
        writer.WriteInt(field);
    }
    for (int slot = 0; slot < kTeamSize; ++slot) {
        const auto& hero = teamList[static_cast<std::size_t>(slot)];
        writer.WriteInt(HeroState[static_cast<std::size_t>(slot)]);
        writer.WriteInt(hero ? hero->UID : 0);
    }
    for (int i = 0; i < kRewardCount; ++i) {
        writer.WriteInt(ResultID[static_cast<std::size_t>(i)]);
        writer.WriteInt(ResultNum[static_cast<std::size_t>(i)]);
    }
}

void FubenData::Load(BinaryReader& reader) {
    ID = reader.ReadInt();
    State = static_cast<EFubenState>(reader.ReadInt());
    XSGold = reader.ReadInt();
    StartTime = reader.ReadInt();
    HardLevel = reader.ReadInt();
    MiniLevel = reader.ReadInt();
    MiniGold = reader.ReadInt();
    UseTime = reader.ReadInt();
    Result = reader.ReadInt();
    for (int slot = 0; slot < kTeamSize; ++slot) {
        HeroState[static_cast<std::size_t>(slot)] = reader.ReadInt();
        const int uid = reader.ReadInt();
        // A uid of 0 was an empty slot. A uid that is not in the hero list gives null as well,
        // which empties the slot.
        teamList[static_cast<std::size_t>(slot)] = uid > 0 ? GameData::Instance().GetHeroData(uid) : nullptr;
    }
    for (int i = 0; i < kRewardCount; ++i) {
        ResultID[static_cast<std::size_t>(i)] = reader.ReadInt();
        ResultNum[static_cast<std::size_t>(i)] = reader.ReadInt();
    }
}

}  // namespace foothill
