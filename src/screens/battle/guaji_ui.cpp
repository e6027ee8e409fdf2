/*
 * Packs three tick boxes into one decimal tag and unpacks it when the panel opens. Options 1, 2
 * and 3 are worth 1, 10 and 100, so ticking the first and third gives 101. OK stores the tag in
 * BattleMapLogic before the delayed GuajiThink is scheduled.
 */
#include "screens/battle/guaji_ui.h"

#include "battle/battle_map_logic.h"
#include "core/timer.h"
#include "ui/framework/panel_manager.h"

namespace foothill {

namespace {

// Indexed by option number, which starts at 1, so entry 0 just fills the place.
constexpr int kWorth[] = {0, 1, 10, 100};

std::string Option(int i) {
    return "info/Grid/" + std::to_string(i);
}

}  // namespace

void GuajiUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::GuajiUI);
}

// Tests one digit per option: 110 has units 0, tens 1 and hundreds 1, so options 2 and 3 are
// chosen.
bool GuajiUI::Chosen(int tag, int option) {
    switch (option) {
        case 1:
            return tag % 2 == 1;
        case 2:
            return tag / 10 % 10 == 1;
        default:
            return tag >= 100 && tag <= 199;
    }
}

void GuajiUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    const int tag = BattleMapLogic::Instance().GuajiTag;
    for (int i = 1; i <= kOptions; ++i) {
        OnClick(Option(i) + "/bg", &GuajiUI::ItemClick);
        SetShown(Option(i) + "/sp", Chosen(tag, i));
    }
    OnClick("info/ok", &GuajiUI::OKClick);
}

void GuajiUI::ItemClick(Node& clicked) {
    const Ref<Node> parent = clicked.Parent();
    if (!parent) return;
    // The tick's visibility is the only record of the choice until OKClick reads it.
    if (const Ref<Node> tick = parent->Find("sp")) tick->SetActive(!tick->IsActive());
}

// One shared handler: a second OK within the second replaces the waiting decision.
void GuajiUI::OKClick() {
    int tag = 0;
    for (int i = 1; i <= kOptions; ++i) {
        if (Child(Option(i) + "/sp").IsActive()) tag += kWorth[i];
    }
    BattleMapLogic::Instance().SetGuajiTag(tag);
    TimerManager::Instance().Schedule(kThinkDelay, Callback<Timer&>::Shared([](Timer& timer) {
                                          // Disposed on its first firing, so the timer does not
                                          // call GuajiThink again.
                                          timer.Dispose();
                                          BattleMapLogic::Instance().GuajiThink();
                                      }),
                                      true);
    CloseUI();
}

}  // namespace foothill
