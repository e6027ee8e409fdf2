/*
 * Buys offers in the shop and checks the item counts, the diamonds and the widgets of each offer's
 * cell. The offers are read from ShopUI::iID after the stage has filled them, so the tests name no
 * fixed item. The first offer is paid by an advertisement and the others tried here by diamonds.
 */
#include "screens/more/shop_ui.h"

#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "screens/more/more_screen_test.h"

namespace foothill {
namespace {

using testing::ElementsAre;

class ShopUITest : public MoreScreenTest {
protected:
    static bool Shown(const std::string& path) {
        const Ref<Node> node = At("ShopUI", path);
        return node && node->IsActive();
    }
};

TEST_F(ShopUITest, ThirtyDiamondsBuyOneOfferAndTheNextIsRefused) {
    Script("stage ShopUI\n");
    // A copy, so the later counts refer to the offers as they stood at opening.
    const auto offers = ShopUI::Instance().iID;
    // Duplicates collapse in a set, so a size of 4 means that four different ids are on offer.
    EXPECT_EQ(std::set<int>(offers.begin(), offers.end()).size(), 4U) << "four different items";
    EXPECT_TRUE(Shown("info/Grid/0/Sprite1"));
    EXPECT_FALSE(Shown("info/Grid/0/Sprite2")) << "the first offer is not sold for diamonds";
    EXPECT_EQ(Print("ShopUI/info/diamond/Label"), "30\n");
    GameData& game = GameData::Instance();
    // The player may own some already, so the purchase is measured as a rise of one.
    const int held = game.GetItemNum(offers[1]);
    Tap("ShopUI/info/Grid/1/Sprite2/Button");
    EXPECT_EQ(game.GetDiamond(), 0);
    EXPECT_EQ(game.GetItemNum(offers[1]), held + 1);
    EXPECT_TRUE(Shown("info/Grid/1/haveLabel"));
    EXPECT_FALSE(Shown("info/Grid/1/Sprite2"));
    EXPECT_EQ(Print("ShopUI/info/diamond/Label"), "0\n");

    // The first purchase took all 30 diamonds, so this one meets a balance of 0 and must change
    // neither the item count nor the button.
    const int other = game.GetItemNum(offers[2]);
    Tap("ShopUI/info/Grid/2/Sprite2/Button");
    EXPECT_EQ(Toasts().back(), "钻石不足，无法购买");
    EXPECT_EQ(game.GetItemNum(offers[2]), other);
    EXPECT_TRUE(Shown("info/Grid/2/Sprite2"));
    EXPECT_EQ(status, 0);
}

TEST_F(ShopUITest, TheAdvertisementPaysTheFirstOfferAndTheCloseButtonLeaves) {
    Script("stage ShopUI\n");
    const int first = ShopUI::Instance().iID[0];
    const int held = GameData::Instance().GetItemNum(first);
    // Called directly in place of watching an advertisement; it pays out the first offer.
    ShopUI::Instance().ADBack();
    EXPECT_EQ(GameData::Instance().GetItemNum(first), held + 1);
    EXPECT_TRUE(Shown("info/Grid/0/haveLabel"));
    Tap("ShopUI/B/info/Sprite2/Button");
    EXPECT_FALSE(IsOpen("ShopUI"));
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
