/*
 * Sells several kinds of seed in one purchase, each seed at the same price in gold. Awake copies a
 * template row for each kind, and seednum holds the chosen count at the same index as buyseedid.
 * The arrow buttons change a count through ChangeCount, which finds the entry by the row's name,
 * and Buy pays for all rows at once. The main screen is hidden in Awake and shown again in Close,
 * so the two belong together.
 */
#include "screens/more/buy_seed_ui.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/audio_tools.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/tables/item_records.h"
#include "screens/more/screen_moves.h"
#include "screens/town/main_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/item_icon.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kBought = 1136;
constexpr float kIconScale = 5;
constexpr char kGrid[] = "info/Grid";
constexpr char kRow[] = "info/item";
constexpr char kTotal[] = "info/Button/gold";
constexpr char kCoinSound[] = "coin_drop1_soundpkg";
constexpr Vec2 kButtonsAway{0, -300};

}  // namespace

void BuySeedUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::BuySeedUI);
}

void BuySeedUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    // The rows are built with "0" as their number, so counts left from an earlier opening must go
    // as well.
    seednum.fill(0);
    MainUI::Instance().Hide();
    OnClick("AB/Button", &BuySeedUI::Close);
    for (int index = 0; index < kKinds; ++index) AddRow(index);
    // The template is hidden only once every kind has its row, as each AddRow call still uses it.
    SetShown(kRow, false);
    RepositionGrid(Child(kGrid));
    OnClick("info/Button", &BuySeedUI::Buy);
}

void BuySeedUI::AddRow(int index) {
    Node& row = AddGridCell(Child(kGrid), Child(kRow), index);
    const Row<ItemConfig> seed = DataManager::Instance().GetItemConfig(buyseedid[index]);
    SetLabelText(row.Child("name"), seed ? seed->name : std::string());
    auto& icon = row.Get<Sprite>("icon");
    ShowItemIcon(icon, buyseedid[index]);
    // Comes after ShowItemIcon, so that the size is worked out from the icon just set.
    icon.SetSize(icon.NominalSize() * kIconScale);
    SetLabelText(row.Child("num"), "0");
    SetLabelText(row.Child("gold"), std::to_string(kPrice));
    // All rows share the same two handlers; the clicked node tells them which row is meant.
    mono->AddClick(row.Child("left"), [this](Node& go) { leftClick(go); });
    mono->AddClick(row.Child("right"), [this](Node& go) { rightClick(go); });
}

void BuySeedUI::leftClick(Node& go) {
    ChangeCount(go, -1);
}

void BuySeedUI::rightClick(Node& go) {
    ChangeCount(go, 1);
}

// The row is the button's parent, named by its index.
void BuySeedUI::ChangeCount(Node& go, int step) {
    const std::string row = go.Parent()->Name();
    // Relies on the row's name being its index: a name that is no number makes stoi throw, and an
    // index past the last kind makes at throw.
    int& count = seednum.at(static_cast<size_t>(std::stoi(row)));
    // Counts stop at zero: a left click on a row at 0 gives max(0, -1) = 0.
    count = std::max(0, count + step);
    // For row 2 the path is "info/Grid/2/num".
    SetText(std::string(kGrid) + "/" + row + "/num", std::to_string(count));
    UpdateGold();
}

int BuySeedUI::Total() const {
    return std::accumulate(seednum.begin(), seednum.end(), 0);
}

void BuySeedUI::UpdateGold() {
    SetText(kTotal, std::to_string(kPrice * Total()));
}

// The purchase is all or nothing. An empty basket ends it without a message, and too little gold
// leaves the chosen counts in place, so the player can lower them and try again.
void BuySeedUI::Buy() {
    const int total = Total();
    if (total == 0) return;
    GameData& game = GameData::Instance();
    if (game.GetGold() < kPrice * total) {
        PopWordUI::Instance().Pop(Language::GetLanguage(Language::jinbibuzu), colors::kRed, 0);
        return;
    }
    game.UseGold(kPrice * total);
    for (int index = 0; index < kKinds; ++index) {
        if (seednum[index] > 0) game.AddItem(buyseedid[index], seednum[index]);
    }
    // The panel stays open after a purchase, so the counts, their labels and the total all go back
    // to zero together; otherwise the next purchase would not match what is shown.
    seednum.fill(0);
    for (int index = 0; index < kKinds; ++index)
        SetText(std::string(kGrid) + "/" + std::to_string(index) + "/num", "0");
    PopWordUI::Instance().Pop(kBought);
    SetText(kTotal, "0");
    AudioTools::PlaySound(kCoinSound, 1, 1, false);
}

void BuySeedUI::Close() {
    MoveTo(Child("AB"), kButtonsAway);
    ShrinkAway(Child("info"));
    // The main screen returns at once, while the buttons and the card are still moving away; the
    // panel itself closes after the delay.
    MainUI::Instance().Show();
    CloseAfter(*this, kCloseDelay);
}

}  // namespace foothill
