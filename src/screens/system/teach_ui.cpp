/*
 * Runs the tutorial pages while the town's MainUI is hidden, and pays the gift at the end. Next
 * moves tipindex through Language::tipinfo, and inittip puts each page into the typewriter. Past
 * the last page, Finish pays, saves and shows MainUI again.
 */
#include "screens/system/teach_ui.h"

#include "core/audio_tools.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "screens/town/main_ui.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/coin_burst.h"
#include "ui/framework/panel_manager.h"
#include "widgets/typewriter_widget.h"

namespace foothill {
namespace {

constexpr char kText[] = "info/infoLabel";

}  // namespace

void TeachUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::TeachUI);
}

void TeachUI::Awake(UIBindingBase& binding) {
    UILogicBase::Awake(binding);
    Language::ChangLanguage(&*transform);
    OnClick("info/next", &TeachUI::Next);
    tipindex = 0;
    SetText(kText, "");
    inittip(tipindex);
    MainUI::Instance().Hide();
}

void TeachUI::inittip(int index) {
    const std::string page(Language::tipinfo[index]);
    SetText(kText, page);
    auto& typewriter = Find<TypewriterWidget>(kText);
    typewriter.SetFullText(page);
    typewriter.Finish();
    typewriter.ResetToBeginning();
    typewriter.Step();
}

void TeachUI::Next() {
    auto& typewriter = Find<TypewriterWidget>(kText);
    // A tap on a page still being typed only completes it; the next tap moves on.
    if (typewriter.IsTyping()) {
        typewriter.Finish();
        return;
    }
    // With six pages, the tap on index 5 makes 6, which fails this test and ends the tutorial.
    if (++tipindex < static_cast<int>(Language::tipinfo.size())) {
        inittip(tipindex);
        return;
    }
    Finish();
}

void TeachUI::Finish() {
    GameData& game = GameData::Instance();
    game.AddGold(kGiftGold);
    // The coins are only show and need the top menu's icon to fly to; the gold is already added.
    if (TopMenuUI::Instance().transform) BurstCoins(kGiftCoins, Child("info"), TopMenuUI::Instance().GoldIcon());
    AudioTools::PlaySound(kGiftSound, 1, 1, false);
    // Set before the save, so that the saved game holds the gold and the finished tutorial
    // together.
    game.TeachIndex = GameData::kTutorialDone;
    TrySave([&game] { game.Save(); });
    SetShown("info/next", false);
    MainUI::Instance().UpdateTaskUI();
    MainUI::Instance().Show();
    CloseUI();
}

void LichengbeiUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::LichengbeiUI);
}

void LichengbeiUI::Awake(UIBindingBase& binding) {
    UILogicBase::Awake(binding);
    OnClick("bg", &LichengbeiUI::Close);
}

void LichengbeiUI::Close() {
    CloseUI();
}

}  // namespace foothill
