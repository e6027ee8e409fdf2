/*
 * Checks that a sound source keeps time the same way with and without a sound device. The first
 * tests run headless on a generated clip of one second, so positions can be worked out by hand
 * from the pitch and the time passed. The last one wraps the headless platform in another class,
 * which makes the engine open a device, and repeats the play, end, loop and pause steps with a
 * packed sound.
 */
#include "engine/audio/audio_source.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace foothill {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    // One second of 16-bit stereo silence at 11025 Hz.
    AudioSourceTest() {
        const auto file = data_folder / "second.wav";
        std::ofstream out(file, std::ios::binary);
        // Writes the low byte first, as WAV files need, whatever the byte order of the machine.
        const auto word = [&](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xff));
        };
        // One second of frames at 4 bytes each, two channels of 2 bytes: 44,100 bytes.
        const std::uint32_t data = 11025 * 4;
        out << "RIFF";
        // The RIFF size leaves out its own 8-byte header: 36 bytes of headers plus the data,
        // 44,136 here.
        word(36 + data, 4);
        out << "WAVEfmt ";
        // The format chunk: 16 bytes long, 1 for plain PCM, 2 channels, the sample rate, bytes per
        // second, bytes per frame and bits per sample.
        word(16, 4), word(1, 2), word(2, 2), word(11025, 4), word(11025 * 4, 4), word(4, 2), word(16, 2);
        out << "data";
        word(data, 4);
        for (std::uint32_t i = 0; i < data; ++i) out.put(0);
        // Closed before loading, or the end of the data could still sit in the stream's buffer.
        out.close();
        clip = std::dynamic_pointer_cast<AudioClip>(LoadAudioClip(file));
    }

    std::shared_ptr<AudioClip> clip;
    AudioSource& source = Node::Create("speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, WithoutADeviceItPlaysForTheClipsLengthAtItsPitch) {
    EXPECT_FLOAT_EQ(clip->Seconds(), 1);
    source.SetClip(clip);
    source.SetPitch(2);
    source.Play();
    Seconds(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    // 0.2 seconds at pitch 2 move 0.4 seconds through the clip.
    EXPECT_NEAR(source.Position(), 0.4f, 0.05f);
    source.Pause();
    const float paused = source.Position();
    Seconds(0.5f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Position(), paused);
    source.Play();
    // 0.6 seconds of the clip are left, which pitch 2 plays in 0.3, so 0.4 runs past the end.
    Seconds(0.4f);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();  // after the end: from the start
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_LT(source.Position(), 0.05f);
}

TEST_F(AudioSourceTest, ALoopWrapsAndANewClipStopsTheOld) {
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetMuted(true);
    source.SetPosition(0.9f);
    source.Play();
    Seconds(0.2f);
    EXPECT_TRUE(source.IsPlaying());  // muted, yet playing
    // From 0.9, 0.2 seconds lead to 1.1, which wraps to about 0.1.
    EXPECT_LT(source.Position(), 0.3f);
    // Setting even the same clip stops the source and rewinds it.
    source.SetClip(clip);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0);
    EXPECT_THROW(LoadAudioClip(data_folder / "missing.wav"), std::runtime_error);
}

// A platform that is not the headless one, so that a sound device is opened: OpenAL Soft's silent driver.
class DevicePlatform final : public Platform {
public:
    // Holds a reference, so the headless platform must outlive this one. Time, events and folders
    // come from it, while output and requests to the system are dropped.
    explicit DevicePlatform(HeadlessPlatform& inner) : inner_(inner) {}

    std::vector<PlatformEvent> TakeEvents(bool wait) override { return inner_.TakeEvents(wait); }
    void AwaitFrame(int frames_per_second) override { inner_.AwaitFrame(frames_per_second); }
    void Present() override {}
    double RealTime() const override { return inner_.RealTime(); }
    std::int64_t UnixMilliseconds() const override { return inner_.UnixMilliseconds(); }
    TimeOfDay LocalTime() const override { return inner_.LocalTime(); }
    std::uint32_t RandomSeed() const override { return 1; }
    std::filesystem::path DataFolder() const override { return inner_.DataFolder(); }
    std::filesystem::path AssetFolder() const override { return inner_.AssetFolder(); }
    DeviceFacts Facts() const override { return inner_.Facts(); }
    void KeepAwake(bool) override {}
    void AcceptText(bool) override {}
    void OpenUrl(const std::string&) override {}

private:
    HeadlessPlatform& inner_;
};

// The driver is chosen through the environment before the engine exists, because OpenAL Soft reads
// the variable when it starts up. The null driver needs no sound hardware.
TEST(AudioSourceDeviceTest, WithADeviceItKeepsTheSameTime) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    TemporaryFolder folder;
    HeadlessPlatform headless{{.data_folder = folder.Path(), .asset_folder = Assets::LocateFolder()}};
    DevicePlatform platform(headless);
    Engine engine{platform};
    const auto clip = std::dynamic_pointer_cast<AudioClip>(Assets::Load("ResSound/ui_dianji_soundpkg"));
    ASSERT_TRUE(clip);
    AudioSource& source = Node::Create("speaker").Add<AudioSource>();
    source.SetClip(clip);
    source.SetVolume(0.5f);
    source.SetMuted(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Ten frames are enough for this short sound to finish; the loop set afterwards keeps the
    // second run from ending by itself.
    for (int i = 0; i < 10; ++i) engine.Frame();
    EXPECT_FALSE(source.IsPlaying());
    source.SetLoop(true);
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // A second source shares the clip while the first is destroyed, and the frame after that must
    // run without trouble. There is no expectation here beyond getting through.
    Node::Create("other").Add<AudioSource>().SetClip(clip);
    source.Owner().Destroy();
    engine.Frame();
}

}  // namespace
}  // namespace foothill
