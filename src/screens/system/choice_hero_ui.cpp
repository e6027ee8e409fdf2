/*
 * Lets the player pick one of two looks and writes it to the game data. Awake hides the main
 * screen and Close shows it again, so the panel has to be left through Close. HeroClick only moves
 * the tick and notes the choice; ChoiceClick applies it, saves and closes.
 */
#include "screens/system/choice_hero_ui.h"

#include "data/player/game_data.h"
#include "data/unit_enums.h"
#include "screens/town/main_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_timing.h"
#include "units/player.h"
#include "units/units_map.h"
#include "widgets/tween.h"

namespace foothill {
namespace {

// The rows of kLooks are filled by position, so the order of these fields matters: in the first
// row the 4 is shoesColor.
struct Look {
    int hair, hairColor, shirtColor, legColor, shoesColor, body;
};

// The second is the look that a new game starts with.
constexpr Look kLooks[] = {{1, 1, 0, 0, 4, 1}, {0, 8, 6, 2, 0, 0}};

}  // namespace

void ChoiceHeroUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::ChoiceHeroUI);
}

void ChoiceHeroUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    MainUI::Instance().Hide();
    OnClick("info/change", &ChoiceHeroUI::ChoiceClick);
    OnClick("info/1", &ChoiceHeroUI::HeroClick);
    OnClick("info/2", &ChoiceHeroUI::HeroClick);
    SetShown("info/duihao", false);
    selectindex = -1;
}

void ChoiceHeroUI::HeroClick(Node& look) {
    Node& tick = Child("info/duihao");
    tick.SetPosition(look.Position());
    tick.SetActive(true);
    selectindex = look.Name() == "1" ? 1 : 2;
}

void ChoiceHeroUI::ChoiceClick() {
    // -1 means that no look has been tapped yet; the panel then stays open.
    if (selectindex == -1) return;
    const Look& look = kLooks[selectindex == 1 ? 0 : 1];
    GameData& game = GameData::Instance();
    game.HeroHairIndex = look.hair;
    game.HeroHairColorIndex = look.hairColor;
    game.HeroShirtColorIndex = look.shirtColor;
    game.LegColorIndex = look.legColor;
    game.ShoesColorIndex = look.shoesColor;
    game.HeroBodyIndex = look.body;
    if (const auto player = UnitsMap::Current().GetPlayer()) {
        // Comes after the indexes are stored, so the avatar is set up with the new look.
        player->InitHeroShow();
        player->ChangeState(EAIState::EAIState_idle);
    }
    TrySave([&game] { game.Save(); });
    Close();
}

void ChoiceHeroUI::Close() {
    auto& shrink = Child("info").Get<TweenScale>();
    shrink.from = {1, 1};
    shrink.to = {0, 0};
    shrink.ResetToBeginning();
    shrink.PlayForward();
    MainUI::Instance().Show();
    // The wait leaves time for the shrinking to show.
    RunOnceAfter(kCloseDelay, [this, panel = gameObject] {
        if (panel) CloseUI();
    });
}

void HeroCardInfoUI::Close() {
    CloseUI();
}

}  // namespace foothill
