/*
 * Opens the town's shop by tapping as a player would, and checks what its cards show, refuse,
 * start and charge. ShopTown replaces the town map, so a test sets the owned counts and the free
 * spot as plain fields and reads back the ids that the shop asked to place. Tests that go on to
 * the placement bar open EditUI themselves, and gold is taken there, not at the card. Later tests
 * measure the pictures on the cards, and add rows that cost diamonds and go through a message box
 * instead of a placement.
 */
#include "screens/town/build_ui.h"

#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "core/ad_manager.h"
#include "screens/town/edit_ui.h"
#include "screens/town/get_item_pop_ui.h"
#include "town_screen_test.h"
#include "ui/framework/pop_word_ui.h"

namespace foothill {
namespace {

constexpr int kPumpkinPlot = 21;  // 100 gold and 50 more for each owned, capped by the level
constexpr int kInn = 610;         // level 1, 500 gold, at most 4

// A town that counts what the shop asks for, and records placements.
class ShopTown : public RecordingTown {
public:
    // An id that a test never set is inserted with 0, so none are owned.
    int GetBuildIDNum(int id) override { return built[id]; }
    int PlotCount() override { return plots; }
    // Records the id and does nothing more, so a test that needs the placement bar opens it with
    // EditUI::Open.
    void AddEditStart(int id) override { started.push_back(id); }
    bool EditCanAdd() override { return spotFree; }
    void EditOK() override { calls.push_back("EditOK"); }
    void EditCan() override { calls.push_back("EditCan"); }
    void ForceCropsReady() override { calls.push_back("ForceCropsReady"); }

    std::map<int, int> built;
    int plots = 0;
    bool spotFree = true;
    std::vector<int> started;
};

class BuildUITest : public TownScreenTest {
protected:
    static constexpr std::array kShopEntries = {
        UILogicEntry{EUILogicType::MainUI, &TownLogic<MainUI>},
        UILogicEntry{EUILogicType::PopWordUI, &TownLogic<PopWordUI>},
        UILogicEntry{EUILogicType::EditUI, &TownLogic<EditUI>},
        UILogicEntry{EUILogicType::BuildUI, &TownLogic<BuildUI>},
        UILogicEntry{EUILogicType::TopMenuUI, &TownLogic<TopMenuUI>},
        UILogicEntry{EUILogicType::MessageBoxUI, &TownLogic<MessageBoxUI>},
        UILogicEntry{EUILogicType::GetItemPopUI, &TownLogic<GetItemPopUI>},
    };

    BuildUITest() {
        UILogicManager::SetEntries(kShopEntries);
        TownMap::Replace(&shop);
        // The singleton would carry its tab over from an earlier test, and the pumpkin plot is on
        // tab 1. The loop after it hands over a full MaxExp at a time until level 3, where the
        // plot's cap is 3.
        BuildUI::Instance().currenttag = 1;
        while (FarmData::Instance().Level < 3) FarmData::Instance().AddExp(FarmData::Instance().MaxExp);
    }
    // PopWordUI is opened before the shop because Toast reads its panel. A failed ASSERT leaves
    // only this helper, so the calling test runs on.
    void OpenShop() {
        OpenTown();
        PopWordUI::Instance().Open();
        Tap("MainUI/BR/Grid/shop");
        Frame(3);
        ASSERT_TRUE(Panel("BuildUI"));
    }
    Node& Card(int id) const { return Panel("BuildUI")->Child("info/SV/Grid/" + std::to_string(id)); }
    void TapCard(int id) {
        Seconds(0.4f);
        Tap(Card(id));
    }
    // Takes the last label in tree order that is active and has text, and gives an empty string
    // when PopWordUI has no panel or shows nothing.
    std::string Toast() const {
        const Ref<Node> toasts = Tip("PopWordUI");
        if (!toasts) return "";
        std::string last;
        for (const Ref<LabelWidget>& label : toasts->GetAllBelow<LabelWidget>()) {
            if (label->Owner().IsActiveInTree() && !label->Text().empty()) last = label->Text();
        }
        return last;
    }

