/*
 * Plays the inn and shop building screens with scripted taps and checks what each tap, redraw and
 * finished sale does to the purse, the building record and the nodes on screen. The fixture puts a
 * fake town in place of the real one. A test writes guests into that fake, lets the screen redraw
 * through a direct call or by running frames, then reads nodes back by path. Gold, heroes and town
 * experience live in singletons, so tests set the amounts they need before they check them.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "data/tables/item_records.h"
#include "drive/screen_stage.h"
#include "screens/hero/hero_info_ui.h"
#include "screens/hero/weapon_build_ui.h"
#include "screens/more/more_screen_test.h"
#include "screens/town/lvguan_build_ui.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/progress_bar.h"
#include "widgets/tween.h"
#include "world/objects/build_item.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The heroes inside each building, as the town would report them.
class GuestsLink : public TownMap {
public:
    // Indexing the map adds an empty list for a building that has no entry, so a building nobody
    // filled simply reports no guests.
    std::vector<BuildGuest> WaitHeroes(const BuildItem& build) override { return guests[&build]; }
    // Keyed by the building's address, so two buildings with the same id keep separate lists. The
    // position in the list is the bed or slot number, and a default guest stands for an empty bed:
    // {{}, {sleeper, 0, 30}} leaves bed 0 free and puts the sleeper in bed 1.
    std::map<const BuildItem*, std::vector<BuildGuest>> guests;
};

// Common ground for both screens. The screens are set up before the test body runs, and the hero
// list starts empty, so the heroes in it are those a test adds through Visitor.
class BuildingScreensTest : public MoreScreenTest {
protected:
    // The link is a member, so it is already constructed when this body hands its address to the
    // town.
    BuildingScreensTest() {
        driver.ForgoStart();
        SetUpScreens(driver);
        PopWordUI::Instance().Open();
        game.Init();
        game.HeroDataList.clear();
        TownMap::Replace(&link);
    }
    // The body of a destructor runs before the members are destroyed, so the town lets go of the
    // link while it still exists.
    ~BuildingScreensTest() override { TownMap::Replace(nullptr); }

    // Reaches the wanted amount by adding the difference, which may be negative: going from 5000
    // to 1999 adds -3001.
    void SetGold(int gold) { game.AddGold(gold - game.GetGold()); }
    // The returned pointer is the one placed in the guest lists, so a later change to the hero's
    // gold or gear is what the screen reads on its next redraw.
    std::shared_ptr<HeroData> Visitor(int uid, int gold) {
        const auto hero = game.AddHero(1, uid);
        hero->Gold = gold;
        return hero;
    }
    // Taps spaced beyond the click guard.
    void TapTimes(const std::string& path, int times) {
        for (int tap = 0; tap < times; ++tap) Tap(path);
    }
    // A missing node also counts as not shown, so an expected false does not prove that the node
    // exists. Where that matters, assert the node first.
    bool Shown(const std::string& panel, const std::string& path) {
        const Ref<Node> node = At(panel, path);
        return node && node->IsActiveInTree();
    }
    // Splits the path at its first slash: "LvguanBuildUI/info/hero/Grid/1" becomes the panel
    // "LvguanBuildUI" and the path "info/hero/Grid/1". The slot node must exist, since it is used
    // unchecked; its direct children are counted by name.
    int Portraits(const std::string& slot, const std::string& name) {
        int count = 0;
        for (const Ref<Node>& child :
             At(slot.substr(0, slot.find('/')), slot.substr(slot.find('/') + 1))->LivingChildren()) {
            if (child->Name() == name) ++count;
        }
        return count;
    }

    GameData& game = GameData::Instance();
    GuestsLink link;
};

// The inn exists before the test body, so a test can give it guests before the screen opens.
class InnTest : public BuildingScreensTest {
protected:
    void OpenInn(int beds) {
        inn->WaitHeroNum = beds;
        LvguanBuildUI::Instance().Open(inn);
        Script("frames 12\n");
    }
    // Relative to the panel and counted from 0, so an inn with n beds shows beds 0 to n - 1.
    static std::string Bed(int i) { return "info/hero/Grid/" + std::to_string(i); }

    std::shared_ptr<BuildItem> inn = std::make_shared<BuildItem>(610, 1);
};

// The next bed costs 1000 times the beds already there: 1000 with one bed, 7000 with seven. At
// eight beds the button goes away.
TEST_F(InnTest, ANewInnHasOneBedAndSevenPurchasesOpenTheRest) {
    OpenInn(1);
    EXPECT_TRUE(Shown("LvguanBuildUI", Bed(0)));
    EXPECT_FALSE(Shown("LvguanBuildUI", Bed(1)));
    EXPECT_EQ(Print("LvguanBuildUI/info/hero/Grid/add/gold"), "1000\n");

    // Exactly the sum of the seven prices. One overcharge would leave a later purchase short,
    // which the bed count and the empty toast list would both reveal.
    SetGold(28000);
    FarmData::Instance().Exp = 0;
    TapTimes("LvguanBuildUI/info/hero/Grid/add", 7);
    EXPECT_EQ(inn->WaitHeroNum, 8);
    EXPECT_EQ(game.GetGold(), 0) << "1000 + 2000 + ... + 7000";
    EXPECT_TRUE(Shown("LvguanBuildUI", Bed(7)));
    EXPECT_FALSE(Shown("LvguanBuildUI", "info/hero/Grid/add"));
    EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(InnTest, ABedBeyondThePurseIsRefusedAndADoubleTapPaysOnce) {
    OpenInn(2);
    // With two beds the next costs 2000, so this is one coin short.
    SetGold(1999);
    Tap("LvguanBuildUI/info/hero/Grid/add");
    EXPECT_THAT(Toasts(), ElementsAre("金币不足"));
    EXPECT_EQ(inn->WaitHeroNum, 2);
    EXPECT_EQ(game.GetGold(), 1999);

    SetGold(5000);
    // No frame runs between the two clicks. The gold would cover both beds, 2000 + 3000 = 5000, so
    // lack of money cannot be what stops the second purchase.
    Script("click LvguanBuildUI/info/hero/Grid/add\nclick LvguanBuildUI/info/hero/Grid/add\nframes 12\n");
    EXPECT_EQ(inn->WaitHeroNum, 3);
    EXPECT_EQ(game.GetGold(), 3000);
    EXPECT_EQ(Print("LvguanBuildUI/info/hero/Grid/add/gold"), "3000\n");
}

// Redraws and payments name a building, and the screen must ignore those for a building other than
// the one it has open.
TEST_F(InnTest, TheScreenFollowsItsOwnInnOnly) {
    OpenInn(2);
    const auto sleeper = Visitor(501, 700);
    // Shares id 610 with the open inn, so comparing ids would not tell the two apart.
    const auto other = std::make_shared<BuildItem>(610, 2);
    link.guests[other.get()] = {{}, {sleeper, 0, 30}};
    LvguanBuildUI::Instance().BuildUpdateHero(other, 1);
    Script("frames 2\n");
    EXPECT_EQ(Portraits("LvguanBuildUI/" + Bed(1), "501"), 0);

    link.guests[inn.get()] = {{}, {sleeper, 0, 30}};
    LvguanBuildUI::Instance().BuildUpdateHero(inn, 1);
    Script("frames 2\n");
    EXPECT_EQ(Portraits("LvguanBuildUI/" + Bed(1), "501"), 1);
    EXPECT_EQ(Print("LvguanBuildUI/" + Bed(1) + "/bar/gold"), "700\n");
    EXPECT_FLOAT_EQ(At("LvguanBuildUI", Bed(1) + "/bar")->Get<ProgressBar>().Value(), 0);

    // Changes the town's record without any redraw call. One frame is enough for the bar to
    // follow: 15 of 30 is 0.5.
    link.guests[inn.get()][1].SleepCurrentTime = 15;
    Script("frames 1\n");
    EXPECT_FLOAT_EQ(At("LvguanBuildUI", Bed(1) + "/bar")->Get<ProgressBar>().Value(), 0.5f);

    // The same hero and bed number as in the next call; the inn is the sole difference, and it
    // decides whether the bar goes.
    LvguanBuildUI::Instance().CreateOk(other, sleeper, 1);
    EXPECT_TRUE(Shown("LvguanBuildUI", Bed(1) + "/bar")) << "another inn's guest paid";
    LvguanBuildUI::Instance().CreateOk(inn, sleeper, 1);
    EXPECT_FALSE(Shown("LvguanBuildUI", Bed(1) + "/bar"));
    EXPECT_FALSE(Shown("LvguanBuildUI", Bed(1) + "/501/eff"));
}

// The paid guest's portrait stays until the bed is taken again; then the bed shows only the new one.
TEST_F(InnTest, AGuestWhoComesBackToHisBedHasOnePortrait) {
    const auto sleeper = Visitor(501, 700);
    link.guests[inn.get()] = {{sleeper, 0, 30}};
    OpenInn(1);
    LvguanBuildUI::Instance().CreateOk(inn, sleeper, 0);
    Script("frames 20\n");
    LvguanBuildUI::Instance().BuildUpdateHero(inn, 0);
    // Repeats the redraw before a frame has passed, when the portrait from the first one has just
    // been made. A single portrait must remain.
    LvguanBuildUI::Instance().BuildUpdateHero(inn, 0);
    Script("frames 1\n");
    EXPECT_EQ(Portraits("LvguanBuildUI/" + Bed(0), "501"), 1);
    EXPECT_TRUE(Shown("LvguanBuildUI", Bed(0) + "/501"));
}

// Bed 0 holds a default guest without a hero, so there is no card to open; bed 1 must open the
// card of that very hero record.
TEST_F(InnTest, ATapOnASleeperOpensHisCardAndAnEmptyBedDoesNothing) {
    const auto sleeper = Visitor(501, 700);
    link.guests[inn.get()] = {{}, {sleeper, 3, 30}};
    OpenInn(2);
    Tap("LvguanBuildUI/" + Bed(0));
    EXPECT_FALSE(IsOpen("HeroInfoUI"));
    Tap("LvguanBuildUI/" + Bed(1));
    EXPECT_TRUE(IsOpen("HeroInfoUI"));
    EXPECT_EQ(HeroInfoUI::Instance().hero, sleeper);
}

// The shop stays null until OpenShop runs, because its id differs between tests. Call OpenShop
// before touching the shop or its guest list.
class ShopTest : public BuildingScreensTest {
protected:
    void OpenShop(int id) {
        shop = std::make_shared<BuildItem>(id, 3);
        WeaponBuildUI::Instance().Open(shop);
        Script("frames 12\n");
    }
    static std::string Line(int i) { return "info/createlist/SV/Grid/" + std::to_string(i); }

    std::shared_ptr<BuildItem> shop;
};

TEST_F(ShopTest, TwoLinesStandOpenAndEachUnlockOffersTheNext) {
    OpenShop(606);
    EXPECT_FALSE(Shown("WeaponBuildUI", Line(1) + "/mask"));
    EXPECT_TRUE(Shown("WeaponBuildUI", Line(2) + "/mask"));
    EXPECT_TRUE(Shown("WeaponBuildUI", Line(2) + "/up"));
    EXPECT_FALSE(Shown("WeaponBuildUI", Line(3) + "/up"));
    EXPECT_EQ(Print("WeaponBuildUI/" + Line(2) + "/up/gold"), "6000\n");
    EXPECT_EQ(Print("WeaponBuildUI/" + Line(0) + "/level"), "等级:1\n");
    EXPECT_EQ(Print("WeaponBuildUI/" + Line(3) + "/level"), "等级:30\n");

    SetGold(5999);
    Tap("WeaponBuildUI/" + Line(2) + "/up");
    EXPECT_THAT(Toasts(), ElementsAre("金币不足"));
    EXPECT_EQ(shop->Level, 2);

    SetGold(6000);
    Tap("WeaponBuildUI/" + Line(2) + "/up");
    EXPECT_EQ(shop->Level, 3);
    EXPECT_EQ(game.GetGold(), 0);
    EXPECT_FALSE(Shown("WeaponBuildUI", Line(2) + "/mask"));
    EXPECT_TRUE(Shown("WeaponBuildUI", Line(3) + "/up"));
    EXPECT_EQ(Print("WeaponBuildUI/" + Line(3) + "/up/gold"), "9000\n");
}

// With nothing on the right, the left good moves to the origin of the line. The level label prints
// as a bare newline because its text is empty.
TEST_F(ShopTest, ALineOfOneGoodCentresItAndHasNoLevel) {
    OpenShop(611);
    EXPECT_FALSE(Shown("WeaponBuildUI", Line(0) + "/right"));
    EXPECT_EQ(At("WeaponBuildUI", Line(0) + "/left")->Position(), Vec2(0, 0));
    EXPECT_EQ(Print("WeaponBuildUI/" + Line(0) + "/level"), "\n");
    EXPECT_EQ(Print("WeaponBuildUI/info/createlist/tip"), "可制作食物：\n");
}

// A new shop has one slot. Three purchases at 1000, 2000 and 3000 bring it to four, where the
// button disappears, and each adds 10 experience.
TEST_F(ShopTest, ThreeSlotPurchasesFillTheQueueAndGiveTheTownExperience) {
    OpenShop(606);
    EXPECT_EQ(Print("WeaponBuildUI/info/hero/Grid/add/gold"), "1000\n");
    SetGold(1000 + 2000 + 3000);
    // The experience is shared by the whole process, so it is zeroed to make the final 30 come
    // from these purchases alone.
    FarmData::Instance().Exp = 0;
    TapTimes("WeaponBuildUI/info/hero/Grid/add", 3);
    EXPECT_EQ(shop->WaitHeroNum, 4);
    EXPECT_EQ(game.GetGold(), 0);
    EXPECT_EQ(FarmData::Instance().Exp, 30);
    EXPECT_TRUE(Shown("WeaponBuildUI", "info/hero/Grid/3"));
    EXPECT_FALSE(Shown("WeaponBuildUI", "info/hero/Grid/add"));
}

TEST_F(ShopTest, ThePieceInProductionShowsItsMaterialsAndEachTapHurriesIt) {
    OpenShop(606);
    EXPECT_TRUE(Shown("WeaponBuildUI", "info/nullitemtip"));
    EXPECT_FALSE(Shown("WeaponBuildUI", "info/hero/Grid/tip/jiantou"));

    // The production state is written straight into the building; the frames that follow make the
    // screen pick it up without a call. The slider shows the elapsed part, 2 of 8, or 0.25.
    link.guests[shop.get()] = {{Visitor(601, 900)}};
    shop->CreateID = 1101;
    shop->CreateMaxTime = 8;
    shop->CurrentCreateTime = 2;
    Script("frames 2\n");
    EXPECT_TRUE(Shown("WeaponBuildUI", "info/item"));
    EXPECT_TRUE(Shown("WeaponBuildUI", "info/hero/Grid/tip/jiantou"));
    EXPECT_FLOAT_EQ(WeaponBuildUI::Instance().slider->Value(), 0.25f);
    const auto wc = DataManager::Instance().GetWeaponConfig(1101);
    EXPECT_EQ(Print("WeaponBuildUI/info/item/name"), wc->name + "\n");
    // The third material cell shows if the record has a third id above 0. The size is tested first
    // because the list may be shorter.
    EXPECT_EQ(Shown("WeaponBuildUI", "info/item/Grid/2"), wc->material_id.size() > 2 && wc->material_id[2] > 0);

    // Each click adds 0.1 to the time, so two clicks in the same frame take it from 2 to 2.2.
    Script("click WeaponBuildUI/info/item/up\nclick WeaponBuildUI/info/item/up\nframes 1\n");
    EXPECT_FLOAT_EQ(shop->CurrentCreateTime, 2.2f) << "the hurry button has no click guard";
    Tap("WeaponBuildUI/info/item/bg");
    EXPECT_TRUE(IsOpen("ItemInfoUI"));
}

TEST_F(ShopTest, ASaleUpdatesThePurseAndTheLastPieceSendsTheHeroAway) {
    const auto buyer = Visitor(601, 900);
    OpenShop(606);
    link.guests[shop.get()] = {{buyer}};
    WeaponBuildUI::Instance().updateHero();
    WeaponBuildUI::Instance().updateHero();
    Script("frames 1\n");
    EXPECT_EQ(Portraits("WeaponBuildUI/info/hero/Grid/0", "hero"), 1) << "a second redraw in one frame leaves no ghost";

    buyer->Gold = 780;
    // The last argument says whether this was the hero's final piece. With false he stays and his
    // gold label is refreshed; with true his leaving animation is switched on and the label is
    // hidden.
    WeaponBuildUI::Instance().CreateOk(shop, 1101, 0, false);
    EXPECT_EQ(Print("WeaponBuildUI/info/hero/Grid/0/gold"), "780\n");
    const Ref<TweenScale> leave = At("WeaponBuildUI", "info/hero/Grid/0/hero")->TryGet<TweenScale>();
    EXPECT_FALSE(leave->IsEnabled());

    WeaponBuildUI::Instance().CreateOk(shop, 1101, 0, true);
    EXPECT_TRUE(leave->IsEnabled());
    EXPECT_FALSE(Shown("WeaponBuildUI", "info/hero/Grid/0/gold"));

    // Same id, different building. Had the screen accepted this sale, the hidden gold label could
    // have come back.
    WeaponBuildUI::Instance().CreateOk(std::make_shared<BuildItem>(606, 4), 1101, 0, false);
    EXPECT_FALSE(Shown("WeaponBuildUI", "info/hero/Grid/0/gold")) << "another shop's sale";
}

// A held weapon shows in the hand as soon as it is sold; armour is not drawn on the portrait.
TEST_F(ShopTest, AWeaponSoldToTheFirstHeroShowsInHisHand) {
    const auto buyer = Visitor(601, 900);
    OpenShop(602);
    link.guests[shop.get()] = {{buyer}};
    buyer->EquipIDS[gear_slot::kMainHand] = 0;
    WeaponBuildUI::Instance().updateHero();
    Script("frames 1\n");
    const std::string weapon = "info/hero/Grid/0/hero/h_r/w";
    // Asserted because Shown would also answer false for a path that does not exist, and the check
    // below would then pass for the wrong reason.
    ASSERT_TRUE(At("WeaponBuildUI", weapon));
    EXPECT_FALSE(Shown("WeaponBuildUI", weapon)) << "an empty hand";

    // Even with the armour's id in the main hand slot, this sale must not bring the weapon sprite
    // into view.
    buyer->EquipIDS[gear_slot::kMainHand] = 1101;
    WeaponBuildUI::Instance().CreateOk(shop, 1101, 0, false);
    EXPECT_FALSE(Shown("WeaponBuildUI", weapon)) << "armour leaves the portrait as it was";

    buyer->EquipIDS[gear_slot::kMainHand] = 101;
    WeaponBuildUI::Instance().CreateOk(shop, 101, 0, false);
    EXPECT_TRUE(Shown("WeaponBuildUI", weapon));
    EXPECT_EQ(Print("WeaponBuildUI/" + weapon), "staff_1\n");
}

}  // namespace
}  // namespace foothill
