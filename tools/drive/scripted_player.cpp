#include "drive/scripted_player.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>
#include <vector>

#include <fmt/format.h>

#include "drive/inspect.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kLookAgain = 30;
constexpr int kAfterTap = 12;
constexpr int kAfterFailure = 2;
constexpr int kBuildTabs = 4;
constexpr std::string_view kGrowQuest = "小镇升到";
constexpr int kGoldKeptBack = 1000;
constexpr std::array kGrowTabs = {1, 3, 2};
constexpr int kOrnamentsTab = 4;
constexpr int kCheapestOrnament = 5;
constexpr long kQuestAgainAfter = 20L * 30;
constexpr long kNoRoomWait = 60L * 30;
// Where nothing more fits, the town waits three minutes before it tries again.
constexpr long kGrowAgainAfter = 3L * 60 * 30;
constexpr std::string_view kPanelsFolder = "UIParent/";
constexpr std::array<std::string_view, 7> kCloseButtons = {"info/tip/Button", "AB/Button",  "info/Button",        "bg",
                                                           "close",           "info/close", "ButtonCancle/Button"};
constexpr std::array<Vec2, 4> kCorners = {Vec2{40, 1300}, Vec2{710, 1300}, Vec2{40, 240}, Vec2{710, 240}};
// Screens that a tap on the map may open by the way, or that open a moment after the player looked.
constexpr std::array<std::string_view, 10> kStrayPanels = {"WeaponBuildUI", "LvguanBuildUI", "HeroInfoUI", "HeroListUI",
                                                           "BagUI",         "FubenInfoUI",   "FubenUI",    "BuildUI",
                                                           "NewLifeUI",     "MessageBoxUI"};
// The quest texts start with what to do; the rest is the card's name. A field may be any plot.
constexpr std::array kQuestVerbs = {"建造", "放置", "开垦", "种下", "铺设", "雇一个"};
constexpr std::string_view kAnyField = "再开垦一块田";
// Where a new building waits on the screen. A drag moves it half as far again as the finger, and a tile is 64 units.
constexpr Vec2 kPreviewAt{375, 700};
constexpr float kPixelsATile = 64 / 1.5f;
// The finger sweeps the ground around where the piece appeared, row by row from the middle out, half a tile a
// frame, and lets go where the frame under the piece shows it can stand.
constexpr int kSweepColumns = 14;
constexpr int kStepsATile = 2;
constexpr int kSweepRows = 7;

std::vector<Vec2> Sweep() {
    std::vector<Vec2> finger;
    std::vector<int> rows;
    for (int row = 0; row <= kSweepRows; ++row) rows.push_back(row);
    for (int row = -1; row >= -kSweepRows; --row) rows.push_back(row);
    bool rightwards = true;
    for (const int row : rows) {
        const int steps = 2 * kSweepColumns * kStepsATile;
        for (int step = 0; step <= steps; ++step) {
            const float column = static_cast<float>(rightwards ? step : steps - step) / kStepsATile - kSweepColumns;
            finger.push_back(kPreviewAt + Vec2{column * kPixelsATile, -static_cast<float>(row) * kPixelsATile});
        }
        rightwards = !rightwards;
    }
    return finger;
}

// The frame under a new building turns red where it cannot stand.
bool PreviewLooksFree() {
    const Ref<Node> preview = Scene::FindOptional("MapRoot/map/unit/EidtTrans");
    if (!preview) return false;
    const auto sprites = preview->GetAllBelow<Sprite>();
    return !sprites.empty() && std::ranges::none_of(sprites, [](const auto& sprite) {
        const Color color = sprite->GetColor();
        return color.r == colors::kRed.r && color.g == colors::kRed.g && color.b == colors::kRed.b;
    });
}

// The finger is lifted and put down again in the middle before it would leave the screen.
constexpr Vec2 kFingerReach{350, 400};
// A list is dragged a little at a time and let settle, until the card is well inside it.
constexpr int kMostScrolls = 60;
constexpr int kScrollSettles = 30;
// How far from the middle of the screen a card may lie and still be tapped whole.
constexpr Vec2 kWellInside{255, 300};
constexpr float kLongestDrag = 300;
constexpr Vec2 kListMiddle{375, 700};

