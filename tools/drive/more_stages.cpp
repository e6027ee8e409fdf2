// The screens that have no opener of their own in this edition, each bound to its logic over the grass.
#include <functional>
#include <string>

#include "data/player/game_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "screens/more/buy_seed_ui.h"
#include "screens/more/duihuan_ui.h"
#include "screens/more/language_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;
constexpr int kSampleGold = 120;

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
