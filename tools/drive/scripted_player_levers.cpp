// The levers that a person pulls once the quests no longer carry the town: the harvest, land, beds and queues, shop
// lines, the bag and the expeditions. Each is one step that looks at the screen, acts by taps and says whether it did.
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "data/build_type.h"
#include "drive/inspect.h"
#include "drive/scripted_player.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr long kFramesASecond = 30;
constexpr long kFramesAMinute = 60 * kFramesASecond;
constexpr long kHarvestEvery = 20 * kFramesASecond;
constexpr long kLandEvery = 2 * kFramesAMinute;
constexpr long kBedsEvery = kFramesAMinute;
constexpr long kLinesEvery = 3 * kFramesAMinute;
constexpr long kBagEvery = 5 * kFramesAMinute;
constexpr long kExpeditionEvery = kFramesAMinute;
constexpr long kNoticeEvery = 40 * kFramesASecond;
constexpr int kMostHarvestTaps = 12;
constexpr Vec2 kScreenMiddle{375, 680};
constexpr int kMostViewDrags = 3;
constexpr int kInn = 610;
// Land is bought when a building found no room, or when the gold would pay for this many blocks.
constexpr int kLandWhenRich = 4;
// The bag keeps enough of each good for the shops; the rest is sold by holding the sale button.
constexpr int kKeepInBag = 120;
constexpr int kMostSaleFrames = 300;
// Volunteers are taken from the stage's difficulty level up; a notice that draws too few meanwhile is taken down.
constexpr long kRecruitPatience = 6 * kFramesAMinute;
constexpr long kDepartWithThreeAfter = 3 * kFramesAMinute;
constexpr int kLeastTeam = 3;
constexpr int kTeamSize = 5;
constexpr int kStages = 50;
// After a lost expedition the town waits for stronger heroes.
constexpr long kAfterDefeat = 10 * kFramesAMinute;
// The first land of a new town, which later blocks grow from: its blocks' corner, in map pixels.
constexpr Vec2 kTownMiddle{10 * 448, -9 * 384};
constexpr std::string_view kLandMarkers = "MapRoot/map/buymapitem";
constexpr std::string_view kConfirm = "MessageBoxUI/ButtonConfim/Button";
constexpr int kLandFlight = 120;
constexpr int kAfterOpening = 12;

std::vector<std::shared_ptr<BuildItem>> TownBuildings(bool inns) {
    std::vector<std::shared_ptr<BuildItem>> found;
    for (const auto& building : FarmLogic::Instance().BuildList) {
        if (!building->buildConfig || building->buildConfig->type != EBuildType::EBuildType_funHouse) continue;
        if ((building->ID == kInn) == inns) found.push_back(building);
    }
    return found;
}

// A shop answers a tap on its footprint and on the row above it; the middle of that is the surest spot.
Vec2 DoorstepOf(const BuildItem& building) {
    return {building.PosTile.x + static_cast<float>(building.W / 2),
            building.PosTile.y - 1 + static_cast<float>((building.H + 1) / 2)};
}

}  // namespace

int ScriptedPlayer::SpareGold() const {
    return Figures().gold - wanted_gold_;
}

bool ScriptedPlayer::Due(long& at, long every) {
    if (frame_ < at) return false;
    at = frame_ + every;
    return true;
}

bool ScriptedPlayer::Closed(const std::string& panel) {
    if (IsOpen(panel)) TryClick(panel + "/AB/Button");
    return !IsOpen(panel);
}

// Ripe crops, full hives and thirsty beds are tapped, the nearest to the middle of the screen first, the view dragged
// to a few that lie beyond it; the elves see to what is left.
bool ScriptedPlayer::Harvest() {
    if (!Due(harvest_at_, kHarvestEvery)) return false;
    std::vector<Vec2> ripe;
    for (const auto& crop : FarmLogic::Instance().CropsList) {
        if (!crop->BDoing()) continue;
        if (const auto world = WorldOfTile(crop->PosTile)) ripe.push_back(*world);
    }
    const auto away = [this](Vec2 world) {
        const auto pixel = PixelOfWorld(world);
        return pixel ? glm::length(*pixel - kScreenMiddle) : std::numeric_limits<float>::max();
    };
    std::ranges::sort(ripe, {}, away);
    int taps = 0;
    int drags = 0;
    for (const Vec2 world : ripe) {
        if (taps >= kMostHarvestTaps || StrayOpen()) break;
        if (!ShowsNow(world) && drags++ >= kMostViewDrags) continue;
        if (TapMap(world)) ++taps;
    }
    // The next round counts from the end of this one, so that the other levers keep their turns.
    harvest_at_ = frame_ + kHarvestEvery;
    return taps > 0;
}

