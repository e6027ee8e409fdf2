// A player made of rules: it looks at what the screens show and answers with taps and drags, as a person would.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace foothill {

// What the top bar shows.
struct TownFigures {
    int level = 0;
    int gold = 0;
    int heroes = 0;
};

class ScriptedPlayer {
public:
    // Each tap it makes is written to `log` when one is given.
    explicit ScriptedPlayer(Driver& driver, std::ostream* log = nullptr) : driver_(driver), log_(log) {}

    // Plays until that many frames have passed since the start; a decision takes a few frames of its own.
    void PlayUntil(long frame);
    long Frame() const { return frame_; }
    // The figures of the top bar, read from its labels; zeros before it shows.
    TownFigures Figures() const;

private:
    // One decision and the frames it takes; answers whether it did anything.
    bool Step();
    bool CloseStory();
    void NoteCover(std::string_view failure);
    bool CloseCover();
    bool ClaimQuest();
    bool BuildForQuest();
    bool PlaceBuilding();
    bool DragUntilFree();
    bool GrowTown();
    bool BelowCap(const std::string& card) const;
    bool OpenBuildCard(std::string_view name, int only_tab = 0);
    void ScrollTo(const std::string& card);

    void Wait(int frames);
    bool TryClick(std::string_view path);
    bool IsShown(std::string_view path) const;
    bool IsOpen(std::string_view panel) const;
    std::optional<std::string> Read(std::string_view path) const;

    Driver& driver_;
    std::ostream* log_;
    long frame_ = 0;
    // A card that cannot be paid for now waits until the gold shown on it is there.
    int wanted_gold_ = 0;
    std::string waiting_for_;
    // The panel that was last found over a button.
    std::string covering_;
    bool placed_ = false;
    long grow_again_at_ = 0;
};

}  // namespace foothill
