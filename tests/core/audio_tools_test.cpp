/*
 * Drives AudioTools with short generated clips and checks which player a sound gets, how many
 * references its asset holds and what stays audible. The fixture writes the clips to disk and
 * provides them as assets; each test then builds the node tree, asks for a sound or music by name
 * and lets Deliver hand the clip over. Playing is therefore checked after a delivery, while player
 * ids and reference counts can be read straight after the request.
 */
#include "core/audio_tools.h"

#include <fstream>

#include <gtest/gtest.h>

#include "core/asset_manager.h"
#include "core/resource_manager.h"
#include "engine/platform/prefs.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

// A mono 8-bit WAV of `seconds` at 8 kHz.
void WriteWav(const std::filesystem::path& file, float seconds) {
    // Half a second gives 4000 samples, and at one byte per sample that is also the size of the
    // data chunk.
    const auto samples = static_cast<std::uint32_t>(8000 * seconds);
    std::ofstream out(file, std::ios::binary);
    const auto word = [&](std::uint32_t value, int bytes) {
        // Writes the lowest byte first, as WAV requires, whatever the byte order of the host: 8000
        // (0x1F40) goes out as 40 1F 00 00.
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xff));
    };
    out << "RIFF";
    // The RIFF size leaves out its own eight-byte header: 4 bytes of "WAVE", 24 of the format
    // chunk and 8 of the data header make the 36.
    word(36 + samples, 4);
    out << "WAVEfmt ";
    word(16, 4), word(1, 2), word(1, 2), word(8000, 4), word(8000, 4), word(1, 2), word(8, 2);
    out << "data";
    word(samples, 4);
    // A square wave around 128, the silent level of unsigned 8-bit sound: eight samples at 168,
    // then eight at 88.
    for (std::uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>(128 + (i % 16 < 8 ? 40 : -40)));
}

class AudioToolsTest : public EngineTest {
protected:
    AudioToolsTest() {
        for (const char* name : {"ding_soundpkg", "drop_soundpkg", "buy_soundpkg", "tune_soundpkg", "hymn_soundpkg"}) {
            // The clips last 0.5 s, so a wait of 0.6 s or more in a test outlasts one pass.
            const auto file = data_folder / (std::string(name) + ".wav");
            WriteWav(file, 0.5f);
            Assets::Provide(std::string("ResSound/") + name, LoadAudioClip(file));
        }
    }

    void MakeAudioTools(bool with_sources = true) {
        Node& root = Node::Create("AudioTools");
        // The sources must exist before AudioTools is added, since it looks for them while being
        // added; without them it logs one error per sound player.
        if (with_sources) {
            for (int i = 0; i < AudioTools::SOUND_PLAYER_COUNT; ++i) {
                Node::Create("SoundSource" + std::to_string(i), root).Add<AudioSource>();
            }
        }
        Node::Create("MusicSource", root).Add<AudioSource>();
        root.Add<AudioTools>();
    }
    void Deliver() {
        Frames();
        AssetManager::Instance().Update();
    }
    int Refs(const std::string& name) const {
        const auto info = AssetManager::Instance().GetLocalAssetFinsishInfo(name);
        // An asset nobody asked for and one with no references left both read as 0.
        return info ? info->RefCount() : 0;
    }
};

TEST_F(AudioToolsTest, PlayersAreTakenFromTheLastAndASoundIsRequestedOnce) {
    MakeAudioTools();
    Frames();
    EXPECT_EQ(AudioTools::PlaySound("ding_soundpkg", 1, 1, false), 8);
    EXPECT_EQ(AudioTools::PlaySound("ding_soundpkg", 1, 1, false), 8);  // still on its way: the same player
    EXPECT_EQ(AudioTools::PlaySound("drop_soundpkg", 0.5f, 1, false), 7);
    EXPECT_EQ(AudioTools::PlaySound("buy_soundpkg", 1, 1, false), 6);
    // Two calls for the same sound on the same waiting player share one request, hence one
    // reference.
    EXPECT_EQ(Refs("ding_soundpkg"), 1);
    Deliver();
    const auto ding = AudioTools::GetSoundPlayerByID(8);
    EXPECT_TRUE(ding->isPlaying());
    EXPECT_EQ(AudioTools::GetSoundPlayerByID(7)->audioSource->Volume(), 0.5f);
    Seconds(0.6f);
    EXPECT_FALSE(ding->isPlaying());  // no device, yet the clip ends with its length
}

