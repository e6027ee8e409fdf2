// How a hero decides what to do next, in the order in which it weighs its needs.
#include <algorithm>

#include "core/battle_funcion.h"
#include "data/data_manager.h"
#include "data/data_port.h"
#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "units/hero.h"
#include "units/wander_step.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

constexpr int kUnstickPct = 50;
constexpr float kHealRest = 1;
constexpr float kHealEffectTime = 2;
constexpr float kWaitRest = 2;
constexpr char kHealLife[] = "HealOne_effectpkg";
constexpr char kHealStamina[] = "HealOne2_effectpkg";
constexpr char kShortage[] = "[FF0000]物资不足";

}  // namespace

// The first need that returns true ends the turn, so the order of the calls is the order of
// priority. Unstick only moves the hero and never ends the turn. RandomRun is the fallback when
// nothing else applies.
void Hero::Think() {
    Unstick();
    if (HealFromBag()) return;
    if (JoinOrFollowTeam()) return;
    if (GoToInn()) return;
    if (GoShopping()) return;
    if (JoinExpedition()) return;
    if (WaitOrGoOut()) return;
    RandomRun();
}

// A hero that stands where nobody can walk is taken to the door of a shop, if a roll lets it.
void Hero::Unstick() {
    const Vec3 at = Position();
    if (MapManager::Instance().BCouldReach(Vec2(at))) return;
    const auto& builds = FarmLogic::Instance().BuildList;
    for (int i = 0; i < SizeOf(builds); ++i) {
        const auto build = builds[static_cast<std::size_t>(i)];
        if (build->buildType != EBuildType_funHouse) continue;
        // Each shop gets its own roll in list order, so earlier shops are favoured: if half the
        // rolls pass, the first takes 1/2 and the second 1/4. When all fail, the hero stays put
        // until the next Think.
        if (BattleFuncion::GetRandomPCT() >= kUnstickPct) continue;
        SetPosition(HeroTileCentre(build->GetDoorPos()));
        return;
    }
}

bool Hero::HealFromBag() {
    HeroData& data = *heroData;
    auto& bag = data.BagList;
    // Returns an iterator into the bag, so nothing may be added or removed until the chosen entry
    // has been used.
    auto pick = [&bag](EGoodType type) {
        return std::ranges::find_if(bag, [type](const HeroBagItem& entry) {
            return entry.Config && entry.Config->type == type && entry.Config->subtype == 1;
        });
    };
    auto entry = bag.end();
    const char* effect = nullptr;
    // The bound is inclusive: with a maximum of 100, a hero at 84 drinks and one at 85 does not.
    if (data.GetMaxHP() - data.HP >= hero_tuning::kHealShortfall) {
        entry = pick(EGoodType::Potion);
        if (entry != bag.end()) {
            entry->Num -= 1;
            data.HP += entry->Config->value;
            effect = kHealLife;
        }
    }
    // One item is used per turn, life first. A hero short of life but without a potion still gets
    // to eat.
    if (!effect && data.GetMaxTL() - data.TL >= hero_tuning::kHealShortfall) {
        entry = pick(EGoodType::Food);
        if (entry != bag.end()) {
            entry->Num -= 1;
            data.TL += entry->Config->value;
            effect = kHealStamina;
        }
    }
    if (!effect) return false;
    // Erased last, because the entry's config and count are read through the iterator up to this
    // point.
    if (entry->Num < 1) bag.erase(entry);
    ChangeState(EAIState_idle);
    stateTime = kHealRest;
    BattleFuncion::ShowEffect(effect, RootTrans, Vec2(0), kHealEffectTime);
    return true;
}

bool Hero::JoinOrFollowTeam() {
    const FubenData& expedition = FubenData::Instance();
    if (!expedition.BInTeam(UID)) return false;
    if (expedition.State == EFubenState::Recruiting) {
        MoveToGaoshiban();
    } else if (expedition.State > EFubenState::Recruiting) {
        MoveToOutMap();
    } else {
        Log::Info("FubenData.Instance.BInTeam  state==0 error");
    }
    // A member's turn ends here even if no walk could start, so it does not sleep, shop or wander
    // off while in the team.
    return true;
}

