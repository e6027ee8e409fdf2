/*
 * Tests the application's start and its main services in a headless engine. The boot tests install
 * a port that records each request as text, load small scenes written here, run frames and compare
 * the recorded calls with the expected order. Another fixture boots the packed content instead, to
 * check that real scenes and sounds load. The remaining tests build their own engine, or none, and
 * cover render sizes, the change of logic steps, the language choice and the logging of
 * exceptions.
 */
#include "core/app_main.h"

#include <gtest/gtest.h>

#include "core/ad_manager.h"
#include "core/analytics_mono.h"
#include "core/audio_tools.h"
#include "core/core_components.h"
#include "core/core_port.h"
#include "core/file_utils.h"
#include "core/game_manager.h"
#include "core/game_start_logic.h"
#include "core/global_variable.h"
#include "core/logic_steps.h"
#include "core/resource_manager.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "widgets/widget_components.h"

namespace foothill {
namespace {

// Records what the core asks of the layers above; the tables arrive with the next delivery, as real ones do.
class RecordingPort : public CorePort {
public:
    void CreatePanel(const std::string& name) override { calls.push_back("open " + name); }
    void ClosePanel(const std::string& name) override { calls.push_back("close " + name); }
    void OpenPopWord() override { calls.push_back("popword"); }
    void OpenMainUI() override { calls.push_back("mainui"); }
    void OpenTopMenu() override { calls.push_back("topmenu"); }
    void PauseHuds() override { calls.push_back("save"); }
    void TimeCheck(bool hasFocus) override { calls.push_back(hasFocus ? "back" : "away"); }
    void SetBloomState(bool state) override { calls.push_back(state ? "bloom on" : "bloom off"); }
    void SetReadyIconPulse(bool pulse) override { calls.push_back(pulse ? "pulse" : "no pulse"); }
    void NewGame() override { calls.push_back("new game"); }
    void LoadGame() override { calls.push_back("load game"); }
    void LoadAllData(const Action& done) override {
        calls.push_back("tables");
        // The callback copies done, because it runs after this call has returned and a captured
        // reference would dangle.
        ResourceManager::Instance().CreateResource("ItemConfig_txtpkg",
                                                   AssetLoadFinish::Fresh([done](int, const std::any&) { done(); }));
    }

    int Count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }

    std::vector<std::string> calls;
};

// AppMain carries no DoNotDestory here, yet the first test still finds it after the change to
// MainScene.
constexpr char kBootScene[] = R"(
<node>
  <node name="AppMain"><AppMain/></node>
  <node name="AudioTools"><AudioTools/><DoNotDestory/></node>
</node>)";

// The node named old is there to be removed: the town must start with an empty unit root.
constexpr char kMainScene[] = R"(
<node>
  <node name="MapRoot"><node name="Camera"/><node name="map"><node name="unit"><node name="old"/></node></node></node>
</node>)";

class BootTest : public EngineTest {
protected:
    // Components are registered before any scene loads, since the templates refer to them by tag.
    // The text asset is what the port's LoadAllData requests; without it the boot would not get
    // past the tables.
    BootTest() {
        RegisterCoreComponents();
        CorePort::Install(&port);
        Assets::Provide("scenes/Boot", std::make_shared<NodeTemplate>(kBootScene));
        Assets::Provide("scenes/MainScene", std::make_shared<NodeTemplate>(kMainScene));
        Assets::Provide("ResTxt/ItemConfig_txtpkg", std::make_shared<TextAsset>("rows"));
    }
    // The port is a member, so it is uninstalled before it is destroyed.
    ~BootTest() override { CorePort::Install(nullptr); }

    void Boot() {
        Scene::Load("Boot");
        Frames();
    }

    RecordingPort port;
};