// Canvas pixels from the top left as the platform's screen takes them, and canvas units (from the middle, y up)
// as canvas pixels.
Vec2 ScreenOf(Vec2 pixel) {
    return {pixel.x, Display::kHeight - pixel.y};
}

Vec2 PixelOf(Vec2 canvas) {
    return {canvas.x + Display::kWidth / 2, Display::kHeight / 2 - canvas.y};
}

}  // namespace

int NumberIn(std::string_view text) {
    std::string digits;
    bool thousands = false;
    bool millions = false;
    int decimals = -1;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
            if (decimals >= 0) ++decimals;
        } else if (c == '.') {
            decimals = 0;
        } else if (c == 'K') {
            thousands = true;
        } else if (c == 'M') {
            millions = true;
        }
    }
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (!thousands && !millions) return value;
    value *= millions ? 1000000 : 1000;
    for (int i = 0; i < std::max(decimals, 0); ++i) value /= 10;
    return value;
}

void ScriptedPlayer::PlayUntil(long frame) {
    while (frame_ < frame && !driver_.HasQuit()) {
        if (!Step()) Wait(kLookAgain);
    }
}

void ScriptedPlayer::Wait(int frames) {
    driver_.Frames(frames);
    frame_ += frames;
}

bool ScriptedPlayer::TryClick(std::string_view path) {
    try {
        driver_.Click(path);
    } catch (const DriveFailure& failure) {
        if (log_) *log_ << fmt::format("{:7} cannot: {}\n", frame_, failure.what());
        NoteCover(failure.what());
        Wait(kAfterFailure);
        return false;
    }
    frame_ += 2;
    if (log_) *log_ << fmt::format("{:7} click {}\n", frame_, path);
    Wait(kAfterTap);
    return true;
}

bool ScriptedPlayer::IsShown(std::string_view path) const {
    const Ref<Node> node = FindByPanelPath(path);
    return node && node->IsActiveInTree();
}

bool ScriptedPlayer::IsOpen(std::string_view panel) const {
    const auto panels = driver_.Panels();
    return std::ranges::find(panels, panel) != panels.end();
}

std::optional<std::string> ScriptedPlayer::Read(std::string_view path) const {
    if (!IsShown(path)) return std::nullopt;
    try {
        return driver_.Print(path);
    } catch (const DriveFailure&) {
        return std::nullopt;
    }
}

TownFigures ScriptedPlayer::Figures() const {
    TownFigures figures;
    if (const auto level = Read("TopMenuUI/TL/info/tl/lv/Label")) figures.level = NumberIn(*level);
    if (const auto gold = Read("TopMenuUI/TR/Panel/Button/Label")) figures.gold = NumberIn(*gold);
    if (const auto heroes = Read("TopMenuUI/TL/list/Label")) figures.heroes = NumberIn(*heroes);
    return figures;
}

std::string ScriptedPlayer::Quest() const {
    return Read("MainUI/TL/task/name").value_or("");
}

// A window that covers what the player wants to tap is closed by the first of the usual buttons it shows.
void ScriptedPlayer::NoteCover(std::string_view failure) {
    const auto at = failure.find(kPanelsFolder);
    if (at == std::string_view::npos) return;
    const std::string_view rest = failure.substr(at + kPanelsFolder.size());
    covering_ = std::string(rest.substr(0, rest.find('/')));
}

bool ScriptedPlayer::CloseCover() {
    if (covering_.empty()) return false;
    if (!IsOpen(covering_)) {
        covering_.clear();
        return false;
    }
    const std::string panel = covering_;
    for (const std::string_view button : kCloseButtons) {
        if (IsShown(panel + "/" + std::string(button))) return TryClick(panel + "/" + std::string(button));
    }
    return false;
}

