/*
 * Sells keys of one kind for bones. Open only stores the key's id; Awake turns it into the index
 * temp, which picks prices and sprites, so Open has to come first. Both buttons end in Buy, which
 * pays, adds the keys, refreshes the package screen and closes the card.
 */
#include "screens/more/buy_key_ui.h"

#include <string>

#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/tables/item_records.h"
#include "screens/more/package_ui.h"
#include "screens/more/screen_moves.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kTen = 10;

}  // namespace

void BuyKeyUI::Open(int id) {
    keyid = id;
}

void BuyKeyUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &BuyKeyUI::Close);
    OnClick("info/b1", &BuyKeyUI::buyone);
    OnClick("info/b2", &BuyKeyUI::buyten);
    // Key 1004 gives temp 1, hence the prices 1000 and 9000 and the sprite "key22".
    temp = keyid - kFirstKey;
    // Only ids 1003 to 1005 have prices; for any other, at throws, a negative index included.
    ShowPrice("info/b1/Label2", key1.at(static_cast<size_t>(temp)));
    ShowPrice("info/b2/Label2", key10.at(static_cast<size_t>(temp)));
    const std::string sprite = "key" + std::to_string(temp + 1) + std::to_string(temp + 1);
    Find<Sprite>("info/Grid/1/Sprite").SetSprite(sprite);
    Find<Sprite>("info/Grid/2/Sprite").SetSprite(sprite);
    const Row<ItemConfig> key = DataManager::Instance().GetItemConfig(keyid);
    SetText("info/title", key ? key->name : std::string());
}

void BuyKeyUI::ShowPrice(const char* path, int price) {
    SetText(path, std::to_string(price));
    // Having exactly the price counts as enough, the same test as in Buy.
    Find<LabelWidget>(path).SetColor(GameData::Instance().GetBone() < price ? colors::kRed : colors::kWhite);
}

void BuyKeyUI::buyone() {
    Buy(key1.at(static_cast<size_t>(temp)), 1);
}

void BuyKeyUI::buyten() {
    Buy(key10.at(static_cast<size_t>(temp)), kTen);
}

// Every purchase weighs its price against the bones of that moment, also while the card shrinks away.
void BuyKeyUI::Buy(int price, int count) {
    GameData& game = GameData::Instance();
    if (game.GetBone() < price) {
        PopWordUI::Instance().Pop(Language::GetLanguage(kNotEnoughBones), colors::kRed, 0);
        // The card stays open after a refusal, and nothing has been changed.
        return;
    }
    game.UseBone(price);
    game.AddItem(keyid, count);
    // Follows AddItem, so that the package screen counts the new keys.
    PackageUI::Instance().updateBoxAndKey();
    Close();
}

void BuyKeyUI::Close() {
    ShrinkAway(Child("info"));
    // The delay leaves the shrinking card time to be seen before the panel goes.
    CloseAfter(*this, kCloseDelay);
}

}  // namespace foothill