bool Hero::GoToInn() {
    HeroData& data = *heroData;
    FarmLogic& farm = FarmLogic::Instance();
    const int tired = data.GetMaxJL() - data.JL;
    // With a maximum of 100, a hero at 60 is short by exactly 40 and stays up; at 59 it goes, and
    // SleepMaxTime becomes 41 * 0.2 = 8.2 s.
    if (tired <= hero_tuning::kInnShortfall || data.Gold < farm.SleepGold) return false;
    const auto inn = farm.GetABuildLvguan();
    if (!inn) return false;
    SleepCurrentTime = 0;
    MovetoBuild = inn;
    SleepMaxTime = static_cast<float>(tired) * hero_tuning::kSleepPerPoint;
    MoveList.clear();
    // The path is searched directly here so that a missing path can be logged apart from an empty
    // one.
    const auto route = MapManager::Instance().FindPath(GetTile(), inn->GetDoorPos());
    if (!route) {
        Log::Info("not find path lvguan");
        return false;
    }
    for (const auto& node : *route)
        MoveList.emplace_back(static_cast<float>(node.nodeX), static_cast<float>(node.nodeY));
    if (MoveList.empty()) return false;
    // Cleared only once the route is certain, so a failed try leaves the wait near a shop in
    // force.
    outWaitBuild = nullptr;
    ChangeState(EAIState_Moveto_Build);
    return true;
}

// Whether the town's store holds every material of one piece; a shortage is told on the news at most every 50 s.
bool Hero::MaterialsInTown(int itemId) {
    const auto item = DataManager::Instance().GetWeaponConfig(itemId);
    // The two lists are paired by index; the shorter one sets the limit, so a material without an
    // amount is ignored.
    const int count = std::min(SizeOf(item->material_id), SizeOf(item->material_num));
    for (int j = 0; j < count; ++j) {
        const int material = item->material_id[static_cast<std::size_t>(j)];
        const int need = item->material_num[static_cast<std::size_t>(j)];
        if (material == 0 || need == 0 || GameData::Instance().GetItemNum(material) >= need) continue;
        const float now = Clock::Time();
        // materialTipTime is shared by all heroes, so together they post at most one shortage per
        // gap. It starts at 20, which puts the first post after 70 s on the clock.
        if (now - materialTipTime > hero_tuning::kMaterialTipGap) {
            materialTipTime = now;
            const auto name = DataManager::Instance().GetWeaponConfig(material);
            DataPort::Current().AddBroadcastMsg((name ? name->name : std::string()) + kShortage, false);
        }
        // One missing material settles the answer, whether or not the news was posted.
        return false;
    }
    return true;
}

// Tries the wish list in order and takes the first piece that is unbought, affordable, backed by
// materials and sold by a shop with a route to it. Any failed test moves on to the next piece.
// Gold is compared here, not spent.
bool Hero::GoShopping() {
    HeroData& data = *heroData;
    for (int i = 0; i < SizeOf(data.buyIDList); ++i) {
        if (At(data.buyStateList, i) == HeroData::kBought) continue;
        const int wanted = data.buyIDList[static_cast<std::size_t>(i)];
        const auto item = DataManager::Instance().GetWeaponConfig(wanted);
        if (!item || data.Gold < item->gold) continue;
        if (!MaterialsInTown(wanted)) continue;
        const auto shop = FarmLogic::Instance().GetBuildByCreateID(wanted);
        if (!shop) continue;
        CreateID = wanted;
        CreateNum = At(data.buyNumList, i);
        MovetoBuild = shop;
        RouteTo(shop->GetDoorPos());
        if (MoveList.empty()) continue;
        outWaitBuild = nullptr;
        ChangeState(EAIState_Moveto_Build);
        return true;
    }
    return false;
}

bool Hero::LevelFitsExpedition() const {
    const FubenData& expedition = FubenData::Instance();
    const int level = heroData->Level;
    // Without a raised reward only the upper limit counts, at level 29. Otherwise the range
    // follows the expedition: with MiniLevel 40 and HardLevel 50, levels 25 to 79 fit.
    if (expedition.XSGold <= expedition.MiniGold) return level <= hero_tuning::kTeamLevelSpan;
    return level >= expedition.MiniLevel - hero_tuning::kTeamLevelBelowStage &&
           level - expedition.HardLevel <= hero_tuning::kTeamLevelSpan;
}

bool Hero::JoinExpedition() {
    FubenData& expedition = FubenData::Instance();
    const HeroData& data = *heroData;
    const float now = Clock::Time();
    // fubenAddTime is shared by all heroes, so they join one at a time, more than 2 s apart.
    if (data.BJujue != 0 || now - fubenAddTime <= hero_tuning::kTeamJoinGap) return false;
    if (expedition.State != EFubenState::Recruiting || !expedition.BCanAddHero()) return false;
    const int fit = hero_tuning::kTeamFitness;
    // All three values must be above 70; exactly 70 is not enough.
    if (data.HP <= fit || data.TL <= fit || data.JL <= fit || !LevelFitsExpedition()) return false;
    expedition.AddHero(heroData);
    fubenAddTime = now;
    MoveToGaoshiban();
    return true;
}

