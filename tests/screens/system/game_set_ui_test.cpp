/*
 * Taps through the settings screen and checks that each change reaches the stored Prefs, the label
 * and the running game. Most tests store their starting values first, stage GameSetUI and then
 * click; the second page must be opened before its entries are used. Others follow the buttons to
 * further screens, save the town on the way to the title and switch the language. The last test
 * runs the built program twice on one data folder to show that the settings outlive the process.
 */
#include "screens/system/game_set_ui.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/audio_tools.h"
#include "core/global_variable.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/prefs.h"
#include "engine/scene/node.h"
#include "screens/mine/mine_main_ui.h"
#include "support/play_test.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr int kFoodShop = 611;

class GameSetUITest : public PlayTest {
protected:
    // Script returns the printed text with its line break, which is why the expected labels end in
    // one.
    std::string Label(const std::string& path) { return Script("print GameSetUI/" + path + "\n"); }
    void Tap(const std::string& path) { Script("click GameSetUI/" + path + "\nframes 10\n"); }
    // Entries under more can be clicked only after this.
    void OpenMore() { Tap("setting/Grid/15"); }
};

TEST_F(GameSetUITest, AFirstStartShowsEverythingOnAndStoresEachTapAtOnce) {
    Script("stage GameSetUI\n");
    EXPECT_EQ(Label("setting/Grid/1/Labels"), "开启\n");
    EXPECT_EQ(Label("setting/Grid/2/Labels"), "开启\n");
    EXPECT_EQ(Label("setting/Grid/8/Labels"), "中画质\n");
    EXPECT_EQ(Label("setting/titleLabel"), "游戏设置\n");

    Tap("setting/Grid/1");
    // Music and Sound are stored as text, 0 or 1, while the picture quality and the switches of
    // the second page are integers.
    EXPECT_EQ(Prefs::GetText("Music"), "0");
    EXPECT_EQ(Label("setting/Grid/1/Labels"), "关闭\n");
    Tap("setting/Grid/1");
    EXPECT_EQ(Prefs::GetText("Music"), "1");

    // The missing level counts as 2; after 3 comes 1.
    for (const int expected : {3, 1, 2}) {
        Tap("setting/Grid/8");
        EXPECT_EQ(Prefs::GetInt("huazhi", 0), expected);
    }
    EXPECT_EQ(Label("setting/Grid/8/Labels"), "中画质\n");
    EXPECT_EQ(status, 0);
}

TEST_F(GameSetUITest, TheSecondPageSwitchesBloomPetsAndTheJoystick) {
    // Stored before the stage, so that the screen opens with it.
    Prefs::SetInt("petfollow", 2);  // any value but 1 counts as off
    Script("stage GameSetUI\n");
    OpenMore();
    EXPECT_EQ(Label("more/Grid/10/Labels"), "泛光 开\n");
    EXPECT_EQ(Label("more/Grid/12/Labels"), "宠物跟随 关\n");

    Tap("more/Grid/10");
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(Prefs::GetInt("bloom", -1), 0);
    EXPECT_EQ(Label("more/Grid/10/Labels"), "泛光 关\n");

    Tap("more/Grid/12");
    // From the stored 2 a tap goes straight to 1: whatever counts as off is switched on.
    EXPECT_EQ(Prefs::GetInt("petfollow", -1), 1);
    EXPECT_TRUE(GlobalVariable::BPetFollow);

    Tap("more/Grid/14");
    EXPECT_EQ(Prefs::GetInt("yaogan", -1), 0);
    EXPECT_FALSE(GlobalVariable::BJoyFree);
    EXPECT_EQ(Label("more/Grid/14/Labels"), "固定摇杆\n");
    EXPECT_THAT(Script("panels\n"), HasSubstr("MessageBoxUI")) << "the fixed joystick's tip";
}