bool ScriptedPlayer::Step() {
    if (CloseStory() || CloseCover() || PlaceBuilding() || CloseStray() || ClaimQuest() || CollectExpedition())
        return true;
    if (frame_ < style_.spend_badly_until) return SpendBadly() || Harvest() || PickUpLoot() || SellFromBag();
    return BuildForQuest() || TendNotice() || SendExpedition() || Harvest() || PickUpLoot() || SellFromBag() ||
           LayRoads() || BuyLand() || AddBedsAndQueues() || StockShopLines() || GrowTown();
}

bool ScriptedPlayer::StrayOpen() const {
    return std::ranges::any_of(kStrayPanels, [this](std::string_view panel) { return IsOpen(panel); });
}

bool ScriptedPlayer::CloseStray() {
    for (const std::string_view panel : kStrayPanels) {
        if (!IsOpen(panel)) continue;
        for (const std::string_view button : kCloseButtons) {
            const std::string path = std::string(panel) + "/" + std::string(button);
            if (!IsShown(path)) continue;
            // A backdrop that cannot be reached leaves the window's own buttons to try.
            if (button == "bg") {
                if (TapBackground(path)) return true;
                continue;
            }
            return TryClick(path);
        }
    }
    return false;
}

// A window that closes on a tap beside it is tapped in a corner of the screen that its backdrop covers.
bool ScriptedPlayer::TapBackground(const std::string& path) {
    const Ref<Node> backdrop = FindByPanelPath(path);
    for (const Vec2 corner : kCorners) {
        const Ref<Node> hit = HitAt(Vec2{corner.x - Display::kWidth / 2.0f, Display::kHeight / 2.0f - corner.y});
        if (!backdrop || !hit || !IsAtOrBelow(*hit, *backdrop)) continue;
        driver_.Tap(corner);
        frame_ += 2;
        Wait(kAfterTap);
        return true;
    }
    return TryClick(path);
}

bool ScriptedPlayer::CloseStory() {
    for (const std::string_view panel : {"GushiUI", "TeachUI"}) {
        if (IsOpen(panel)) return TryClick(std::string(panel) + "/info/next");
    }
    return false;
}

bool ScriptedPlayer::ClaimQuest() {
    if (!IsShown("MainUI/TL/task/ok")) return false;
    return TryClick("MainUI/TL/task");
}

// The quest's text names the card to build; the gold that it asks for is kept back from every other lever.
bool ScriptedPlayer::BuildForQuest() {
    const auto quest = Read("MainUI/TL/task/name");
    if (!quest || IsShown("MainUI/TL/task/ok")) return false;
    if (*quest != waiting_for_) {
        waiting_for_ = *quest;
        wanted_gold_ = 0;
        quest_again_at_ = 0;
    }
    if (wanted_gold_ > Figures().gold || frame_ < quest_again_at_) return false;
    std::optional<std::string_view> card;
    if (*quest == kAnyField) card = "";
    for (std::string_view verb : kQuestVerbs) {
        if (quest->starts_with(verb)) card = std::string_view(*quest).substr(verb.size());
    }
    if (!card) {
        wanted_gold_ = 0;
        return false;
    }
    OpenBuildCard(*card);
    wanted_gold_ = card_gold_;
    // A card that the shop refuses, or a building that found no room, is tried again a little later.
    if (!IsOpen("EditUI")) quest_again_at_ = frame_ + kQuestAgainAfter;
    return true;
}

// While the quest waits for the town to grow, or once the chain is done, the spare gold goes into one more of the
// first card below its cap: fields first, then what serves the heroes, then animals.
bool ScriptedPlayer::GrowTown() {
    const auto quest = Read("MainUI/TL/task/name");
    // A building that found no room waits for land first.
    if ((quest && !quest->starts_with(kGrowQuest)) || needs_room_ || frame_ < grow_again_at_) return false;
    if (SpareGold() < kGoldKeptBack) return false;
    for (const int tab : kGrowTabs) {
        if (!OpenBuildCard("", tab) || !IsOpen("EditUI")) continue;
        PlaceBuilding();
        if (placed_) return true;
        break;
    }
    if (IsOpen("BuildUI")) TryClick("BuildUI/AB/Button");
    grow_again_at_ = frame_ + kGrowAgainAfter;
    return true;
}

