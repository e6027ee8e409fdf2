#include <cstdio>
#include <cstring>

#include <gmock/gmock.h>

#include "pack/content_fixture.h"
#include "pack/sound_measures.h"

namespace foothill::pack {
namespace {

constexpr size_t kRate = PackedSound::kRate;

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

class SoundTest : public ContentFixture {
protected:
    PackedSound Packed(const std::string& name) { return PackedSound(Read("ResSound/" + name + "_soundpkg.wav")); }
};

TEST_F(SoundTest, AnEffectStartsAtOnceAndFadesOutByItsLength) {
    Write("sound/bells.abc", Score(kBells, "%%length 0.5"));
    PackAll();
    const PackedSound bells = Packed("bells");
    EXPECT_LE(bells.Frames(), size_t{kRate / 2});
    EXPECT_GT(bells.Frames(), size_t{kRate / 2 - kRate / 100});
    // Heard within the first hundredth of a second, and faded to nearly nothing at the end.
    EXPECT_GT(bells.Peak(0, kRate / 100), 0.03);
    EXPECT_LT(bells.Peak(bells.Frames() - kRate / 200, bells.Frames()), 0.01);
}

TEST_F(SoundTest, ALoopIsItsWholeBarsWithTheRingFoldedIntoItsStart) {
    Write("sound/bells.abc", Score(kBells, "%%loop"));
    PackAll();
    const PackedSound bells = Packed("bells");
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
    // In decibels, as the ear weighs them: the low flute and the bright bells alike.
    EXPECT_NEAR(flute - bells, 0, 0.5);
    EXPECT_NEAR(soft - flute, -6, 0.2);
}

}  // namespace
}  // namespace foothill::pack
