/*
 * Rolls one random piece of equipment, puts it in the bag and shows it after a short wait. Awake
 * resets the clock, hooks Step to the panel's update and adds the item; ShowItem then raises its
 * roll and fills the still hidden card. Step counts the time and uncovers the card once, when
 * state goes from 0 to 1.
 */
#include "screens/more/wuqixiang_ui.h"

#include <string>
#include <vector>

#include "core/battle_funcion.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/equip_data.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "data/tables/battle_records.h"
#include "data/tables/item_records.h"
#include "ui/framework/item_icon.h"
#include "ui/framework/panel_manager.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"
#include "widgets/typewriter_widget.h"

namespace foothill {
namespace {

constexpr int kGreenBelow = 40;
constexpr float kIconScale = 6;
constexpr int kBlueBelow = 70;
constexpr char kSkill[] = "info/skilldesc";

}  // namespace

void WuqixiangUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::WuqixiangUI);
}

// Whole and rest are split by 10, so 5 gives "0.5" and 70 gives "7".
std::string WuqixiangUI::Tenths(int value) {
    const std::string whole = std::to_string(value / 10);
    return value % 10 == 0 ? whole : whole + "." + std::to_string(value % 10);
}

// 39 is green, 40 to 69 blue, and 70 upwards zise, so the strong attribute's roll of 70 to 80
// falls in the last band.
Color WuqixiangUI::Tint(int value) const {
    if (value < kGreenBelow) return colors::kGreen;
    if (value < kBlueBelow) return blue;
    return zise;
}

void WuqixiangUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    state = 0;
    stime = 0;
    SetShown("info2", true);
    SetShown("info", false);
    mono->UpdateAction = [this] { Step(TimeControl::GetDeltaTime()); };
    OnClick("info/ok", &WuqixiangUI::close);
    std::vector<int> gear;
    for (const auto& row : DataManager::Instance().GetItemTable().Data) {
        if (row.type == EItemType::Equipment) gear.push_back(row.id);
    }
    // Without any equipment row nothing is rolled or added, but the update and the close button
    // are already hooked up.
    if (gear.empty()) return;
    ID = gear[static_cast<size_t>(BattleFuncion::GetRandom(0, static_cast<int>(gear.size()) - 1))];
    GameData& game = GameData::Instance();
    // Takes the next free number and moves the counter on, so the next item gets another uid.
    uid = game.itemUIDIndex++;
    game.AddItem(std::make_shared<ItemData>(ID, uid));
    ShowItem();
}

void WuqixiangUI::ShowItem() {
    // Looks the item up by uid, so it has to be in the bag before ShowItem is called.
    EquipData& roll = *GameData::Instance().GetEquipData(uid);
    roll.Quality = EquipData::kTopQuality;
    roll.InitSkill();
    const int strong = BattleFuncion::GetRandom(0, EquipData::kAttributeCount - 1);
    // Overwrites one value after the quality and skill are set, so this roll is the one that
    // stays.
    roll.RanValue[static_cast<size_t>(strong)] = BattleFuncion::GetRandom(kStrongLowest, kStrongHighest);
    const ItemConfig& item = *DataManager::Instance().GetItemConfig(ID);
    SetText("info/name", item.name);
    auto& icon = Find<Sprite>("info/icon");
    ShowItemIcon(icon, ID);
    icon.SetSize(icon.NominalSize() * kIconScale);
    SetText("info/attm", Language::GetLanguage(Language::GetAttName(item.attid)) + ": " + std::to_string(item.value1));
    for (int i = 0; i < EquipData::kAttributeCount; ++i) {
        const std::string row = "info/ranatt/Grid/" + std::to_string(i);
        // A quality of N shows N - 1 attributes; the rows after them are blanked.
        if (i >= roll.Quality - 1) {
            SetText(row, "");
            continue;
        }
        const EAttID kind = roll.RanType[static_cast<size_t>(i)];
        const int value = roll.RanValue[static_cast<size_t>(i)];
        SetText(row, Language::GetLanguage(Language::GetAttName(kind)) + "+" + Tenths(value) +
                         (kind == EAttID::EAID_MaxHP ? "%" : ""));
        Find<LabelWidget>(row).SetColor(Tint(value));
    }
    auto& typing = Find<TypewriterWidget>(kSkill);
    // A SkillID of 0 or a missing row leaves the description empty.
    const Row<BuffConfig> skill = roll.SkillID > 0 ? DataManager::Instance().GetBuffData(roll.SkillID) : nullptr;
    const std::string desc = skill ? skill->desc : std::string();
    SetText(kSkill, desc);
    typing.SetFullText(desc);
    typing.OffTime = kSkillPause;
    typing.ResetToBeginning();
}

void WuqixiangUI::Step(float dt) {
    stime += dt;
    // Once state is 1 this returns early, so the reveal runs a single time.
    if (state != 0 || stime <= kRevealAfter) return;
    state = 1;
    SetShown("info", true);
    SetShown("info2/box/sp", false);
}

void WuqixiangUI::close() {
    CloseUI();
}

}  // namespace foothill
