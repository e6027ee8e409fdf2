// The one current expedition: its stage, its team and its outcome.
#pragma once

#include <array>
#include <memory>

#include "core/singleton.h"
#include "engine/base/binary.h"

namespace foothill {

class HeroData;

enum class EFubenState { None, Recruiting, UnderWay, ResultReady };

class FubenData : public Singleton<FubenData> {
public:
    static constexpr int kTeamSize = 5;
    static constexpr int kRewardCount = 3;
    static constexpr int kDefaultBounty = 500;
    // The values of `HeroState` and of `Result`.
    static constexpr int kNotAccepted = 0;
    static constexpr int kAccepted = 1;
    static constexpr int kFailure = 0;
    static constexpr int kSuccess = 1;

    bool IsSetUp() const { return ID != 0 && State != EFubenState::None; }
    bool BCanAddHero() const;
    // A volunteer takes the first empty slot.
    void AddHero(std::shared_ptr<HeroData> hero);
    bool BInTeam(int uid) const;

    // Decides who comes back and what the town gets.
    void CalculateResult();
    // Ends the expedition. `ID`, the stage's values and the rewards stay.
    void Clear();
    // Forgets which heroes were turned down.
    void Clear2();

    void Save(BinaryWriter& writer) const;
    // Finds the team among the heroes of `GameData`, which must be loaded first.
    void Load(BinaryReader& reader);

    int ID = 0;  // of the stage
    std::array<std::shared_ptr<HeroData>, kTeamSize> teamList;
    std::array<int, kTeamSize> HeroState{};
    EFubenState State = EFubenState::None;
    int XSGold = 0;     // the bounty
    int StartTime = 0;  // by GameData::GetCurrentSecond
    int HardLevel = 0;
    int MiniLevel = 0;
    int MiniGold = 0;
    int UseTime = 0;
    std::array<int, kRewardCount> ResultID{};
    std::array<int, kRewardCount> ResultNum{};
    int Result = kFailure;

private:
    friend class Singleton<FubenData>;
    FubenData();

    bool RollDeath(int level, bool& veteranLost) const;
    void RollRewards();
};

}  // namespace foothill
