/*
 * Replaces the main screen with the revive offer while it is open. Paying gold and watching an
 * advertisement both end in Revive. That closes the panel, brings back the main screen hidden in
 * Awake, adds hearts and sets the player idle.
 */
#include "screens/battle/die_ui.h"

#include "core/ad_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "screens/town/main_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "units/pet.h"
#include "units/player.h"

namespace foothill {

void DieUI::Open() {
    PanelManager::Instance().CreatePanelBound(kPanelName, *this);
}

void DieUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    MainUI::Instance().Hide();
    OnClick("info/Button", &DieUI::GoldClick);
    OnClick("info/Button1", &DieUI::MovieClick);
}

void DieUI::GoldClick() {
    GameData& data = GameData::Instance();
    // Exactly 500 gold is enough; with 499 the message pops up and the offer stays open.
    if (data.GetGold() < kReviveGold) {
        PopWordUI::Instance().Pop(Language::GetLanguage(kTooLittleGoldText), colors::kRed, 0);
        return;
    }
    data.UseGold(kReviveGold);
    Revive();
}

void DieUI::MovieClick() {
    if (AdManager::Instance()) AdManager::Instance()->ShowAd(Action::Of(*this, &DieUI::MovieBack), false);
}

void DieUI::MovieBack() {
    Revive();
}

void DieUI::Revive() {
    CloseUI();
    MainUI::Instance().Show();
    GameData::Instance().HPAdd(kReviveHearts);
    // The hearts are added even when there is no player object to set idle.
    if (const std::shared_ptr<Player> player = Pet::GetPlayer()) player->ChangeState(EAIState::EAIState_idle);
}

}  // namespace foothill
