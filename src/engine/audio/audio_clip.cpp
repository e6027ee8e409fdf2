/*
 * Decodes WAV files into PCM samples, tells their length and copies them into an OpenAL buffer on
 * demand. Loading touches no sound device, so a clip has its length on a silent machine too.
 */
#include <stdexcept>
#include <vector>

#include <AL/al.h>
#include <SDL.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_samples.h"
#include "engine/audio/audio_source.h"

namespace foothill::inline engine {

AudioClip::Samples::~Samples() {
    if (buffer != 0) alDeleteBuffers(1, &buffer);
}

// The buffer is made when a device first needs it.
unsigned AudioClip::Samples::Buffer() {
    if (buffer == 0 && AudioDevice::Available()) {
        alGenBuffers(1, &buffer);
        const ALenum format = channels == 2 ? (bits == 16 ? AL_FORMAT_STEREO16 : AL_FORMAT_STEREO8)
                                            : (bits == 16 ? AL_FORMAT_MONO16 : AL_FORMAT_MONO8);
        alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size()), rate);
    }
    return buffer;
}

float AudioClip::Seconds() const {
    const auto& s = *samples_;
    // A frame is one sample for each channel: 16-bit stereo takes 2 * 16 / 8 = 4 bytes, so 176400
    // bytes at 44100 Hz last one second.
    const int frame_bytes = s.channels * s.bits / 8;
    // Samples that were never filled in have zeros here, and would divide by zero.
    if (frame_bytes == 0 || s.rate == 0) return 0;
    return static_cast<float>(s.pcm.size() / static_cast<std::size_t>(frame_bytes)) / static_cast<float>(s.rate);
}

std::shared_ptr<Asset> LoadAudioClip(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &data, &length)) {
        throw std::runtime_error(std::string("not a sound: ") + SDL_GetError());
    }
    auto samples = std::make_shared<AudioClip::Samples>();
    // Copied so that SDL's block is freed before the check below can throw.
    samples->pcm.assign(data, data + length);
    SDL_FreeWAV(data);
    samples->rate = format.freq;
    samples->channels = format.channels;
    samples->bits = SDL_AUDIO_BITSIZE(format.format);
    // Buffer can name a format for just these four combinations.
    if ((samples->bits != 8 && samples->bits != 16) || (samples->channels != 1 && samples->channels != 2)) {
        throw std::runtime_error("a sound must be 8 or 16 bits, mono or stereo");
    }
    return std::make_shared<AudioClip>(std::move(samples));
}

}  // namespace foothill::inline engine
