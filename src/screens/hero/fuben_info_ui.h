// The expedition notice of one stage: the bounty, publishing, the five team slots, departure and the result.
#pragma once

#include "data/tables/row.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class LabelWidget;
class HeroData;

class FubenInfoUI final : public UILogic<FubenInfoUI> {
public:
    static constexpr int kBountyStep = 100;
    static constexpr int kLeastBounty = 100;
    static constexpr int kMostBounty = 9900;
    static constexpr int kLeastParty = 3;
    static constexpr int kGoldenBoxStage = 20;

    void Awake(UIBindingBase& uibase) override;
    void Open(int id);

    // Redraws one slot after a hero joined; nothing while the notice is closed.
    void UpdateHero(int i);
    void InitHero();
    void ShowResult();

    int ID = 0;
    Row<SceneConfig> sc;
    float EndTime = 0;
    Ref<LabelWidget> goldLabel;

private:
    void ShowStage();
    void ShowPanels();
    void BindSlots();
    void DrawSlot(int i, bool animated);
    void EmptySlot(int i);
    Node& Slot(int i) const;
    static int SlotOf(Node& button);
    void CountDown();
    void StartCountDown();
    void ShowBounty();

    void goldDec();
    void goldAdd();
    void fabuClick();
    void chufaClick();
    void canClick();
    void HeroTongyi(Node& go);
    void HeroJujue(Node& go);
    void HeroClick(Node& go);
    void ResultOK();
    void ShowTip();
    void HideTip();
    void Close();
};

}  // namespace foothill
