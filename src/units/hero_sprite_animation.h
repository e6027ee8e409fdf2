// A frame animation of three stacked sprites (body, hair, tools) that share one list of frames.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "widgets/sprite.h"

namespace foothill {

class HeroSpriteAnimation : public Component {
public:
    static void Describe(Schema& schema);

    // Resumes at the current frame; ResetToBeginning is the call that starts over.
    void Play() { mActive = true; }
    void Pause() { mActive = false; }
    void ResetToBeginning();
    void RebuildSpriteList();

    int frames() const { return static_cast<int>(mSpriteNames.size()); }
    int framesPerSecond() const { return mFPS; }
    const std::string& bodyPrefix() const { return mbodyPrefix; }
    void bodyPrefix(std::string prefix);
    bool loop() const { return mLoop; }
    void loop(bool value) { mLoop = value; }
    bool isPlaying() const { return mActive; }

    // Zero or less freezes the animation on its current frame.
    int mFPS = 30;
    bool mLoop = true;
    Ref<Sprite> bodySprite;
    Ref<Sprite> hairSprite;
    Ref<Sprite> toolsSprite;
    // Change it through the setter while running: a direct write leaves mSpriteNames with the
    // frames of the old prefix.
    std::string mbodyPrefix;
    std::string hairPrefix;
    std::string toolsPrefix;
    float mDelta = 0;
    int mIndex = 0;
    bool mActive = true;
    // Holds only the frame suffixes, in playing order; mIndex points into it.
    std::vector<std::string> mSpriteNames;
    // Called at the action frame of a run that does not loop.
    std::function<void()> ExAction;
    std::function<void()> EndAction;
    bool BDoingAction = false;

private:
    // Counted from 0, so this is the eighth frame.
    static constexpr int kExActionFrame = 7;
    // Runs of 2 to 6 frames use their last frame as the action frame instead.
    static constexpr int kShortAnimation = 6;

    void OnStart() override { RebuildSpriteList(); }
    void OnEnable() override;
    void OnUpdate() override;
    void FindSprites();
    void ShowFrame();
};

}  // namespace foothill
