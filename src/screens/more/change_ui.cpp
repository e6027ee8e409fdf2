/*
 * Edits a draft of the hero's look and writes it to the player state on confirmation. Awake copies
 * the six saved fields into data; the arrows and the random button change that draft and redraw
 * labels and preview from it. ChangeHair charges the price unless bfree is set, copies the draft
 * back in the same slot order, refreshes the player on the map and saves. Close by itself writes
 * nothing back, so leaving by the bar's button keeps the old look.
 */
#include "screens/more/change_ui.h"

#include <string>

#include "core/battle_funcion.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/player/hero_body_data.h"
#include "screens/more/screen_moves.h"
#include "screens/system/teach_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_timing.h"
#include "units/player.h"
#include "units/units_map.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kSlotText = 1112;
constexpr int kNotEnoughText = 1172;
constexpr Vec2 kBarAway{0, -300};
constexpr Vec2 kBarHidden{0, -500};
constexpr char kModel[] = "info/h1/model/";

// The numbers index data and Fields() and are also the names of the rows under info/Grid, so the
// order has to change in all of them together.
enum Slot { kHairStyle, kHairColour, kSkin, kShirt, kLegs, kShoes };

// The player-state fields of the slots, in slot order.
std::array<int*, ChangeUI::kSlots> Fields() {
    GameData& game = GameData::Instance();
    return {&game.HeroHairIndex,       &game.HeroHairColorIndex, &game.HeroBodyIndex,
            &game.HeroShirtColorIndex, &game.LegColorIndex,      &game.ShoesColorIndex};
}

}  // namespace

void ChangeUI::Open(bool free) {
    // Set before the panel is made, because Awake reads it to decide what to hide.
    bfree = free;
    PanelManager::Instance().CreatePanel(EUILogicType::ChangeUI);
}

int ChangeUI::Highest(int slot) const {
    switch (slot) {
        case kHairStyle:
            return hairMax;
        case kHairColour:
            return static_cast<int>(HeroBodyData::HairColor.size()) - 1;
        case kSkin:
            return static_cast<int>(HeroBodyData::BodyColor.size()) - 1;
        case kShirt:
            return static_cast<int>(HeroBodyData::shirtColor.size()) - 1;
        // Legs and shoes share one colour list, the same one UpdateHero tints both from.
        default:
            return static_cast<int>(HeroBodyData::ShoesColor.size()) - 1;
    }
}

void ChangeUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(transform.Pointer());
    if (Language::Type == Language::kEnglish) {
        auto& bg = Find<Sprite>("info/bg");
        bg.SetSize({375, bg.Size().y});
        Child("info/h1").SetPosition({-190, 0});
    }
    OnClick("AB/Button", &ChangeUI::Close);
    MainUI::Instance().Hide();
    Child("AB").SetPosition(kBarHidden);
    OnClick("info/change", &ChangeUI::ChangeHair);
    const auto fields = Fields();
    // The whole draft is filled before the first label, since UpdateLabel redraws the preview and
    // that reads every slot.
    for (int slot = 0; slot < kSlots; ++slot) data[slot] = *fields[slot];
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string row = "info/Grid/" + std::to_string(slot);
        OnClick(row + "/l", &ChangeUI::Left);
        OnClick(row + "/r", &ChangeUI::Right);
        UpdateLabel(slot);
    }
    UpdateHero();
    if (bfree) {
        // Free mode shows no price and takes away the bar with the closing button, which leaves
        // confirming as the way out.
        SetShown("info/change/gold", false);
        SetShown("AB", false);
    }
    OnClick("info/ran", &ChangeUI::RanClick);
}

void ChangeUI::UpdateLabel(int slot) {
    // Values count from 0 but are shown from 1: a stored 4 reads as 5.
    SetText("info/Grid/" + std::to_string(slot), Language::GetLanguage(kSlotText) + std::to_string(data[slot] + 1));
    UpdateHero();
}

void ChangeUI::UpdateHero() {
    // at() throws past the end of a list, so saved values have to fit the lists in HeroBodyData.
    const std::string style = HeroBodyData::Hairstyles.at(static_cast<size_t>(data[kHairStyle]));
    auto& hair = Find<Sprite>(std::string(kModel) + "hair");
    const std::string atlas = "f_hair_" + style;
    if (hair.AtlasName() != atlas) hair.SetAtlas(atlas);
    hair.SetSprite("character_idle_hairstyles_" + style + "_" +
                   HeroBodyData::HairColor.at(static_cast<size_t>(data[kHairColour])) + "_2");
    Find<Sprite>(std::string(kModel) + "body")
        .SetSprite(std::string("character_idle_body_") + HeroBodyData::BodyColor.at(static_cast<size_t>(data[kSkin])) +
                   "_2");
    Find<Sprite>(std::string(kModel) + "shirt")
        .SetSprite(std::string("character_idle_clothes_chest_striped_shirt_") +
                   HeroBodyData::shirtColor.at(static_cast<size_t>(data[kShirt])) + "_2");
    Find<Sprite>(std::string(kModel) + "legs").SetColor(HeroBodyData::ShoesColor.at(static_cast<size_t>(data[kLegs])));
    Find<Sprite>(std::string(kModel) + "shoes")
        .SetColor(HeroBodyData::ShoesColor.at(static_cast<size_t>(data[kShoes])));
}

void ChangeUI::Left(Node& go) {
    Step(go, -1);
}

void ChangeUI::Right(Node& go) {
    Step(go, 1);
}

// The slot is the arrow's parent, named by its number; values wrap round at both ends.
void ChangeUI::Step(Node& go, int step) {
    const int slot = std::stoi(go.Parent()->Name());
    int& value = data.at(static_cast<size_t>(slot));
    value += step;
    // With a highest value of 4, a step up from 4 gives 5 and lands on 0; a step down from 0 gives
    // -1 and lands on 4.
    if (value > Highest(slot)) value = 0;
    if (value < 0) value = Highest(slot);
    UpdateLabel(slot);
    UpdateHero();
}

void ChangeUI::RanClick() {
    // Drawn in full first, so that no preview shows a mix of new and old values.
    for (int slot = 0; slot < kSlots; ++slot) data[slot] = BattleFuncion::GetRandom(0, Highest(slot));
    for (int slot = 0; slot < kSlots; ++slot) UpdateLabel(slot);
    UpdateHero();
}

void ChangeUI::ChangeHair() {
    GameData& game = GameData::Instance();
    if (!bfree) {
        // Too little gold ends here with the screen open and the draft kept; nothing has been
        // written yet.
        if (game.GetGold() < kPrice) {
            PopWordUI::Instance().Pop(Language::GetLanguage(kNotEnoughText), colors::kRed, 0);
            return;
        }
        game.UseGold(kPrice);
    }
    const auto fields = Fields();
    for (int slot = 0; slot < kSlots; ++slot) *fields[slot] = data[slot];
    if (const auto avatar = UnitsMap::Current().GetPlayer()) {
        avatar->InitHeroShow();
        avatar->ChangeState(EAIState_idle);
    }
    TrySave([&game] { game.Save(); });
    Close();
    // The tutorial starts after the 0.25 s closing has run out, and the callback captures nothing
    // of this screen.
    if (bfree) RunOnceAfter(kTutorialDelay, [] { TeachUI::Instance().Open(); });
}

void ChangeUI::Close() {
    MoveTo(Child("AB"), kBarAway);
    ShrinkAway(Child("info"));
    MainUI::Instance().Show();
    CloseAfter(*this, kCloseDelay);
}

}  // namespace foothill
