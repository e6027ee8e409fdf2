/*
 * Tests the roster, the hero card with its gold gift, and the messages heroes bring to the player.
 * Most tests open a prepared stage, change the hero or player records, and reopen the window so
 * that it draws from the changed data. They then tap and compare labels, toasts, purses and stock.
 * Double taps are sent without a frame between them, to show that gold and goods change hands
 * once.
 */
#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/battle_funcion.h"
#include "core/global_function.h"
#include "data/data_manager.h"
#include "data/data_port.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "data/player/hero_msg.h"
#include "data/tables/item_records.h"
#include "screens/hero/hero_info_ui.h"
#include "screens/hero/hero_list_ui.h"
#include "screens/hero/hero_msg_ui.h"
#include "screens/more/more_screen_test.h"
#include "widgets/label_widget.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// One hero is out on an outing.
class OutingTown : public DataPort {
public:
    // Reports one hero as out of town and leaves the other fields at their defaults. With away at
    // 0, none of the heroes used here is out.
    HeroWhereabouts LocateHero(int uid) override { return {.outOfTown = uid == away}; }
    int away = 0;
};

class HeroScreensTest : public MoreScreenTest {
protected:
    // The port is installed globally, so it is cleared here to keep one test's town from reaching
    // the next.
    ~HeroScreensTest() override { DataPort::Install(nullptr); }

    GameData& game = GameData::Instance();
    // Returns the shared record, so edits through it are what the screens read; it is empty once
    // the hero has been removed.
    std::shared_ptr<HeroData> Hero(int uid) { return game.GetHeroData(uid); }
    void SetGold(int gold) { game.AddGold(gold - game.GetGold()); }
    // Empty when the hero has no row, which is how the roster test sees that someone is not
    // listed.
    Ref<Node> Row(int uid) { return At("HeroListUI", "info/SV/Grid/" + std::to_string(uid)); }
    // A tap beside the window, on the screen's background.
    void TapBeside() { Script("tap 375 60\nframes 12\n"); }
    bool Shown(const std::string& panel, const std::string& path) {
        const Ref<Node> node = At(panel, path);
        return node && node->IsActiveInTree();
    }
};

TEST_F(HeroScreensTest, TheRosterListsTheHeroesInTownWithTheirWishes) {
    OutingTown town;
    town.away = 1002;
    DataPort::Install(&town);
    Script("stage HeroListUI\n");
    HeroData& wisher = *Hero(1004);
    // Seven entries: a bought one and an empty id take no slot, so the first five wanted fill the row.
    wisher.buyIDList = {11001, 50, 0, 11002, 10000, 10002, 10003, 11003};
    // The three lists run in parallel. Index 1 is already bought and index 2 has no id, so indexes
    // 0, 3, 4, 5 and 6 take slots 0 to 4 and 11003 finds no room. Slot 1 therefore shows 11002
    // with x3, and slot 4 shows 10003 with x5.
    wisher.buyNumList = {1, 9, 4, 3, 1, 2, 5, 6};
    wisher.buyStateList = {0, 1, 0, 0, 0, 0, 0, 0};
    // Closes the window and opens it again, because the rows on screen were drawn before the
    // records changed.
    TapBeside();
    HeroListUI::Instance().Open();
    Script("frames 12\n");

    EXPECT_TRUE(Row(1001));
    EXPECT_FALSE(Row(1002)) << "away on an outing";
    EXPECT_EQ(Print("HeroListUI/info/SV/Grid/1003/gold"), "0\n");
    EXPECT_EQ(Hero(1003)->Gold, 0) << "a negative purse is set to 0 in the record";
    const std::string wishes = "HeroListUI/info/SV/Grid/1004/Grid/";
    EXPECT_EQ(Print(wishes + "0/Label"), "\n") << "a single piece shows no count";
    EXPECT_EQ(Print(wishes + "1/Label"), "x3\n");
    EXPECT_EQ(Print(wishes + "4/Label"), "x5\n");
    EXPECT_EQ(Print(wishes + "1/Sprite"), DataManager::Instance().GetWeaponConfig(11002)->res + "\n");
}

TEST_F(HeroScreensTest, ARowOpensItsHeroAndAHeroGoneForGoodOnlyToasts) {
    Script("stage HeroListUI\n");
    Tap("HeroListUI/info/SV/Grid/1001");
    EXPECT_TRUE(IsOpen("HeroInfoUI"));
    EXPECT_EQ(HeroInfoUI::Instance().hero, Hero(1001));
    TapBeside();
    EXPECT_FALSE(IsOpen("HeroInfoUI"));

    // Removed after the list was drawn, so his row is still there and carries a uid that no longer
    // leads to a hero. The tap has to cope with a failed lookup.
    game.RemoveHero(1002);
    ASSERT_FALSE(game.GetHeroData(1002));
    Tap("HeroListUI/info/SV/Grid/1002");
    EXPECT_FALSE(IsOpen("HeroInfoUI"));
    EXPECT_THAT(Toasts(), ElementsAre("勇者外出探险中"));
}

