// Plays a sprite through numbered frames of an atlas: prefix1, prefix2, ... prefix10, at a rate, once or looping.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/sprite.h"

namespace foothill {

// What the game decides about every frame animation. Its operations do nothing until the game sets its own.
class FrameAnimationPort {
public:
    virtual ~FrameAnimationPort() = default;

    static FrameAnimationPort& Current();
    static void Set(FrameAnimationPort* port);

    // While true, no frame animation moves on.
    virtual bool IsHeld() { return false; }
    // A run that does not loop ends by showing no picture, in place of disabling the animation.
    virtual bool BlanksAtEnd() { return false; }
};

class FrameAnimationWidget : public Component {
public:
    static void Describe(Schema& schema);

    const std::string& NamePrefix() const { return prefix_; }
    // A different prefix rebuilds the frames.
    void SetNamePrefix(std::string prefix);
    // Sets the prefix and rebuilds even when it is unchanged.
    void ForceRebuildSpriteList(std::string prefix);
    void RebuildSpriteList();
    void ResetToBeginning();
    void Play() { active_ = true; }
    void Pause() { active_ = false; }
    bool IsPlaying() const { return active_; }

    // The suffixes of the frames, in the order of play.
    const std::vector<std::string>& Frames() const { return frames_; }
    int FrameIndex() const { return index_; }

    int fps = 30;
    bool loop = true;
    bool snap = true;  // the sprite takes each frame's own size
    // Called when a run that does not loop ends.
    std::function<void()> EndAction;

private:
    void OnStart() override { RebuildSpriteList(); }
    void OnEnable() override;
    void OnUpdate() override;
    void ShowFrame();

    std::string prefix_;
    Ref<Sprite> sprite_;
    std::vector<std::string> frames_;
    float elapsed_ = 0;
    int index_ = 0;
    bool active_ = true;
};

}  // namespace foothill
