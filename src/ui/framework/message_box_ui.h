// The tip box with one OK button and the confirm box with confirm and cancel, each calling back its requester.
#pragma once

#include <functional>
#include <string>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class MessageBoxUI final : public UILogic<MessageBoxUI> {
public:
    enum class EMassageType : std::int32_t { Tip, Confim };
    using ActionBoolBack = std::function<void(bool)>;

    void Awake(UIBindingBase& uibase) override;

    // A request while the box is open shows its own text and buttons, so that an answer never goes to a question
    // that the player did not see.
    void OpenMassageTip(std::string tipinfo, std::function<void()> back);
    void OpenMassageConfim(std::string tipinfo, ActionBoolBack back);
    void OpenMassageConfim(int lid, ActionBoolBack back);

    // Kept after an answer; each request overwrites what it sets.
    EMassageType massageType = EMassageType::Tip;
    std::string tipstr;
    std::function<void()> back_tip;
    ActionBoolBack back_confim;

private:
    void Open();
    void ShowQuestion();
    void OK();
    void Confirm();
    void Cancel();
};

}  // namespace foothill
