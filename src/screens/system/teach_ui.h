// The tutorial over the town: six pages typed out, then a gift of gold and the first quest.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class TeachUI final : public UILogic<TeachUI> {
public:
    static constexpr int kGiftGold = 2000;
    static constexpr int kGiftCoins = 30;
    static constexpr char kGiftSound[] = "coin_drop1_soundpkg";

    void Awake(UIBindingBase& binding) override;
    void Open();

    int tipindex = 0;

private:
    void Next();
    void inittip(int index);
    void Finish();
};

// The milestones: a page that is all layout, closed by a tap on its background.
class LichengbeiUI final : public UILogic<LichengbeiUI> {
public:
    void Awake(UIBindingBase& binding) override;
    void Open();

private:
    void Close();
};

}  // namespace foothill