bool Hero::WaitOrGoOut() {
    const float now = Clock::Time();
    // While outWaitBuild is set no new waiting spot is looked for. Once the window has passed, the
    // hero falls through to going out or leaving.
    if (outWaitBuild) {
        if (now - outWaitTime < hero_tuning::kWaitWindow) {
            ChangeState(EAIState_idle);
            stateTime = kWaitRest;
            return true;
        }
    } else if (CheckCanOutWaitBuild()) {
        return true;
    }
    if (BCanOut()) {
        // A fit hero that arrived too recently gets false, so Think lets it wander instead.
        if (now - InMapTime <= hero_tuning::kSettleBeforeOut) return false;
        MoveToOutMap();
        return true;
    }
    // An unfit hero back at 100 s may roam until 130 s; after that it walks to the entrance, where
    // ReleaseOut removes it.
    if (now - outbackTime <= hero_tuning::kStayAfterReturn) return false;
    MoveToRukou();
    return true;
}

bool Hero::BCanOut() const {
    const HeroData& data = *heroData;
    const int fit = hero_tuning::kOutFitness;
    // Here 60 itself is enough, unlike the test for joining the expedition.
    return data.HP >= fit && data.TL >= fit && data.JL >= fit && ToInt(data.HealthState) < hero_tuning::kOutHealthLimit;
}

// A hero with something to buy that no shop can take yet lingers near one of the shops that make it.
bool Hero::CheckCanOutWaitBuild() {
    const HeroData& data = *heroData;
    const auto& builds = FarmLogic::Instance().BuildList;
    std::vector<std::shared_ptr<BuildItem>> candidates;
    // Reached after GoShopping has found nothing. Gold is tested again but materials are not,
    // since a shortage of them is a reason to wait.
    for (int i = 0; i < SizeOf(data.buyIDList) && SizeOf(candidates) < hero_tuning::kWaitCandidates; ++i) {
        if (At(data.buyStateList, i) == HeroData::kBought) continue;
        const int wanted = data.buyIDList[static_cast<std::size_t>(i)];
        const auto item = DataManager::Instance().GetWeaponConfig(wanted);
        if (!item || data.Gold < item->gold) continue;
        const auto shop = std::ranges::find_if(builds, [wanted](const auto& build) {
            return build->buildType == EBuildType_funHouse && build->ID != kInnBuild && OffersItem(*build, wanted);
        });
        if (shop == builds.end()) continue;
        // A shop that makes several wanted pieces is listed once, so it is no likelier to be drawn
        // than the others.
        const bool listed = std::ranges::any_of(candidates, [&](const auto& c) { return c->UID == (*shop)->UID; });
        if (!listed) candidates.push_back(*shop);
    }
    if (candidates.empty()) return false;
    const int pick = BattleFuncion::GetRandom(0, SizeOf(candidates) - 1);
    const auto shop = candidates[static_cast<std::size_t>(pick)];
    outWaitBuild = shop;
    MovetoBuild = shop;
    const Vec2 door = shop->GetDoorPos();
    const int dx = BattleFuncion::GetRandom(-1, 1);
    const int dy = BattleFuncion::GetRandom(0, 1);
    // A door at (10, 5) gives a spot in columns 9 to 11 and rows 5 to 6, which keeps waiting
    // heroes from all standing on one tile.
    RouteTo({door.x + static_cast<float>(dx), door.y + static_cast<float>(dy)});
    if (MoveList.empty()) return false;
    // The start time is shifted at random, so the 20 s window closes 15 s (draw -5) to 35 s (draw
    // 15) from now, walking time included.
    outWaitTime = Clock::Time() + static_cast<float>(BattleFuncion::GetRandom(-5, 15));
    ChangeState(EAIState_Moveto_Build_outwait);
    return true;
}

void Hero::RandomRun() {
    const WanderStep step = DrawWanderStep(GetTile(), lastdes);
    // The drawn tile is tested before the move; a blocked one costs the hero this turn and Think
    // draws again later.
    if (BCouldReach(step.x, step.y)) {
        aimPos = HeroTileCentre({static_cast<float>(step.x), static_cast<float>(step.y)});
        ChangeState(EAIState_JinglingRandomMove);
        lastdes = step.direction;
        return;
    }
    // Makes the next draw receive 0 instead of the direction of the last successful step.
    lastdes = 0;
    ChangeState(EAIState_idle);
}

}  // namespace foothill
