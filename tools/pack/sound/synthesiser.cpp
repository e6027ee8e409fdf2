#include "pack/sound/synthesiser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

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

// The library has one log for the whole process, and each performance runs on a thread of its own, which is the
// thread that the library reports from.
thread_local std::vector<std::string>* heard_warnings = nullptr;

void HearWarning(int /*level*/, const char* message, void* /*data*/) {
    if (heard_warnings) heard_warnings->emplace_back(message);
}

void ListenForWarnings() {
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN}) fluid_set_log_function(level, HearWarning, nullptr);
}

// The line that a warning is about: the program that it names, where the score sets it.
int LineOfWarning(const std::string& file, const std::string& warning) {
    constexpr std::string_view kProgram = "prog=";
    int program = -1;
    if (const size_t at = warning.find(kProgram); at != std::string::npos)
        std::from_chars(warning.data() + at + kProgram.size(), warning.data() + warning.size(), program);
    std::ifstream lines(file);
    int line = 0;
    for (std::string text; std::getline(lines, text);) {
        ++line;
        const size_t at = text.rfind(' ');
        if (text.starts_with("%%MIDI program") && at != std::string::npos &&
            text.substr(at + 1) == std::to_string(program))
            return line;
    }
    return 1;
}

// Hears the warnings of the performances on this thread for as long as it lives.
class WarningListener {
public:
    WarningListener() { heard_warnings = &warnings_; }
    WarningListener(const WarningListener&) = delete;
    WarningListener& operator=(const WarningListener&) = delete;
    ~WarningListener() { heard_warnings = nullptr; }

    void ThrowIfAny(const std::string& file) const {
        ErrorList errors;
        for (const std::string& warning : warnings_)
            errors.Add(ContentError(file, LineOfWarning(file, warning), warning));
        errors.ThrowIfAny();
    }

private:
    std::vector<std::string> warnings_;
};

class Synthesiser {
public:
    explicit Synthesiser(const Score& score) {
        // The library fills its shared tables when the first synthesiser is made.
        static std::mutex setUp;
        const std::scoped_lock lock(setUp);
        static const bool listening = (ListenForWarnings(), true);
        (void)listening;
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

// A warning, such as an instrument that the sound font lacks and replaces with another, stops the packing: the
// sound would not be the one that was written.
Performance Perform(const Score& score) {
    WarningListener listener;
    Performance performance;
    {
        Synthesiser synthesiser(score);
        synthesiser.Record(performance.sound, kBlockFrames);
        performance.framesOfBars = FramesIn(synthesiser.SecondsOfBars(score.ticksPerBar));
        while (synthesiser.Playing()) synthesiser.Record(performance.sound, kBlockFrames);
        synthesiser.Record(performance.sound, FramesIn(kRingOutSeconds));
    }
    listener.ThrowIfAny(score.name);
    return performance;
}

}  // namespace foothill::pack
