#include <cmath>
#include <cstdint>
#include <cstring>

#include <gmock/gmock.h>

#include "pack/content_fixture.h"

namespace foothill::pack {
namespace {

constexpr int kRate = 44100;
constexpr size_t kHeaderSize = 44;

// A bell that rings on well beyond its two bars, and a quiet flute. A blank line would end the header, so a
// score without a directive takes a comment.
constexpr char kBells[] = "X:1\nT:bells\n%s\nM:4/4\nL:1/4\nQ:1/4=120\n%%%%MIDI program 14\nK:C\nc e g c'|g e c2|\n";
constexpr char kFlute[] =
    "X:1\nT:flute\n%s\nM:3/4\nL:1/4\nQ:1/4=90\n%%%%MIDI program 73\n%%%%MIDI control 7 30\nK:G\nG B d|g3|\n";

std::string Score(const char* form, const char* directive) {
    std::string text(std::strlen(form) + std::strlen(directive), '\0');
    text.resize(static_cast<size_t>(std::snprintf(text.data(), text.size(), form, directive)));
    return text;
}

struct Sound {
    std::vector<int16_t> samples;  // Left and right in turn.

    size_t Frames() const { return samples.size() / 2; }
    double Rms(size_t from, size_t to) const {
        double energy = 0;
        for (size_t i = 2 * from; i < 2 * to; ++i) energy += double(samples[i]) * samples[i];
        return std::sqrt(energy / double(2 * (to - from)));
    }
    double Rms() const { return Rms(0, Frames()); }
    // What the ear takes for the loudness of a short sound: its loudest tenth of a second.
    double Loudness() const {
        double most = 0;
        for (size_t from = 0; from + kRate / 10 <= Frames(); from += kRate / 100)
            most = std::max(most, Rms(from, from + kRate / 10));
        return most;
    }
    int Peak(size_t from, size_t to) const {
        int peak = 0;
        for (size_t i = 2 * from; i < 2 * to; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
        return peak;
    }
};

class SoundTest : public ContentFixture {
protected:
    Sound Packed(const std::string& name) {
        const std::string wav = Read("ResSound/" + name + "_soundpkg.wav");
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        Sound sound;
        sound.samples.resize((wav.size() - kHeaderSize) / 2);
        std::memcpy(sound.samples.data(), wav.data() + kHeaderSize, sound.samples.size() * 2);
        return sound;
    }
};

TEST_F(SoundTest, AnEffectStartsAtOnceAndFadesOutByItsLength) {
    Write("sound/bells.abc", Score(kBells, "%%length 0.5"));
    PackAll();
    const Sound bells = Packed("bells");
    EXPECT_LE(bells.Frames(), size_t{kRate / 2});
    EXPECT_GT(bells.Frames(), size_t{kRate / 2 - kRate / 100});
    // Heard within the first hundredth of a second, and faded to nearly nothing at the end.
    EXPECT_GT(bells.Peak(0, kRate / 100), 1000);
    EXPECT_LT(bells.Peak(bells.Frames() - kRate / 200, bells.Frames()), 300);
}

TEST_F(SoundTest, ALoopIsItsWholeBarsWithTheRingFoldedIntoItsStart) {
    Write("sound/bells.abc", Score(kBells, "%%loop"));
    PackAll();
    const Sound bells = Packed("bells");
    // Two bars of four beats at 120 beats a minute.
    EXPECT_EQ(bells.Frames(), size_t{4 * kRate});
    // The last chord rings on over the first notes, so the seam is no drop into silence.
    EXPECT_GT(bells.Rms(0, kRate / 50), 0.3 * bells.Rms(bells.Frames() - kRate / 50, bells.Frames()));
}

TEST_F(SoundTest, SoundsComeOutEquallyLoudUnlessTheyAskForLess) {
    Write("sound/bells.abc", Score(kBells, "%"));
    Write("sound/flute.abc", Score(kFlute, "%"));
    Write("sound/softflute.abc", Score(kFlute, "%%gain -6"));
    PackAll();
    const double bells = Packed("bells").Loudness();
    const double flute = Packed("flute").Loudness();
    const double soft = Packed("softflute").Loudness();
    EXPECT_NEAR(flute / bells, 1.0, 0.05);
    EXPECT_NEAR(soft / flute, 0.5, 0.02);
}

}  // namespace
}  // namespace foothill::pack
