/*
 * Plays talks with the town's figures and checks how their lines advance and what the service
 * button does. The first test uses the staged seed seller; the others close that talk and open
 * figures of their own through Talk, which adds a row to the figure table. The service button
 * comes with the last line and takes the place of the next button, unless the figure has no
 * service.
 */
#include "screens/more/npc_talk_ui.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/tables/place_records.h"
#include "screens/more/more_screen_test.h"
#include "ui/framework/panel_manager.h"
#include "world/objects/map_item_base.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

// A figure of the town that notes when its talk is over.
struct TalkingFigure : MapItemBase {
    // Placed in FarmLogic's item list, this figure turns the end of a talk into a flag that the
    // test can read.
    TalkingFigure() : MapItemBase(0, 0, EMapItem_Npc) {}
    void DoingEnd() override { ended = true; }
    bool ended = false;
};

class NpcTalkUITest : public MoreScreenTest {
protected:
    static bool Shown(const std::string& path) {
        const Ref<Node> node = At("NpcTalkUI", path);
        return node && node->IsActive();
    }
    // A figure of the tables, added for the test, opened as the town opens a talk.
    void Talk(int id, int first, int last, int functype) {
        NpcConfig row;
        row.id = id;
        row.face = "druid-Idle-Sheet_0";
        row.nameid = 60900;
        // The pair bounds the choice of the opening line; equal ends leave just one, which makes
        // the talk predictable.
        row.random_talk_list = {first, last};
        row.functype = functype;
        // The row must be in the table before Open is given its id. Rows are not taken out again
        // here, so each call in these tests uses an id of its own.
        DataManager::Instance().Table<NpcConfig>().Data.push_back(row);
        NpcTalkUI::Instance().Open(id);
        Script("frames 60\n");
    }
};

TEST_F(NpcTalkUITest, TheLinesRunToTheEndAndTheServiceOpensTheSeedShop) {
    Script("stage NpcTalkUI\nframes 60\n");
    const std::string first = Print("NpcTalkUI/info/info");
    // The opening line is picked at random from two, so either is accepted; the line that follows
    // it is fixed.
    EXPECT_TRUE(first == "今天的种子都很新鲜！\n" || first == "要不要来点种子？\n") << first;
    EXPECT_EQ(Print("NpcTalkUI/info/name"), "种子摊老板\n");
    EXPECT_FALSE(Shown("info/func"));
    Script("click NpcTalkUI/info/next\nframes 60\n");
    EXPECT_EQ(Print("NpcTalkUI/info/info"), "种下去，很快就能收获了。\n");
    EXPECT_TRUE(Shown("info/func"));
    EXPECT_FALSE(Shown("info/next"));
    EXPECT_EQ(Print("NpcTalkUI/info/func/Button/Label"), "种子商店\n");
    Tap("NpcTalkUI/info/func/Button");
    EXPECT_TRUE(IsOpen("BuySeedUI"));
    Script("frames 10\n");
    EXPECT_FALSE(IsOpen("NpcTalkUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(NpcTalkUITest, TheTradersServiceOpensHisCounter) {
    Script("stage NpcTalkUI\nframes 60\n");
    PanelManager::Instance().ClosePanel(EUILogicType::NpcTalkUI);
    Script("frames 20\n");
    // The last argument selects the service: 3 opens the trader's counter here, 5 leaves the talk
    // and 0 gives no service button.
    Talk(9905, 2053, 2053, 3);
    Tap("NpcTalkUI/info/func/Button");
    EXPECT_TRUE(IsOpen("JiaoyiUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(NpcTalkUITest, LeavingByTheServiceClosesTheTalkAtOnce) {
    Script("stage NpcTalkUI\n");
    PanelManager::Instance().ClosePanel("NpcTalkUI");
    Script("frames 10\n");
    const auto figure = std::make_shared<TalkingFigure>();
    // The figure joins the list before the talk opens, so that it is there to be told when the
    // talk ends. The test's own pointer keeps it readable afterwards.
    FarmLogic::Instance().otherItemList.push_back(figure);
    Talk(299, 2043, 2043, 5);
    ASSERT_TRUE(IsOpen("NpcTalkUI"));
    EXPECT_EQ(Print("NpcTalkUI/info/func/Button/Label"), "离开\n") << "a one-line talk offers its service at once";
    // A single frame is run instead of Tap's ten, to show that leaving closes the panel without a
    // delay.
    Script("click NpcTalkUI/info/func/Button\nframes 1\n");
    EXPECT_FALSE(IsOpen("NpcTalkUI"));
    EXPECT_TRUE(figure->ended) << "the figures, the camera and the avatar come back from the talk";
    EXPECT_EQ(status, 0);
}

TEST_F(NpcTalkUITest, AFigureWithoutAServiceOrWithAMissingLineClosesFromTheNextButton) {
    Script("stage NpcTalkUI\n");
    PanelManager::Instance().ClosePanel("NpcTalkUI");
    Script("frames 10\n");
    Talk(298, 2053, 2053, 0);
    EXPECT_TRUE(Shown("info/next"));
    EXPECT_FALSE(Shown("info/func"));
    Tap("NpcTalkUI/info/next");
    EXPECT_FALSE(IsOpen("NpcTalkUI"));

    // No line has the id 9999, so the talk has closed by itself within Talk's sixty frames, even
    // though a service is set.
    Talk(297, 9999, 9999, 2);
    EXPECT_FALSE(IsOpen("NpcTalkUI")) << "a missing line closes the talk";
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
