// The game's own sounds as the build packed them: every one that the game names is there, none clips, effects are
// heard the moment they are played and about equally loud, the music sits a little under them and loops cleanly.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "pack/sound_measures.h"

namespace foothill::pack {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = FOOTHILL_SOURCE_FOLDER;

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The sound names in the game's code, layouts and tables, without their kind.
std::set<std::string> NamedSounds() {
    constexpr std::string_view kKind = "_soundpkg";
    std::set<std::string> names;
    for (const fs::path& folder : {kSources / "src", kSources / "content"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() == ".abc") continue;
            const std::string text = Text(entry.path());
            for (size_t at = text.find(kKind); at != std::string::npos; at = text.find(kKind, at + 1)) {
                size_t start = at;
                while (start > 0 && IsNameCharacter(text[start - 1])) --start;
                if (start < at && !IsNameCharacter(text[at + kKind.size()]))
                    names.insert(text.substr(start, at - start));
            }
        }
    }
    return names;
}

struct GameSound {
    bool loop;
    PackedSound sound;
};

// Every score, as packed; a score that loops is music.
const std::map<std::string, GameSound>& Packed() {
    static const std::map<std::string, GameSound> sounds = [] {
        std::map<std::string, GameSound> packed;
        for (const auto& entry : fs::directory_iterator(kSources / "content/sound")) {
            const std::string name = entry.path().stem().string();
            const fs::path wav = Assets::LocateFolder() / "ResSound" / (name + "_soundpkg.wav");
            EXPECT_TRUE(fs::exists(wav)) << wav;
            const std::string score = "\n" + Text(entry.path());
            packed.emplace(name, GameSound{score.find("\n%%loop") != std::string::npos, PackedSound(Text(wav))});
        }
        return packed;
    }();
    return sounds;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

TEST(GameSoundsTest, EverySoundThatTheGameNamesHasAScore) {
    const std::set<std::string> named = NamedSounds();
    // The click of every button, so the search found the names.
    ASSERT_THAT(named, testing::Contains("ui_dianji"));
    for (const std::string& name : named) EXPECT_TRUE(Packed().contains(name)) << name << " has no score";
}

TEST(GameSoundsTest, NoneClipsOrHissesAndEveryEffectIsHeardAtOnce) {
    ASSERT_FALSE(Packed().empty());
    for (const auto& [name, packed] : Packed()) {
        SCOPED_TRACE(name);
        EXPECT_LT(PackedSound::Decibels(packed.sound.Peak()), -1.0);
        // Bells and cymbals ring high over their notes, but what is mostly above 5 kHz is heard as shrill.
        EXPECT_LT(packed.sound.ShareAbove(5000), 0.25);
        if (packed.loop) continue;
        EXPECT_LT(packed.sound.OnsetSeconds(), 0.005);
        // A swell that takes its time would be heard late, whenever its first sample starts.
        EXPECT_LT(packed.sound.RiseSeconds(), 0.03);
        EXPECT_LT(packed.sound.Seconds(), 2.5);
    }
}

TEST(GameSoundsTest, EffectsAreAboutEquallyLoudAndTheMusicALittleUnderThem) {
    std::map<std::string, double> effects;
    std::map<std::string, double> music;
    for (const auto& [name, packed] : Packed()) (packed.loop ? music : effects)[name] = packed.sound.Loudness();
    ASSERT_FALSE(effects.empty());
    ASSERT_FALSE(music.empty());

    const auto [quietest, loudest] = std::ranges::minmax_element(effects, {}, [](const auto& e) { return e.second; });
    EXPECT_LE(loudest->second - quietest->second, 6.0) << quietest->first << " beside " << loudest->first;
    std::vector<double> levels;
    for (const auto& [name, loudness] : effects) levels.push_back(loudness);
    const double middle = Median(levels);
    for (const auto& [name, loudness] : music) {
        SCOPED_TRACE(name);
        EXPECT_GE(middle - loudness, 4.0);
        EXPECT_LE(middle - loudness, 9.0);
    }
}

TEST(GameSoundsTest, TheMusicLoopsWithoutAClickOrAGap) {
    for (const auto& [name, packed] : Packed()) {
        if (!packed.loop) continue;
        SCOPED_TRACE(name);
        const PackedSound& music = packed.sound;
        const size_t end = music.Frames();
        const size_t near = PackedSound::FramesIn(0.005);
        ASSERT_GT(end, 4 * near);
        for (int channel = 0; channel < 2; ++channel) {
            // From the last frame back to the first is one step of the wave like those around it, no jump.
            double steepest = 0;
            for (size_t i = 1; i < near; ++i) {
                steepest = std::max({steepest, std::abs(music.At(i, channel) - music.At(i - 1, channel)),
                                     std::abs(music.At(end - i, channel) - music.At(end - i - 1, channel))});
            }
            EXPECT_LE(std::abs(music.At(0, channel) - music.At(end - 1, channel)), 2 * steepest + 1e-3)
                << "channel " << channel;
        }
        const size_t span = PackedSound::FramesIn(0.05);
        const double overall = PackedSound::Decibels(music.Rms());
        EXPECT_GT(PackedSound::Decibels(music.Rms(end - span, end)), overall - 20);
        EXPECT_GT(PackedSound::Decibels(music.Rms(0, span)), overall - 20);
    }
}

}  // namespace
}  // namespace foothill::pack