TEST_F(GameSetUITest, SoundSwitchedOnAgainUnmutesThePlayersThatStartedMuted) {
    // The screen has to open with sound off, so that the first tap switches it on.
    Prefs::SetText("Sound", "0");
    Script("stage GameSetUI\n");
    Node& holder = Node::Create("players");
    // The player slots are shared by the program. Each gets a muted source of its own, so one that
    // the screen passed over would show up in the check.
    for (AudioTools::Player& player : AudioTools::m_SoundPlayer) {
        player = std::make_shared<AudioTools::AudioPlayerInfo>();
        player->audioSource = holder.Add<AudioSource>();
        player->audioSource->SetMuted(true);
    }
    AudioTools::BSoundOpen = false;

    Tap("setting/Grid/2");
    EXPECT_EQ(Prefs::GetText("Sound"), "1");
    EXPECT_TRUE(AudioTools::BSoundOpen);
    for (const AudioTools::Player& player : AudioTools::m_SoundPlayer) EXPECT_FALSE(player->audioSource->IsMuted());

    Tap("setting/Grid/2");
    EXPECT_EQ(Prefs::GetText("Sound"), "0");
    EXPECT_FALSE(AudioTools::BSoundOpen);
    // The slots outlive the test while their sources belong to its scene, so they are emptied
    // here.
    for (AudioTools::Player& player : AudioTools::m_SoundPlayer) player.reset();
}

TEST_F(GameSetUITest, OpeningKeepsTheStoredSliderValuesAndADragSetsTheSpeed) {
    Prefs::SetFloat("csize", 0.8f);
    Prefs::SetFloat("pspeed", 0.25f);
    Script("stage GameSetUI\n");
    // Building the sliders must not write over the stored values with defaults.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("csize"), 0.8f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("pspeed"), 0.25f);

    // The drag takes the speed slider from the stored 0.25 to its end value of 1, which gives a
    // move speed of 330.
    Script("drag 340 722 700 722\nframes 5\n");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("pspeed"), 1);
    EXPECT_EQ(GlobalVariable::PlayerMoveSpeed, 330);
}

TEST_F(GameSetUITest, TheHintsWrapBothWays) {
    Script("stage GameSetUI\n");
    GameSetUI& screen = GameSetUI::Instance();
    // 11 is the last hint, so one step right must give 0 and one step left must lead back to 11.
    screen.tipindex = 11;
    Tap("top/tip/Buttonr");
    EXPECT_EQ(screen.tipindex, 0);
    EXPECT_EQ(Label("top/tip/info"), "勇者骨折，内伤，重伤状态不能外出\n");
    Tap("top/tip/Buttonl");
    EXPECT_EQ(screen.tipindex, 11);
    EXPECT_EQ(Label("top/tip/info"), "点击小麦可快速收货小麦\n");
}

TEST_F(GameSetUITest, TheEntriesOpenTheirScreensAndAnEmptyWebAddressOpensNothing) {
    Script("stage GameSetUI\n");
    OpenMore();
    Tap("more/Grid/17");
    EXPECT_TRUE(driver.Platform().opened_urls.empty());
    Tap("more/Grid/7");
    EXPECT_EQ(Script("panels\n"), "Grass GameSetUI AboutUI\n");
    // Staged afresh because the previous entry left another screen on top.
    Script("stage GameSetUI\n");
    Tap("setting/Grid/5");
    EXPECT_THAT(Script("panels\n"), HasSubstr("EmailUI"));
    Script("stage GameSetUI\n");
    Tap("setting/Grid/9");
    EXPECT_EQ(Script("panels\n"), "Grass\n") << "back home in the town asks nothing and closes";
}

