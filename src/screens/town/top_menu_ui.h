// The top bar over every map: gold, the town level and its experience, the hearts, the level gift, the hero counter
// and the news ticker. Every coin burst of the game flies to its gold icon.
#pragma once

#include <any>
#include <string>

#include "engine/base/math.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class LabelWidget;
class Slider;
class Sprite;
class Timer;
class UIBroadcastMono;

class TopMenuUI final : public UILogic<TopMenuUI> {
public:
    static constexpr float kGainWindow = 0.5f;
    static constexpr int kHeartCount = 5;
    static constexpr int kHpPerHeart = 4;
    static constexpr float kMineTipDelay = 0.5f;
    static constexpr Vec2 kGoldPositionWithoutBar{255, 626};

    TopMenuUI();
    void Awake(UIBindingBase& uibase) override;
    // The handles are left to read as none with the panel.
    void Destroy() override;

    static void Open();
    void CheckGift();
    void AddBroadcastMsg(std::string info, bool btop);
    void SetHeroNum(int n);
    void ShowAddGoldEffLabel(int num);
    void ShowAddGoldEff(int num);
    // Only while the bar is open.
    Vec2 GetGoldPosition3() const;
    Vec2 GetGoldPosition() const;
    // The gold icon, where coin bursts end. Only while the bar is open.
    Node& GoldIcon() const { return Child("TR/Panel/Button/Sprite"); }

    void UpdateMoney();
    void UpdateExp();
    void UpdateHP();

    Ref<LabelWidget> goldLabel;
    int lastHeroNum = -1;
    Ref<LabelWidget> HeroNumLabel;
    Ref<UIBroadcastMono> broadcastmono;
    float lasttime = 0;
    float lastnum = 0;
    Ref<LabelWidget> diamondLabel;
    Ref<Sprite> tiliEffectSprite;
    Ref<Slider> slider;

private:
    void RegisterEvents();
    void OnGoldChange(const std::any& data);
    void OnHPChange(const std::any& data);
    void OnExpChange(const std::any& data);
    void ShowDiamonds();
    void GiftClick();
    void HeroListOpen();
    void TipFainted(Timer& timer);
    Node& Heart(int index) const;
};

}  // namespace foothill
