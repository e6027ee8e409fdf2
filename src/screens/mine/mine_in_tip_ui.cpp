/*
 * Gathers the choices for a trip into the mine and passes them to FarmLogic. Open stores which
 * building is meant, Awake fills the dialog from it, and InitLayer marks the layers that can be
 * chosen. Layer buttons are told apart by their node names, which hold the layer's number.
 * curLayer and the slider are read only on confirming. A reset replaces UID, so all later steps
 * act on the new mine.
 */
#include "screens/mine/mine_in_tip_ui.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/widget.h"
#include "world/town/farm_logic.h"
#include "world/town/town_map.h"

namespace foothill {

namespace {

constexpr Color kOpenLayer{1, 1, 1, 1};
constexpr Color kClosedLayer{0.5F, 0.5F, 0.5F, 1};
constexpr const char* kResetFailed = "异常刷新错误";

// The name "3" gives 3. A name that does not begin with a number, or one too large for an int,
// makes stoi throw and gives 0.
int LayerOf(const Node& button) {
    try {
        return std::stoi(button.Name());
    } catch (const std::exception&) {
        return 0;
    }
}

void Tint(Node& node, Color color) {
    for (const auto& widget : node.GetAllBelow<Widget>()) widget->SetColor(color);
}

}  // namespace

// The dialog has no place in the screen registry, so it is bound to its logic here.
void MineInTipUI::Open(int id, int uid) {
    // Awake reads bc and, through InitLayer, UID, so all three fields must be set before the panel
    // is created.
    MineInTipUI& dialog = Instance();
    dialog.ID = id;
    dialog.UID = uid;
    dialog.bc = DataManager::Instance().GetBuildConfig(id);
    PanelManager::Instance().CreatePanelBound("MineInTipUI", dialog);
}

void MineInTipUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    SetText("infoLabel1", Language::GetLanguage(kEnterText));
    SetText("infoLabel2", Language::GetLanguage(kLeaveText));
    // Without a config row the title stands alone, with no building name after it.
    SetText("infoLabel", Language::GetLanguage(kEnterTitle) + (bc ? bc->name : std::string()));
    slider = Find<Slider>("Slider");
    slider->SetValue(0);
    OnClick("ButtonConfim/Button", &MineInTipUI::ConfimClick);
    OnClick("ButtonCancle/Button", &MineInTipUI::CancleClick);
    // The lesser of the two limits counts: five elves at farm level 3 give 3.
    elfSteps = std::min(FarmLogic::Instance().GetJinglingNum(), FarmData::Instance().Level);
    slider->steps = elfSteps;
    slider->SetValue(0);
    SetText("Slider/num", std::to_string(elfSteps));
    SelectT = Child("select");
    // Clicks are bound by path, so the buttons in Grid need names that differ from each other.
    for (const auto& button : Child("Grid").Children()) OnClick("Grid/" + button->Name(), &MineInTipUI::LayerClick);
    InitLayer();
}

// Also runs after a reset, so it reads the reached layer afresh and moves the choice back to layer
// 1. With maxLayer 4, layer 4 is tinted open and layer 5 grey; the reset button keeps its own
// colour.
void MineInTipUI::InitLayer() {
    maxLayer = GameData::Instance().GetMineMaxLayer(UID);
    for (const auto& button : Child("Grid").Children()) {
        const int layer = LayerOf(*button);
        if (layer == kResetLayer) continue;
        Tint(*button, layer <= maxLayer ? kOpenLayer : kClosedLayer);
        if (layer == 1) {
            // The marker is a sibling of Grid, not a child, so Grid's own position is added to the
            // button's place within it.
            SelectT->SetPosition(button->Position() + button->Parent()->Position());
            SelectT->SetScale(1.0F);
            curLayer = 1;
        }
    }
}

void MineInTipUI::LayerClick(Node& button) {
    const int layer = LayerOf(button);
    if (layer == kResetLayer) {
        Reset();
        return;
    }
    // A click on a layer not yet reached is ignored, and the earlier choice stays.
    if (layer > maxLayer) return;
    SelectT->SetPosition(button.Position() + button.Parent()->Position());
    curLayer = layer;
}

void MineInTipUI::Reset() {
    if (maxLayer < kResetFrom) {
        PopWordUI::Instance().Pop(kResetTooEarly);
        return;
    }
    // The answer arrives later through a callback that holds this, so the dialog object must still
    // exist then. Gold is checked at the answer, not when the question is asked.
    MessageBoxUI::Instance().OpenMassageConfim(kResetConfirm, [this](bool yes) {
        if (!yes) return;
        GameData& data = GameData::Instance();
        if (data.GetGold() < kResetGold) {
            PopWordUI::Instance().Pop(kNotEnoughGold);
            return;
        }
        // The new uid is fetched before anything is paid, so a failure, told by 0, costs no gold
        // and leaves UID as it was.
        const int fresh = FarmLogic::Instance().FroceChangeBuildUID(UID);
        if (fresh == 0) {
            PopWordUI::Instance().Pop(kResetFailed, 0);
            return;
        }
        // Must come before the two calls that use UID: the layer is recorded for the new mine, and
        // InitLayer reads it back from there.
        UID = fresh;
        data.UseGold(kResetGold);
        data.UpdateMineLayer(UID, 1, true);
        InitLayer();
    });
}

// With k stops the slider offers 0 to k - 2 and k: its place times k, cut to a whole number.
int MineInTipUI::ElfCount() const {
    if (!slider) return 0;
    // The cast drops the fraction: with three steps, a slider at 0.5 gives 1.5 and so 1 elf.
    return static_cast<int>(slider->Value() * static_cast<float>(elfSteps));
}

// The slider is read while the dialog is still open, and the count is stored before GoToKD starts
// the trip.
void MineInTipUI::ConfimClick() {
    GameData::Instance().MineJinglingNum = ElfCount();
    FarmLogic::Instance().GoToKD(ID, UID, curLayer);
    CloseUI();
}

void MineInTipUI::CancleClick() {
    TownMap::Current().ReSetNormalSize();
    CloseUI();
}

}  // namespace foothill
