/*
 * Checks the walled demo grid and the route markers drawn over it. Cubes and path markers are
 * child nodes named by column and row, so the tests count them by prefix and look up single cells
 * by name.
 */
#include "units/test_a_star.h"

#include <string>

#include <gtest/gtest.h>

#include "units_test.h"

namespace foothill {
namespace {

class TestAStarTest : public UnitsTest {
protected:
    int Count(const std::string& prefix) const {
        int count = 0;
        for (int i = 0; i < demo.ChildCount(); ++i) {
            const Node& child = demo.ChildAt(i);
            // Doomed nodes can still be in the child list, so they are left out of the count.
            if (!child.IsDoomed() && child.Name().starts_with(prefix)) ++count;
        }
        return count;
    }

    Node& demo = Build(R"(<node name="demo">
        <node name="cube" active="0"/><node name="path" active="0"/>
        <SceneGrid/><TestAStar cube="cube" path="path"/>
      </node>)");
    TestAStar& finder = demo.Get<TestAStar>();
};

TEST_F(TestAStarTest, TheWalledGridShowsItsCubesAndARouteToEachRequestedCell) {
    EXPECT_EQ(Count("cube_"), 73) << "four walls of 16 and a broken one of 9 cells";
    const Ref<Node> wall = demo.Find("cube_10_0");
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->Position(), Vec2(52.5F, 97.5F));

    finder.ShowPath(2, 0);
    // 17 cells down column 0, one through the gap at row 16, and 17 up column 2 make 35, both ends
    // included.
    EXPECT_EQ(Count("path_"), 35) << "down the first column, under the first wall and back up";
    EXPECT_TRUE(demo.Find("path_0_16"));
    EXPECT_TRUE(demo.Find("path_2_0"));

    finder.ShowPath(1, 0);
    Frames();
    EXPECT_EQ(Count("path_"), 0) << "a wall gives no route, and the last one is cleared";
}

}  // namespace
}  // namespace foothill
