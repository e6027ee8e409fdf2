/*
 * Stores the chosen language and rebuilds the interface in timed steps under a fade: the fade
 * starts at once, the tables are rewritten and the panels closed at 0.3 s, and MainUI opens at 0.5
 * s, all within the 1.1 s given to the fade.
 */
#include "screens/more/language_ui.h"

#include <string>

#include "data/language.h"
#include "engine/platform/prefs.h"
#include "screens/town/main_ui.h"
#include "ui/framework/change_day_effect_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_timing.h"

namespace foothill {

void LanguageUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::LanguageUI);
}

void LanguageUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &LanguageUI::Close);
    for (const char* button : {"setting/Grid/1", "setting/Grid/2", "setting/Grid/3"})
        OnClick(button, &LanguageUI::choice);
}

// The button's name is its language's number.
void LanguageUI::choice(Node& go) {
    const int language = std::stoi(go.Name());
    if (language == Language::Type) {
        Close();
        return;
    }
    Prefs::SetInt(Language::LanguageTag, language);
    Language::Type = language;
    ChangeDayEffectUI::Instance().Open(kFadeTime);
    // Neither callback captures this screen, which CloseAllPanel is to close before the second one
    // runs.
    RunOnceAfter(kRewriteDelay, [] {
        Language::ChangeTableLanguage();
        PanelManager::Instance().CloseAllPanel();
    });
    RunOnceAfter(kReopenDelay, [] { MainUI::Open(); });
}

void LanguageUI::Close() {
    CloseUI();
}

}  // namespace foothill