// The block nearest the town's first land whose price shows, when the gold is there.
bool ScriptedPlayer::BuyLand() {
    if (frame_ < land_at_) return false;
    const Ref<Node> markers = Scene::FindOptional(kLandMarkers);
    if (!markers) return false;
    Ref<Node> best;
    int price = 0;
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Node>& marker : markers->LivingChildren()) {
        const Ref<Node> gold = marker->FindOptional("gold");
        if (!gold || !gold->IsActiveInTree()) continue;
        const float distance = glm::length(marker->Position() - kTownMiddle);
        if (distance >= nearest) continue;
        const auto text = Describe(*gold);
        if (!text) continue;
        nearest = distance;
        best = marker;
        price = NumberIn(*text);
    }
    if (!best || price <= 0) {
        // No block is left to buy: what found no room must do without.
        needs_room_ = false;
        return false;
    }
    if (!needs_room_ && SpareGold() < kLandWhenRich * price) return false;
    if (SpareGold() < price) return false;
    land_at_ = frame_ + kLandEvery;
    if (!TapMap(best->WorldPosition())) return true;
    Wait(kLandFlight / 4);
    if (IsOpen("MessageBoxUI") && TryClick(kConfirm)) {
        needs_room_ = false;
        Wait(kLandFlight);
    }
    return true;
}

// Opens the next shop (or inn) in turn by a tap on it.
bool ScriptedPlayer::OpenTownBuilding(const std::string& panel, bool wants_lines) {
    const auto buildings = TownBuildings(panel == "LvguanBuildUI");
    if (buildings.empty()) return false;
    // Inns and shops take turns for the gold; lines go shop by shop.
    const auto& building = buildings[static_cast<std::size_t>(visit_++) % buildings.size()];
    if (wants_lines && building->ID == kInn) return false;
    const auto world = WorldOfTile(DoorstepOf(*building));
    if (!world || !TapMap(*world)) return false;
    Wait(kAfterOpening);
    return IsOpen(panel);
}

// One more bed or place in the queue wherever the gold reaches: more heroes are served at once.
bool ScriptedPlayer::AddBedsAndQueues() {
    if (needs_room_ || SpareGold() < 1000 || !Due(beds_at_, kBedsEvery)) return false;
    const bool inn = visit_ % 2 == 0 && !TownBuildings(true).empty();
    const std::string panel = inn ? "LvguanBuildUI" : "WeaponBuildUI";
    if (!OpenTownBuilding(panel, false)) return true;
    BuyInShop(panel, false);
    Closed(panel);
    return true;
}

// The next product line of a shop, so that heroes find more of what they wish for.
bool ScriptedPlayer::StockShopLines() {
    if (needs_room_ || SpareGold() < 6000 || !Due(lines_at_, kLinesEvery)) return false;
    if (!OpenTownBuilding("WeaponBuildUI", true)) return true;
    BuyInShop("WeaponBuildUI", true);
    Closed("WeaponBuildUI");
    return true;
}

// Pays for what the open screen offers, as long as the price shown is within the spare gold.
bool ScriptedPlayer::BuyInShop(const std::string& panel, bool lines) {
    bool bought = false;
    if (!lines) {
        const std::string add = panel + "/info/hero/Grid/add";
        while (IsShown(add)) {
            const auto price = Read(add + "/gold");
            if (!price || NumberIn(*price) > SpareGold() || !TryClick(add)) break;
            bought = true;
        }
        return bought;
    }
    const std::string grid = panel + "/info/createlist/SV/Grid";
    const Ref<Node> rows = FindByPanelPath(grid);
    if (!rows) return false;
    for (const Ref<Node>& row : rows->LivingChildren()) {
        const std::string up = grid + "/" + row->Name() + "/up";
        if (!IsShown(up)) continue;
        const auto price = Read(up + "/gold");
        if (!price || NumberIn(*price) > SpareGold()) break;
        ScrollTo(up, true);
        bought = TryClick(up);
        break;
    }
    return bought;
}

// Sells what the bag holds beyond what the shops need, one stack at a time, by holding the sale button.
bool ScriptedPlayer::SellFromBag() {
    if (!Due(bag_at_, kBagEvery)) return false;
    if (!TryClick("MainUI/BR/Grid/bag") || !IsOpen("BagUI")) return true;
    const Ref<Node> slots = FindByPanelPath("BagUI/info/grid/parent");
    if (slots) {
        for (const Ref<Node>& slot : slots->LivingChildren()) {
            const std::string path = "BagUI/info/grid/parent/" + slot->Name();
            const auto count = Read(path + "/Label");
            if (!count || NumberIn(*count) <= kKeepInBag) continue;
            if (TryClick(path)) HoldToSell(path, kKeepInBag);
        }
    }
    Closed("BagUI");
    return true;
}