    ShopTown shop;
};

// With one plot owned the price is 100 + 1 * 50 = 150. The total in limitnum is [0/3] although a
// plot is owned, because it follows PlotCount, which is still 0; tab 3 has no such total.
TEST_F(BuildUITest, CardsShowTheirCountCapAndPrice) {
    shop.built[kPumpkinPlot] = 1;
    OpenShop();
    EXPECT_EQ(Text("BuildUI", "info/SV/Grid/21/num"), "1/3");
    EXPECT_EQ(Text("BuildUI", "info/SV/Grid/21/gold"), "150");
    EXPECT_EQ(Text("BuildUI", "info/SV/Grid/21/name"), "南瓜田");
    EXPECT_EQ(Text("BuildUI", "info/limitnum"), "[0/3]");

    Tap("BuildUI/info/tag/Grid/3");
    Frame();
    EXPECT_EQ(Text("BuildUI", "info/SV/Grid/610/num"), "0/4");
    EXPECT_EQ(Text("BuildUI", "info/limitnum"), "");
    EXPECT_FALSE(Panel("BuildUI")->Find("info/SV/Grid/21"));
}

TEST_F(BuildUITest, ARefusalShowsItsTextAndChangesNothing) {
    // Three plots in all meet the cap of 3, while the pumpkin plot itself is still owned 0 times,
    // so it is the total that refuses.
    shop.plots = 3;
    OpenShop();
    const int gold = Gold();
    TapCard(kPumpkinPlot);
    EXPECT_EQ(Toast(), Language::GetLanguage(1122));
    EXPECT_TRUE(shop.started.empty());
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(Panel("BuildUI")->IsActive());
}

TEST_F(BuildUITest, ACardThatIsAffordableStartsPlacementAndTheBarChargesOnConfirm) {
    GameData::Instance().AddGold(1000);
    shop.built[kPumpkinPlot] = 2;
    OpenShop();
    TapCard(kPumpkinPlot);
    EXPECT_EQ(shop.started, std::vector<int>{kPumpkinPlot});
    // The shop is hidden, not closed: its panel still exists and can be dereferenced.
    EXPECT_FALSE(Panel("BuildUI")->IsActive());

    EditUI::Open(kPumpkinPlot);
    Frame(3);
    ASSERT_TRUE(Panel("EditUI"));
    EXPECT_EQ(Text("EditUI", "R/ok/goldnum"), "200");
    const int gold = Gold();
    shop.spotFree = false;
    Tap("EditUI/R/ok");
    EXPECT_EQ(Gold(), gold);
    shop.spotFree = true;
    Seconds(0.4f);
    Tap("EditUI/R/ok");
    // The second tap in a row must not pay again. The owned count does not move in ShopTown, so a
    // double charge would show as 400 less.
    Tap("EditUI/R/ok");
    EXPECT_EQ(Gold(), gold - 200);
    EXPECT_EQ(shop.calls.back(), "EditOK");
}

TEST_F(BuildUITest, TooLittleGoldIsRefusedAtTheCardAndAtTheBar) {
    OpenShop();
    // The gold runs out after the shop is open, so the card has to look at it when tapped.
    GameData::Instance().UseGold(Gold());
    TapCard(kPumpkinPlot);
    EXPECT_EQ(Toast(), Language::GetLanguage(1225));
    EXPECT_TRUE(shop.started.empty());

    EditUI::Open(kPumpkinPlot);
    Frame(3);
    EXPECT_EQ(Panel("EditUI")->Get<LabelWidget>("R/ok/goldnum").GetColor(), colors::kRed);
    Tap("EditUI/R/ok");
    // back() on an empty vector is undefined, so no calls at all is read as an empty name.
    EXPECT_NE(shop.calls.empty() ? "" : shop.calls.back(), "EditOK");
}

TEST_F(BuildUITest, CancellingThePlacementClosesTheBarAndTheShopAndShowsTheHud) {
    GameData::Instance().AddGold(1000);
    OpenShop();
    TapCard(kPumpkinPlot);
    EditUI::Open(kPumpkinPlot);
    Frame(3);
    Tap("EditUI/L/can");
    Seconds(0.5f);
    EXPECT_FALSE(Panel("EditUI"));
    EXPECT_FALSE(Panel("BuildUI"));
    EXPECT_TRUE(Shown("MainUI", "BR"));
    EXPECT_EQ(shop.calls.back(), "EditCan");
}

TEST_F(BuildUITest, TheDescriptionLiesOverTheCardsAndATapOnItClosesIt) {
    // Enough gold to buy the plot, so an empty `started` later means that the description took the
    // tap and not that the card refused it.
    GameData::Instance().AddGold(1000);
    OpenShop();
    Tap(Card(kPumpkinPlot).Child("tip"));
    ASSERT_TRUE(Shown("BuildUI", "info/tippanel"));
    EXPECT_EQ(Text("BuildUI", "info/tippanel/name"), "南瓜田");
    EXPECT_EQ(Text("BuildUI", "info/tippanel/timelabel"), Language::GetLanguage(1082) + ":120s");
    TapCard(kPumpkinPlot);
    EXPECT_TRUE(shop.started.empty()) << "the card lies under the description";
    EXPECT_FALSE(Shown("BuildUI", "info/tippanel"));
}

TEST_F(BuildUITest, TheShopReopensOnTheLastTab) {
    OpenShop();
    Tap("BuildUI/info/tag/Grid/4");
    Frame();
    Tap("BuildUI/AB/Button");
    Seconds(0.5f);
    EXPECT_FALSE(Panel("BuildUI"));
    EXPECT_TRUE(Shown("MainUI", "BR"));
    Tap("MainUI/BR/Grid/shop");
    Frame(3);
    EXPECT_EQ(BuildUI::Instance().lasttag, 4);
    EXPECT_EQ(Panel("BuildUI")->Get<Sprite>("info/tag/Grid/4").GetColor(), colors::kWhite);
}

// Where a sprite's visible texels fall in the card's space, or nothing when it shows no picture.
std::optional<Rect> DrawnArea(const Sprite& sprite, const Node& card) {
    if (!sprite.Owner().IsActiveInTree() || !sprite.Found()) return std::nullopt;
    std::optional<Rect> drawn;
    for (const SpritePiece& piece : sprite.Pieces()) {
        // Reads from right to left: out of the sprite's space into the world, then into the
        // card's, so parts nested or scaled differently can be compared.
        const Rect area = card.WorldTransform().Inverse() * sprite.Owner().WorldTransform() * piece.area;
        drawn = drawn ? drawn->Union(area) : area;
    }
    return drawn;
}

Rect CardArea(const Widget& widget, const Node& card) {
    return card.WorldTransform().Inverse() * widget.Owner().WorldTransform() * widget.Area();
}

TEST_F(BuildUITest, EveryCardDrawsAPictureInsideItsFrameClearOfTitleCountAndPrice) {
    for (const BuildConfig& row : DataManager::Instance().GetBuildList()) {
        if (row.blimitshow == 1) GameData::Instance().NewLifeIDList.push_back(row.id);
    }
    OpenShop();
    int cards = 0;
    for (int tab = 1; tab <= BuildUI::kTabs; ++tab) {
        Tap("BuildUI/info/tag/Grid/" + std::to_string(tab));
        Frame();
        for (const Ref<Node>& card : Panel("BuildUI")->Child("info/SV/Grid").LivingChildren()) {
            SCOPED_TRACE("card " + card->Name() + " on tab " + std::to_string(tab));
            ++cards;
            std::optional<Rect> picture;
            for (const Ref<Sprite>& sprite : card->GetAllBelow<Sprite>()) {
                const std::string& part = sprite->Owner().Name();
                // Only these parts make up the picture; the frame, badge and coin are sprites too
                // and would spoil the union.
                if (part != "ani" && part != "m1" && part != "m2" && part != "field") continue;
                if (const std::optional<Rect> drawn = DrawnArea(*sprite, *card))
                    picture = picture ? picture->Union(*drawn) : *drawn;
            }
            EXPECT_TRUE(picture) << "no picture";
            if (!picture) continue;
            const Rect frame = CardArea(card->Get<Sprite>(), *card);
            // Equal only when the picture lies wholly inside: with a frame from 0 to 100, a
            // picture from 10 to 90 stays as it is, but one from 10 to 110 is cut to 100 and
            // differs.
            EXPECT_EQ(frame.Intersection(*picture), *picture) << "the picture leaves the frame";
            EXPECT_FALSE(picture->Overlaps(CardArea(card->Get<LabelWidget>("name"), *card))) << "over the title";
            const Rect badge = CardArea(card->Get<Sprite>("numbg"), *card);
            if (card->Child("numbg").IsActiveInTree()) {
                EXPECT_FALSE(picture->Overlaps(badge)) << "over the count's badge";
            }
            if (card->Child("gold").IsActiveInTree()) {
                EXPECT_FALSE(picture->Overlaps(CardArea(card->Get<LabelWidget>("gold"), *card))) << "over the price";
                EXPECT_FALSE(picture->Overlaps(CardArea(card->Get<Sprite>("gold/Sprite"), *card))) << "over the coin";
            }
        }
    }
    EXPECT_GT(cards, 40);
}

// Rows that only the diamond edition sells, first on the fourth tab, taken away again with the edition.
class DiamondEditionTest : public BuildUITest {
protected:
    static constexpr int kEggs = 9158;
    static constexpr int kCropBooster = 102;

