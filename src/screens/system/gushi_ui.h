// The opening story: five pictures, each with a text typed out, then a fade; on a new game the tutorial follows.
#pragma once

#include <array>
#include <string>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class LabelWidget;
class Sprite;
class TypewriterWidget;

class GushiUI final : public UILogic<GushiUI> {
public:
    static constexpr int kPageCount = 5;
    static constexpr float kCloseDelay = 1.2f;

    GushiUI();
    void Awake(UIBindingBase& uibase) override;
    void Open();

    Ref<Sprite> map;
    Ref<LabelWidget> label;
    Ref<TypewriterWidget> writeEff;
    int index = 0;
    float showTime = 0;
    std::array<std::string, kPageCount> lan;

private:
    // Whether the page was still typing when the finger that is now lifting came down.
    bool typingAtPress = false;

    void Press(Node& go, bool pressed);
    void Next();
    void ShowPage();
    void FadeOut();
    void End();
};

}  // namespace foothill
