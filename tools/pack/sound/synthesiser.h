// Plays a score on sampled instruments.
#pragma once

#include "pack/sound/recording.h"

namespace foothill::pack {

struct Score;

struct Performance {
    Recording sound;          // Runs on until the last note has died away.
    size_t framesOfBars = 0;  // The written length, in whole bars at the opening tempo.
};

Performance Perform(const Score& score);

}  // namespace foothill::pack
