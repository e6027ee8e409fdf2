// A numbered-frame animator for one sprite and an optional shadow, with four ways to end and an optional drift.
#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "widgets/sprite.h"

namespace foothill {

class NormallSpriteAni : public Component {
public:
    static void Describe(Schema& schema);

    // Plays frames `start` to `end` of the sprite's prefix.
    void Init(int start, int end);

    std::string Model;
    bool bShilianHero = false;
    int SpriteAniMin = 0;
    int SpriteAniMax = 0;
    float SpriteAniTime = 0.13F;
    float currentAniTime = 0;
    // 0 or less loops; 1 and 3 blank the sprite; 2 calls `looptype2Back`; any other value only stops.
    int looptype = 0;
    std::function<void()> looptype2Back;
    int SpriteAniIndex = 0;
    bool bEffAuto = false;
    Ref<Sprite> ModelSprite;
    Ref<Sprite> ShadowSprite;
    bool bmove = false;
    float movespeed = 20;

private:
    static constexpr float kDriftEnd = 500;
    static constexpr float kDriftStart = -700;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Drift();
    void ShowFrame(int frame);
    void End();

    bool ended = false;
};

}  // namespace foothill