TEST_F(HeroScreensTest, TheCardSizesTheBarsToTheHerosOwnMaxima) {
    Script("stage HeroInfoUI\n");
    HeroData& hero = *Hero(1002);
    hero.profession = EProfession_fashi;
    hero.Special_preferences = trait::kSturdy;
    hero.HP = 60;
    // The same id sits in two slots, so icons must be made per slot and not per id.
    hero.EquipIDS = {101, 0, 0, 0, 101, 0, 0, 0};
    TapBeside();
    HeroInfoUI::Instance().Open(Hero(1002));
    Script("frames 12\n");

    const Ref<Node> hp = At("HeroInfoUI", "info/info/hp/Slider");
    EXPECT_EQ(hp->Get<Sprite>("Background").Width(), 240);
    // Half full at 60 HP, so this hero's maximum is 120.
    EXPECT_FLOAT_EQ(hp->Get<ProgressBar>().Value(), 0.5f);
    EXPECT_EQ(Print("HeroInfoUI/info/info/zt"), "状态：正常\n");
    // Compared with a neighbouring label instead of a fixed colour, so the check holds whatever
    // colour the layout uses.
    EXPECT_EQ(At("HeroInfoUI", "info/info/zt")->Get<LabelWidget>().GetColor(),
              At("HeroInfoUI", "info/info/tx")->Get<LabelWidget>().GetColor())
        << "a healthy hero keeps the label's colour";
    int gear = 0;
    // Each active icon adds 1; inactive ones add 0.
    for (const Ref<Node>& icon : At("HeroInfoUI", "info/equip/Grid")->LivingChildren()) gear += icon->IsActive();
    EXPECT_EQ(gear, 2) << "two equal ids give two icons; empty slots none";

    Tap("HeroInfoUI/info/equip/Grid/101");
    EXPECT_TRUE(IsOpen("ItemInfoUI"));
}

TEST_F(HeroScreensTest, AWoundShowsInRed) {
    Script("stage HeroInfoUI\n");
    EXPECT_EQ(Print("HeroInfoUI/info/info/zt"), "状态：轻伤\n");
    EXPECT_EQ(At("HeroInfoUI", "info/info/zt")->Get<LabelWidget>().GetColor(), colors::kRed);
}

TEST_F(HeroScreensTest, TheGiftMovesGoldOnceAndNeverMoreThanThePlayerHas) {
    Script("stage HeroInfoUI\n");
    HeroData& hero = *Hero(1001);
    const int purse = hero.Gold;
    // Less than the 200 the gift page starts with, so the first confirmation must be refused and
    // neither purse may change.
    SetGold(150);
    Tap("HeroInfoUI/info/gold/add");
    EXPECT_EQ(Print("HeroInfoUI/jz/xs/num"), "200\n");
    Tap("HeroInfoUI/jz/ok");
    EXPECT_THAT(Toasts(), ElementsAre("金币不足"));
    EXPECT_EQ(game.GetGold(), 150);
    EXPECT_EQ(hero.Gold, purse);

    // 200 + 100 would be 300, but the player holds 150, so the add button actually lowers the
    // amount here.
    Tap("HeroInfoUI/jz/xs/add");
    EXPECT_EQ(Print("HeroInfoUI/jz/xs/num"), "150\n") << "+100 is held to the player's gold";
    Script("click HeroInfoUI/jz/ok\nclick HeroInfoUI/jz/ok\nframes 12\n");
    EXPECT_EQ(game.GetGold(), 0);
    EXPECT_EQ(hero.Gold, purse + 150) << "a double tap gives once";
    EXPECT_EQ(Print("HeroInfoUI/info/gold"), Function::GetNumShowStr(purse + 150) + "\n");
}

// The gift starts at 200 and moves in steps of 100. The first step down reaches the lower limit of
// 100 and the second changes nothing.
TEST_F(HeroScreensTest, TheGiftStaysBetweenItsLimits) {
    Script("stage HeroInfoUI\n");
    SetGold(20000);
    Tap("HeroInfoUI/info/gold/add");
    Tap("HeroInfoUI/jz/xs/dec");
    Tap("HeroInfoUI/jz/xs/dec");
    EXPECT_EQ(HeroInfoUI::Instance().jzGold, 100);
    // Set directly to begin at the upper limit. The player has 20000, so it is the limit and not
    // the purse that stops the next step.
    HeroInfoUI::Instance().jzGold = 9900;
    Tap("HeroInfoUI/jz/xs/add");
    EXPECT_EQ(HeroInfoUI::Instance().jzGold, 9900);
}

