// The language screen: three languages to choose from; a new one is stored and the town's screens are built again
// in it behind a fade.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class LanguageUI final : public UILogic<LanguageUI> {
public:
    static constexpr float kFadeTime = 1.1f;
    static constexpr float kRewriteDelay = 0.3f;
    static constexpr float kReopenDelay = 0.5f;

    void Awake(UIBindingBase& uibase) override;
    void Open();

private:
    void choice(Node& go);
    void Close();
};

}  // namespace foothill