// Ornaments, as many as the gold pays for: the dearest card of the last tab that the gold reaches, again and again.
bool ScriptedPlayer::SpendBadly() {
    const int gold = Figures().gold;
    if (gold < kCheapestOrnament || (!IsOpen("BuildUI") && !TryClick("MainUI/BR/Grid/shop"))) return false;
    TryClick("BuildUI/info/tag/Grid/" + std::to_string(kOrnamentsTab));
    const Ref<Node> grid = FindByPanelPath("BuildUI/info/SV/Grid");
    std::string dearest;
    int most = 0;
    for (const Ref<Node>& card : grid ? grid->LivingChildren() : std::vector<Ref<Node>>{}) {
        const std::string path = "BuildUI/info/SV/Grid/" + card->Name();
        const auto price = Read(path + "/gold");
        const int cost = price ? NumberIn(*price) : 0;
        if (IsShown(path + "/limit") || cost <= most || cost > gold) continue;
        most = cost;
        dearest = path;
    }
    if (!dearest.empty()) {
        ScrollTo(dearest);
        if (TryClick(dearest) && IsOpen("EditUI")) return PlaceBuilding();
    }
    TryClick("BuildUI/AB/Button");
    return false;
}

// Whether a card shows fewer built than its cap, as in "1/3". What has no cap is left alone: the capped cards are
// those that earn.
bool ScriptedPlayer::BelowCap(const std::string& card) const {
    const auto counter = Read(card + "/num");
    if (!counter) return false;
    const auto slash = counter->find('/');
    if (slash == std::string::npos) return false;
    return NumberIn(counter->substr(0, slash)) < NumberIn(counter->substr(slash + 1));
}

// Looks through the shop's tabs for the card of that name and starts placing it; a card it cannot pay for leaves
// its price in `card_gold_`. With no name: on the tab given, the first card below its cap that it can pay for and
// that the shop lets it place; with no tab either, the first field.
bool ScriptedPlayer::OpenBuildCard(std::string_view name, int only_tab) {
    if (!IsOpen("BuildUI") && !TryClick("MainUI/BR/Grid/shop")) return false;
    card_gold_ = 0;
    const bool any = name.empty() && only_tab > 0;
    for (int tab = only_tab > 0 ? only_tab : 1; tab <= kBuildTabs; ++tab) {
        if (name.empty() && tab > (only_tab > 0 ? only_tab : 1)) break;
        TryClick("BuildUI/info/tag/Grid/" + std::to_string(tab));
        const Ref<Node> grid = FindByPanelPath("BuildUI/info/SV/Grid");
        if (!grid) break;
        for (const Ref<Node>& card : grid->LivingChildren()) {
            const std::string path = "BuildUI/info/SV/Grid/" + card->Name();
            const CardChoice choice = JudgeCard(path, name, any);
            if (choice == CardChoice::kPass) continue;
            if (choice == CardChoice::kTooDear) break;
            ScrollTo(path);
            if (TryClick(path) && IsOpen("EditUI")) return true;
            if (!any) break;
        }
        if (card_gold_ > 0) break;
    }
    TryClick("BuildUI/AB/Button");
    return card_gold_ == 0;
}

// A card that is not the one asked for is passed; one that the gold does not reach leaves its price in `card_gold_`
// when a particular card was asked for, and is passed otherwise.
ScriptedPlayer::CardChoice ScriptedPlayer::JudgeCard(const std::string& path, std::string_view name, bool any) {
    const auto card_name = Read(path + "/name");
    if (!card_name || (!name.empty() && *card_name != name) || IsShown(path + "/limit")) return CardChoice::kPass;
    if (any && !BelowCap(path)) return CardChoice::kPass;
    const auto price = Read(path + "/gold");
    const int cost = price ? NumberIn(*price) : 0;
    if (cost <= (any ? SpareGold() : Figures().gold)) return CardChoice::kTake;
    if (any) return CardChoice::kPass;
    card_gold_ = cost;
    return CardChoice::kTooDear;
}

