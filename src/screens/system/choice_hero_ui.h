// The choice between the avatar's two preset looks, and two hero card screens that have no content yet. None is
// reached in this edition.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ChoiceHeroUI final : public UILogic<ChoiceHeroUI> {
public:
    static constexpr float kCloseDelay = 0.25f;

    void Awake(UIBindingBase& uibase) override;
    void Open();

    int selectindex = -1;
    int hairindex = 0;

private:
    void HeroClick(Node& look);
    void ChoiceClick();
    void Close();
};

class HeroCardInfoUI final : public UILogic<HeroCardInfoUI> {
public:
    void Open(int /*id*/) {}
    void Close();
};

class HeroTipUI final : public UILogic<HeroTipUI> {
public:
    void Open(int id) { heroid = id; }

    int heroid = 0;
};

}  // namespace foothill
