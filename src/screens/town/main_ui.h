// The town HUD: the buttons over the town map, the quest bar and the hero bubbles. Its per-frame action is the only
// tick of the town, so the town runs exactly while this panel is open and active.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

struct HeroMsgData;

class MainUI final : public UILogic<MainUI> {
public:
    static constexpr int kHpAtEntry = 12;
    static constexpr float kMusicVolume = 0.8f;
    static constexpr int kQuestCoins = 20;
    static constexpr int kLastGuidedQuest = 105;
    // The watchdog: a second of fewer frames than this is slow.
    static constexpr int kGoodFrames = 23;
    static constexpr int kSlowSecondsToLowerQuality = 5;
    static constexpr int kSlowSecondsToStopPulse = 4;
    static constexpr int kHighestQuality = 3;
    static constexpr float kArrangeCameraSize = 1;

    void Awake(UIBindingBase& uibase) override;
    void CloseUI() override;

    static void Open();
    // With the town HUD gone, a show goes to the HUD of the map mode the player is in.
    static void ShowOtherHud();
    void Hide();
    void Show();
    void SetGaoshibanBtn(bool b);
    void SetGaoshiban(bool b);
    void UpdateBianjiTip(int type);
    void SetPLBtn(bool b);
    // The grab, put-down and fishing buttons wait hidden in the normal mode; the whole group goes in the others.
    void SetRightBtns(bool normal);
    void SetDelBtn(bool b);
    void ShowHudButton(std::string_view path, bool shown);
    void SetChangeBtn(bool b);
    // The picture on the delete button: a size of 0 keeps the sprite's size, and a position moves it.
    void SetDelSprite(const std::string& sprite, Vec2 size, std::optional<Vec2> at);
    void SetDelSprite2(bool shown, const std::string& sprite, Vec2 size);
    void UpdateTaskUI();
    void AddHeroMsg(const std::shared_ptr<HeroMsgData>& msg);
    void GaoshibanClick();
    void Onpause();
    void TimeCheck(bool hasFocus);
    void UpdateLanguage();
    // The mini map is inert.
    void UpdateMapPos() {}
    void Delmap(int /*id*/) {}
    void InitMap() {}
    void BuyMap(int id);
    void SetMapState(bool b);
    // Bound to no button in this edition.
    void OpenMap();
    void PetBtnClick();
    // The pet button keeps no state that would need refreshing.
    void UpdatePetBtn() {}

    int outFpsNum = 0;
    int freamCount = 0;
    float lastTime = 0;
    int backtime = 0;
    Ref<Node> mapTrans;

private:
    void BindButtons();
    void StartStoryOrTutorial();
    void Tick();
    void FinishExpedition();
    void WatchFrameRate();
    bool CloseWatchdogSecond();

    void OpenBag();
    void OpenShop();
    void TujianClick();
    void FubenClick();
    void TaskClick();
    void SetingClick();
    void BianjiClick();
    void EnterArrange();
    void LeaveArrange();
    void BianjiDelClick();
    void PLClick();
    void ChangeClick();
    void ZhuaClick();
    void FangxiaClick();
    void FishingClick();
    void MsgItemClick(Node& go);
};

}  // namespace foothill
