#include "pack/sound/synthesiser.h"

#include <cmath>
#include <mutex>

#include <fluidsynth.h>

#include "pack/content_error.h"
#include "pack/handle.h"
#include "pack/sound/score.h"

namespace foothill::pack {
namespace {

constexpr int kBlockFrames = 1024;
constexpr double kRingOutSeconds = 4;
constexpr double kMicrosecond = 1e-6;

// A small, soft room. A score sets how much of each voice goes into it with controller 91.
constexpr std::pair<const char*, double> kSettings[] = {
    {"synth.sample-rate", kSampleRate}, {"synth.reverb.room-size", 0.55}, {"synth.reverb.damp", 0.4},
    {"synth.reverb.width", 0.8},        {"synth.reverb.level", 0.7},
};

class Synthesiser {
public:
    explicit Synthesiser(const Score& score) {
        // The library fills its shared tables when the first synthesiser is made.
        static std::mutex setUp;
        const std::scoped_lock lock(setUp);
        settings_.reset(new_fluid_settings());
        for (const auto& [name, value] : kSettings) fluid_settings_setnum(settings_.get(), name, value);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "player.reset-synth", 0);
        synth_.reset(new_fluid_synth(settings_.get()));
        if (fluid_synth_sfload(synth_.get(), FOOTHILL_SOUND_FONT, 1) == FLUID_FAILED) {
            throw ContentError(FOOTHILL_SOUND_FONT, "the instruments cannot be loaded");
        }
        player_.reset(new_fluid_player(synth_.get()));
        fluid_player_add_mem(player_.get(), score.midi.data(), score.midi.size());
        fluid_player_play(player_.get());
    }

    bool Playing() const { return fluid_player_get_status(player_.get()) == FLUID_PLAYER_PLAYING; }

    void Record(Recording& sound, size_t frames) {
        sound.resize(sound.size() + frames);
        float* samples = &sound[sound.size() - frames].x;
        fluid_synth_write_float(synth_.get(), static_cast<int>(frames), samples, 0, 2, samples, 1, 2);
    }

    // Known only once playing has begun.
    double SecondsOfBars(int ticksPerBar) const {
        const double bars = std::round(fluid_player_get_total_ticks(player_.get()) / static_cast<double>(ticksPerBar));
        const double secondsPerWholeNote = 4 * fluid_player_get_midi_tempo(player_.get()) * kMicrosecond;
        return std::max(bars, 1.0) * ticksPerBar / kTicksPerWholeNote * secondsPerWholeNote;
    }

private:
    Handle<fluid_settings_t, delete_fluid_settings> settings_;
    Handle<fluid_synth_t, delete_fluid_synth> synth_;
    Handle<fluid_player_t, delete_fluid_player> player_;
};

}  // namespace

Performance Perform(const Score& score) {
    Synthesiser synthesiser(score);
    Performance performance;
    synthesiser.Record(performance.sound, kBlockFrames);
    performance.framesOfBars = FramesIn(synthesiser.SecondsOfBars(score.ticksPerBar));
    while (synthesiser.Playing()) synthesiser.Record(performance.sound, kBlockFrames);
    synthesiser.Record(performance.sound, FramesIn(kRingOutSeconds));
    return performance;
}

}  // namespace foothill::pack
