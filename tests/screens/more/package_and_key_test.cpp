/*
 * Drives the package screen and the key-buying pop-up through scripted taps and checks what they
 * leave behind in GameData. The stage starts the pop-up with 1500 bones and the silver key at
 * 1000; Rebuild then swaps in another key and an exact number of bones before the price colours
 * are read again. Each test ends by checking that the script status is still 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "screens/more/buy_key_ui.h"
#include "screens/more/more_screen_test.h"
#include "screens/more/package_ui.h"
#include "ui/framework/panel_manager.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PackageAndKeyTest : public MoreScreenTest {
protected:
    // A missing node reads the same as a hidden one, so a false result does not prove that the
    // path exists.
    static bool Shown(const std::string& panel, const std::string& path) {
        const Ref<Node> node = At(panel, path);
        return node && node->IsActive();
    }
    static Color PriceColour(const std::string& button) {
        return At("BuyKeyUI", "info/" + button + "/Label2")->Get<LabelWidget>().GetColor();
    }
    // The pop-up built again for `key`, with exactly `bones` bones.
    void Rebuild(int key, int bones) {
        // Spending the whole balance first makes the count exact: from 1500, AddBone(300) alone
        // would give 1800.
        GameData& game = GameData::Instance();
        game.UseBone(game.GetBone());
        game.AddBone(bones);
        // Open comes first because it is the call that takes the key. The panel is then closed
        // and, two frames later, created again on the same logic, so it is built with the new key
        // and the new bones.
        BuyKeyUI::Instance().Open(key);
        PanelManager::Instance().ClosePanel("BuyKeyUI");
        Script("frames 2\n");
        PanelManager::Instance().CreatePanelBound("BuyKeyUI", BuyKeyUI::Instance());
        Script("frames 5\n");
    }
    static int Keys(int id) { return GameData::Instance().GetItemNum(id); }
};

TEST_F(PackageAndKeyTest, EachKeyButtonNamesItsBoxsKeyAndOpensNothing) {
    Script("stage PackageUI\n");
    EXPECT_FALSE(Shown("PackageUI", "info/carditem"));
    EXPECT_FALSE(Shown("PackageUI", "tipinfo"));
    // Box 2 must give key 1004, box 3 key 1005 and box 1 key 1003.
    for (const int box : {2, 3, 1}) {
        Tap("PackageUI/info/box/" + std::to_string(box) + "/Button");
        EXPECT_EQ(BuyKeyUI::Instance().keyid, 1002 + box);
    }
    Tap("PackageUI/info/box/2/box");
    EXPECT_FALSE(IsOpen("BuyKeyUI"));
    EXPECT_TRUE(IsOpen("PackageUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(PackageAndKeyTest, PricesAreRedWhereTheBonesFallShortAndTooFewBonesBuyNothing) {
    Script("stage BuyKeyUI\n");
    EXPECT_EQ(Print("BuyKeyUI/info/title"), "银钥匙\n");
    EXPECT_EQ(Print("BuyKeyUI/info/Grid/1/Sprite"), "key22\n");
    EXPECT_EQ(Print("BuyKeyUI/info/b1/Label2"), "1000\n");
    EXPECT_EQ(Print("BuyKeyUI/info/b2/Label2"), "9000\n");
    EXPECT_EQ(PriceColour("b1"), colors::kWhite);
    EXPECT_EQ(PriceColour("b2"), colors::kRed);
    Tap("BuyKeyUI/info/b2");
    EXPECT_THAT(Toasts(), ElementsAre("骨头不足"));
    EXPECT_EQ(GameData::Instance().GetBone(), 1500);
    EXPECT_EQ(Keys(1004), 0);
    EXPECT_TRUE(IsOpen("BuyKeyUI"));

    // Ten keys cost nine times one key, as 9000 does against 1000. With key 1003 at 300 that makes
    // 2700, so 2699 is one bone short; 27000 for key 1005 is exactly enough.
    Rebuild(1003, 2699);
    EXPECT_EQ(PriceColour("b2"), colors::kRed);
    Rebuild(1005, 27000);
    EXPECT_EQ(Print("BuyKeyUI/info/b1/Label2"), "3000\n");
    EXPECT_EQ(Print("BuyKeyUI/info/Grid/2/Sprite"), "key33\n");
    EXPECT_EQ(PriceColour("b2"), colors::kWhite);
    EXPECT_EQ(status, 0);
}

TEST_F(PackageAndKeyTest, ThePriceInBonesBuysTheKeysAndTheCardShrinksAway) {
    Script("stage BuyKeyUI\n");
    Rebuild(1003, 300);
    EXPECT_EQ(PriceColour("b1"), colors::kWhite);
    // Only two frames pass here, so the next checks fall after the purchase but while the card is
    // still shrinking.
    Script("click BuyKeyUI/info/b1\nframes 2\n");
    EXPECT_EQ(GameData::Instance().GetBone(), 0);
    EXPECT_EQ(Keys(1003), 1);
    EXPECT_TRUE(IsOpen("BuyKeyUI")) << "closing waits for the card to shrink";
    Script("frames 10\n");
    EXPECT_FALSE(IsOpen("BuyKeyUI"));

    Rebuild(1004, 9000);
    Tap("BuyKeyUI/info/b2");
    EXPECT_EQ(Keys(1004), 10);
    EXPECT_EQ(GameData::Instance().GetBone(), 0);
    EXPECT_THAT(Toasts(), IsEmpty());
    EXPECT_EQ(status, 0);
}

TEST_F(PackageAndKeyTest, ATapBesideTheCardClosesThePopUp) {
    Script("stage BuyKeyUI\n");
    Script("tap 375 1250\nframes 12\n");
    EXPECT_FALSE(IsOpen("BuyKeyUI"));
    EXPECT_EQ(GameData::Instance().GetBone(), 1500);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
