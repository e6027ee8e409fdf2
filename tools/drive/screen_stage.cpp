#include "drive/screen_stage.h"

#include <climits>
#include <memory>

#include "core/asset_manager.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "drive/driver.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "ui/framework/panel_manager.h"
#include "world/town/farm_logic.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

// Does what the boot component does each frame, without starting the game: deliveries, then timers.
class StagePump : public Component {
    void OnUpdate() override {
        AssetManager::Instance().Update();
        TimerManager::Instance().OnUpdate();
    }
    // The smallest int, so no other component can have a lower order.
    int UpdateOrder() const override { return INT_MIN; }
};

constexpr char kBootScene[] = "scenes/Boot";
constexpr char kGrass[] = R"(
<node name="Grass"><Panel depth="0"/><Sprite src="ui_white" size="760 1344" color="5cbf54"/>
  <node name="meadow" alpha="0.6"><Sprite src="ui_glow" size="1100 1100" color="a4e276"/></node>
</node>)";
constexpr int kFramesToLoadTables = 30;

// A screen shown on its own has no town under it: the HUD's tick, the shop's counts and the camera reach nothing.
class NoTown : public TownMap {
public:
    void Init() override {}
    void Tick() override {}
    // The queries answer for an empty town: a normal state, no buildings or plots, no waiting
    // guests and no room to add anything.
    EFarmState FarmState() override { return EFarmState_normal; }
    void ChangeState(EFarmState /*state*/) override {}
    void Save() override {}
    void BianjiEnd() override {}
    void CheckBackGold(int /*backtime*/) override {}
    bool ReadyIconsPulse() override { return false; }
    void StopReadyIconsPulse() override {}
    void BackFromMine() override {}
    int GetBuildIDNum(int /*id*/) override { return 0; }
    int PlotCount() override { return 0; }
    void ForceCropsReady() override {}
    std::vector<BuildGuest> WaitHeroes(const BuildItem& /*build*/) override { return {}; }
    void AddEditStart(int /*id*/) override {}
    bool EditCanAdd() override { return false; }
    void EditOK() override {}
    void EditCan() override {}
    void SetCameraSize(float /*size*/) override {}
    void ReSetNormalSize() override {}
};

}  // namespace

// The scene that the screens expect, and the texts that they show.
void SetUpScreens(Driver& driver) {
    // Static, so the pointer given to Replace stays valid after this function returns and repeated
    // set-ups share one object.
    static NoTown no_town;
    TownMap::Replace(&no_town);
    Scene::Current().Top().DestroyChildren();
    driver.Frames(1);
    TimerManager::Instance().Init();
    // The pump has to be in the scene before the loading starts, because the frames run below
    // deliver the tables through it.
    Node::Create("AppMain").Add<StagePump>();
    const auto boot = Assets::Load<NodeTemplate>(kBootScene);
    if (!boot) throw DriveFailure("the first scene is missing");
    Node& root = boot->Root().Child("UIRoot_uipkg").Clone(nullptr);
    NodeTemplate(kGrass).Instantiate(root.Child("Camera"));
    // The callback shares ownership of the flag, so a delivery that comes after this function has
    // thrown still writes to living memory.
    const auto loaded = std::make_shared<bool>(false);
    DataManager::Instance().LoadAllData([loaded] {
        // The texts are set up before the flag is raised, so a raised flag means that both tables
        // and texts are ready.
        Language::InitLanguageDic();
        *loaded = true;
    });
    // Stops at the first frame that finds the flag raised, and gives up after 30.
    for (int frame = 0; frame < kFramesToLoadTables && !*loaded; ++frame) driver.Frames(1);
    if (!*loaded) throw DriveFailure("the tables did not load");
}

Node& LayTownMap() {
    // The grass is looked for under every root, whatever the root's name. Only the grass goes; the
    // camera and the UI root stay.
    for (const auto& root : Scene::Current().Top().LivingChildren()) {
        if (const auto grass = root->FindOptional("Camera/Grass")) grass->Destroy();
    }
    const auto scene = Assets::Load<NodeTemplate>("scenes/MainScene");
    if (!scene) throw DriveFailure("the town scene is missing");
    return scene->Root().Child("MapRoot").Clone(nullptr);
}

void StageScreen(Driver& driver, const std::string& name, UILogicBase& logic, int frames) {
    // This comes first because it destroys whatever the scene holds, including a panel opened
    // earlier. Values that the screen shows, such as an item's ID, can be set on the logic before
    // the call.
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanelBound(name, logic);
    driver.Frames(frames);
}

}  // namespace foothill