bool ScriptedPlayer::HoldToSell(const std::string& slot, int keep) {
    const Ref<Node> button = FindByPanelPath("BagUI/info/del/info/sell");
    const auto at = button && button->IsActiveInTree() ? TapPointOf(*button) : std::nullopt;
    if (!at) return false;
    HeadlessPlatform& platform = driver_.Platform();
    const Vec2 screen = Display::CanvasToScreen(*at);
    platform.Post({PlatformEvent::Kind::kDown, screen});
    for (int frame = 0; frame < kMostSaleFrames; ++frame) {
        Wait(1);
        const auto count = Read(slot + "/Label");
        if (!count || NumberIn(*count) <= keep) break;
    }
    platform.Post({PlatformEvent::Kind::kUp, screen});
    Wait(kFramesASecond);
    return true;
}

// The result of an expedition is taken as soon as its mark shows.
bool ScriptedPlayer::CollectExpedition() {
    if (!IsShown("MainUI/TL/Grid/gaoshiban")) return false;
    if (TryClick("MainUI/TL/Grid/gaoshiban") && IsOpen("FubenInfoUI")) TakeResult();
    Closed("FubenInfoUI");
    return true;
}

// On the open notice: a won stage lets the next one be tried; after a defeat the town waits for stronger heroes.
bool ScriptedPlayer::TakeResult() {
    if (IsShown("FubenInfoUI/info/4/ok")) {
        ++expeditions_.won;
        expeditions_.best_won = std::max(expeditions_.best_won, target_stage_);
        target_stage_ = std::min(target_stage_ + 1, kStages);
        return TryClick("FubenInfoUI/info/4/ok");
    }
    if (IsShown("FubenInfoUI/info/3/ok")) {
        expedition_at_ = frame_ + kAfterDefeat;
        return TryClick("FubenInfoUI/info/3/ok");
    }
    return false;
}

// With a notice board and the bounty to spare, the next stage is posted; a posted notice is looked after.
bool ScriptedPlayer::SendExpedition() {
    if (!IsShown("MainUI/BR/Grid/gaoshiban") || !Due(expedition_at_, kExpeditionEvery)) return false;
    if (recruiting_since_ >= 0) return false;
    if (!TryClick("MainUI/BR/Grid/gaoshiban")) return true;
    if (IsOpen("FubenInfoUI")) {
        // Posted before, under way, or back with a result.
        TakeResult();
        Closed("FubenInfoUI");
        return true;
    }
    if (!IsOpen("FubenUI")) return true;
    const std::string row = "FubenUI/info/ScrollView/Grid/" + std::to_string(target_stage_);
    ScrollTo(row, true);
    if (!TryClick(row) || !IsOpen("FubenInfoUI")) {
        Closed("FubenUI");
        return true;
    }
    const auto bounty = Read("FubenInfoUI/info/xs/num");
    if (bounty && NumberIn(*bounty) <= SpareGold() && TryClick("FubenInfoUI/info/0/ok")) {
        recruiting_since_ = frame_;
        notice_at_ = frame_ + kNoticeEvery;
        ++expeditions_.sent;
    }
    Closed("FubenInfoUI");
    Closed("FubenUI");
    return true;
}

// Takes the volunteers who are strong enough for the stage and sends the team once it is full, or big enough and
// kept waiting; a notice that draws too few is taken down.
bool ScriptedPlayer::TendNotice() {
    if (recruiting_since_ < 0 || !Due(notice_at_, kNoticeEvery)) return false;
    if (!TryClick("MainUI/BR/Grid/gaoshiban") || !IsOpen("FubenInfoUI")) return true;
    if (!IsShown("FubenInfoUI/info/1")) {
        recruiting_since_ = -1;
        TakeResult();
        Closed("FubenInfoUI");
        return true;
    }
    const auto difficulty = Read("FubenInfoUI/info/nandu");
    const int least = difficulty ? NumberIn(*difficulty) : 1;
    int accepted = 0;
    for (int i = 0; i < kTeamSize; ++i) {
        const std::string slot = "FubenInfoUI/info/team/" + std::to_string(i) + "/t";
        if (!IsShown(slot)) continue;
        const auto level = Read(slot + "/level");
        const bool strong = level && NumberIn(*level) >= least;
        if (IsShown(slot + "/tongyi")) {
            TryClick(slot + "/tongyi");
            // A weak volunteer is let go at once: accepted, then turned down.
            if (!strong && IsShown(slot + "/x")) TryClick(slot + "/x");
        }
        if (strong && IsShown(slot + "/x")) ++accepted;
    }
    const long waited = frame_ - recruiting_since_;
    if (accepted >= kTeamSize || (accepted >= kLeastTeam && waited >= kDepartWithThreeAfter)) {
        TryClick("FubenInfoUI/info/1/ok");
        recruiting_since_ = -1;
    } else if (waited >= kRecruitPatience && accepted < kLeastTeam) {
        TryClick("FubenInfoUI/info/1/can");
        recruiting_since_ = -1;
        target_stage_ = std::max(target_stage_ - 1, 1);
        expedition_at_ = frame_ + kAfterDefeat;
    }
    Closed("FubenInfoUI");
    return true;
}

}  // namespace foothill