TEST_F(BootTest, BootsThroughTheFrameLoopIntoTheTown) {
    // Preferences must be stored before Boot, as the start reads them; the speed and joystick
    // checks below depend on these two values.
    Prefs::SetFloat("pspeed", 0.5f);
    Prefs::SetInt("yaogan", 2);
    Boot();
    // After the first frame only the loading panel has been asked for; the tables and the town
    // follow in later frames.
    EXPECT_EQ(port.calls, std::vector<std::string>{"open LoadingUI"});
    EXPECT_TRUE(platform.kept_awake);
    Seconds(0.2f);
    EXPECT_EQ(GameManager::Instance().GetCurrntStep(), eLogicStep::Logic_Main);
    EXPECT_EQ(Scene::Name(), "MainScene");
    EXPECT_TRUE(Scene::Find("AppMain"));
    EXPECT_TRUE(GameManager::Instance().CurScene()->isInit);
    EXPECT_TRUE(Scene::Find("MapRoot/map/unit"));
    EXPECT_FALSE(Scene::Find("MapRoot/map/unit/old"));
    EXPECT_EQ(log.Count("gamedata not find"), 1);
    // The full order matters: tables first, then the new game, and only then the panels that show
    // its state.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"open LoadingUI", "open LoadingUI", "tables", "new game", "popword",
                                                    "mainui", "topmenu", "bloom on", "open MaskUI"}));
    EXPECT_EQ(GlobalVariable::PlayerMoveSpeed, 280);
    EXPECT_FALSE(GlobalVariable::BJoyFree);
    EXPECT_TRUE(GlobalVariable::BPetFollow);
    EXPECT_TRUE(ResourceManager::Instance().GetResource("ItemConfig_txtpkg"));

    // About 0.7 seconds in, the loading panel is closed and the scale is still 3. Half a second
    // later the scale has dropped to 2 and the icon pulses.
    Seconds(0.5f);
    EXPECT_EQ(port.Count("close LoadingUI"), 1);
    EXPECT_EQ(AppMain::ScreenScale, 3);
    Seconds(0.5f);
    EXPECT_EQ(AppMain::ScreenScale, 2);
    EXPECT_EQ(port.Count("pulse"), 1);
    EXPECT_EQ(AppMain::width, Display::kWidth);
}

TEST_F(BootTest, ASaveFileIsLoadedInsteadOfANewGame) {
    // The file must exist before Boot, because its presence decides between loading and a new
    // game.
    FileUtils::SaveStringFile(data_folder.Path().string() + "/android/gamedata5_", "saved");
    Boot();
    Seconds(0.3f);
    EXPECT_EQ(port.Count("load game"), 1);
    EXPECT_EQ(port.Count("new game"), 0);
    EXPECT_FALSE(log.Contains("gamedata not find"));
}

// Three losses are posted: right after the start, after a wait of 2.1 seconds, and about one
// second after that. Only the second is far enough from both the start and the last save, so there
// is one save, while all three are still reported as away.
TEST_F(BootTest, AFocusLossSavesOnlyTwoSecondsAfterStartOrTheLastSave) {
    Boot();
    platform.Post({Kind::kFocusLost});
    Frames();
    platform.Post({Kind::kFocusGained});
    Frames();
    EXPECT_EQ(port.Count("save"), 0);
    EXPECT_EQ(port.Count("away"), 1);
    EXPECT_EQ(port.Count("back"), 1);
    Seconds(2.1f);
    platform.Post({Kind::kFocusLost});
    Frames();
    platform.Post({Kind::kFocusGained});
    Seconds(1);
    platform.Post({Kind::kFocusLost});
    Frames();
    EXPECT_EQ(port.Count("save"), 1);
    EXPECT_EQ(port.Count("away"), 3);
}

// Closing the window saves, because a focus loss comes first.
TEST_F(BootTest, QuittingWithFocusSaves) {
    Boot();
    // Waits out the two seconds after the start in which a focus loss does not save.
    Seconds(2.1f);
    platform.Post({Kind::kQuit});
    Frames();
    EXPECT_FALSE(engine.IsRunning());
    EXPECT_EQ(port.Count("save"), 1);
}

