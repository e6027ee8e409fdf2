// The screens that have no opener of their own in this edition, each bound to its logic over the grass.
#include <cstdlib>
#include <functional>
#include <string>

#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "engine/draw/camera.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "screens/more/big_map_ui.h"
#include "screens/more/buy_key_ui.h"
#include "screens/more/buy_seed_ui.h"
#include "screens/more/change_ui.h"
#include "screens/more/chongwu_choice_ui.h"
#include "screens/more/duihuan_ui.h"
#include "screens/more/farm_data_ui.h"
#include "screens/more/language_ui.h"
#include "screens/more/map_ui.h"
#include "screens/more/new_pet_ui.h"
#include "screens/more/npc_talk_ui.h"
#include "screens/more/package_ui.h"
#include "screens/more/plant_seed_ui.h"
#include "screens/more/shop_ui.h"
#include "screens/more/tujian_ui.h"
#include "screens/more/wuqixiang_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "units/game_camera.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;
constexpr int kSampleGold = 120;
constexpr int kSampleSeed = 17;
constexpr int kSampleSeeds = 5;
constexpr int kPetEgg = 2001;
constexpr int kMapLevel = 3;
constexpr int kMapGold = 700;
constexpr int kBarn = 5;
constexpr int kSeedSeller = 203;
constexpr int kSilverKey = 1004;
constexpr int kSampleBones = 1500;
// The map camera shows 10 % more than one map pixel per canvas pixel.
constexpr float kCameraHalfHeight = 667 * 1.1F;
// Lifts the avatar above the screens that lie over the lower half.
constexpr float kLookBelowAvatar = 360;

// With the toast panel, which these screens answer through.
// `prepare` sets up the state the screen shows, once the tables are loaded.
void StageWithToasts(Driver& driver, const std::string& name, UILogicBase& logic,
                     const std::function<void()>& prepare = nullptr) {
    SetUpScreens(driver);
    if (prepare) prepare();
    PanelManager::Instance().CreatePanelBound(name, logic);
    PopWordUI::Instance().Open();
    driver.Frames(kFramesToSettle);
}

// A new town under the screens, in place of the grass, with the camera on the avatar.
void SetUpNewTown(Driver& driver) {
    SetUpScreens(driver);
    LayTownMap();
    GameData::Instance().Init();
    FarmLogic::Instance().Init();
    driver.Frames(3);
    Node& camera = Scene::Get("MapRoot/Camera");
    const Vec3 avatar = FarmLogic::Instance().PlayerPosition();
    camera.SetPosition({avatar.x, avatar.y - kLookBelowAvatar});
    camera.Get<Camera>().half_height = kCameraHalfHeight;
}

