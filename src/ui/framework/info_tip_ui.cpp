/*
 * Picks one of two texts when the card wakes, and on a tap shrinks the card before the panel
 * itself is closed.
 */
#include "ui/framework/info_tip_ui.h"

#include "data/language.h"
#include "data/text_id.h"
#include "ui/framework/ui_timing.h"
#include "widgets/tween.h"

namespace foothill {

namespace {

constexpr TextId kFirstTip{10120};
constexpr TextId kSecondTip{10121};

}  // namespace

void InfoTipUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &InfoTipUI::Close);
    SetShown("info/des1", false);
    SetShown("info/des2", false);
    // The index is read here alone, so Open must come before Awake; an index other than 1 or 2
    // leaves both texts hidden.
    if (tipindex == 1) {
        SetShown("info/des1", true);
        SetText("info/des1", Language::GetLanguage(kFirstTip));
    } else if (tipindex == 2) {
        SetShown("info/des2", true);
        SetText("info/des2", Language::GetLanguage(kSecondTip));
    }
}

void InfoTipUI::Close() {
    TweenScale& shrink = Find<TweenScale>("info");
    shrink.from = Vec2(1);
    shrink.to = Vec2(0);
    shrink.ResetToBeginning();
    shrink.PlayForward();
    SetShown("bg", false);
    // The panel stays for 0.11 s so that the shrink can be seen.
    RunOnceAfter(kCloseTime, [this] { CloseUI(); });
}

}  // namespace foothill
