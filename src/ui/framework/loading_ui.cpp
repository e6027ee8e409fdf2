/*
 * Feeds the loading bar from progress events, and keeps the waiting overlay's wish to be seen
 * apart from whether its panel exists yet.
 */
#include "ui/framework/loading_ui.h"

#include "core/game_event_mgr.h"
#include "core/global_variable.h"
#include "ui/framework/panel_manager.h"
#include "widgets/progress_bar.h"

namespace foothill {

namespace {

HandlerEvent ProgressHandler(LoadingUI& loading) {
    return HandlerEvent::Of(loading, &LoadingUI::UpdateProgressbar);
}

}  // namespace

void LoadingUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    progressbar = Find<ProgressBar>(kBarPath);
    progressbar->SetValue(0);
    // Destroy builds its handler through the same helper, so both calls name the same object and
    // method.
    GameEventMgr::Instance().RegisterEvent(GlobalVariable::Event_LoadingProgressbar, ProgressHandler(*this));
}

void LoadingUI::Destroy() {
    GameEventMgr::Instance().UnRegisterEvent(GlobalVariable::Event_LoadingProgressbar, ProgressHandler(*this));
}

void LoadingUI::UpdateProgressbar(const std::any& param) {
    // The payload must be exactly a float; any_cast throws on another type, even a double.
    if (progressbar) progressbar->SetValue(std::any_cast<float>(param));
}

void WaitLoadingUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    if (!bshow) gameObject->Hide();
}

void WaitLoadingUI::Show() {
    // Set before the panel is asked for, because Awake reads it once the layout arrives.
    bshow = true;
    if (gameObject) {
        gameObject->Show();
    } else {
        PanelManager::Instance().CreatePanel(EUILogicType::WaitLoadingUI);
    }
}

void WaitLoadingUI::Hide() {
    bshow = false;
    if (gameObject) gameObject->Hide();
}

}  // namespace foothill
