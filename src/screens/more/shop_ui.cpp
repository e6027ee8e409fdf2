/*
 * Draws up to four different rows of the item table, builds a card for each, and hands the items
 * out after an advertisement or for diamonds. Awake fills iID and iPrice, and a card's name is its
 * index into both, which leads the handlers back to the item. The first card goes through
 * movieClick and then ADBack; the others go through itemClick. Both ways call MarkHad, which takes
 * the buttons off the card.
 */
#include "screens/more/shop_ui.h"

#include <string>
#include <vector>

#include "core/ad_manager.h"
#include "core/battle_funcion.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/tables/item_records.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/item_icon.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_tools.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kGotText = 1274;
constexpr int kNoDiamondsText = 2018;
constexpr int kStarredType = 3;
constexpr char kGrid[] = "info/Grid";
constexpr char kOffer[] = "info/item";

// An id without a table row still gives a text, which then ends at the colon.
std::string Got(int itemId) {
    const Row<ItemConfig> item = DataManager::Instance().GetItemConfig(itemId);
    return Language::GetLanguage(kGotText) + ":" + (item ? item->name : std::string());
}

}  // namespace

void ShopUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::ShopUI);
}

void ShopUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("B/info/Sprite2/Button", &ShopUI::Close);
    std::vector<int> candidates;
    for (const auto& row : DataManager::Instance().GetItemTable().Data) {
        if (static_cast<int>(row.type) > 2) candidates.push_back(row.id);
    }
    // Drawing without putting back: with 5 candidates the first pick is 0 to 4, the next 0 to 3.
    // Fewer than four candidates give fewer cards, and the leftover slots of iID stay 0.
    for (int index = 0; index < kOffers && !candidates.empty(); ++index) {
        const int pick = BattleFuncion::GetRandom(0, static_cast<int>(candidates.size()) - 1);
        iID[index] = candidates[static_cast<size_t>(pick)];
        // Must be set before AddOffer, which writes the price on the button.
        iPrice[index] = kPrice;
        candidates.erase(candidates.begin() + pick);
        AddOffer(index, iID[index]);
    }
    // The pattern card is hidden once the copies are made, and the grid is laid out last, with all
    // its cells in place.
    SetShown(kOffer, false);
    RepositionGrid(Child(kGrid));
    SetText("info/diamond/Label", std::to_string(GameData::Instance().GetDiamond()));
}

void ShopUI::AddOffer(int index, int itemId) {
    Node& offer = AddGridCell(Child(kGrid), Child(kOffer), index);
    const ItemConfig& item = *DataManager::Instance().GetItemConfig(itemId);
    SetLabelText(offer.Child("card/Label"), item.name);
    ShowItemIcon(offer.Get<Sprite>("card/Sprite"), itemId);
    UITools::SetCardBg(offer.Child("card"), item);
    UITools::SetCardDesc2(offer.Child("desc"), item);
    offer.Child("star").SetActive(static_cast<int>(item.type) == kStarredType);
    const bool advert = index == 0;
    offer.Child("Sprite1").SetActive(advert);
    offer.Child("Sprite2").SetActive(!advert);
    // The advertisement card returns early, so its price is neither shown nor charged.
    if (advert) {
        mono->AddClick(offer.Child("Sprite1/Button"), [this](Node&) { movieClick(); });
        return;
    }
    mono->AddClick(offer.Child("Sprite2/Button"), [this](Node& go) { itemClick(go); });
    SetLabelText(offer.Child("Sprite2/Button/Label"), std::to_string(iPrice[index]));
}

void ShopUI::movieClick() {
    if (AdManager::Instance()) AdManager::Instance()->ShowAd(Action::Fresh([this] { ADBack(); }), false);
}

void ShopUI::ADBack() {
    // The callback can come after the panel has gone; then there is no card to mark, and no item
    // is added.
    if (!gameObject) return;
    MarkHad(Child(std::string(kGrid) + "/0"));
    GameData::Instance().AddItem(iID[0], 1);
    PopWordUI::Instance().Pop(Got(iID[0]), colors::kGreen, 0);
}

// The offer is the button's grandparent, named by its index.
void ShopUI::itemClick(Node& go) {
    const int index = std::stoi(go.Parent()->Parent()->Name());
    GameData& game = GameData::Instance();
    // Having exactly the price is enough: 30 diamonds buy an offer of 30 and leave 0.
    if (game.GetDiamond() < iPrice.at(static_cast<size_t>(index))) {
        PopWordUI::Instance().Pop(Language::GetLanguage(kNoDiamondsText), colors::kRed, 0);
        return;
    }
    game.AddItem(iID[index], 1);
    MarkHad(*go.Parent()->Parent());
    game.UseDiamond(iPrice[index]);
    // Read again after UseDiamond, so the label shows what is left.
    SetText("info/diamond/Label", std::to_string(game.GetDiamond()));
    PopWordUI::Instance().Pop(Got(iID[index]), colors::kGreen, 0);
}

void ShopUI::MarkHad(Node& offer) {
    for (const char* gone : {"Sprite1", "Sprite2", "card", "desc", "star"}) offer.Child(gone).SetActive(false);
    offer.Child("haveLabel").SetActive(true);
}

// Left without a way out, the shop would hold the player for good; its close button closes it.
void ShopUI::Close() {
    CloseUI();
}

}  // namespace foothill
