/*
 * Turns the exploration HUD's controls on and off by node path. Show also refreshes the wings
 * button from the player's item count, and BattleBack goes through Show before it opens the top
 * menu. The loaded panel's gameObject, transform or mono serves as the test for whether there is
 * anything to change.
 */
#include "screens/battle/battle_main_ui.h"

#include <array>

#include "battle/battle_map_logic.h"
#include "core/ad_manager.h"
#include "data/player/game_data.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/panel_manager.h"
#include "widgets/tween.h"

namespace foothill {

namespace {

// Right is the parent of the wings button, so hiding it takes that button off the screen too,
// whatever the item count.
constexpr std::array kControls = {"TR/right", "KivJoystick", "BR", "Right"};
constexpr char kWings[] = "Right/btn/butterfly";
constexpr char kWingsCount[] = "Right/btn/butterfly/num";
constexpr char kGotoBattle[] = "gotobattle";

}  // namespace

void BattleMainUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::BattleMainUI);
}

void BattleMainUI::CloseUI() {
    UILogicBase::CloseUI();
}

void BattleMainUI::Show() {
    if (!gameObject) return;
    for (const char* path : kControls) SetShown(path, true);
    UpdateChiBangBtn();
}

void BattleMainUI::Hide() {
    if (!gameObject) return;
    for (const char* path : kControls) SetShown(path, false);
    // The banner is hidden only when an AdManager exists and BFixBanner holds.
    if (AdManager::Instance() && AdManager::Instance()->BFixBanner()) AdManager::Instance()->HideBanner();
}

void BattleMainUI::UpdateChiBangBtn() {
    if (!transform) return;
    const int wings = GameData::Instance().GetItemNum(kWingsItem);
    // With 3 wings the button shows "3"; with 0 it is hidden, though its text is still set to "0".
    SetShown(kWings, wings > 0);
    SetText(kWingsCount, std::to_string(wings));
}

// The town HUD saves the player state itself; here only a loaded exploration HUD saves.
void BattleMainUI::Onpause() {
    if (!mono) return;
    TrySave([] {
        // Player data is saved first; if that throws, the map's save is not reached.
        GameData::Instance().Save();
        BattleMapLogic::Instance().Save();
    });
}

void BattleMainUI::SetJoyShow(bool b) {
    if (mono) SetShown("KivJoystick", b);
}

void BattleMainUI::ShowGotoBattleEff() {
    if (!transform) return;
    Node& effect = Child(kGotoBattle);
    effect.Show();
    if (const Ref<TweenScale> scale = effect.TryGet<TweenScale>()) {
        // Rewinding first lets the effect play in full when it is triggered again. Either tween
        // may be missing without stopping the other.
        scale->ResetToBeginning();
        scale->PlayForward();
    }
    if (const Ref<TweenAlpha> alpha = effect.TryGet<TweenAlpha>()) {
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
}

void BattleMainUI::BattleBack() {
    Show();
    // Show covers just the listed controls, so the root is switched on separately.
    if (gameObject) gameObject->Show();
    TopMenuUI::Open();
}

Ref<TweenRotation> BattleMainUI::AutoSpin() const {
    if (!transform) return nullptr;
    return transform->TryGet<TweenRotation>("TR/right/auto/Background");
}

}  // namespace foothill