TEST_F(AudioToolsTest, AnIdlePlayerReplaysItsSoundWithoutANewRequest) {
    MakeAudioTools();
    Frames();  // a player given a name at time 0 looks unused
    AudioTools::PlaySound("ding_soundpkg", 1, 1, false);
    Deliver();
    Seconds(0.6f);
    // The volume of this call goes to the source alone: it plays at 0.3 while the player's vol
    // keeps the 1 of the first request.
    EXPECT_EQ(AudioTools::PlaySound("ding_soundpkg", 0.3f, 1, false), 8);
    EXPECT_EQ(Refs("ding_soundpkg"), 1);
    const auto ding = AudioTools::GetSoundPlayerByID(8);
    EXPECT_TRUE(ding->isPlaying());
    EXPECT_EQ(ding->audioSource->Volume(), 0.3f);
    EXPECT_EQ(ding->vol, 1);  // the stored settings stay
    // Busy now, so the same sound takes another player.
    EXPECT_EQ(AudioTools::PlaySound("ding_soundpkg", 1, 1, false), 7);
    EXPECT_EQ(Refs("ding_soundpkg"), 2);
}

TEST_F(AudioToolsTest, TheSoundSettingSilencesEffectsAndTheMusicOneOnlyMusic) {
    Prefs::SetText("Sound", "0");
    MakeAudioTools();
    // Player 0 exists as well, so the returned 0 alone does not prove silence; the reference count
    // shows that nothing was requested.
    EXPECT_EQ(AudioTools::PlaySound("ding_soundpkg", 1, 1, false), 0);
    EXPECT_EQ(Refs("ding_soundpkg"), 0);
    AudioTools::audiotools->AudioSetting(true, true);
    AudioTools::SetMusic(false);
    EXPECT_TRUE(AudioTools::m_MusicPlayer->audioSource->IsMuted());
    EXPECT_FALSE(AudioTools::GetSoundPlayerByID(0)->audioSource->IsMuted());
}

TEST_F(AudioToolsTest, MusicRestartsForItsOwnNameAndIgnoresShortNames) {
    MakeAudioTools();
    AudioTools::PlayMusic("tune_soundpkg", 0.8f, true);
    Deliver();
    const auto music = AudioTools::m_MusicPlayer;
    EXPECT_TRUE(music->isPlaying());
    Seconds(0.7f);
    EXPECT_TRUE(music->isPlaying());  // it loops
    AudioTools::PlayMusic("tune_soundpkg", 0.6f, true);
    // Had the loop simply gone on, 0.7 s into a 0.5 s clip would put the position near 0.2.
    EXPECT_LT(music->audioSource->Position(), 0.01f);
    EXPECT_EQ(music->vol, 0.8f);
    // A four-letter name is passed over and the current music keeps its name.
    AudioTools::PlayMusic("abcd", 1, true);
    EXPECT_EQ(music->name, "tune_soundpkg");

    // The old music plays on until the new one arrives.
    AudioTools::PlayMusic("hymn_soundpkg", 0.6f, true);
    EXPECT_EQ(music->name, "hymn_soundpkg");
    EXPECT_TRUE(music->audioSource->IsPlaying());
    // The reference to the old clip is given up with the new request, before the new clip arrives,
    // although the source is still playing the old one.
    EXPECT_EQ(Refs("tune_soundpkg"), 0);
    Deliver();
    AudioTools::StopMusic();
    EXPECT_EQ(music->name, "");
    EXPECT_FALSE(music->audioSource->IsPlaying());
}

TEST_F(AudioToolsTest, AMissingSourceIsReportedAndThatPlayerStaysSilent) {
    MakeAudioTools(false);
    EXPECT_EQ(log.Count("sound init error"), AudioTools::SOUND_PLAYER_COUNT);
    // A player without a source is still handed out, so the id says nothing about whether anything
    // will be heard.
    EXPECT_EQ(AudioTools::PlaySound("ding_soundpkg", 1, 1, false), 8);
    Deliver();
    EXPECT_FALSE(AudioTools::GetSoundPlayerByID(8)->isPlaying());
}

}  // namespace
}  // namespace foothill
