// The build shop: a tabbed catalogue of cards, one for each piece that the town or the house can have, with its
// picture, owned count and price; a tap on a card runs the buying rules.
#pragma once

#include <optional>

#include "data/tables/row.h"
#include "data/tables/town_records.h"
#include "engine/scene/component.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class Timer;

class BuildUI final : public UILogic<BuildUI> {
public:
    static constexpr int kTabs = 4;
    static constexpr int kHouseTabOffset = 4;
    static constexpr int kEditionTab = 10;
    static constexpr float kScrollResetDelay = 0.2f;
    static constexpr float kConfettiScale = 200;
    static constexpr float kConfettiLife = 3;

    void Awake(UIBindingBase& uibase) override;

    static void Open();
    void InitTag(int tab);
    void UpdateLimitNum();
    void InitFarm(Node& card, int cropId);
    void OnShow() override;
    void Close();
    void ABBack();
    // The diamond edition's rewards: five pet eggs, the weapon chest, and the pet choice.
    void JintlingDanADBack();
    void WuqixiangOpen();
    void ChongwuADBack();

    // The rules that every card shares. The diamond edition lowers the boosters' level in the shared row.
    static bool Listed(BuildConfig& row);
    static int OwnedCount(const BuildConfig& row, int code);
    // 0 for none.
    static int Cap(const BuildConfig& row);
    static int Price(const BuildConfig& row, int owned) { return row.gold + row.addgold * owned; }
    static int SpiritNum(int id);
    // The diamond edition's price of the cards that cost diamonds; none for the others.
    static std::optional<int> DiamondPrice(const BuildConfig& row);

    int currenttag = 1;
    bool bfarm = true;
    Ref<Node> TagTrans;
    int lasttag = -1;
    int seID = 0;

private:
    void SetUpTabs();
    int TabCode(int tab) const;
    void TagClick(Node& go);
    void TintTabs(int tab);
    void ResetScroll(Timer& timer);
    void MakeCard(const BuildConfig& row, int code);
    void PoseAnimal(Node& card, const BuildConfig& row);
    void ShowPicture(Node& card, const BuildConfig& row);
    void ShowCounter(Node& card, const BuildConfig& row, int code);
    void ShowPrice(Node& card, const BuildConfig& row, int code);
    void ShowTipClick(Node& go);
    void HideTip();
    void CloseClick();
    void ItemClick(Node& go);
    bool PassesCaps(const BuildConfig& row, int& owned);
    // The cards that the diamond edition sells for diamonds; whether the tap was theirs.
    bool DiamondClick(const Row<BuildConfig>& row);
    void DiamondBought(const Row<BuildConfig>& row, int price);
    void Refuse(int lid, int needlevel = 0);
    void BoostersDone();
    void ShowConfetti();
};

// Carried by the shop's layout: tells the shop each time its panel becomes active.
class BuildUIMono : public Component {
    void OnEnable() override { BuildUI::Instance().OnShow(); }
};

}  // namespace foothill
