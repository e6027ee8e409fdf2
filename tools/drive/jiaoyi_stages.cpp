// The merchants' counters over the town, with fish and materials in the bag. The game does not open them in this
// edition.
#include "data/player/game_data.h"
#include "drive/driver.h"
#include "drive/stages.h"
#include "screens/town/jiaoyi_ui.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 30;

void OpenCounter(Driver& driver, int merchant) {
    FindStage("MainUI")->operator()(driver);
    GameData& game = GameData::Instance();
    for (const auto& [id, count] : {std::pair{351, 6}, std::pair{352, 3}, std::pair{353, 12}, std::pair{355, 1}}) {
        game.AddItem(id, count);
    }
    JiaoyiUI::Instance().Open(merchant);
    driver.Frames(kFramesToSettle);
}

const StageEntry kFishmonger("JiaoyiUI", [](Driver& driver) { OpenCounter(driver, JiaoyiUI::kFishmonger); });
const StageEntry kTrader("JiaoyiUI-trader", [](Driver& driver) { OpenCounter(driver, 4); });

}  // namespace
}  // namespace foothill
