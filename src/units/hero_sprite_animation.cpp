/*
 * Plays numbered atlas frames on up to three sprites at once, with the body deciding which frames
 * exist. RebuildSpriteList collects the number suffixes found under the body prefix, and ShowFrame
 * adds each suffix to all three prefixes, so hair and tools need frames numbered like the body's.
 * OnUpdate steps the shared index by time; a run that does not loop also fires the callbacks and
 * then stops.
 */
#include "units/hero_sprite_animation.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/draw/atlas.h"
#include "engine/platform/clock.h"
#include "engine/scene/schema.h"

namespace foothill {

void HeroSpriteAnimation::Describe(Schema& schema) {
    schema.Add("fps", &HeroSpriteAnimation::mFPS)
        .Add("loop", &HeroSpriteAnimation::mLoop)
        .Add("bodyPrefix", &HeroSpriteAnimation::mbodyPrefix, Names::kSpritePrefix)
        .Add("hairPrefix", &HeroSpriteAnimation::hairPrefix)
        .Add("toolsPrefix", &HeroSpriteAnimation::toolsPrefix);
}

void HeroSpriteAnimation::bodyPrefix(std::string prefix) {
    if (prefix == mbodyPrefix) return;
    mbodyPrefix = std::move(prefix);
    RebuildSpriteList();
}

void HeroSpriteAnimation::FindSprites() {
    if (!bodySprite) bodySprite = Owner().TryGet<Sprite>("body");
    if (!hairSprite) hairSprite = Owner().TryGet<Sprite>("hair");
    if (!toolsSprite) toolsSprite = Owner().TryGet<Sprite>("tools");
}

// Frames are ordered by their number, so that frame 12 follows frame 9.
void HeroSpriteAnimation::RebuildSpriteList() {
    FindSprites();
    mSpriteNames.clear();
    if (!bodySprite || !bodySprite->Found()) return;
    // A sprite that only shares the prefix, with no frame number after it, is no frame.
    for (const AtlasSprite* frame : Atlas::SpritesStartingWith(mbodyPrefix, bodySprite->Found()->atlas)) {
        // The suffix stays text, so that prefix plus suffix gives back the exact sprite name.
        std::string suffix = frame->name.substr(mbodyPrefix.size());
        if (TryParseInt(suffix)) mSpriteNames.push_back(std::move(suffix));
    }
    std::ranges::stable_sort(mSpriteNames, {}, [](const std::string& name) { return TryParseInt(name).value_or(0); });
}

void HeroSpriteAnimation::ResetToBeginning() {
    mActive = true;
    mIndex = 0;
    if (bodySprite && !mSpriteNames.empty()) ShowFrame();
}

void HeroSpriteAnimation::OnEnable() {
    // A one-shot run starts over whenever it is enabled, while a loop carries on from where it
    // was.
    if (!mLoop) ResetToBeginning();
}

void HeroSpriteAnimation::ShowFrame() {
    const std::string& frame = At(mSpriteNames, mIndex);
    if (bodySprite) bodySprite->SetSprite(mbodyPrefix + frame);
    if (hairSprite) hairSprite->SetSprite(hairPrefix + frame);
    if (toolsSprite) toolsSprite->SetSprite(toolsPrefix + frame);
}

void HeroSpriteAnimation::OnUpdate() {
    if (!mActive || frames() <= 1 || mFPS <= 0) return;
    const float frameTime = 1.0F / static_cast<float>(mFPS);
    mDelta += Clock::Delta();
    if (mDelta <= frameTime) return;
    mDelta -= frameTime;
    if (++mIndex >= frames()) {
        mIndex = 0;
        // mActive is settled before EndAction runs, so a callback that calls Play or
        // ResetToBeginning is not undone. Otherwise the last frame stays on show.
        mActive = mLoop;
        if (!mLoop && EndAction) EndAction();
    }
    const bool exFrame = mIndex == kExActionFrame || (frames() <= kShortAnimation && mIndex == frames() - 1);
    if (!mLoop && exFrame && ExAction) ExAction();
    if (mActive) ShowFrame();
}

}  // namespace foothill
