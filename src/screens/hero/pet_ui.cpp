/*
 * Opens the pet panels and answers the taps in them. An Open that takes arguments stores them
 * before requesting the panel, so that Awake and the handlers can use them. A tapped entry is
 * identified by its node name, which is read as a list position in PetInfoUI and as a good's id in
 * UnPetUI.
 */
#include "screens/hero/pet_ui.h"

#include <charconv>
#include <string>

#include "data/data_manager.h"
#include "data/player/pet_data.h"
#include "data/tables/item_records.h"
#include "screens/battle/skill_info_ui.h"
#include "screens/battle/team_ui.h"
#include "screens/hero/equip_info_ui.h"
#include "screens/hero/item_info_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/panel_manager.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kSkillTipFromPet = 2;
constexpr int kEquipViewOnly = 3;

// The whole name has to be a number: "12" gives 12, while "12a", an empty name or a value too
// large for an int gives the fallback. Nothing is thrown, unlike with std::stoi.
int NameAsNumber(const Node& node, int fallback) {
    int n = fallback;
    const std::string& name = node.Name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    return error == std::errc{} && end == name.data() + name.size() ? n : fallback;
}

template <class List>
bool Holds(const List& list, int n) {
    // Negative numbers are refused too, so the -1 that stands for an unreadable name fails the
    // same test as a position past the end.
    return n >= 0 && n < static_cast<int>(list.size());
}

}  // namespace

void PetUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::PetUI);
}

void PetInfoUI::Open(int uid, int t) {
    UID = uid;
    type = t;
    PanelManager::Instance().CreatePanel(EUILogicType::PetInfoUI);
}

void PetInfoUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &PetInfoUI::Close);
}

void PetInfoUI::OutClick() {
    TeamUI::Instance().OutTeam(UID);
    Close();
}

void PetInfoUI::SkillItemClick(Node& item) {
    const int n = NameAsNumber(item, -1);
    // The skill's id and level share one position in two lists, so both lists must reach that far
    // before either is read.
    if (!petData || !Holds(petData->SkillIDList, n) || !Holds(petData->SkillLevelList, n)) return;
    SkillInfoUI::Instance().Open(petData->SkillIDList[n], petData->SkillLevelList[n], kSkillTipFromPet);
}

void PetInfoUI::EquipItemClick(Node& item) {
    const int n = NameAsNumber(item, -1);
    if (!petData || !Holds(petData->EquipUIDList, n)) return;
    EquipInfoUI::Instance().Open(petData->EquipUIDList[n], kEquipViewOnly, 0, 0);
}

void PetInfoUI::Close() {
    PanelManager::Instance().ClosePanel(EUILogicType::PetInfoUI);
}

void UnPetUI::Open(const std::shared_ptr<PetData>& pd) {
    pdata = pd;
    PanelManager::Instance().CreatePanel(EUILogicType::UnPetUI);
}

void UnPetUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("info/can", &UnPetUI::Close);
    OnClick("info/ok", &UnPetUI::OkClick);
    Node& grid = Child("info/Grid");
    Node& item = Child("info/item");
    // Without a record the grid stays empty, but the template is still hidden below.
    if (pdata) {
        for (const RewardData& reward : pdata->GetUnPetReward(false)) {
            Node& row = item.Clone(grid);
            row.Show();
            row.SetScale(1);
            const auto config = DataManager::Instance().GetItemConfig(reward.id);
            // A reward without a config row is still listed, with its count and a substitute
            // picture name.
            row.Get<Sprite>("sp").SetSprite(config ? config->icon : "xxx");
            row.Get<LabelWidget>("num").SetText("x" + std::to_string(reward.num));
            // The id goes into the name because ItemClick receives nothing but the node.
            row.SetName(std::to_string(reward.id));
            mono->AddClick(row, [this](Node& tapped) { ItemClick(tapped); });
        }
    }
    RepositionGrid(grid);
    // The template sits beside the grid, not in it, so it takes no cell and can be hidden after
    // the layout.
    item.Hide();
}

void UnPetUI::ItemClick(Node& row) {
    // An unreadable name asks for good 0. ItemInfoUI blanks its fields for an id that its table
    // lacks, so a bad id does no harm there.
    ItemInfoUI::Instance().Open(NameAsNumber(row, 0));
}

void UnPetUI::Close() {
    PanelManager::Instance().ClosePanel(EUILogicType::UnPetUI);
}

}  // namespace foothill
