// The settings screen: sound, quality, camera and speed, the joystick, hints, and the way to the other system screens.
#pragma once

#include <string>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class GameSetUI final : public UILogic<GameSetUI> {
public:
    static constexpr char kMusicKey[] = "Music";
    static constexpr char kSoundKey[] = "Sound";
    static constexpr char kQualityKey[] = "huazhi";
    static constexpr char kBloomKey[] = "bloom";
    static constexpr char kPetFollowKey[] = "petfollow";
    static constexpr char kJoystickKey[] = "yaogan";
    static constexpr char kCameraSizeKey[] = "csize";
    static constexpr char kSpeedKey[] = "pspeed";
    static constexpr int kDefaultQuality = 2;
    static constexpr float kDefaultCameraSize = 0.5f;
    static constexpr int kHintCount = 12;
    // Farm plots place themselves again only in a town this large.
    static constexpr int kPlotReplaceLevel = 6;

    void Awake(UIBindingBase& uibase) override;
    void Open();

    // Off to the title menu: saves, fades, and closes the HUDs and this screen.
    void BackMain();
    // The device's id, cut to ten characters.
    static std::string GetID();
    // Click handlers that no control of this screen is bound to; they do nothing.
    void Duihuan() {}
    void LanguageSet() {}

    // The next quality level after `level`: 1, 2 and 3 in turn.
    static int NextQuality(int level);

    int gmindex = 0;
    Ref<Node> langSeTrans;
    int tipindex = 0;

private:
    void BindEntries();
    void BindMore();
    void BindLanguages();
    void SetSliders();
    static void ReplacePlots();

    void init();
    void UpdateHuazhi();
    void UpdateBloomLabel();
    void showTipInfo();
    void NextTip();
    void LastTip();

    void musicSet();
    void soundSet();
    void huazhiClick();
    void ColorClick();
    void PetClick();
    void YaoganClick();
    void BackHome();
    void EmailOpen();
    void LanguageClick(Node& go);
    void ShowLanguages();
    void HideLanguages();
    void ShowMore();
    void HideMore();
    void FreeLook();
    void OpenAbout();
    void OpenWebPage();
    void OpenStory();
    void OpenMilestones();
    void OpenStatistics();
    void GmClick();
    void Close();
};

}  // namespace foothill
