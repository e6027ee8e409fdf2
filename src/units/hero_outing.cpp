// Where a hero's decisions take it: into the inn or a shop, to the notice board with the expedition team, out of the
// town on an adventure and back (or not), and away from the town for good.
#include <algorithm>
#include <array>

#include "core/battle_funcion.h"
#include "data/data_port.h"
#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "engine/platform/clock.h"
#include "units/hero.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/town_port.h"

namespace foothill {
namespace {

constexpr float kFirstRest = 1.5F;
constexpr float kOutHouseRest = 1;
constexpr float kGatherRest = 2;
constexpr int kShortOutingFirst = 5;
constexpr int kShortOutingLast = 40;
constexpr int kOutingFirst = 30;
constexpr int kOutingLast = 50;
constexpr int kTeamAwayFirst = 10;
constexpr int kTeamAwayLast = 20;
constexpr float kTeamAwayUnit = 0.1F;

// The news of a return or a death, by the hero's instance id modulo 3; an empty line says nothing.
constexpr std::array<const char*, 3> kReturnedNews{"", "平安归来了", "侥幸回来了"};
constexpr std::array<const char*, 3> kDiedNews{"阵亡了，有人发现了他的尸体", "外出后再也没有回来",
                                               "被野兽围困，没能活着出来"};

// Heroes hold buildings by shared pointer, so a demolished one can still be reached here; BRemove
// is what tells that it has left the town.
bool Gone(const std::shared_ptr<BuildItem>& build) {
    return !build || build->BRemove;
}

}  // namespace

void Hero::FirstState() {
    const FubenData& expedition = FubenData::Instance();
    const bool inTeam = expedition.BInTeam(UID);
    if (inTeam && expedition.State == EFubenState::Recruiting) {
        MoveToGaoshiban();
    } else if (inTeam && expedition.State > EFubenState::Recruiting) {
        ChangeState(EAIState_hero_out);
        // The draw is in tenths of a second: 15 gives 1.5 s before StepAway makes its first check.
        stateTime = static_cast<float>(BattleFuncion::GetRandom(kTeamAwayFirst, kTeamAwayLast)) * kTeamAwayUnit;
    } else if (heroData->BOutMap == 1) {
        OutMap(true);
    } else {
        ChangeState(EAIState_idle);
        stateTime = kFirstRest;
    }
    // A team member whose board has gone would otherwise never take a first state.
    if (AIState == EAIState_null) ChangeState(EAIState_idle);
}

void Hero::InHouse() {
    SetRootShown(false);
}

void Hero::OutHouse() {
    MovetoBuild = nullptr;
    SetRootShown(true);
    ChangeState(EAIState_idle);
    stateTime = kOutHouseRest;
}

// Runs at each stop of the walk, so a building removed or a shop filled up on the way ends the
// trip early.
void Hero::ArriveAtBuild() {
    if (Gone(MovetoBuild)) {
        ChangeState(EAIState_idle);
        return;
    }
    // The inn skips the queue test because LvguanAddHero gives its own answer on arrival.
    const bool inn = MovetoBuild->ID == kInnBuild;
    if (!inn && MovetoBuild->QueueFull()) {
        ChangeState(EAIState_idle);
        return;
    }
    if (!MoveList.empty()) {
        NextMove();
        return;
    }
    const auto self = shared_from_this();
    if (inn) {
        if (MovetoBuild->LvguanAddHero(self)) {
            ChangeState(EAIState_Build_wait);
        } else {
            MovetoBuild = nullptr;
            ChangeState(EAIState_idle);
        }
        return;
    }
    // The local pointer keeps the shop usable below even if a call resets MovetoBuild. The state
    // is set before the hero is queued, so whatever state AddWaitHero might give the hero is not
    // overwritten.
    const auto shop = MovetoBuild;
    ChangeState(EAIState_Build_wait);
    shop->AddWaitHero(self);
}

// The building decides how long the visit lasts: the hero stays until it is no longer listed as
// waiting, or until the building is gone. Gone is tested first so that a null building is never
// asked.
void Hero::StepInside() {
    if (!Gone(MovetoBuild) && MovetoBuild->HasWaitingHero(*this)) return;
    OutHouse();
}

void Hero::MoveToGaoshiban() {
    outWaitBuild = nullptr;
    const auto board = FarmLogic::Instance().GetBuildItemByID(kNoticeBoardBuild);
    if (!board) return;
    if (FarmLogic::BDistance(board->Position(), Position(), hero_tuning::kBoardReach)) {
        ChangeState(EAIState_idle);
        stateTime = kGatherRest;
        return;
    }
    MovetoBuild = board;
    // Members are spread around the board by instance id. UID 7 is odd and aims one column to the
    // right, and as 7 % 3 is 1 it stops a tile short; UID 6 aims straight below the board and
    // walks the whole route.
    const Vec2 target{board->PosTile.x + static_cast<float>(UID % 2 == 1 ? 1 : 0), board->PosTile.y + 1};
    RouteTo(target, UID % 3 != 0);
    if (!MoveList.empty()) ChangeState(EAIState_hero_movetogaoshiban);
}

void Hero::MoveToOutMap() {
    const auto exit = FarmLogic::Instance().GetBuildItemByID(kExitBuild);
    if (!exit) return;
    MovetoBuild = exit;
    RouteTo(exit->PosTile);
    if (!MoveList.empty()) ChangeState(EAIState_hero_movetooutmap);
}

void Hero::MoveToRukou() {
    const auto entrance = FarmLogic::Instance().GetBuildItemByID(kEntranceBuild);
    if (!entrance) return;
    MovetoBuild = entrance;
    RouteTo(entrance->PosTile, true);
    // Standing on the entrance already leaves no route node: that is arrival, not a search on every frame.
    if (MoveList.empty()) {
        ReleaseOut();
        return;
    }
    ChangeState(EAIState_hero_movetorukou);
}

void Hero::ArriveFar() {
    if (Gone(MovetoBuild)) {
        ChangeState(EAIState_idle);
        return;
    }
    if (!MoveList.empty()) {
        NextMove();
        return;
    }
    // Several walks end here, and the state set at the start of the walk tells them apart. Those
    // not named, such as the one to the board, end in a short rest.
    switch (AIState) {
        case EAIState_hero_movetooutmap:
            OutMap(false);
            break;
        case EAIState_hero_movetorukou:
            ReleaseOut();
            break;
        default:
            ChangeState(EAIState_idle);
            stateTime = kGatherRest;
            break;
    }
}

void Hero::OutMap(bool bcreate) {
    SetRootShown(false);
    ChangeState(EAIState_hero_out);
    OutTime = bcreate ? BattleFuncion::GetRandom(kShortOutingFirst, kShortOutingLast)
                      : BattleFuncion::GetRandom(kOutingFirst, kOutingLast);
}

// Polls the outing instead of timing it each frame; stateTime is the countdown to the next check.
// For a team member the expedition's state decides the return, and OutTime does not run down.
void Hero::StepAway() {
    stateTime -= Clock::Delta();
    if (stateTime >= 0) return;
    stateTime = hero_tuning::kOutCheck;
    const FubenData& expedition = FubenData::Instance();
    if (expedition.BInTeam(UID)) {
        if (expedition.State >= EFubenState::UnderWay) {
            stateTime = hero_tuning::kTeamOutCheck;
            return;
        }
        SetRootShown(true);
        ChangeState(EAIState_idle);
        return;
    }
    // OutTime is in seconds and drops by 2 at each check, so 30 takes fifteen checks. The cast
    // drops fractions: a kOutCheck below 1 would subtract nothing and the outing would never end.
    OutTime -= static_cast<int>(hero_tuning::kOutCheck);
    if (OutTime > 0) return;
    SettleOuting();
}

void Hero::SettleOuting() {
    HeroData& data = *heroData;
    // A hero already without health is removed with no news and no further reckoning.
    if (data.HP <= 0) {
        ReleaseOut();
        return;
    }
    // The hero is placed at the exit while still hidden, so it reappears there and not where it
    // vanished.
    if (const auto exit = FarmLogic::Instance().GetBuildItemByID(kExitBuild)) SetPosition(exit->Position());
    // The flag is used up here and skips OutBack for this one return.
    if (data.BfubenBack) {
        data.BfubenBack = false;
        SetRootShown(true);
        ChangeState(EAIState_idle);
        return;
    }
    data.OutBack();
    const int line = UID % 3;
    // Health is read again because it decides, after OutBack, between a return and a death.
    if (data.HP >= 1) {
        SetRootShown(true);
        ChangeState(EAIState_idle);
        // Starts the stay during which WaitOrGoOut will not send an unfit hero away for good.
        outbackTime = Clock::Time();
        PostNews(kReturnedNews[static_cast<std::size_t>(line)]);
        UpdateHeroState();
        return;
    }
    // The record is held here, so the name can still be read once the hero has left the lists.
    const auto keep = shared_from_this();
    ReleaseOut();
    PostNews(kDiedNews[static_cast<std::size_t>(line)]);
}

// A line that arrives while the ticker scrolls is dropped, not queued.
void Hero::PostNews(const std::string& line) const {
    if (line.empty() || GetTownPort().NewsScrolling()) return;
    DataPort::Current().AddBroadcastMsg(heroData->GetName() + line, false);
}

void Hero::ReleaseOut() {
    // The two lists may hold the last owners of this hero. Without this pointer the object could
    // be destroyed before ReleaseResource and the released_ flag are reached.
    const auto keep = shared_from_this();
    GameData::Instance().RemoveHero(UID);
    FarmLogic::Instance().RemoveHero(*this);
    ReleaseResource();
    released_ = true;
}

void Hero::ReleaseResource() {
    // A hero removed before its model was built has no root to destroy.
    if (RootTrans) RootTrans->Destroy();
    RootTrans = nullptr;
    ModelTrans = nullptr;
    modelSprite = nullptr;
}

}  // namespace foothill
