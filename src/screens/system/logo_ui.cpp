/*
 * Builds the logo page, fades it out on a tap, and steps the slime's sprite. Awake hides the logo
 * picture and shows it again after kLogoDelay; Click plays the fade and closes the panel after
 * kCloseDelay. Both delayed calls hold the panel node and test it first, so they do nothing once
 * it is gone.
 */
#include "screens/system/logo_ui.h"

#include "battle/battle_map_logic.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "engine/platform/clock.h"
#include "ui/framework/panel_manager.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "widgets/ui_texture.h"

namespace foothill {
namespace {

constexpr char kLogo[] = "top/Texture";
constexpr char kStart[] = "top/Label";
constexpr char kLine[] = "heronew_modelpkg/model/line";
constexpr int kLogoCount = 5;
constexpr float kAutoExploreDelay = 1;

}  // namespace

int LogoUI::LogoNumber(int language) {
    // Numbers 1 to 5 pass through; 0 or 6 would name a logo outside the five, so they give the
    // English number.
    return language >= 1 && language <= kLogoCount ? language : Language::kEnglish;
}

std::string LogoUI::StartText(int language) {
    if (language == Language::kSimplifiedChinese) return "点击开始";
    if (language == Language::kTraditionalChinese) return "點擊開始";
    return "TAP START";
}

void LogoUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    const int logo = LogoNumber(Language::Type);
    mono->SetUITexture(&Find<UITexture>(kLogo), "logo_" + std::to_string(logo) + "_texpkg");
    OnClick(kStart, &LogoUI::Click);
    SetShown(kLogo, false);
    UIBindingBase::BehaviourInvoke(
        [panel = gameObject] {
            if (const Ref<Node> logo = panel ? panel->Find(kLogo) : nullptr) logo->SetActive(true);
        },
        kLogoDelay);
    Find<LabelWidget>(kStart).SetText(StartText(Language::Type));
}

void LogoUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::LogoUI);
}

void LogoUI::Click() {
    auto& fade = gameObject->Get<TweenAlpha>();
    fade.ResetToBeginning();
    fade.PlayForward();
    SetShown(kStart, false);
    UIBindingBase::BehaviourInvoke(
        [this, panel = gameObject] {
            if (panel) CloseUI();
        },
        kCloseDelay);
    SetShown(kLine, false);
    // On the battle map with GuajiTag above 0, GuajiThink runs one second after the tap, while the
    // page is still fading.
    if (GameData::LogicType == EGameLogicType::battlemap && BattleMapLogic::Instance().GuajiTag > 0) {
        UIBindingBase::BehaviourInvoke([] { BattleMapLogic::Instance().GuajiThink(); }, kAutoExploreDelay);
    }
}

void LogoMono::OnStart() {
    shilaimu = Owner().TryGet<Sprite>();
}

void LogoMono::OnUpdate() {
    sptime += Clock::Delta();
    if (sptime <= kFrameSeconds) return;
    // Subtracting keeps the surplus: 0.23 seconds leaves 0.03 for the next frame. A long delta
    // moves one frame here and catches up over the following updates.
    sptime -= kFrameSeconds;
    shilaimuIndex = (shilaimuIndex + 1) % kFrames;
    if (shilaimu) shilaimu->SetSprite("shilaimu2_" + std::to_string(shilaimuIndex));
}

}  // namespace foothill
