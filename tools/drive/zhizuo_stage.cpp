// The forge's recipe screen over a new town, with ore, coal and crystal in the bag. The game does not open it in
// this edition.
#include "data/player/game_data.h"
#include "drive/driver.h"
#include "drive/stages.h"
#include "screens/town/zhizuo_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;
constexpr int kFurnace = 200;

const StageEntry kZhizuo("ZhizuoUI", [](Driver& driver) {
    FindStage("new-town")->operator()(driver);
    GameData& game = GameData::Instance();
    for (const auto& [id, count] : {std::pair{52, 10}, std::pair{54, 5}, std::pair{51, 3}, std::pair{53, 2}}) {
        game.AddItem(id, count);
    }
    FarmLogic& town = FarmLogic::Instance();
    town.AddBuild(kFurnace, 66, 57);
    ZhizuoUI& forge = ZhizuoUI::Instance();
    const auto furnace = town.GetBuildItemByID(kFurnace);
    forge.UID = furnace ? furnace->UID : 0;
    forge.type = 1;
    PanelManager::Instance().CreatePanel(EUILogicType::ZhizuoUI);
    PopWordUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

}  // namespace
}  // namespace foothill
