/*
 * Checks that preferences survive a restart, fall back to defaults and outlast a damaged file.
 * Prefs is a static store backed by one JSON file, and calling Prefs::Open again on the same
 * folder plays the part of a restart. The tests also write and read that file directly.
 */
#include "engine/platform/prefs.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

class PrefsTest : public EngineTest {
protected:
    std::filesystem::path File() const { return data_folder / "preferences.json"; }
};

// Values are not converted between kinds: a stored 0.5 asked for as an int gives the default 7,
// and a stored int 1 asked for as a float gives 3.
TEST_F(PrefsTest, MissingKeysAndOtherKindsGiveTheDefaults) {
    Prefs::SetInt("bloom", 1);
    Prefs::SetFloat("pspeed", 0.5f);
    Prefs::SetText("Sound", "off");

    EXPECT_EQ(Prefs::GetInt("huazhi", 2), 2);
    EXPECT_EQ(Prefs::GetText("Music"), "");
    EXPECT_EQ(Prefs::GetInt("pspeed", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("bloom", 3), 3);
    EXPECT_EQ(Prefs::GetInt("Sound", 4), 4);
    EXPECT_EQ(Prefs::GetInt("bloom"), 1);
    EXPECT_EQ(Prefs::GetFloat("pspeed"), 0.5f);
    EXPECT_EQ(Prefs::GetText("Sound"), "off");
}

TEST_F(PrefsTest, EverySetIsWrittenThroughAtOnce) {
    Prefs::SetInt("LevelGifttag", 0);
    Prefs::SetFloat("pspeed", 1);
    Prefs::SetText("Language", "中文");

    Prefs::Open(data_folder.Path());

    // The default differs from the stored 0, so a lost key would show.
    EXPECT_EQ(Prefs::GetInt("LevelGifttag", 1), 0);
    EXPECT_EQ(Prefs::GetFloat("pspeed"), 1.0f) << "a whole float stays a float";
    EXPECT_EQ(Prefs::GetText("Language"), "中文");
    EXPECT_FALSE(std::filesystem::exists(TemporaryFor(File())));
}

TEST_F(PrefsTest, AnUnreadableFileGivesTheDefaultsAndEachDamagedVersionIsKept) {
    for (const char* content : {"{\"bloom\": 0", "[1, 2]", "\xff\xfe", "", "[1, 2]"}) {
        ReplaceWholeFile(File(), content);
        Prefs::Open(data_folder.Path());
        EXPECT_EQ(Prefs::GetInt("bloom", 1), 1) << content;
    }
    // Five contents leave three copies. The empty file is not kept, and the second "[1, 2]"
    // matches a copy already there, so neither takes the name .bad.4.
    EXPECT_EQ(ReadWholeFile(File().string() + ".bad"), "{\"bloom\": 0");
    EXPECT_EQ(ReadWholeFile(File().string() + ".bad.2"), "[1, 2]");
    EXPECT_EQ(ReadWholeFile(File().string() + ".bad.3"), "\xff\xfe");
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".bad.4")) << "nothing to keep of an empty file";
    Prefs::SetInt("bloom", 0);
    Prefs::Open(data_folder.Path());
    EXPECT_EQ(Prefs::GetInt("bloom", 1), 0) << "the next set replaces the broken file";
}

}  // namespace
}  // namespace foothill
