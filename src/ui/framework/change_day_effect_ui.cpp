/*
 * Opens a timed tip panel that fades itself in, fades its picture out and closes itself. Request
 * must store the time and the fade choice before it creates the panel, because Awake reads both.
 */
#include "ui/framework/change_day_effect_ui.h"

#include "ui/framework/effect_tweens.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_timing.h"

namespace foothill {

void ChangeDayEffectUI::Open(float time) {
    Request(time, false);
}

void ChangeDayEffectUI::BattleOpen(float time) {
    Request(time, true);
}

void ChangeDayEffectUI::Request(float time, bool short_fades) {
    showTime = time;
    bbattle = short_fades;
    PanelManager::Instance().CreateTipPanel(EUILogicType::ChangeDayEffectUI, nullptr);
}

void ChangeDayEffectUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    const float fade = bbattle ? kShortFade : kFade;
    FadeAlpha(*gameObject, 0, 1, fade);
    // The delay makes the fade end with the panel: at 1 second with a 0.4 fade, it starts at 0.6.
    FadeAlpha(Child("Sprite"), 1, 0, fade, showTime - fade);
    RunOnceAfter(showTime, [name = UIName] { PanelManager::Instance().CloseTipPanel(name); });
}

}  // namespace foothill
