/*
 * Puts a pipe or a folder where one of the two save files belongs, runs the game by script, and
 * reads the message the player gets. It then asks for saves after the failed load and checks that
 * the obstacle has kept its type and that no new file stands beside it.
 */
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data/player/game_data.h"
#include "screens/town/main_ui.h"
#include "support/play_test.h"

namespace foothill {
namespace {

namespace fs = std::filesystem;

struct Unreadable {
    const char* file;
    bool pipe;  // else a folder in its place
};

void PrintTo(const Unreadable& unreadable, std::ostream* out) {
    *out << unreadable.file << (unreadable.pipe ? " as a pipe" : " as a folder");
}

class UnreadableSaveTest : public PlayTest, public testing::WithParamInterface<Unreadable> {
protected:
    fs::path Folder() const { return data / "android"; }
};

// The game reaches the town and tells the player, and neither file of the save is written or copied aside.
TEST_P(UnreadableSaveTest, IsKeptAsItIsAndThePlayerIsTold) {
    const fs::path file = Folder() / GetParam().file;
    fs::create_directories(Folder());
    if (GetParam().pipe) {
        // Opening a pipe for reading waits for a writer, and there is none here, so a loader that
        // simply opened it would hang.
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    } else {
        fs::create_directory(file);
    }

    Script("frames 120\n");
    EXPECT_EQ(status, 0);
    EXPECT_NE(Script("panels\n").find("MessageBoxUI"), std::string::npos);
    EXPECT_EQ(Script("print MessageBoxUI/infoLabel\n"), "存档无法读取：" + Folder().string() + "\n");
    // Both calls come after the failed load, when a save could replace the obstacle or add files.
    MainUI::Instance().Onpause();
    GameData::Instance().Save();

    EXPECT_EQ(fs::status(file).type(), GetParam().pipe ? fs::file_type::fifo : fs::file_type::directory);
    for (const char* other : {"farm5_", "gamedata5_", "farm5_.bad", "gamedata5_.bad"}) {
        // The std::string makes this a comparison of text, not of pointers.
        if (other == std::string(GetParam().file)) continue;
        EXPECT_FALSE(fs::exists(Folder() / other)) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableSaveTest,
                         testing::Values(Unreadable{"farm5_", true}, Unreadable{"gamedata5_", false},
                                         Unreadable{"gamedata5_", true}, Unreadable{"farm5_", false}),
                         [](const testing::TestParamInfo<Unreadable>& info) {
                             // Test names allow no spaces, so PrintTo's wording cannot serve here;
                             // this gives farm5_AsAPipe.
                             return std::string(info.param.file) + (info.param.pipe ? "AsAPipe" : "AsAFolder");
                         });

}  // namespace
}  // namespace foothill
