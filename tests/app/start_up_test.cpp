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
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "ui/framework/panel_manager.h"
#include "units/units_port.h"
#include "widgets/label.h"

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
        std::vector<std::string> texts;
        for (const Ref<Node>& child : Scene::Get(std::string(kTips) + "/PopWordUI").LivingChildren()) {
            const Ref<Label> label = child->TryGet<Label>();
            if (child->IsActive() && label) texts.push_back(label->Text());
        }
        return texts;
    }

    const int missing_before = Assets::MissingCount();
};

TEST_F(StartUpTest, TheBootRunsThroughItsTablesAndLoadingPanelIntoTheTownScene) {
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
    EXPECT_TRUE(IsOpen("MaskUI"));
    EXPECT_EQ(Assets::MissingCount(), missing_before);
}

TEST_F(StartUpTest, ThePortsReachTheirScreensMapsAndRecords) {
    Seconds(1.5f);
    CorePort& core = CorePort::Current();

    core.PopWord(1139);
    DataPort::Current().PopLevel("小镇升级了");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{Language::GetLanguage(1139), "小镇升级了"}));

    core.CreatePanel("WaitLoadingUI");
    Frames();
    EXPECT_TRUE(IsOpen("WaitLoadingUI"));
    core.ClosePanel("WaitLoadingUI");
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen("WaitLoadingUI"));

    EXPECT_EQ(UnitsPort::Current().GetUnitParent().Pointer(), Scene::Find("MapRoot/map/unit").Pointer());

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

}  // namespace
}  // namespace foothill
