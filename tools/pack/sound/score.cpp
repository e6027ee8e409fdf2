#include "pack/sound/score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "pack/content_error.h"
#include "pack/placeholders.h"
#include "pack/process.h"

namespace foothill::pack {
namespace {

struct MidiRange {
    std::string_view command;
    int low;
    int high;
};

constexpr MidiRange kMidiRanges[] = {{"program", 0, 127}, {"control", 0, 127}, {"channel", 1, 16}};

// The compiler takes any number here and keeps its low bits, which would play some other instrument.
void CheckMidiNumbers(std::string_view command, std::istringstream& words, const std::string& place) {
    const auto range = std::ranges::find(kMidiRanges, command, &MidiRange::command);
    if (range == std::end(kMidiRanges)) return;
    for (std::string word; words >> word && !word.starts_with('%');) {
        const auto number = ParseNumber(word);
        if (number && *number == std::trunc(*number) && *number >= range->low && *number <= range->high) continue;
        throw ContentError(
            place, fmt::format("%%MIDI {} takes whole numbers from {} to {}", command, range->low, range->high));
    }
}

void ReadDirective(const std::string& text, const std::string& place, Score& score) {
    std::istringstream words(text);
    std::string directive;
    std::string argument;
    words >> directive >> argument;
    const auto number = ParseNumber(argument);

    if (directive == "%%loop") {
        score.loop = true;
    } else if (directive == "%%gain") {
        if (!number || !(*number <= 0)) throw ContentError(place, "%%gain takes decibels, 0 or below");
        score.gain = *number;
    } else if (directive == "%%length") {
        if (!number || !(*number > 0)) throw ContentError(place, "%%length takes seconds, above 0");
        score.length = number;
    } else if (directive == "%%MIDI") {
        CheckMidiNumbers(argument, words, place);
    } else if (int beats = 0, unit = 0; std::sscanf(text.c_str(), "M:%4d/%4d", &beats, &unit) == 2) {
        if (beats <= 0 || unit <= 0) throw ContentError(place, "this is no metre");
        score.ticksPerBar = kTicksPerWholeNote * beats / unit;
    }
}

// The compiler's complaints read "Error in line-char 12-3 : Bad tie".
void ThrowComplaints(const std::string& output, const std::string& file) {
    ErrorList errors;
    std::istringstream lines(output);
    for (std::string text; std::getline(lines, text);) {
        if (!text.starts_with("Error") && !text.starts_with("Warning")) continue;
        int line = 1;
        int message = 0;
        std::sscanf(text.c_str(), "%*s in line-char %d-%*d : %n", &line, &message);
        errors.Add(ContentError(file, line, text.substr(message)));
    }
    errors.ThrowIfAny();
}

// How often a line sets this field (M: or Q:), on a line of its own or inline as in [M:3/4].
int Occurrences(const std::string& text, std::string_view field) {
    const std::string inline_field = fmt::format("[{}", field);
    int count = text.starts_with(field) ? 1 : 0;
    for (size_t at = text.find(inline_field); at != std::string::npos; at = text.find(inline_field, at + 1)) ++count;
    return count;
}

// Reads the lines that steer the packer, and refuses what a loop cannot be: it is cut by the bars of its opening
// tempo and metre, so it may change neither, and it never ends.
void ReadDirectives(const std::string& text, Score& score) {
    std::istringstream lines(text);
    int line = 0;
    int metres = 0;
    int tempos = 0;
    std::string change;
    std::string length;
    for (std::string text; std::getline(lines, text);) {
        const std::string place = Place(score.name, ++line);
        ReadDirective(text, place, score);
        metres += Occurrences(text, "M:");
        tempos += Occurrences(text, "Q:");
        if ((metres > 1 || tempos > 1) && change.empty()) change = place;
        if (text.starts_with("%%length")) length = place;
    }
    if (!score.loop) return;
    if (!change.empty()) throw ContentError(change, "a loop keeps to one tempo and metre");
    if (!length.empty()) throw ContentError(length, "a loop has no %%length: it lasts as long as its bars");
}

}  // namespace

Score CompileScore(const Path& file) {
    Score score{.name = file.string()};
    ReadDirectives(ReadFile(file), score);

    const ScratchFolder scratch;
    const Path midi = scratch.Root() / "score.mid";
    ThrowComplaints(RunProgram({"abc2midi", absolute(file).string(), "-o", midi.string()}), score.name);
    if (!exists(midi)) throw ContentError(score.name, 1, "there is no tune; one starts with X:1");
    score.midi = ReadFile(midi);
    return score;
}

}  // namespace foothill::pack
