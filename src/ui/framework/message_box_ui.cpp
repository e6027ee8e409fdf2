/*
 * Keeps one pending question in its fields and draws it either when the panel wakes or, if the
 * panel is already there, at once. Requests store text, callback and kind before Open, because
 * both paths read them from there. The buttons close the box and then answer the requester.
 */
#include "ui/framework/message_box_ui.h"

#include <utility>

#include "data/language.h"
#include "ui/framework/panel_manager.h"

namespace foothill {

void MessageBoxUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    ShowQuestion();
    OnClick("ButtonOK/Button", &MessageBoxUI::OK);
    OnClick("ButtonConfim/Button", &MessageBoxUI::Confirm);
    OnClick("ButtonCancle/Button", &MessageBoxUI::Cancel);
    SetText("ButtonCancle/Button/Label", Language::GetLanguage(Language::Cancle));
    SetText("ButtonConfim/Button/Label", Language::GetLanguage(Language::queren));
    SetText("ButtonOK/Button/Label", Language::GetLanguage(Language::queren));
}

void MessageBoxUI::ShowQuestion() {
    SetText("infoLabel", tipstr);
    SetShown("ButtonOK", massageType == EMassageType::Tip);
    SetShown("ButtonConfim", massageType == EMassageType::Confim);
    SetShown("ButtonCancle", massageType == EMassageType::Confim);
}

void MessageBoxUI::OpenMassageTip(std::string tipinfo, std::function<void()> back) {
    tipstr = std::move(tipinfo);
    back_tip = std::move(back);
    massageType = EMassageType::Tip;
    Open();
}

void MessageBoxUI::OpenMassageConfim(std::string tipinfo, ActionBoolBack back) {
    tipstr = std::move(tipinfo);
    back_confim = std::move(back);
    massageType = EMassageType::Confim;
    Open();
}

void MessageBoxUI::OpenMassageConfim(int lid, ActionBoolBack back) {
    OpenMassageConfim(Language::GetLanguage(lid), std::move(back));
}

void MessageBoxUI::Open() {
    // Opening an existing panel only shows it and runs no second Awake, so the new question has to
    // be drawn here.
    if (gameObject) ShowQuestion();
    PanelManager::Instance().CreatePanel(EUILogicType::MessageBoxUI);
}

void MessageBoxUI::OK() {
    // Closing comes first, so that a box opened by the callback is not closed by this answer. The
    // callback runs from a copy, since a new request overwrites the field.
    CloseUI();
    if (const auto back = back_tip) back();
}

void MessageBoxUI::Confirm() {
    CloseUI();
    if (const auto back = back_confim) back(true);
}

void MessageBoxUI::Cancel() {
    CloseUI();
    if (const auto back = back_confim) back(false);
}

}  // namespace foothill
