// Sound clips, and the component that plays one at a time. Without a sound device both work in silence.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace foothill::inline engine {

class AudioClip : public Asset {
public:
    struct Samples;

    explicit AudioClip(std::shared_ptr<Samples> samples) : samples_(std::move(samples)) {}

    float Seconds() const;
    const std::shared_ptr<Samples>& Data() const { return samples_; }

private:
    std::shared_ptr<Samples> samples_;
};

// Reads a WAV file; throws when it is not one.
std::shared_ptr<Asset> LoadAudioClip(const std::filesystem::path& file);

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Stops what was playing. The source shares the clip, so it plays on when the asset is released.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Goes on from where it was paused or put, and otherwise from the start.
    void Play();
    void Pause();
    void Stop();
    // A muted source still plays. Without a device it plays for the clip's length, in real time.
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    float Pitch() const { return pitch_; }
    bool Loops() const { return loop_; }
    bool IsMuted() const { return muted_; }
    float Position() const;  // in seconds
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    void SetMuted(bool muted);
    void SetPosition(float seconds);

protected:
    void OnDestroy() override;

private:
    struct Voice;

    Voice* Sound();
    // The place in the clip and the moment it was taken, so that the place follows the clock.
    void Rebase();
    float Length() const;
    void ApplyGain() const;

    std::shared_ptr<AudioClip> clip_;
    std::unique_ptr<Voice> voice_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool muted_ = false;
    bool playing_ = false;
    bool device_checked_ = false;
    float base_position_ = 0;
    double base_time_ = 0;
};

}  // namespace foothill::inline engine
