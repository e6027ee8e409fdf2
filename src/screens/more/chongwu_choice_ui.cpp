/*
 * Lists the pets the player lacks and turns one click and one confirmation into an owned pet.
 * Awake builds the cards and starts the per-frame callback; ItemClick records the choice in seID
 * and sets up the frames that Animate then plays; ChoiceOk acts on seID, where 0 means nothing
 * chosen.
 */
#include "screens/more/chongwu_choice_ui.h"

#include <algorithm>

#include "core/timer.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/tables/place_records.h"
#include "screens/town/build_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_timing.h"
#include "widgets/button.h"
#include "widgets/sprite.h"
#include "world/mine/mine_logic.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr Vec2 kMarkerAway{1000, 0};
constexpr char kGrid[] = "info/Grid";
constexpr char kCard[] = "info/item";

}  // namespace

void ChongwuChoiceUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::ChongwuChoiceUI);
}

void ChongwuChoiceUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(transform.Pointer());
    const auto& owned = GameData::Instance().ChongwuIDList;
    cards = 0;
    for (const auto& pet : DataManager::Instance().GetPetConfigList()) {
        if (std::ranges::find(owned, pet.id) != owned.end()) continue;
        // The pet's id goes in as the cell's id, and ItemClick reads it back from the card's name.
        Node& card = AddGridCell(Child(kGrid), Child(kCard), pet.id);
        card.Get<Sprite>().SetSprite(pet.model + "0");
        mono->AddClick(card.Child("2"), [this](Node& go) { ItemClick(go); });
        ++cards;
    }
    SetShown(kCard, false);
    RepositionGrid(Child(kGrid));
    // With every pet owned there is nothing to choose, so confirming only leaves.
    Find<Button>("info/ok").SetDisabled(cards > 0);
    OnClick("info/ok", &ChongwuChoiceUI::ChoiceOk);
    seTrans = Child("info/se");
    seTrans->SetPosition(kMarkerAway);
    // Animate does nothing while this is empty, so it is cleared before the callback is set.
    ChoicePetSprite = nullptr;
    mono->UpdateAction = [this] { Animate(TimeControl::GetDeltaTime()); };
    seID = 0;
}

void ChongwuChoiceUI::ItemClick(Node& go) {
    Node& card = *go.Parent();
    // One marker serves all cards by moving under the clicked one.
    seTrans->SetParent(card);
    seTrans->SetPosition({0, 0});
    Find<Button>("info/ok").SetDisabled(false);
    seID = std::stoi(card.Name());
    ChoicePetSprite = card.Get<Sprite>();
    const Row<PetConfig> pet = DataManager::Instance().GetPetConfig(seID);
    model = pet ? pet->model : std::string();
    ChoicePetSprite->SetSprite(model + "0");
    ctime = 0;
    cIndex = 0;
    maxIndex = pet ? pet->idleframe : 0;
}

void ChongwuChoiceUI::Animate(float dt) {
    if (!ChoicePetSprite) return;
    ctime += dt;
    if (ctime < kFrameTime) return;
    // Subtracting keeps the remainder: a first call of 0.25 s leaves 0.14, so the next call
    // advances again.
    ctime -= kFrameTime;
    ++cIndex;
    // With four frames the index runs 0, 1, 2, 3, 0; with maxIndex 0, as for a pet without a
    // record, it stays at 0.
    if (cIndex >= maxIndex) cIndex = 0;
    ChoicePetSprite->SetSprite(model + std::to_string(cIndex));
}

void ChongwuChoiceUI::ChoiceOk() {
    if (seID <= 0) {
        if (cards == 0) Close();
        return;
    }
    auto& owned = GameData::Instance().ChongwuIDList;
    if (std::ranges::find(owned, seID) == owned.end()) owned.push_back(seID);
    // Elsewhere than farm or mine the pet is only recorded as owned.
    if (GameData::LogicType == EGameLogicType::farm) FarmLogic::Instance().AddPet(seID);
    if (GameData::LogicType == EGameLogicType::mine) MineLogic::Instance().AddPet(seID);
    SetShown("info/ok", false);
    CloseUI();
    BuildUI::Instance().CloseUI();
    RunOnceAfter(kHudDelay, [] { MainUI::Instance().Show(); });
}

void ChongwuChoiceUI::Close() {
    CloseUI();
}

}  // namespace foothill
