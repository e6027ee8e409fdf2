/*
 * Shows one message from a hero and carries out the deal that comes with it. Awake draws the text
 * and then prepares a gift, an offer or neither, by the message's type. The amounts drawn at that
 * point stay in the members until a button handler books them, so the player gets exactly what the
 * labels show. The main screen is hidden meanwhile, and Close brings it back.
 */
#include "screens/hero/hero_msg_ui.h"

#include <string>

#include "core/battle_funcion.h"
#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "data/tables/item_records.h"
#include "screens/hero/hero_list_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/sprite.h"
#include "widgets/typewriter_widget.h"

namespace foothill {
namespace {

constexpr int kNotEnoughGoldText = 1225;
constexpr char kGotGoods[] = "获得";
constexpr char kGotGold[] = "获得金币x";

// The good among those offered that the bag holds fewest of; the lowest id on a tie.
int ScarcestGood() {
    int best = HeroMsgUI::kFirstOffered;
    for (int id = HeroMsgUI::kFirstOffered + 1; id <= HeroMsgUI::kLastOffered; ++id) {
        // The strict comparison keeps the lower id: with 5, 3, 3, 9 and 4 pieces held of goods 50
        // to 54, the result is 51.
        if (GameData::Instance().GetItemNum(id) < GameData::Instance().GetItemNum(best)) best = id;
    }
    return best;
}

}  // namespace

void HeroMsgUI::Open(const HeroMsgData& mdata) {
    msgData = mdata;
    PanelManager::Instance().CreatePanel(EUILogicType::HeroMsgUI);
}

void HeroMsgUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("info/func/Button2", &HeroMsgUI::Close);
    SetText("info/name", msgData.heroData ? msgData.heroData->GetName() : "");
    MainUI::Instance().Hide();
    SetText("info/info", msgData.info);
    auto& typing = Find<TypewriterWidget>("info/info");
    typing.SetFullText(msgData.info);
    typing.ResetToBeginning();
    HeroListUI::InitHero(msgData.heroData, Child("info/model"));
    // Both boxes start hidden; a message of any other type leaves them so and can only be closed.
    SetShown("info/1", false);
    SetShown("info/2", false);
    const int level = FarmData::Instance().Level;
    if (msgData.Type == EHeroMsgType::GoldGift) {
        ShowGift(level);
    } else if (msgData.Type == EHeroMsgType::TradeOffer) {
        ShowOffer(level);
    }
}

void HeroMsgUI::ShowGift(int level) {
    SetShown("info/2", true);
    OnClick("info/2/Button", &HeroMsgUI::AddGold);
    // The level is halved in integers: a draw of 5 at level 5 gives (5 + 2) * 100 = 700.
    gold = (BattleFuncion::GetRandom(4, 6) + level / 2) * 100;
    SetText("info/2/gold", std::to_string(gold));
}

// The draws come in this order: the count, then the price.
void HeroMsgUI::ShowOffer(int level) {
    SetShown("info/1", true);
    OnClick("info/1/Button", &HeroMsgUI::BuyItem);
    itemid = ScarcestGood();
    const int b = BattleFuncion::GetRandom(10, 20);
    itemnum = b + 10 * level;
    const int price = BattleFuncion::GetRandom(10, 40);
    // The first draw counts in both the amount and the price: at level 2, with draws of 15 and 20,
    // the hero offers 35 pieces for 20 + 80 + 60 = 160 gold.
    gold = price + 40 * level + 4 * b;
    SetText("info/1/gold", std::to_string(gold));
    const auto good = DataManager::Instance().GetWeaponConfig(itemid);
    Find<Sprite>("info/1/0/icon").SetSprite(good ? good->res : "");
    SetText("info/1/0/Label", std::to_string(itemnum));
}

void HeroMsgUI::BuyItem() {
    GameData& player = GameData::Instance();
    // Tested before anything changes; a refusal leaves the pop-up and its offer standing.
    if (player.GetGold() < gold) {
        PopWordUI::Instance().Pop(kNotEnoughGoldText);
        return;
    }
    player.UseGold(gold);
    player.AddItem(itemid, itemnum);
    const auto good = DataManager::Instance().GetWeaponConfig(itemid);
    PopWordUI::Instance().Pop(kGotGoods + (good ? good->name : "") + "x" + std::to_string(itemnum), 0);
    // The price passes to the hero's purse. Without a hero record the goods are still sold and the
    // gold is just spent.
    if (msgData.heroData) msgData.heroData->Gold += gold;
    Close();
}

void HeroMsgUI::AddGold() {
    GameData::Instance().AddGold(gold);
    PopWordUI::Instance().Pop(kGotGold + std::to_string(gold), 0);
    Close();
}

void HeroMsgUI::Close() {
    // Awake hid the main screen, so every way out has to come through here; both deal handlers end
    // with this call.
    MainUI::Instance().Show();
    CloseUI();
}

}  // namespace foothill
