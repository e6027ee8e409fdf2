// An ABC score, compiled to MIDI, with what it asks of the packer.
#pragma once

#include <optional>
#include <string>

#include "pack/files.h"

namespace foothill::pack {

inline constexpr int kTicksPerWholeNote = 4 * 480;

struct Score {
    std::string name;
    std::string midi;
    int ticksPerBar = kTicksPerWholeNote;
    bool loop = false;             // %%loop
    double gain = 0;               // %%gain, in decibels
    std::optional<double> length;  // %%length, in seconds
};

// Warnings count as mistakes: a bar of the wrong length would pull the voices apart.
Score CompileScore(const Path& file);

}  // namespace foothill::pack
