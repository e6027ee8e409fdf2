/*
 * Folds and unfolds the panel's inner part with two buttons, starting folded.
 */
#include "screens/system/gm_ui.h"

#include "ui/framework/panel_manager.h"

namespace foothill {
namespace {

// Node path of the folding part; the close and item button paths start with the same name and must
// change with it.
constexpr char kUnfolded[] = "UI";

}  // namespace

void GMUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    SetShown(kUnfolded, false);
    OnClick("BtnOpenGM", &GMUI::OpenGM);
    OnClick("UI/closebtn", &GMUI::CloseGM);
    OnClick("UI/item/Button", &GMUI::ItemClick);
}

void GMUI::Open() {
    PanelManager::Instance().CreateTipPanel(EUILogicType::GMUI, nullptr);
}

void GMUI::OpenGM() {
    SetShown(kUnfolded, true);
}

void GMUI::CloseGM() {
    SetShown(kUnfolded, false);
}

}  // namespace foothill
