/*
 * Plays numbered frames on a sprite by giving it the name of a prefix plus a frame number.
 * Creation takes the prefix from the sprite's own name, so it has to come before the first frame
 * is shown. Init then sets the range and restarts the clock, and each update moves on by at most
 * one frame until the range loops or ends.
 */
#include "units/normall_sprite_ani.h"

#include "engine/platform/clock.h"
#include "engine/scene/schema.h"

namespace foothill {

void NormallSpriteAni::Describe(Schema& schema) {
    schema.Add("min", &NormallSpriteAni::SpriteAniMin)
        .Add("max", &NormallSpriteAni::SpriteAniMax)
        .Add("time", &NormallSpriteAni::SpriteAniTime)
        .Add("looptype", &NormallSpriteAni::looptype)
        .Add("auto", &NormallSpriteAni::bEffAuto)
        .Add("shadow", &NormallSpriteAni::ShadowSprite)
        .Add("move", &NormallSpriteAni::bmove)
        .Add("movespeed", &NormallSpriteAni::movespeed);
}

// The prefix is the sprite's name up to its first "_"; a name without one gives its first letter and a slow pace,
// and a sprite with no name yet gives no prefix at all.
void NormallSpriteAni::OnCreate() {
    ModelSprite = Owner().TryGet<Sprite>();
    const std::string name = ModelSprite ? ModelSprite->SpriteName() : std::string();
    const std::size_t cut = name.find('_');
    if (cut != std::string::npos) {
        // The underscore stays in the prefix: a sprite named "run_3" gives "run_", and frame 5 is
        // then "run_5".
        Model = name.substr(0, cut + 1);
        return;
    }
    Model = name.substr(0, name.empty() ? 0 : 1);
    SpriteAniTime = 0.5F;
}

void NormallSpriteAni::OnEnable() {
    if (bEffAuto) Init(SpriteAniMin, SpriteAniMax);
}

void NormallSpriteAni::Init(int start, int end) {
    SpriteAniIndex = SpriteAniMin = start;
    SpriteAniMax = end;
    currentAniTime = 0;
    ended = false;
    ShowFrame(start);
}

void NormallSpriteAni::ShowFrame(int frame) {
    const std::string name = Model + std::to_string(frame);
    if (ShadowSprite) ShadowSprite->SetSprite(name);
    if (ModelSprite) ModelSprite->SetSprite(name);
}

void NormallSpriteAni::Drift() {
    Node& node = Owner();
    node.SetX(node.Position().x + movespeed * Clock::Delta());
    if (node.Position().x > kDriftEnd) node.SetX(kDriftStart);
}

void NormallSpriteAni::End() {
    // Set before the callback runs, so a callback that calls Init starts a new run that stays
    // alive.
    ended = true;
    if (looptype == 1 || looptype == 3) {
        if (ModelSprite) ModelSprite->SetSprite("");
    } else if (looptype == 2 && looptype2Back) {
        looptype2Back();
    }
}

void NormallSpriteAni::OnUpdate() {
    // The drift comes before the check for the end, so a finished animation still moves.
    if (bmove) Drift();
    if (ended) return;
    currentAniTime += Clock::Delta();
    if (currentAniTime < SpriteAniTime) return;
    // The surplus is kept: with a step of 0.13, a clock at 0.15 goes on from 0.02.
    currentAniTime -= SpriteAniTime;
    if (++SpriteAniIndex <= SpriteAniMax) {
        ShowFrame(SpriteAniIndex);
    } else if (looptype <= 0) {
        SpriteAniIndex = SpriteAniMin;
        ShowFrame(SpriteAniIndex);
    } else {
        End();
    }
}

}  // namespace foothill