// Drags a list until the card lies well inside it, as far as the list goes. A list runs on after the finger, so
// each drag asks for a third of the way, and the card need not come to the middle.
void ScriptedPlayer::ScrollTo(const std::string& card, bool vertical) {
    for (int drag = 0; drag < kMostScrolls; ++drag) {
        const Ref<Node> target = FindByPanelPath(card);
        const auto at = target ? TapPointOf(*target) : std::nullopt;
        if (!at) return;
        const Vec2 pixel = PixelOf(*at);
        const float along = vertical ? pixel.y : pixel.x;
        const float middle = vertical ? kListMiddle.y : kListMiddle.x;
        if (std::abs(along - middle) < (vertical ? kWellInside.y : kWellInside.x)) return;
        const Vec2 from = vertical ? Vec2{pixel.x, kListMiddle.y} : Vec2{kListMiddle.x, pixel.y};
        const float move = std::clamp((middle - along) / 3, -kLongestDrag, kLongestDrag);
        driver_.Drag(from, from + (vertical ? Vec2{0, move} : Vec2{move, 0}));
        frame_ += 12;
        Wait(kScrollSettles);
    }
}

// Drags the new building to its plot, or, for what may stand anywhere, over the ground until its frame shows it can
// stand; then lets go and says yes.
bool ScriptedPlayer::PlaceBuilding() {
    if (!IsOpen("EditUI")) return false;
    Wait(kAfterTap);
    const Plot plot = PlotOfPreview();
    bool there = !plot.planned;
    if (plot.tile) there = DragPreviewTo(*plot.tile);
    if (!plot.planned && !PreviewLooksFree() && DragUntilFree()) Wait(kAfterTap);
    if (plot.planned) Wait(kAfterTap);
    placed_ = false;
    if (there && PreviewLooksFree()) {
        const bool quest = IsShown("MainUI/TL/task/ok");
        const int gold = Figures().gold;
        TryClick("EditUI/R/ok");
        // Some pieces are laid in rows and leave the bar open; the price paid or the quest shows that this one
        // stands.
        if (!IsOpen("EditUI") || Figures().gold < gold || (!quest && IsShown("MainUI/TL/task/ok"))) {
            placed_ = true;
            if (IsOpen("EditUI")) TryClick("EditUI/L/can");
            return true;
        }
    }
    // No room: the quest waits while land is bought.
    needs_room_ = true;
    quest_again_at_ = frame_ + kNoRoomWait;
    TryClick("EditUI/L/can");
    return true;
}

bool ScriptedPlayer::DragUntilFree() {
    static const std::vector<Vec2> sweep = Sweep();
    HeadlessPlatform& platform = driver_.Platform();
    Vec2 finger = kPreviewAt;
    Vec2 moved{0, 0};
    platform.Post({PlatformEvent::Kind::kDown, ScreenOf(finger)});
    Wait(1);
    bool free = false;
    for (const Vec2 target : sweep) {
        // The finger goes back to the middle before it leaves the screen; the piece stays where it was.
        const Vec2 step = target - kPreviewAt - moved;
        const Vec2 reach = glm::abs(finger + step - kPreviewAt);
        if (reach.x > kFingerReach.x || reach.y > kFingerReach.y) {
            platform.Post({PlatformEvent::Kind::kUp, ScreenOf(finger)});
            Wait(1);
            finger = kPreviewAt;
            platform.Post({PlatformEvent::Kind::kDown, ScreenOf(finger)});
            Wait(1);
        }
        finger += step;
        moved += step;
        platform.Post({PlatformEvent::Kind::kMove, ScreenOf(finger)});
        Wait(1);
        if (PreviewLooksFree()) {
            free = true;
            break;
        }
    }
    platform.Post({PlatformEvent::Kind::kUp, ScreenOf(finger)});
    Wait(1);
    return free;
}

}  // namespace foothill
