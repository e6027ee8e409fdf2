// The clip player of an animated model: which named clips it holds, which play, their time, speed and cross-fades.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace foothill {

struct AnimationClipState {
    std::string name;
    float length = 0;
    float time = 0;
    float speed = 1;
    int layer = 0;
    bool enabled = true;
    bool playing = false;
    // The weight the clip is fading to, and how fast.
    float weight = 0;
    float targetWeight = 0;
    float fadeSpeed = 0;
};

class AnimationPlayer : public Component {
public:
    void AddClip(const std::string& name, float length, int layer = 0);
    bool Has(const std::string& name) const { return clips.contains(name); }
    AnimationClipState* Clip(const std::string& name);
    // Fades every other clip out and this one in over `fade` seconds.
    void CrossFade(const std::string& name, float fade);
    // Plays `name` once the clips that play now have ended.
    void CrossFadeQueued(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    void EnableAll(bool on);
    const std::vector<std::string>& Queue() const { return queue; }

private:
    void OnUpdate() override;
    void Step(AnimationClipState& clip, float delta);
    void StartQueued();

    std::map<std::string, AnimationClipState> clips;
    std::vector<std::string> queue;
};

}  // namespace foothill
