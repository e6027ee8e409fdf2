/*
 * Plays a clip while keeping its own account of the place in it: base_position_ plus the real time
 * since base_time_, times pitch_. The OpenAL source, when there is one, is given the same settings
 * but is not asked where it is. Play, Pause, SetPitch and SetLoop call Rebase before they change
 * anything, so that time already passed counts under the old settings.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include <AL/al.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_samples.h"
#include "engine/platform/clock.h"

namespace foothill::inline engine {

// The device's source, when there is a device.
struct AudioSource::Voice {
    Voice() { alGenSources(1, &id); }
    ~Voice() {
        alSourceStop(id);
        alDeleteSources(1, &id);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    ALuint id = 0;
};

AudioSource::AudioSource() = default;

// Made at the first use, which is always inside a running engine.
AudioSource::Voice* AudioSource::Sound() {
    if (!voice_ && !device_checked_) {
        // One try for each source. It also means that a voice released by OnDestroy is not made
        // again.
        device_checked_ = true;
        if (AudioDevice::Available()) voice_ = std::make_unique<Voice>();
    }
    return voice_.get();
}

AudioSource::~AudioSource() = default;

void AudioSource::OnDestroy() {
    voice_.reset();
}

float AudioSource::Length() const {
    return clip_ ? clip_->Seconds() : 0;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // OpenAL refuses a new buffer on a source that is playing or paused, so the stop comes first.
    Stop();
    clip_ = std::move(clip);
    if (Voice* voice = Sound())
        alSourcei(voice->id, AL_BUFFER, clip_ ? static_cast<ALint>(clip_->Data()->Buffer()) : 0);
}

// The place follows the real clock at the pitch's rate, so the game hears the same with or without a device.
float AudioSource::Position() const {
    if (!playing_) return base_position_;
    const float length = Length();
    // From 2 seconds, 3 seconds later at pitch 1.5, this is 6.5. In a clip of 5 seconds that is
    // 1.5 when looping, and otherwise 5, the end.
    const float moved = base_position_ + static_cast<float>(Clock::RealTime() - base_time_) * pitch_;
    if (length <= 0) return 0;
    if (loop_) return std::fmod(moved, length);
    return std::min(moved, length);
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || !clip_) return false;
    return loop_ || base_position_ + static_cast<float>(Clock::RealTime() - base_time_) * pitch_ < Length();
}

void AudioSource::Rebase() {
    // Position still reads the old base_time_, so the two lines cannot change places.
    base_position_ = Position();
    base_time_ = Clock::RealTime();
}

void AudioSource::Play() {
    if (!clip_) return;
    Rebase();
    // A clip that ran to its end starts over, while a paused one goes on from its place.
    if (!loop_ && base_position_ >= Length()) base_position_ = 0;
    playing_ = true;
    if (!Sound()) return;
    ApplyGain();
    alSourcef(voice_->id, AL_PITCH, pitch_);
    alSourcei(voice_->id, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    alSourcef(voice_->id, AL_SEC_OFFSET, base_position_);
    alSourcePlay(voice_->id);
}

void AudioSource::Pause() {
    Rebase();
    playing_ = false;
    if (voice_) alSourcePause(voice_->id);
}

void AudioSource::Stop() {
    playing_ = false;
    base_position_ = 0;
    if (voice_) alSourceStop(voice_->id);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    // After 4 seconds at pitch 1, a change to 2 gives 6 one second later. Without the rebase, all
    // 5 seconds would count double and give 10.
    Rebase();
    pitch_ = pitch;
    if (voice_) alSourcef(voice_->id, AL_PITCH, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    Rebase();
    loop_ = loop;
    if (voice_) alSourcei(voice_->id, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyGain();
}

void AudioSource::SetPosition(float seconds) {
    base_position_ = seconds;
    base_time_ = Clock::RealTime();
    if (voice_) alSourcef(voice_->id, AL_SEC_OFFSET, seconds);
}

void AudioSource::ApplyGain() const {
    // Muting leaves volume_ alone, so unmuting brings back the volume, including one set in the
    // meantime.
    if (voice_) alSourcef(voice_->id, AL_GAIN, muted_ ? 0.0f : volume_);
}

}  // namespace foothill::inline engine
