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
constexpr int kBuildTabs = 4;
constexpr int kBuildingsTab = 3;
constexpr std::string_view kGrowQuest = "小镇升到";
constexpr int kGoldKeptBack = 1000;
// Where nothing more fits, the town waits three minutes before it tries again.
constexpr long kGrowAgainAfter = 3 * 60 * 30;
constexpr std::string_view kPanelsFolder = "UIParent/";
constexpr std::array<std::string_view, 6> kCloseButtons = {"info/tip/Button", "AB/Button", "info/Button", "bg",
                                                           "close",           "info/close"};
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
    const Ref<Node> preview = Scene::Find("MapRoot/map/unit/EidtTrans");
    if (!preview) return false;
    const auto sprites = preview->GetAllBelow<Sprite>();
    return !sprites.empty() && std::ranges::none_of(sprites, [](const auto& sprite) {
        const Color color = sprite->GetColor();
        return color.r == colors::kRed.r && color.g == colors::kRed.g && color.b == colors::kRed.b;
    });
}

// The finger is lifted and put down again in the middle before it would leave the screen.
constexpr Vec2 kFingerReach{350, 400};
// A list is dragged a little at a time and let settle, until the card is near the middle.
constexpr int kMostScrolls = 12;
constexpr int kScrollSettles = 30;
constexpr float kNearEnough = 150;
constexpr float kLongestDrag = 200;

// Canvas pixels from the top left as the platform's screen takes them, and canvas units (from the middle, y up)
// as canvas pixels.
Vec2 ScreenOf(Vec2 pixel) {
    return {pixel.x, Display::kHeight - pixel.y};
}

Vec2 PixelOf(Vec2 canvas) {
    return {canvas.x + Display::kWidth / 2, Display::kHeight / 2 - canvas.y};
}

int NumberIn(std::string_view text) {
    // "1,234", "12.3K" and "勇者：7" all end in their number.
    std::string digits;
    bool thousands = false;
    int decimals = -1;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
            if (decimals >= 0) ++decimals;
        } else if (c == '.') {
            decimals = 0;
        } else if (c == 'K') {
            thousands = true;
        }
    }
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (!thousands) return value;
    value *= 1000;
    for (int i = 0; i < std::max(decimals, 0); ++i) value /= 10;
    return value;
}

}  // namespace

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
    return CloseStory() || CloseCover() || PlaceBuilding() || ClaimQuest() || BuildForQuest() || GrowTown();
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

bool ScriptedPlayer::BuildForQuest() {
    const auto quest = Read("MainUI/TL/task/name");
    if (!quest || IsShown("MainUI/TL/task/ok")) return false;
    if (*quest == waiting_for_ && wanted_gold_ > Figures().gold) return false;
    waiting_for_ = *quest;
    if (*quest == kAnyField) return OpenBuildCard("");
    for (std::string_view verb : kQuestVerbs) {
        if (quest->starts_with(verb)) return OpenBuildCard(std::string_view(*quest).substr(verb.size()));
    }
    return false;
}

// While the quest waits for the town to grow, the gold goes into one more of the first building that the town has
// fewer of than it may: more beds and shops bring more heroes and more sales.
bool ScriptedPlayer::GrowTown() {
    const auto quest = Read("MainUI/TL/task/name");
    if (!quest || !quest->starts_with(kGrowQuest) || frame_ < grow_again_at_) return false;
    if (Figures().gold < kGoldKeptBack) return false;
    const bool built = OpenBuildCard("", kBuildingsTab);
    if (!built || !IsOpen("EditUI")) {
        grow_again_at_ = frame_ + kGrowAgainAfter;
        return built;
    }
    PlaceBuilding();
    if (!placed_) grow_again_at_ = frame_ + kGrowAgainAfter;
    return true;
}

// Whether a card shows fewer built than its cap, as in "1/3".
bool ScriptedPlayer::BelowCap(const std::string& card) const {
    const auto counter = Read(card + "/num");
    if (!counter) return false;
    const auto slash = counter->find('/');
    if (slash == std::string::npos) return false;
    return NumberIn(counter->substr(0, slash)) < NumberIn(counter->substr(slash + 1));
}

// Looks through the shop's tabs for the card of that name. With no name: on the tab given, the first card below its
// cap, and otherwise the first field.
bool ScriptedPlayer::OpenBuildCard(std::string_view name, int only_tab) {
    if (!IsOpen("BuildUI") && !TryClick("MainUI/BR/Grid/shop")) return false;
    wanted_gold_ = 0;
    for (int tab = only_tab > 0 ? only_tab : 1; tab <= kBuildTabs; ++tab) {
        if (name.empty() && tab > (only_tab > 0 ? only_tab : 1)) break;
        TryClick("BuildUI/info/tag/Grid/" + std::to_string(tab));
        const Ref<Node> grid = FindByPanelPath("BuildUI/info/SV/Grid");
        if (!grid) break;
        for (const Ref<Node>& card : grid->LivingChildren()) {
            const std::string path = "BuildUI/info/SV/Grid/" + card->Name();
            const auto card_name = Read(path + "/name");
            if (!card_name || (!name.empty() && *card_name != name) || IsShown(path + "/limit")) continue;
            if (only_tab > 0 && !BelowCap(path)) continue;
            const auto price = Read(path + "/gold");
            const int cost = price ? NumberIn(*price) : 0;
            if (cost > Figures().gold) {
                wanted_gold_ = cost;
                break;
            }
            wanted_gold_ = 0;
            ScrollTo(path);
            if (TryClick(path) && IsOpen("EditUI")) return true;
            break;
        }
        if (wanted_gold_ > 0) break;
    }
    TryClick("BuildUI/AB/Button");
    return wanted_gold_ == 0;
}

// Drags a sideways list until the card lies near the middle of the screen, as far as the list goes.
void ScriptedPlayer::ScrollTo(const std::string& card) {
    for (int drag = 0; drag < kMostScrolls; ++drag) {
        const Ref<Node> target = FindByPanelPath(card);
        const auto at = target ? TapPointOf(*target) : std::nullopt;
        if (!at) return;
        const Vec2 pixel = PixelOf(*at);
        const float gap = kPreviewAt.x - pixel.x;
        if (std::abs(gap) < kNearEnough) return;
        const Vec2 from{kPreviewAt.x, pixel.y};
        driver_.Drag(from, from + Vec2{std::clamp(gap, -kLongestDrag, kLongestDrag), 0});
        frame_ += 12;
        Wait(kScrollSettles);
    }
}

// Holds the new building and moves it over the ground until its frame shows it can stand, then lets go and says yes.
bool ScriptedPlayer::PlaceBuilding() {
    if (!IsOpen("EditUI")) return false;
    Wait(kAfterTap);
    if (!PreviewLooksFree() && DragUntilFree()) Wait(kAfterTap);
    placed_ = false;
    if (PreviewLooksFree()) {
        const bool quest = IsShown("MainUI/TL/task/ok");
        TryClick("EditUI/R/ok");
        // Some pieces are laid in rows and leave the bar open; the quest shows that this one stands.
        if (!IsOpen("EditUI") || (!quest && IsShown("MainUI/TL/task/ok"))) {
            placed_ = true;
            if (IsOpen("EditUI")) TryClick("EditUI/L/can");
            return true;
        }
    }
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