// A few wheat seeds beside the avatar in a new town.
const StageEntry kPlantSeed("PlantSeedUI", [](Driver& driver) {
    SetUpNewTown(driver);
    GameData::Instance().AddItem(kSampleSeed, kSampleSeeds);
    PlantSeedUI::Instance().SeedUID = GameData::Instance().GetItemDataByID(kSampleSeed)->UID;
    PanelManager::Instance().CreatePanelBound("PlantSeedUI", PlantSeedUI::Instance());
    PopWordUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

// Pet eggs in the bag: one hatched alone, or several at once.
void StageHatch(Driver& driver, int eggs, bool ten) {
    StageWithToasts(driver, "NewPetUI", NewPetUI::Instance(), [eggs, ten] {
        GameData::Instance().Init();
        GameData::Instance().AddItem(kPetEgg, eggs);
        NewPetUI::Instance().SetEgg(GameData::Instance().GetItemDataByID(kPetEgg), ten);
    });
}

const StageEntry kHatch("NewPetUI", [](Driver& driver) { StageHatch(driver, 3, false); });
const StageEntry kHatchTen("NewPetUI-ten", [](Driver& driver) { StageHatch(driver, 12, true); });

const StageEntry kPackage("PackageUI",
                          [](Driver& driver) { StageWithToasts(driver, "PackageUI", PackageUI::Instance()); });

// The silver key, with bones for one key but not for ten.
const StageEntry kBuyKey("BuyKeyUI", [](Driver& driver) {
    StageWithToasts(driver, "BuyKeyUI", BuyKeyUI::Instance(), [] {
        GameData::Instance().Init();
        GameData::Instance().AddBone(kSampleBones);
        BuyKeyUI::Instance().Open(kSilverKey);
    });
});

const StageEntry kTujian("TujianUI", [](Driver& driver) { StageWithToasts(driver, "TujianUI", TujianUI::Instance()); });

// The book over a new town, its logic bound, on the tab last chosen.
const StageEntry kFarmData("FarmDataUI-book", [](Driver& driver) {
    SetUpNewTown(driver);
    PanelManager::Instance().CreatePanelBound("FarmDataUI", FarmDataUI::Instance());
    driver.Frames(kFramesToSettle);
});

// A town at level 3, with gold for a block or two.
const StageEntry kMap("MapUI", [](Driver& driver) {
    SetUpNewTown(driver);
    FarmData::Instance().Level = kMapLevel;
    GameData::Instance().AddGold(kMapGold);
    const Vec3 avatar = FarmLogic::Instance().PlayerPosition();
    FarmLogic::Instance().AddBuild(kBarn, static_cast<int>(avatar.x) / 64 - 5,
                                   std::abs(static_cast<int>(avatar.y) / 64) - 3);
    PanelManager::Instance().CreatePanelBound("MapUI", MapUI::Instance());
    PopWordUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

// The larger map view over a new town, opened as its own opener would.
const StageEntry kBigMap("BigMapUI", [](Driver& driver) {
    SetUpNewTown(driver);
    Scene::Get("MapRoot/Camera").GetOrAdd<GameCamera>();
    BigMapUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

// The seed seller's talk in a new town.
const StageEntry kNpcTalk("NpcTalkUI", [](Driver& driver) {
    SetUpNewTown(driver);
    NpcTalkUI::Instance().NpcID = kSeedSeller;
    PanelManager::Instance().CreatePanelBound("NpcTalkUI", NpcTalkUI::Instance());
    PopWordUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

// The paid appearance editor, with gold for one change.
const StageEntry kChange("ChangeUI", [](Driver& driver) {
    SetUpNewTown(driver);
    GameData::Instance().AddGold(ChangeUI::kPrice);
    ChangeUI::Instance().bfree = false;
    PanelManager::Instance().CreatePanelBound("ChangeUI", ChangeUI::Instance());
    PopWordUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

// A new player who owns the cat already.
const StageEntry kPetChoice("ChongwuChoiceUI", [](Driver& driver) {
    StageWithToasts(driver, "ChongwuChoiceUI", ChongwuChoiceUI::Instance(), [] {
        GameData::Instance().Init();
        GameData::Instance().ChongwuIDList.push_back(1);
    });
});

// A player with diamonds for one offer.
const StageEntry kShop("ShopUI", [](Driver& driver) {
    StageWithToasts(driver, "ShopUI", ShopUI::Instance(), [] {
        GameData::Instance().Init();
        GameData::Instance().AddDiamond(ShopUI::kPrice - GameData::Instance().GetDiamond());
    });
});

const StageEntry kWeaponChest("WuqixiangUI", [](Driver& driver) {
    StageWithToasts(driver, "WuqixiangUI", WuqixiangUI::Instance(), [] { GameData::Instance().Init(); });
});

const StageEntry kDuihuan("DuihuanUI", [](Driver& driver) {
    StageWithToasts(driver, DuihuanUI::kPanelName, DuihuanUI::Instance());
});

// A new player with a little gold.
const StageEntry kBuySeed("BuySeedUI", [](Driver& driver) {
    StageWithToasts(driver, "BuySeedUI", BuySeedUI::Instance(), [] {
        GameData::Instance().Init();
        GameData::Instance().AddGold(kSampleGold);
    });
});

const StageEntry kLanguage("LanguageUI",
                           [](Driver& driver) { StageWithToasts(driver, "LanguageUI", LanguageUI::Instance()); });

}  // namespace
}  // namespace foothill
