// What a clip holds: its PCM samples, and the device's copy of them once there is one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"

namespace foothill::inline engine {

struct AudioClip::Samples {
    Samples() = default;
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;
    ~Samples();

    unsigned Buffer();

    std::vector<std::uint8_t> pcm;
    int rate = 0;
    int channels = 0;
    int bits = 0;
    unsigned buffer = 0;
};

}  // namespace foothill::inline engine