    DiamondEditionTest() {
        GameData::bPjGame = true;
        // The booster has a diamond price of 0 in its row, as its cost follows the town level.
        // Each row goes to the front, so the eggs, added second, end up first.
        AddRow(kCropBooster, EBuildType::EBuildType_huafei_jiasuqi, 0, 9);
        AddRow(kEggs, EBuildType::EBuildType_jinglingdan, 3, 1);
    }
    // The rows are the loaded tables', which last for the process.
    ~DiamondEditionTest() override {
        // One pop for each AddRow in the constructor; a test that adds a row of its own has to
        // remove it, or these pops take the wrong ones.
        rows.pop_front();
        rows.pop_front();
    }
    void AddRow(int id, EBuildType type, int diamond, int needlevel) {
        BuildConfig row;
        row.id = id;
        row.name = "货" + std::to_string(id);
        row.type = type;
        row.tag = 4;
        row.diamond = diamond;
        row.needlevel = needlevel;
        rows.push_front(row);
    }
    void Confirm() {
        Frame(3);
        ASSERT_TRUE(Panel("MessageBoxUI"));
        Tap("MessageBoxUI/ButtonConfim/Button");
        Frame(3);
    }

    RowList<BuildConfig>& rows = DataManager::Instance().GetBuildList();
};

TEST_F(DiamondEditionTest, ItsCardsCostDiamondsAskFirstAndGiveTheirReward) {
    OpenShop();
    Tap("BuildUI/info/tag/Grid/4");
    Frame();
    EXPECT_EQ(Text("BuildUI", "info/SV/Grid/9158/gold"), "3");
    EXPECT_EQ(SpriteOf("BuildUI", "info/SV/Grid/9158/gold/Sprite"), "zuanshi");
    EXPECT_FALSE(Shown("BuildUI", "info/SV/Grid/9158/ad"));
    EXPECT_EQ(Text("BuildUI", "info/SV/Grid/102/gold"), "3") << "a booster costs the town level, from level 2";

    TapCard(kEggs);
    EXPECT_EQ(Toast(), Language::GetLanguage(1243));
    Frame(3);
    EXPECT_FALSE(Panel("MessageBoxUI"));

    // 5 diamonds less 3 leaves 2. The later gift of 1 makes 3, the exact cost of the booster at
    // level 3, and leaves 0.
    GameData::Instance().AddDiamond(5);
    TapCard(kEggs);
    Frame(3);
    EXPECT_EQ(Text("MessageBoxUI", "infoLabel"), "确定购买货9158吗？");
    Confirm();
    EXPECT_EQ(GameData::Instance().GetDiamond(), 2);
    EXPECT_EQ(GameData::Instance().GetItemNum(2001), 5);
    EXPECT_EQ(GameData::Instance().EggBuyTimes, 1);
    EXPECT_TRUE(shop.started.empty());
    ASSERT_TRUE(Panel("GetItemPopUI"));
    EXPECT_EQ(Panel("GetItemPopUI")->Child("info/Grid").LivingChildren().size(), 1u);
    Tap(Panel("GetItemPopUI")->Child("bg"), Vec2(0, -500));
    Seconds(0.6f);

    GameData::Instance().AddDiamond(1);
    TapCard(kCropBooster);
    Confirm();
    EXPECT_EQ(GameData::Instance().GetDiamond(), 0);
    EXPECT_NE(std::ranges::find(shop.calls, "ForceCropsReady"), shop.calls.end());
    Seconds(0.5f);
    EXPECT_FALSE(Panel("BuildUI")) << "a booster closes the shop";
}

}  // namespace
}  // namespace foothill