TEST_F(BootTest, ASceneWithoutTheUnitRootLeavesTheLoadingPanelOpen) {
    expected_exceptions = 1;
    // Replaces the MainScene given by the fixture with one that has MapRoot but no map/unit below
    // it, which raises the one expected exception.
    Assets::Provide("scenes/MainScene", std::make_shared<NodeTemplate>("<node><node name=\"MapRoot\"/></node>"));
    Boot();
    // Well past the 0.7 seconds or so at which a normal boot has closed the panel.
    Seconds(1.5f);
    EXPECT_EQ(port.Count("close LoadingUI"), 0);
    EXPECT_EQ(port.Count("mainui"), 0);
}

// The scenes and sounds as the packer built them.
class BuiltContentTest : public EngineTest {
protected:
    // No scene is provided here, so the packed ones are loaded; they also use widget components,
    // which need registering too.
    BuiltContentTest() {
        RegisterWidgetComponents();
        RegisterCoreComponents();
    }
};

TEST_F(BuiltContentTest, TheFirstSceneBootsIntoTheTownSceneAndKeepsItsServices) {
    Scene::Load("Boot");
    Frames();
    EXPECT_FALSE(log.Contains("sound init error"));
    EXPECT_TRUE(AdManager::Instance());
    EXPECT_TRUE(AnalyticsMono::Instance);
    Seconds(0.2f);
    EXPECT_EQ(Scene::Name(), "MainScene");
    // The list mixes nodes that must survive the scene change, such as AudioTools, with the map
    // nodes of the new scene.
    for (const char* path : {"AppMain", "UIRoot_uipkg/Camera/UIParent", "UIRoot_uipkg/Camera/EffectObject",
                             "AudioTools/MusicSource", "MapRoot/Camera", "MapRoot/map/unit"}) {
        EXPECT_TRUE(Scene::Find(path)) << path;
    }
    // The returned number identifies the player, and the checks below use it to look that player
    // up.
    EXPECT_EQ(AudioTools::PlaySound("ui_dianji_soundpkg", 1, 1, false), 8);
    Frames();
    EXPECT_TRUE(AudioTools::GetSoundPlayerByID(8)->isPlaying());
    // The click is short and not looped, so its player must have stopped by now.
    Seconds(0.2f);
    EXPECT_FALSE(AudioTools::GetSoundPlayerByID(8)->isPlaying());
    AudioTools::PlayMusic("z_battlebg_soundpkg", 0.8f, true);
    Frames();
    EXPECT_GE(AudioTools::m_MusicPlayer->audioClip->Seconds(), 60);
}

// The expected sizes follow from a 750 x 1334 canvas scaled by 0.7, 1 or 1.4 for levels 1 to 3. A
// tall screen fits the width: 1080 x 2340 at level 1 gives 525 and 525 * 2340 / 1080 = 1137.5, cut
// to 1137. A wider one fits the height: 1536 x 2048 at level 2 gives 1334 and 1000.5, cut to 1000.
// A result larger than the screen is replaced by the screen size, as for 720 x 1280 at level 2.
// Level 0 gives the same as level 1.
TEST(FitTest, TheRenderSizeFitsTheDesignCanvasAtEachLevel) {
    struct Case {
        int width, height, level, expected_width, expected_height;
    };
    const Case cases[] = {
        {1080, 2340, 1, 525, 1137}, {1080, 2340, 2, 750, 1625},  {1080, 2340, 3, 1050, 2275},
        {1536, 2048, 1, 700, 933},  {1536, 2048, 2, 1000, 1334}, {1536, 2048, 3, 1400, 1867},
        {720, 1280, 1, 525, 933},   {720, 1280, 2, 720, 1280},   {720, 1280, 3, 720, 1280},
        {1080, 1920, 2, 750, 1334}, {1080, 2340, 0, 525, 1137},
    };
    TemporaryFolder folder;
    // Declared in this order so that the engine is destroyed before its platform, and the platform
    // before its folder.
    HeadlessPlatform platform{{.data_folder = folder.Path(), .asset_folder = Assets::LocateFolder()}};
    Engine engine{platform};
    AppMain& main = Node::Create("AppMain").Add<AppMain>();
    for (const Case& c : cases) {
        // The screen size is static input to the fit, so it is set before each call.
        AppMain::width = c.width;
        AppMain::height = c.height;
        main.setDesignContentScale(c.level);
        EXPECT_EQ(main.scaleWidth, c.expected_width) << c.width << "x" << c.height << " level " << c.level;
        EXPECT_EQ(main.scaleHeight, c.expected_height) << c.width << "x" << c.height << " level " << c.level;
        EXPECT_EQ(Display::RenderSize(), Vec2i(c.expected_width, c.expected_height));
    }
}

