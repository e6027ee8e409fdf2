// Sound clips, and the component that plays one at a time. Without a sound device both work in silence.
#pragma once

#include <memory>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace foothill::inline engine {

class AudioClip : public Asset {
public:
    float Seconds() const;
};

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const;
    // Stops what was playing. The source shares the clip, so it plays on when the asset is released.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Goes on from where it was paused or put, and otherwise from the start.
    void Play();
    void Pause();
    void Stop();
    // A muted source still plays.
    bool IsPlaying() const;

    float Volume() const;
    float Pitch() const;
    bool Loops() const;
    bool IsMuted() const;
    float Position() const;  // in seconds
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    void SetMuted(bool muted);
    void SetPosition(float seconds);
};

}  // namespace foothill::inline engine
