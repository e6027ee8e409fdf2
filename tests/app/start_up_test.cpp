/*
 * Starts the complete program in the fixture's constructor and then lets frames run, so that the
 * tests look at the state the real start leaves behind in the scene, the singletons and the ports.
 * The tests differ in how long they wait first: one checks the loading phase step by step, the
 * others let at least a second and a half pass so that the town and its HUD exist. From there they
 * send a call through a port and look at the node or singleton behind it, or change the singleton
 * and read it back through the port.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "core/core_port.h"
#include "core/game_manager.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/data_port.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/task_manager.h"
#include "engine/draw/image_effect.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "ui/framework/framework_port.h"
#include "ui/framework/panel_manager.h"
#include "units/game_camera.h"
#include "units/player.h"
#include "units/town_camera.h"
#include "units/units_map.h"
#include "widgets/label_widget.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"
#include "world/town/town_map.h"
#include "world/town/town_port.h"

namespace foothill {
namespace {

constexpr char kTips[] = "UIRoot_uipkg/Camera/UITips";

// The whole game from its first scene, on the built assets, as the program starts it.
class StartUpTest : public EngineTest {
protected:
    StartUpTest() { StartGame(); }

    static bool IsOpen(const std::string& name) { return PanelManager::Instance().GetPanelState(name); }

    // The texts of the toasts that are showing.
    static std::vector<std::string> Toasts() {
        // Keeps the toasts in child order, which matters because the result is compared with an
        // ordered list. Inactive children and children without a label are passed over.
        std::vector<std::string> texts;
        for (const Ref<Node>& child : Scene::Get(std::string(kTips) + "/PopWordUI").LivingChildren()) {
            const Ref<LabelWidget> label = child->TryGet<LabelWidget>();
            if (child->IsActive() && label) texts.push_back(label->Text());
        }
        return texts;
    }

    // Members are initialised before the constructor body runs, so this is the count from before
    // StartGame(). Comparing the later count with it shows what the start itself failed to find,
    // even if the counter already stood above zero.
    const int missing_before = Assets::MissingCount();
};

TEST_F(StartUpTest, TheBootRunsThroughItsTablesAndLoadingPanelIntoTheTownScene) {
    // The loading panel has to be caught early: it must be open after two frames and closed again
    // 0.9 seconds later, when the HUD has taken over.
    Frames(2);
    EXPECT_TRUE(IsOpen("LoadingUI"));
    Seconds(0.3f);
    EXPECT_EQ(Scene::Name(), "MainScene");
    EXPECT_TRUE(GameManager::Instance().CurScene()->isInit);
    EXPECT_EQ(log.Count("gamedata not find"), 1) << "a first run starts a new game";
    EXPECT_EQ(FarmData::Instance().Level, 1);
    EXPECT_TRUE(DataManager::Instance().GetItemConfig(50)) << "the tables were read";
    EXPECT_TRUE(Scene::Find(std::string(kTips) + "/PopWordUI"));
    for (const char* preload :
         {"hool_modelpkg", "ftag_modelpkg", "eff_ui_HudText_effectpkg", "unitbase_modelpkg", "unitbossbase_modelpkg"}) {
        EXPECT_TRUE(ResourceManager::Instance().GetResource(preload)) << preload;
    }

    Seconds(0.6f);
    EXPECT_FALSE(IsOpen("LoadingUI"));
    for (const char* screen : {"MainUI", "TopMenuUI", "MaskUI"}) EXPECT_TRUE(IsOpen(screen)) << screen;
    EXPECT_FALSE(FarmLogic::Instance().BuildList.empty()) << "the HUD built the town";
    EXPECT_TRUE(IsOpen("GushiUI")) << "a new game begins with the story";
    ASSERT_TRUE(UnitsMap::Current().GetPlayer()) << "with its avatar";
    EXPECT_EQ(UnitsMap::Current().GetPlayer(), FarmLogic::Instance().myPlayer) << "the town's own";
    EXPECT_EQ(Assets::MissingCount(), missing_before);
}

TEST_F(StartUpTest, ThePortsReachTheirScreensMapsAndRecords) {
    Seconds(1.5f);
    CorePort& core = CorePort::Current();

    // The two toasts are raised through different ports with no frame in between, and both must
    // show in the order they were asked for. The first is given by text id, so its expected
    // wording is looked up in the language table.
    core.PopWord(1139);
    DataPort::Current().PopLevel("小镇升级了");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{Language::GetLanguage(1139), "小镇升级了"}));

    core.CreatePanel("WaitLoadingUI");
    // A panel comes up on the frame after it is asked for.
    Frames();
    EXPECT_TRUE(IsOpen("WaitLoadingUI"));
    core.ClosePanel("WaitLoadingUI");
    // Closing is given half a second here, not the single frame that opening gets.
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen("WaitLoadingUI"));

    // Comparing pointers makes sure that both routes lead to the very node at the scene path, not
    // to another one like it.
    EXPECT_EQ(UnitsMap::Current().GetUnitParent().Pointer(), Scene::Find("MapRoot/map/unit").Pointer());
    EXPECT_EQ(UnitsMap::Current().GetUnitParent().Pointer(), FarmLogic::Instance().UnitParent.Pointer());

    // The level is changed on the record after the start, so the port has to read it at the time
    // of the call and cannot answer from a value kept since the boot.
    FarmData::Instance().Level = 7;
    EXPECT_EQ(core.TownLevel(), 7);
    core.SetLanguageType(Language::kEnglish);
    EXPECT_EQ(Language::Type, Language::kEnglish);
    EXPECT_EQ(core.LanguageType(), Language::kEnglish);
    GameData::bGM = true;
    EXPECT_TRUE(core.IsGM());
    EXPECT_FALSE(core.IsPjGame());
    EXPECT_EQ(core.CurrentSecond(), GameData::GetCurrentSecond());
}

TEST_F(StartUpTest, TheTownItsCameraAndItsHudAnswerThroughThePorts) {
    Seconds(1.5f);
    ASSERT_TRUE(GameCamera::Instance);
    GameCamera& camera = *GameCamera::Instance;
    EXPECT_EQ(&camera.Owner(), Scene::Find("MapRoot/Camera").Pointer());
    EXPECT_EQ(TownCamera(), &camera);
    FarmLogic& farm = FarmLogic::Instance();
    // The tile has to be set before InitPlayer(), which places the avatar there. The frame
    // afterwards lets the model arrive; until then the camera may have nothing to follow.
    farm.HeroX = 12;
    farm.HeroY = 14;
    farm.InitPlayer();
    Frames();
    ASSERT_TRUE(camera.m_LookTarget) << "the camera follows the avatar once its model has arrived";
    EXPECT_EQ(farm.PlayerPosition(), Vec3(camera.m_LookTarget->Position(), 0));
    EXPECT_EQ(DataPort::Current().PlayerTile(), Pos(12, 14));
    // HeroX and HeroY still say (12, 14), so the tile must be worked out from where the avatar
    // stands now. The negative y gives a positive row.
    farm.myPlayer->SetPosition({640, -640, 0});
    EXPECT_EQ(DataPort::Current().PlayerTile(), Pos(10, 10));
    SetTownCameraSize(0.5f);
    EXPECT_EQ(camera.size, 0.5f);

    Node& far = Node::Create("far", farm.UnitParent);
    far.SetPosition({2000, -2000});
    // The callback refers to this local, so the flight has to end before the test body does; the
    // three seconds below leave time for that. After a single frame it must still be under way.
    bool arrived = false;
    TownCameraFlyTo(far, [&arrived] { arrived = true; });
    Frames();
    EXPECT_FALSE(arrived);
    Seconds(3);
    EXPECT_TRUE(arrived) << "the camera came to the node";

    TownPort& town = GetTownPort();
    town.HideHud();
    EXPECT_FALSE(Scene::Get("UIRoot_uipkg/Camera/UIParent/MainUI/BR").IsActive());
    town.ShowHud();
    EXPECT_TRUE(Scene::Get("UIRoot_uipkg/Camera/UIParent/MainUI/BR").IsActive());
    // The size was set to 0.5 above. The check asks just that the reset moves away from it, so the
    // normal size may change without touching this test.
    FrameworkPort::Current().ReSetNormalSize();
    EXPECT_NE(camera.size, 0.5f);
    town.SetHeroNum(3);
    EXPECT_EQ(Scene::Get("UIRoot_uipkg/Camera/UIParent/TopMenuUI/TL/list/Label").Get<LabelWidget>().Text(), "勇者：3");

    CorePort::Current().SetBloomState(false);
    EXPECT_FALSE(camera.Owner().Get<Bloom>().IsEnabled());
    CorePort::Current().SetBloomState(true);
    EXPECT_TRUE(camera.Owner().Get<Bloom>().IsEnabled());

    TownMap::Current().ChangeState(EFarmState_Bianji);
    EXPECT_EQ(FarmLogic::Instance().FarmState, EFarmState_Bianji);
    EXPECT_EQ(TownMap::Current().FarmState(), EFarmState_Bianji);
    EXPECT_TRUE(FrameworkPort::Current().IsTownEditing());
    TownMap::Current().ChangeState(EFarmState_normal);
    EXPECT_FALSE(FrameworkPort::Current().IsTownEditing());

    // With the pulse off, the scale held by FarmLogic must be exactly 1 and not a value from the
    // middle of a pulse.
    CorePort::Current().SetReadyIconPulse(false);
    EXPECT_FALSE(TownMap::Current().ReadyIconsPulse());
    EXPECT_EQ(FarmLogic::Instance().ScaleValuePos3, Vec3(1));

    EXPECT_EQ(DataPort::Current().GetMapInfo(60, 70), MapManager::Instance().GetMapInfo(60, 70));
    EXPECT_EQ(DataPort::Current().GetBuildIDNum(kEntranceBuild), 1);
    EXPECT_EQ(TownMap::Current().GetBuildIDNum(kEntranceBuild), 1);
    EXPECT_EQ(TownMap::Current().PlotCount(), FarmLogic::Instance().GetBuildTypeNum(1));
}

TEST_F(StartUpTest, AFocusLossAfterTheStartSavesThePlayerAndTheTown) {
    Seconds(2.5f);
    // The event is posted first and dealt with in the frame that follows, so the files are looked
    // for after Frames(). What they contain is not checked here.
    platform.Post({Kind::kFocusLost});
    Frames();
    EXPECT_TRUE(std::filesystem::exists(GameData::Instance().SavePath()));
    EXPECT_TRUE(std::filesystem::exists(FarmLogic::Instance().FilePath()));
}

}  // namespace
}  // namespace foothill