TEST(GameManagerTest, RequestingTheCurrentStepRestartsItAndKeepsTheLastStep) {
    TemporaryFolder folder;
    HeadlessPlatform platform{{.data_folder = folder.Path(), .asset_folder = Assets::LocateFolder()}};
    Engine engine{platform};
    RegisterCoreComponents();
    Node::Create("AppMain").Add<AppMain>();
    GameManager& steps = GameManager::Instance();
    steps.Update();  // nothing current: nothing happens
    steps.RequestChangeLogic(eLogicStep::Logic_Battle, false);
    auto& battle = static_cast<LogicBattleScene&>(steps.GetLogicScene(eLogicStep::Logic_Battle));
    EXPECT_TRUE(battle.isLoading);
    EXPECT_FALSE(battle.isInit);
    // Reports the end of the level load by hand, as no frames run here to deliver it.
    battle.OnLevelLoadEnd(0);
    // Loading lasts for 40 updates after the level has loaded: after 39 it is still on, and the
    // next one ends it.
    for (int i = 0; i < 39; ++i) steps.Update();
    EXPECT_TRUE(battle.isLoading);
    steps.Update();
    EXPECT_FALSE(battle.isLoading);
    steps.ChangeLogicStep(eLogicStep::Logic_Battle);
    // Still Logic_Null: a restart must not record the battle as its own predecessor.
    EXPECT_EQ(steps.GetLastScene(), eLogicStep::Logic_Null);
    EXPECT_FALSE(battle.isInit);
    // A request for Logic_Null is ignored, so the battle stays current and becomes the last step
    // only when Logic_Login follows.
    steps.ChangeLogicStep(eLogicStep::Logic_Null);
    EXPECT_EQ(steps.GetCurrntStep(), eLogicStep::Logic_Battle);
    steps.ChangeLogicStep(eLogicStep::Logic_Login);
    EXPECT_EQ(steps.GetLastScene(), eLogicStep::Logic_Battle);
    EXPECT_THROW(steps.GetLogicScene(eLogicStep::Logic_Max), std::exception);
}

TEST(GameStartLogicTest, TheDeviceLocaleChoosesTheLanguage) {
    // Chinese is split by region, with zh_TW and zh_HK sharing 2. A language without an entry of
    // its own, such as es_ES, and an empty locale both fall back to 3, the same as en_US.
    const std::pair<const char*, int> cases[] = {{"zh_CN", 1}, {"zh_TW", 2}, {"zh_HK", 2}, {"en_US", 3}, {"ja_JP", 4},
                                                 {"ko_KR", 5}, {"de_DE", 6}, {"fr_FR", 7}, {"es_ES", 3}, {"", 3}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(GameStartLogic::LanguageOfLocale(locale), language) << locale;
}

TEST(MainGameTest, FailuresAreLoggedWithTheirPhase) {
    LogCapture log;
    MainGame::Instance().ExceptionProcessor(std::runtime_error("boom"));
    MainGame::Instance().LateExceptionProcessor(std::runtime_error("late"));
    // The searched text ends with a space, which is part of the logged line.
    EXPECT_EQ(log.Count("[Application Update] boom "), 1);
    EXPECT_EQ(log.Count("[Application LateUpdate] late "), 1);
}

}  // namespace
}  // namespace foothill
