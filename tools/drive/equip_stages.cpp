// The equipment detail and its companions, bound to their logic, which the game does not bind in this edition.
#include <memory>

#include "data/enums.h"
#include "data/language.h"
#include "data/player/equip_data.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "drive/driver.h"
#include "drive/inspect.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "screens/hero/equip_info_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/grid.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;
constexpr int kSword = 3001;
constexpr int kBuckler = 3002;
constexpr int kRing = 3003;

// A new player holding an iron sword of quality 4 at level 3, two upgrade stones and three re-roll stones.
int HoldSword() {
    GameData& game = GameData::Instance();
    game.Init();
    game.AddItem(kSword, 1);
    game.AddItem(EquipInfoUI::kStone, 2);
    game.AddItem(EquipInfoUI::kRerollStone, 3);
    const int uid = game.GetItemDataByID(kSword)->UID;
    EquipData& roll = *game.GetEquipData(uid);
    roll.Quality = 4;
    roll.Level = 3;
    roll.SkillID = 0;
    roll.RanType = {EAID_Attack, EAID_MaxHP, EAID_Crit};
    roll.RanValue = {35, 75, 55};
    return uid;
}

void OpenSword(Driver& driver) {
    SetUpScreens(driver);
    EquipInfoUI& detail = EquipInfoUI::Instance();
    detail.UID = HoldSword();
    detail.OpenType = EquipInfoUI::kFromBag;
    PanelManager::Instance().CreatePanelBound("EquipInfoUI", detail);
    PopWordUI::Instance().Open();
    driver.Frames(kFramesToSettle);
}

const StageEntry kDetail("EquipInfoUI", [](Driver& driver) { OpenSword(driver); });

const StageEntry kReroll("EquipInfoUI-reroll", [](Driver& driver) {
    OpenSword(driver);
    driver.Click("EquipInfoUI/info/attre");
    driver.Frames(kFramesToSettle);
    driver.Click("EquipInfoUI/re/up");
    driver.Frames(kFramesToSettle);
});

// One piece of the list: which item, its quality and its level.
struct HeldPiece {
    int id;
    int quality;
    int level;
};
// Highest level first, as the list keeps them.
constexpr HeldPiece kHeldPieces[] = {{kRing, 5, 6}, {kSword, 4, 5}, {kBuckler, 3, 4}, {kSword, 3, 2}, {kBuckler, 2, 1}};

// The list's row for one piece: a copy of the row template, named by the piece's uid, its level set by the list.
void AddListRow(Node& panel, const ItemData& held, const EquipData& roll) {
    const auto item = held.Config;
    if (!item) throw DriveFailure("an equipment row lacks its item");
    Node& row = panel.Child("info/row").Clone(panel.Find("info/ScrollView/Grid"));
    row.SetName(std::to_string(held.UID));
    row.Show();
    row.Get<Sprite>("slot/icon").SetSprite(item->icon);
    row.Get<Sprite>("slot/icon/quality").SetSprite("q" + std::to_string(roll.Quality));
    row.Get<LabelWidget>("name").SetText(item->name);
    const int main = item->value1 + item->value2 * (roll.Level - 1);
    row.Get<LabelWidget>("att").SetText(Language::GetLanguage(Language::GetAttName(item->attid)) + " +" +
                                        std::to_string(main));
    SeEquipUI::Instance().UpdateLevel(held.UID, roll.Level);
}

// The list as it would be filled for a player holding five pieces; the game itself fills no row.
const StageEntry kList("SeEquipUI", [](Driver& driver) {
    SetUpScreens(driver);
    GameData& game = GameData::Instance();
    game.Init();
    PanelManager::Instance().CreatePanelBound("SeEquipUI", SeEquipUI::Instance());
    driver.Frames(2);
    const Ref<Node> panel = FindByPanelPath("SeEquipUI");
    if (!panel) throw DriveFailure("the equipment list did not open");
    for (const HeldPiece& piece : kHeldPieces) {
        game.AddItem(piece.id, 1);
        const std::shared_ptr<ItemData> held = game.ItemList.back();
        EquipData& roll = *game.GetEquipData(held->UID);
        roll.Quality = piece.quality;
        roll.Level = piece.level;
        AddListRow(*panel, *held, roll);
    }
    panel->Get<Grid>("info/ScrollView/Grid").Reposition();
    driver.Frames(kFramesToSettle);
});

const StageEntry kAttInfo("AttInfoUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanelBound("AttInfoUI", AttInfoUI::Instance());
    driver.Frames(kFramesToSettle);
});

const StageEntry kCardAtt("CardAttUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanelBound("CardAttUI", CardAttUI::Instance());
    driver.Frames(kFramesToSettle);
});

}  // namespace
}  // namespace foothill
