/*
 * Moves the time and fade weight of named clips forward once per update. CrossFade sets target
 * weights and a fade speed, Step carries them out frame by frame, and StartQueued begins the next
 * queued name once no clip plays. They share the state kept in the clip map, so a clip must be
 * added before it can be faded, queued or stopped.
 */
#include "units/animation_player.h"

#include <algorithm>

#include "engine/platform/clock.h"

namespace foothill {

void AnimationPlayer::AddClip(const std::string& name, float length, int layer) {
    clips[name] = AnimationClipState{.name = name, .length = length, .layer = layer};
}

AnimationClipState* AnimationPlayer::Clip(const std::string& name) {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

void AnimationPlayer::CrossFade(const std::string& name, float fade) {
    AnimationClipState* target = Clip(name);
    if (target == nullptr) return;
    // The speed is weight per second: a fade of 0.5 gives 2, so an update of 0.1 seconds moves the
    // weight by 0.2. A fade of 0 or less switches the weights at once.
    const float speed = fade > 0 ? 1 / fade : 0;
    for (auto& [key, clip] : clips) {
        clip.targetWeight = &clip == target ? 1.0F : 0.0F;
        clip.fadeSpeed = speed;
        if (speed == 0) clip.weight = clip.targetWeight;
    }
    // A target that still plays goes on from its present time; a stopped one starts from 0.
    if (!target->playing) target->time = 0;
    target->playing = true;
}

void AnimationPlayer::CrossFadeQueued(const std::string& name) {
    if (Has(name)) queue.push_back(name);
}

void AnimationPlayer::Stop() {
    for (auto& [key, clip] : clips) Stop(key);
    queue.clear();
}

void AnimationPlayer::Stop(const std::string& name) {
    AnimationClipState* clip = Clip(name);
    if (clip == nullptr) return;
    clip->playing = false;
    clip->time = 0;
    clip->weight = clip->targetWeight = 0;
}

bool AnimationPlayer::IsPlaying() const {
    return std::ranges::any_of(clips, [](const auto& entry) { return entry.second.playing; });
}

bool AnimationPlayer::IsPlaying(const std::string& name) const {
    const auto found = clips.find(name);
    return found != clips.end() && found->second.playing;
}

void AnimationPlayer::EnableAll(bool on) {
    for (auto& [key, clip] : clips) clip.enabled = on;
}

void AnimationPlayer::OnUpdate() {
    const float delta = Clock::Delta();
    for (auto& [key, clip] : clips) Step(clip, delta);
    if (!IsPlaying()) StartQueued();
}

// A clip that fades out stops when its weight reaches 0; one that reaches its end stops there.
void AnimationPlayer::Step(AnimationClipState& clip, float delta) {
    // A disabled clip is frozen but still counts as playing, so it holds the queue back.
    if (!clip.playing || !clip.enabled) return;
    const float fade = clip.fadeSpeed * delta;
    clip.weight = clip.weight < clip.targetWeight ? std::min(clip.weight + fade, clip.targetWeight)
                                                  : std::max(clip.weight - fade, clip.targetWeight);
    clip.time += delta * clip.speed;
    if (clip.time >= clip.length || (clip.targetWeight == 0 && clip.weight == 0)) {
        clip.time = std::min(clip.time, clip.length);
        clip.playing = false;
    }
}

void AnimationPlayer::StartQueued() {
    if (queue.empty()) return;
    // The name is copied because the erase destroys the front string.
    const std::string next = queue.front();
    queue.erase(queue.begin());
    CrossFade(next, 0);
}

}  // namespace foothill
