// A player made of rules: it looks at what the screens show and answers with taps and drags, as a person would.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace foothill {

// What the top bar shows.
struct TownFigures {
    int level = 0;
    int gold = 0;
    int heroes = 0;
};

// The number that a shown text ends in: "1,234", "12.3K", "1.2M", "勇者：7".
int NumberIn(std::string_view text);

// How the player spends. A bad spender pours every coin into ornaments for its first minutes and only then plays
// sensibly, which shows whether a wasted start can be earned back.
struct PlayStyle {
    long spend_badly_until = 0;  // frame
};

// What the player has seen of its expeditions.
struct ExpeditionRecord {
    int sent = 0;
    int won = 0;
    int best_won = 0;  // the highest stage won
};

class ScriptedPlayer {
public:
    // Each tap it makes is written to `log` when one is given.
    explicit ScriptedPlayer(Driver& driver, std::ostream* log = nullptr, PlayStyle style = {})
        : driver_(driver), log_(log), style_(style) {}

    // Plays until that many frames have passed since the start; a decision takes a few frames of its own.
    void PlayUntil(long frame);
    long Frame() const { return frame_; }
    // The figures of the top bar, read from its labels; zeros before it shows.
    TownFigures Figures() const;
    const ExpeditionRecord& Expeditions() const { return expeditions_; }
    // The quest bar's text; empty once the chain is done.
    std::string Quest() const;

private:
    // One decision and the frames it takes; answers whether it did anything.
    bool Step();
    bool CloseStory();
    void NoteCover(std::string_view failure);
    bool CloseCover();
    bool CloseStray();
    bool TapBackground(const std::string& path);
    bool ClaimQuest();
    bool BuildForQuest();
    bool PlaceBuilding();
    bool DragUntilFree();
    bool StrayOpen() const;

    // The plan of a tidy town (scripted_player_plan.cpp). A piece that the plan places has its tile there, or none
    // while no plot is free; animals and elves go wherever they may stand.
    struct Plot {
        bool planned = false;
        std::optional<Vec2> tile;
    };
    Plot PlotOfPreview() const;
    bool DragPreviewTo(Vec2 tile);
    bool LayRoads();
    bool PickUpLoot();
    bool GrowTown();
    bool SpendBadly();
    bool BelowCap(const std::string& card) const;
    bool OpenBuildCard(std::string_view name, int only_tab = 0);
    enum class CardChoice { kPass, kTooDear, kTake };
    CardChoice JudgeCard(const std::string& path, std::string_view name, bool any);
    void ScrollTo(const std::string& card, bool vertical = false);

    // The levers of a growing town, one a step (scripted_player_levers.cpp).
    bool Harvest();
    bool BuyLand();
    bool AddBedsAndQueues();
    bool StockShopLines();
    bool SellFromBag();
    bool CollectExpedition();
    bool TakeResult();
    bool SendExpedition();
    bool TendNotice();
    bool OpenTownBuilding(const std::string& panel, bool wants_lines);
    bool BuyInShop(const std::string& panel, bool lines);
    bool HoldToSell(const std::string& slot, int keep);

    // The map as the screen shows it (scripted_player_map.cpp).
    std::optional<Vec2> PixelOfWorld(Vec2 world) const;
    std::optional<Vec2> WorldOfTile(Vec2 tile) const;
    std::optional<Vec2> BringIntoView(Vec2 world);
    // Whether the point lies in the open middle of the screen as it is.
    bool ShowsNow(Vec2 world) const;
    bool TapMap(Vec2 world);

    // Gold that is not promised to the quest's next building.
    int SpareGold() const;
    bool Due(long& at, long every);
    void Wait(int frames);
    bool TryClick(std::string_view path);
    bool IsShown(std::string_view path) const;
    bool IsOpen(std::string_view panel) const;
    std::optional<std::string> Read(std::string_view path) const;
    bool Closed(const std::string& panel);

    Driver& driver_;
    std::ostream* log_;
    PlayStyle style_;
    long frame_ = 0;
    // A card that cannot be paid for now waits until the gold shown on it is there.
    int wanted_gold_ = 0;
    int card_gold_ = 0;
    std::string waiting_for_;
    long quest_again_at_ = 0;
    // The panel that was last found over a button.
    std::string covering_;
    bool placed_ = false;
    long grow_again_at_ = 0;
    // Set when a building found no room: the next land block comes before any other spending.
    bool needs_room_ = false;

    long harvest_at_ = 0;
    long roads_at_ = 0;
    long loot_at_ = 0;
    long land_at_ = 0;
    long beds_at_ = 0;
    long lines_at_ = 0;
    long bag_at_ = 0;
    long expedition_at_ = 0;
    long notice_at_ = 0;
    long recruiting_since_ = -1;
    int visit_ = 0;
    int target_stage_ = 1;
    ExpeditionRecord expeditions_;
};

}  // namespace foothill
