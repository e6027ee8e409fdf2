// The logo screen: the game's logo in the player's language over a tap-to-start label, and the little slime that
// bounces beside it. Nothing opens it in this edition.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class Sprite;

class LogoUI final : public UILogic<LogoUI> {
public:
    static constexpr float kLogoDelay = 0.5f;
    static constexpr float kCloseDelay = 2;

    void Awake(UIBindingBase& uibase) override;
    void Open();
    void Click();

    // Languages beyond the five logos show the English one.
    static int LogoNumber(int language);
    static std::string StartText(int language);
};

// Steps a sprite through the four frames "shilaimu2_0" to "shilaimu2_3", one every 0.2 seconds.
class LogoMono : public Component {
public:
    static constexpr float kFrameSeconds = 0.2f;
    static constexpr int kFrames = 4;

    static void Describe(Schema& /*schema*/) {}

    Ref<Sprite> shilaimu;
    int shilaimuIndex = 0;
    float sptime = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace foothill
