/*
 * Exercises the top bar: hearts, gold and level labels, hero counter, gift button, fainting prompt
 * and the scrolling ticker. Most tests build the bar with OpenTown, change the player data or call
 * the bar directly, and read the result back from the panel's nodes. Timing matters throughout, so
 * waits are chosen just before and just after a limit. The ticker tests extend the same fixture
 * and read the ticker's static state as well as its label.
 */
#include "screens/town/top_menu_ui.h"

#include <gtest/gtest.h>

#include "core/global_function.h"
#include "engine/platform/prefs.h"
#include "screens/town/ui_broadcast_mono.h"
#include "town_screen_test.h"
#include "widgets/tween.h"

namespace foothill {
namespace {

class TopMenuUITest : public TownScreenTest {
protected:
    TopMenuUI& bar = TopMenuUI::Instance();

    // A hidden heart yields "-", so one comparison covers both which hearts are visible and which
    // sprite each one has.
    std::vector<std::string> Hearts() const {
        std::vector<std::string> hearts;
        for (int i = 0; i < TopMenuUI::kHeartCount; ++i) {
            const std::string path = "TL/info/hp/" + std::to_string(i);
            hearts.push_back(Shown("TopMenuUI", path) ? SpriteOf("TopMenuUI", path) : "-");
        }
        return hearts;
    }
    float HeartTweenFactor(int i) const {
        return Panel("TopMenuUI")->Get<TweenScale>("TL/info/hp/" + std::to_string(i)).Factor();
    }
};

TEST_F(TopMenuUITest, ThreeHeartsShowTheHPByQuarters) {
    OpenTown();
    struct Case {
        int hp;
        std::vector<std::string> hearts;
    };
    // Each heart holds four points, filled from the left: 7 gives a full heart, three quarters and
    // an empty one. The last two places stay hidden at every value.
    const std::vector<Case> cases = {
        {12, {"blood_4", "blood_4", "blood_4", "-", "-"}},
        {5, {"blood_4", "blood_1", "blood_0", "-", "-"}},
        {0, {"blood_0", "blood_0", "blood_0", "-", "-"}},
        {7, {"blood_4", "blood_3", "blood_0", "-", "-"}},
    };
    for (const Case& c : cases) {
        GameData::Instance().SetHP(c.hp);
        bar.UpdateHP();
        EXPECT_EQ(Hearts(), c.hearts) << c.hp;
    }
}

TEST_F(TopMenuUITest, OnlyTheHeartsThatChangedPulse) {
    OpenTown();
    // This second lets a pulse left from the opening run out. At 10 HP the hearts hold 4, 4 and 2,
    // so the first two keep their sprites and must stay at rest.
    Seconds(1);
    GameData::Instance().SetHP(10);
    bar.UpdateHP();
    Frame();
    EXPECT_EQ(HeartTweenFactor(0), 0.0f);
    EXPECT_EQ(HeartTweenFactor(1), 0.0f);
    EXPECT_GT(HeartTweenFactor(2), 0.0f);
}

TEST_F(TopMenuUITest, GainsCloseTogetherAddUpOnOneLabel) {
    OpenTown();
    const auto gain = [&](int num, float after) {
        Seconds(after);
        bar.ShowAddGoldEffLabel(num);
        return Text("TopMenuUI", "TR/Panel/Button/efflabel");
    };
    // A gain 0.4 seconds after the last one still joins it, and one after 0.6 seconds starts
    // afresh: 10, 10 + 20 = 30, 30 + 5 = 35, then 7 alone.
    EXPECT_EQ(gain(10, 1), "+10");
    EXPECT_EQ(gain(20, 0.3f), "+30");
    EXPECT_EQ(gain(5, 0.4f), "+35");
    EXPECT_EQ(gain(7, 0.6f), "+7");
}

TEST_F(TopMenuUITest, GoldAndExperienceFollowTheirEvents) {
    OpenTown();
    GameData::Instance().AddGold(1234);
    // No frame runs between the gain and this read, so the label must be written while the event
    // is handled.
    EXPECT_EQ(Text("TopMenuUI", "TR/Panel/Button/Label"), Function::GetNumShowStr(Gold()));
    FarmData::Instance().AddExp(FarmData::Instance().MaxExp);
    EXPECT_EQ(Text("TopMenuUI", "TL/info/tl/lv/Label"), std::to_string(FarmData::Instance().Level));
    EXPECT_FALSE(Shown("TopMenuUI", "TR/Panel/Button2"));

    // Once the panel is gone, the events reach nothing.
    PanelManager::Instance().ForceCLosePanel("TopMenuUI");
    Frame();
    GameData::Instance().AddGold(5);
    GameData::Instance().HPDec(3);
    FarmData::Instance().AddExp(1);
    EXPECT_FALSE(Panel("TopMenuUI"));
}

TEST_F(TopMenuUITest, TheHeroCounterIsWrittenOnlyWhenTheNumberChanges) {
    OpenTown();
    Node& counter = Panel("TopMenuUI")->Child("TL/list/Label");
    bar.SetHeroNum(4);
    EXPECT_EQ(Text("TopMenuUI", "TL/list/Label"), "勇者：4");
    // The foreign text serves as a marker: a repeated 4 must leave it standing, and a 5 must
    // overwrite it.
    counter.Get<LabelWidget>().SetText("changed");
    bar.SetHeroNum(4);
    EXPECT_EQ(Text("TopMenuUI", "TL/list/Label"), "changed");
    bar.SetHeroNum(5);
    EXPECT_EQ(Text("TopMenuUI", "TL/list/Label"), "勇者：5");
}

TEST_F(TopMenuUITest, TheGoldIconIsFoundWithAndWithoutTheBar) {
    EXPECT_EQ(bar.GetGoldPosition(), TopMenuUI::kGoldPositionWithoutBar);
    OpenTown();
    const Node& icon = Panel("TopMenuUI")->Child("TR/Panel/Button/Sprite");
    // GetGoldPosition answers in the panel's own space, so the icon's world position is brought
    // back through the panel's inverse transform. GetGoldPosition3 is compared with the world
    // position directly.
    const Vec2 local = Panel("TopMenuUI")->WorldTransform().Inverse() * icon.WorldPosition();
    EXPECT_NEAR(bar.GetGoldPosition().x, local.x, 0.01f);
    EXPECT_NEAR(bar.GetGoldPosition().y, local.y, 0.01f);
    EXPECT_EQ(bar.GetGoldPosition3(), icon.WorldPosition());
}

TEST_F(TopMenuUITest, TheGiftButtonShowsWhileAGiftWaitsAndGoesWhenTappedAfterwards) {
    Prefs::SetInt(GlobalFunction::LevelGifttag, 1);
    FarmData::Instance().AddExp(FarmData::Instance().MaxExp);
    ASSERT_EQ(FarmData::Instance().Level, 2);
    OpenTown();
    EXPECT_TRUE(Shown("TopMenuUI", "TL/info/gift"));
    // With the counter raised to the level, nothing waits any more. The tap must then open no box
    // and take the button away.
    Prefs::SetInt(GlobalFunction::LevelGifttag, 2);
    Tap("TopMenuUI/TL/info/gift");
    Frame(3);
    EXPECT_FALSE(Panel("OpenGiftUI"));
    EXPECT_FALSE(Shown("TopMenuUI", "TL/info/gift"));
}

TEST_F(TopMenuUITest, FaintingInTheMineAsksOnceToGoHome) {
    OpenTown();
    GameData::LogicType = EGameLogicType::mine;
    GameData::Instance().HPDec(20);
    // The second loss falls inside the wait started by the first. The box is still absent 0.7
    // seconds after the faint and present after 1.0.
    Seconds(0.3f);
    GameData::Instance().HPDec(1);
    Seconds(0.4f);
    EXPECT_FALSE(Panel("MessageBoxUI"));
    Seconds(0.3f);
    ASSERT_TRUE(Panel("MessageBoxUI"));
    EXPECT_EQ(Text("MessageBoxUI", "infoLabel"), Language::GetLanguage(1173));
    Tap("MessageBoxUI/ButtonOK/Button");
    Frame();
    EXPECT_EQ(town.calls.back(), "BackFromMine");
    // LogicType is static and outlives the fixture, so it is put back for the tests that follow.
    GameData::LogicType = EGameLogicType::farm;
}

class TickerTest : public TopMenuUITest {
protected:
    UIBroadcastMono& Ticker() const { return Panel("TopMenuUI")->Get<UIBroadcastMono>("T/info"); }
    std::string Showing() const { return Text("TopMenuUI", "T/info/view/Label"); }
    // Runs until the message now scrolling has left.
    void ScrollOut() {
        const std::string now = Showing();
        // The change of text marks the end of a message, so two equal messages in a row would
        // count as one. The limit of 2000 frames keeps a stuck ticker from looping forever.
        for (int frame = 0; frame < 2000 && Showing() == now; ++frame) Frame();
    }
};

TEST_F(TickerTest, MessagesScrollOneAtATimeAndOnesForTheTopJumpTheQueue) {
    OpenTown();
    EXPECT_EQ(Showing(), "欢迎回来");
    bar.AddBroadcastMsg("old", false);
    bar.AddBroadcastMsg("", false);
    bar.AddBroadcastMsg("urgent", true);
    // The urgent message passes "old" in the queue but does not cut off the greeting already
    // scrolling. The empty message never gets a turn.
    EXPECT_EQ(Showing(), "欢迎回来");
    ScrollOut();
    EXPECT_EQ(Showing(), "urgent");
    ScrollOut();
    EXPECT_EQ(Showing(), "old");
    ScrollOut();
    EXPECT_EQ(Showing(), "");
    EXPECT_FALSE(UIBroadcastMono::BMove());
}

TEST_F(TickerTest, TheStripShowsOnlyWhileAMessageScrolls) {
    OpenTown();
    const auto stripShown = [this] {
        return Shown("TopMenuUI", "T/info/strip") && Shown("TopMenuUI", "T/info/view/fadeL") &&
               Shown("TopMenuUI", "T/info/view/fadeR");
    };
    // Not the plain opposite of stripShown, which would already hold with one of the three parts
    // hidden; here all three must be.
    const auto stripHidden = [this] {
        return !Shown("TopMenuUI", "T/info/strip") && !Shown("TopMenuUI", "T/info/view/fadeL") &&
               !Shown("TopMenuUI", "T/info/view/fadeR");
    };
    Frame();
    EXPECT_TRUE(stripShown());
    ScrollOut();
    Frame();
    EXPECT_EQ(Showing(), "");
    EXPECT_TRUE(stripHidden());
    bar.AddBroadcastMsg("next", false);
    EXPECT_TRUE(stripShown());
}

TEST_F(TickerTest, AMessageLeavesOnlyOnceItsWholeTextHasPassedTheLeftEdge) {
    OpenTown();
    const float width = Ticker().width;
    ASSERT_GT(width, 0);
    // From 350 to below -350 - width at 80 pixels a second.
    const float seconds = (700 + width) / UIBroadcastMono::kSpeed;
    Seconds(seconds - 0.2f);
    EXPECT_EQ(Showing(), "欢迎回来");
    Seconds(0.3f);
    EXPECT_EQ(Showing(), "");
}

TEST_F(TickerTest, AQuietTickerDecidesOnAHintEveryThirtySeconds) {
    OpenTown();
    ScrollOut();
    const float quietFrom = UIBroadcastMono::MoveEndTime;
    Seconds(29.5f);
    EXPECT_EQ(UIBroadcastMono::MoveEndTime, quietFrom);
    EXPECT_EQ(Showing(), "");
    Seconds(1);
    // The time moves on whether or not a hint was picked, so the next decision waits a full quiet
    // spell again. An empty label is therefore accepted, and a text must come from the hint list.
    EXPECT_GT(UIBroadcastMono::MoveEndTime, quietFrom + UIBroadcastMono::kQuietSeconds);
    const std::string shown = Showing();
    if (!shown.empty()) {
        EXPECT_NE(std::find(UIBroadcastMono::broadcastMsg.begin(), UIBroadcastMono::broadcastMsg.end(), shown),
                  UIBroadcastMono::broadcastMsg.end());
    }
}

}  // namespace
}  // namespace foothill
