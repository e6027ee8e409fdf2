/*
 * Gives the player a random piece of equipment and shows it on a card that slides through once and
 * closes the screen. BoxOpen stores the new item in GameData and leaves ID, UID and Num for
 * Refresh, which runs from Awake or, if the panel is already up, directly. The item must be added
 * before the card is drawn, because its roll is looked up by UID.
 */
#include "screens/town/new_item_ui.h"

#include <memory>
#include <string>
#include <vector>

#include "core/battle_funcion.h"
#include "data/data_manager.h"
#include "data/enums.h"
#include "data/language.h"
#include "data/player/equip_data.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "data/tables/battle_records.h"
#include "data/tables/item_records.h"
#include "ui/framework/item_icon.h"
#include "ui/framework/panel_lookup.h"
#include "ui/framework/panel_manager.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace foothill {

// One of the equipment rows, in table order, each as likely.
int NewItemUI::RandomEquipment() {
    std::vector<int> ids;
    for (const auto& row : DataManager::Instance().GetItemTable().Data) {
        if (row.type == EItemType::Equipment) ids.push_back(row.id);
    }
    // Without this, a table with no equipment would ask for a random index between 0 and -1.
    if (ids.empty()) return kFallbackItem;
    return ids[BattleFuncion::GetRandom(0, static_cast<int>(ids.size()) - 1)];
}

int NewItemUI::BoxOpen(bool bbig) {
    ID = kFallbackItem;
    Num = 1;
    ID = RandomEquipment();
    GameData& game = GameData::Instance();
    auto entry = std::make_shared<ItemData>(ID, game.itemUIDIndex);
    // Moved on for each item made, so that the next one gets a different UID.
    game.itemUIDIndex += 1;
    game.AddItem(entry);
    UID = entry->UID;
    const std::shared_ptr<EquipData> roll = game.GetEquipData(UID);
    if (bbig) {
        // Set first, so that InitSkill runs with the big box's quality in place.
        roll->Quality = kBigBoxQuality;
        roll->InitSkill();
    }
    if (PanelExists(EUILogicType::NewItemUI) && transform) {
        Refresh();
    } else {
        PanelManager::Instance().CreatePanel(EUILogicType::NewItemUI);
    }
    return ID;
}

void NewItemUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Refresh();
}

// The card slides through once; its end closes the screen.
void NewItemUI::Refresh() {
    if (const Ref<TweenPosition> slide = Child("left/info").TryGet<TweenPosition>()) {
        // Rewinding lets a box opened during the slide start the card from the beginning.
        slide->ResetToBeginning();
        slide->PlayForward();
        slide->on_finished = [this] { CloseUI(); };
    }
    const auto item = DataManager::Instance().GetItemConfig(ID);
    ShowItemIcon(Find<Sprite>("left/info/e/icon"), ID);
    SetText("left/info/name", item ? item->name : "");
    if (!item || item->type != EItemType::Equipment) {
        SetText("left/info/att0", item ? item->desc : "");
        SetText("left/info/num", "x" + std::to_string(Num));
        return;
    }
    ShowEquipment();
}

// Refresh calls this only after finding an equipment row for ID, which is why `item` is used
// unchecked.
void NewItemUI::ShowEquipment() {
    const auto item = DataManager::Instance().GetItemConfig(ID);
    const std::shared_ptr<EquipData> roll = GameData::Instance().GetEquipData(UID);
    // A SkillID of 0 or less, or one without a buff row, falls back to the attribute line: its
    // name, "+" and value1, so 12 ends in "+12".
    const auto skill = roll->SkillID > 0 ? DataManager::Instance().GetBuffData(roll->SkillID) : nullptr;
    if (skill) {
        SetText("left/info/att0", skill->desc);
    } else {
        SetText("left/info/att0",
                Language::GetLanguage(Language::GetAttName(item->attid)) + "+" + std::to_string(item->value1));
    }
    // Quality 3 picks the sprite "q3".
    Find<Sprite>("left/info/e/quality").SetSprite("q" + std::to_string(roll->Quality));
}

}  // namespace foothill
