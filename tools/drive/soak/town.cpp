#include "drive/soak/town.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "core/core_port.h"
#include "drive/inspect.h"
#include "engine/platform/device.h"
#include "world/town/farm_logic.h"

namespace foothill::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kTownFrames = 30 * 60;
constexpr int kStoryTries = 200;
constexpr int kStoryPause = 50;
constexpr int kCloseTries = 40;
constexpr int kAfterClose = 20;
constexpr std::array<std::string_view, 3> kStoryPanels = {"GushiUI", "TeachUI", "NewLifeUI"};
// The buttons by which windows close, in the order in which a player would look for them.
constexpr std::array<std::string_view, 16> kCloseButtons = {
    "info/next", "ButtonCancle/Button", "ButtonOK/Button", "L/can", "info/tip/Button",   "AB/Button", "info/Button",
    "close",     "info/close",          "info/AB/Button",  "bg",    "info/func/Button2", "info/ok",   "gift",
    "jz/bg",     "B/info/Button",
};
// Where a tap on a widget beside a window may land: a grid over the screen, in canvas pixels.
constexpr int kProbeStep = 40;

bool IsOpen(const Driver& driver, std::string_view panel) {
    const auto panels = driver.Panels();
    return std::ranges::find(panels, panel) != panels.end();
}

bool IsShown(std::string_view path) {
    const Ref<Node> node = FindByPanelPath(path);
    return node && node->IsActiveInTree();
}

// A backdrop that closes its window is covered at its centre by the window, so it is tapped where it shows.
bool TapWhereUncovered(Driver& driver, const Node& target) {
    for (int y = kProbeStep / 2; y < Display::kHeight; y += kProbeStep) {
        for (int x = kProbeStep / 2; x < Display::kWidth; x += kProbeStep) {
            const Vec2 canvas(x - Display::kWidth / 2, Display::kHeight / 2 - y);
            const Ref<Node> hit = HitAt(canvas);
            if (!hit || !IsAtOrBelow(*hit, target)) continue;
            driver.Tap(Vec2(x, y));
            return true;
        }
    }
    return false;
}

bool Press(Driver& driver, const std::string& path) {
    if (!IsShown(path)) return false;
    try {
        driver.Click(path);
        return true;
    } catch (const DriveFailure&) {
        return TapWhereUncovered(driver, *FindByPanelPath(path));
    }
}

// Presses the first closing button from `next` on, and moves `next` past it for a window that stayed open.
bool PressNextCloser(Driver& driver, const std::string& panel, std::size_t& next) {
    for (std::size_t index = next; index < kCloseButtons.size(); ++index) {
        if (Press(driver, panel + "/" + std::string(kCloseButtons[index]))) {
            next = index + 1;
            return true;
        }
    }
    next = 0;
    return false;
}

std::vector<std::string> Beyond(const std::vector<std::string>& panels, const std::vector<std::string>& hud) {
    std::vector<std::string> beyond;
    for (const auto& panel : panels) {
        if (std::ranges::find(hud, panel) == hud.end()) beyond.push_back(panel);
    }
    return beyond;
}

}  // namespace

void AwaitTown(Driver& driver) {
    for (int frame = 0; frame < kTownFrames; ++frame) {
        if (!FarmLogic::Instance().BuildList.empty() && IsOpen(driver, "MainUI")) return;
        driver.Frames(1);
    }
    throw DriveFailure("the town did not open");
}

void PassStory(Driver& driver) {
    for (int attempt = 0; attempt < kStoryTries; ++attempt) {
        const auto open =
            std::ranges::find_if(kStoryPanels, [&](std::string_view panel) { return IsOpen(driver, panel); });
        if (open == kStoryPanels.end()) return;
        driver.Frames(kStoryPause);
        std::size_t first = 0;
        PressNextCloser(driver, std::string(*open), first);
        driver.Frames(2);
    }
    throw DriveFailure("the story did not end");
}

std::vector<std::string> CloseToHud(Driver& driver, const std::vector<std::string>& hud) {
    std::map<std::string, std::size_t> next;
    for (int attempt = 0; attempt < kCloseTries; ++attempt) {
        const auto beyond = Beyond(driver.Panels(), hud);
        if (beyond.empty()) return {};
        // A window that is still opening takes no tap yet, so it is given time.
        if (!PressNextCloser(driver, beyond.back(), next[beyond.back()])) driver.Frames(kAfterClose);
        driver.Frames(kAfterClose);
    }
    return Beyond(driver.Panels(), hud);
}

void SaveAsOnFocusLoss() {
    CorePort::Current().PauseHuds();
}

std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] =
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return files;
}

std::vector<std::string> FilesEndingIn(const fs::path& folder, std::string_view suffix) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().string().ends_with(suffix)) found.push_back(fs::relative(entry.path(), folder).string());
    }
    return found;
}

}  // namespace foothill::soak