class HeroMsgTest : public HeroScreensTest {
protected:
    // Closes the staged message, then sets the town level and runs the extra setup before opening
    // the new one, because the amounts a message offers are settled by the time it is open.
    void Show(EHeroMsgType type, int level, const std::function<void()>& setUp = nullptr) {
        Script("stage HeroMsgUI\n");
        Tap("HeroMsgUI/info/func/Button2");
        FarmData::Instance().Level = level;
        if (setUp) setUp();
        HeroMsgData message;
        message.heroData = Hero(1002);
        message.info = "为了小镇的繁荣，我捐赠一些金币";
        message.Type = type;
        HeroMsgUI::Instance().Open(message);
        Script("frames 12\n");
    }
};

TEST_F(HeroMsgTest, ADonationPaysOnceAndLeavesTheHerosPurse) {
    Show(EHeroMsgType::GoldGift, 5);
    // The amount is rolled, so it is read from the screen and reused in the checks below.
    const int gift = HeroMsgUI::Instance().gold;
    EXPECT_THAT(gift, AnyOf(600, 700, 800));
    EXPECT_FALSE(Shown("HeroMsgUI", "info/1"));
    const int gold = game.GetGold();
    const int purse = Hero(1002)->Gold;
    Script("click HeroMsgUI/info/2/Button\nclick HeroMsgUI/info/2/Button\nframes 12\n");
    EXPECT_EQ(game.GetGold(), gold + gift);
    // The donation is not taken from the hero's own gold, unlike a trade, where his purse does
    // change.
    EXPECT_EQ(Hero(1002)->Gold, purse);
    EXPECT_THAT(Toasts(), ElementsAre("获得金币x" + std::to_string(gift)));
    EXPECT_FALSE(IsOpen("HeroMsgUI"));
}

TEST_F(HeroMsgTest, AnOfferSellsTheScarcestGoodAndPaysTheHero) {
    Show(EHeroMsgType::TradeOffer, 3, [this] {
        // Adds the difference to bring each good to an exact count. Goods 53 and 54 tie for the
        // lowest at 180, and the offer must pick 53, the first of them.
        for (const auto& [id, count] : {std::pair{50, 500}, {51, 200}, {52, 200}, {53, 180}, {54, 180}}) {
            game.AddItem(id, count - game.GetItemNum(id));
        }
    });
    HeroMsgUI& offer = HeroMsgUI::Instance();
    EXPECT_EQ(offer.itemid, 53);
    EXPECT_GE(offer.itemnum, 40);
    EXPECT_LE(offer.itemnum, 50);
    // 10 to 40, plus 120, plus four times the count's roll of 10 to 20.
    EXPECT_EQ(offer.gold - 120 - 4 * (offer.itemnum - 30) >= 10, true);
    // For an offer of 45 pieces the roll was 15, so the price less 120 and 60 must lie from 10 to
    // 40: between 190 and 220 gold.
    EXPECT_LE(offer.gold - 120 - 4 * (offer.itemnum - 30), 40);

    // One coin short: the purchase is refused, the offer stays open and the stock does not move.
    SetGold(offer.gold - 1);
    Tap("HeroMsgUI/info/1/Button");
    EXPECT_THAT(Toasts(), ElementsAre("金币不足"));
    EXPECT_TRUE(IsOpen("HeroMsgUI")) << "the offer stays";
    EXPECT_EQ(game.GetItemNum(53), 180);

    SetGold(offer.gold);
    const int purse = Hero(1002)->Gold;
    // Lets some frames pass after the refused tap, then clicks twice in one go. The goods arrive
    // once, and the hero receives the full price once.
    Script("frames 10\nclick HeroMsgUI/info/1/Button\nclick HeroMsgUI/info/1/Button\nframes 12\n");
    EXPECT_EQ(game.GetGold(), 0);
    EXPECT_EQ(game.GetItemNum(53), 180 + offer.itemnum);
    EXPECT_EQ(Hero(1002)->Gold, purse + offer.gold);
    EXPECT_FALSE(IsOpen("HeroMsgUI"));
}

// A remark asks for nothing, so both the trade and the donation groups are hidden and closing is
// the one action left.
TEST_F(HeroMsgTest, ARemarkHasOnlyTheCloseButton) {
    Show(EHeroMsgType::Remark, 1);
    EXPECT_FALSE(Shown("HeroMsgUI", "info/1"));
    EXPECT_FALSE(Shown("HeroMsgUI", "info/2"));
    EXPECT_TRUE(Shown("HeroMsgUI", "info/func/Button2"));
}

}  // namespace
}  // namespace foothill
