// The pet choice: a card for each pet not yet owned; the chosen one plays its idle frames, and confirming adopts it
// as a follower on the current map.
#pragma once

#include <string>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class Sprite;

class ChongwuChoiceUI final : public UILogic<ChongwuChoiceUI> {
public:
    static constexpr float kFrameTime = 0.11f;
    static constexpr float kHudDelay = 1;

    void Awake(UIBindingBase& uibase) override;
    void Open();
    // One step of the chosen card's idle animation.
    void Animate(float dt);
    // Closes this screen alone.
    void Close();

    Ref<Node> seTrans;
    Ref<Sprite> ChoicePetSprite;
    int seID = 0;
    std::string model;
    float ctime = 0;
    int cIndex = 0;
    int maxIndex = 4;

private:
    void ItemClick(Node& go);
    void ChoiceOk();
    int cards = 0;
};

}  // namespace foothill