// The title menu closes the town HUD, and what was bought in the town since its last save must be in the town file.
TEST_F(GameSetUITest, BackToTheTitleSavesTheTownBeforeItsHudCloses) {
    Script("frames 60\n");
    const auto shop = FarmLogic::Instance().GetBuildItemByID(kFoodShop);
    ASSERT_TRUE(shop);
    // Changed in memory only, so the value reaches the town file only if leaving the town saves
    // it.
    shop->WaitHeroNum = 3;
    GameSetUI::Instance().BackMain();
    Script("frames 30\n");
    EXPECT_THAT(Script("panels\n"), HasSubstr("LoginUI"));
    // Load replaces the town in memory with the file. The shop is then looked up again, because
    // the pointer held from before could still show the old object's 3.
    FarmLogic::Instance().Load();
    ASSERT_TRUE(FarmLogic::Instance().GetBuildItemByID(kFoodShop));
    EXPECT_EQ(FarmLogic::Instance().GetBuildItemByID(kFoodShop)->WaitHeroNum, 3);
}

// The language list is behind an edition switch; with it on, a choice is stored and relabels the HUD on show.
TEST_F(GameSetUITest, AChosenLanguageIsStoredAndRelabelsTheMinesHud) {
    GameData::bPjGame = true;
    Script("stage mine\nframes 30\n");
    GameSetUI::Instance().Open();
    Script("frames 20\nclick GameSetUI/setting/Grid/27\nframes 20\nclick GameSetUI/language/Grid/3\nframes 40\n");
    // The switch is static, so it is turned off again before the checks.
    GameData::bPjGame = false;
    EXPECT_EQ(Prefs::GetInt("Language", 0), 3);
    EXPECT_EQ(Language::Type, 3);
    EXPECT_THAT(Script("panels\n"), Not(HasSubstr("GameSetUI")));
    EXPECT_EQ(Script("print MineMainUI/Right/btn/zhadan/Label\n"),
              Language::GetLanguage(MineMainUI::kBombLabel) + "\n");
    // Without this the check above would also pass if the label had stayed in Chinese.
    EXPECT_NE(Language::GetLanguage(MineMainUI::kBombLabel), "炸弹");
}

// The programs are built beside the tests.
std::string Drive(const fs::path& data, const std::string& script) {
    // On Linux this link names the running test program, so the folder is found whatever the
    // working directory is.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "foothill-drive";
    const fs::path file = data / "script.txt";
    // The stream is a temporary and closes at the end of the statement, so the script is complete
    // on disk before the program starts.
    std::ofstream(file) << script;
    // Error output is dropped, which leaves only what the script prints for the comparison.
    const std::string command =
        fmt::format("{} --data-dir {} {} 2>/dev/null", program.string(), data.string(), file.string());
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> block{};
    // fread may return less than a full block, so exactly count bytes are appended, and a count of
    // 0 ends the loop.
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), pipe))
        output.append(block.data(), count);
    ::pclose(pipe);
    // pclose has waited for the program to end, so the next call finds the data folder as this run
    // left it.
    return output;
}

TEST(GameSetUIRestartTest, EverySettingSurvivesARestart) {
    const TemporaryFolder data;
    // Each setting is changed once from its first-start value: both sounds go off, the quality
    // goes from 2 to 3, and bloom and pet following go off.
    Drive(data.Path(),
          "stage GameSetUI\nclick GameSetUI/setting/Grid/1\nframes 10\nclick GameSetUI/setting/Grid/2\nframes 10\n"
          "click GameSetUI/setting/Grid/8\nframes 10\nclick GameSetUI/setting/Grid/15\nframes 10\n"
          "click GameSetUI/more/Grid/10\nframes 10\nclick GameSetUI/more/Grid/12\nframes 10\nquit\n");
    // A new process shares no memory with the first, so these labels can come only from what was
    // stored in the folder.
    const std::string shown = Drive(data.Path(),
                                    "stage GameSetUI\nprint GameSetUI/setting/Grid/1/Labels\n"
                                    "print GameSetUI/setting/Grid/2/Labels\nprint GameSetUI/setting/Grid/8/Labels\n"
                                    "print GameSetUI/more/Grid/10/Labels\nprint GameSetUI/more/Grid/12/Labels\nquit\n");
    EXPECT_EQ(shown, "关闭\n关闭\n高画质\n泛光 关\n宠物跟随 关\n");
}

}  // namespace
}  // namespace foothill
