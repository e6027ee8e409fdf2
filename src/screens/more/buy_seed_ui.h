// The seed shop: six kinds of seed at one price, a count for each, bought together.
#pragma once

#include <array>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class BuySeedUI final : public UILogic<BuySeedUI> {
public:
    static constexpr int kKinds = 6;
    static constexpr int kPrice = 3;
    static constexpr float kCloseDelay = 0.25f;

    void Awake(UIBindingBase& uibase) override;
    void Open();
    void UpdateGold();

    std::array<int, kKinds> buyseedid{17, 18, 19, 20, 21, 22};
    std::array<int, kKinds> seednum{};

private:
    void AddRow(int index);
    void leftClick(Node& go);
    void rightClick(Node& go);
    void ChangeCount(Node& go, int step);
    int Total() const;
    void Buy();
    void Close();
};

}  // namespace foothill
