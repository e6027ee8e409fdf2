#include "engine/draw/line.h"

#include "engine/draw/render_fixture.h"

namespace foothill {
namespace {

TEST_F(RenderTest, ALineRunsThroughItsPointsAtItsWidthAndFadesAlongIt) {
    Node& node = Build(R"(<node name="path"><Line points="-100 0 100 0 100 100" width="10" color="ff0000"
                              endColor="0000ff"/></node>)");
    const Line& line = node.Get<Line>();
    ASSERT_EQ(line.Points().size(), 3u);
    EXPECT_EQ(line.Bounds(), (Rect{{-105, -5}, {105, 105}}));
    Shoot();

    const Color first = At({0, 2});
    const Color second = At({102, 50});
    EXPECT_GT(first.r, first.b);
    EXPECT_GT(second.b, second.r);
    EXPECT_THAT(At({0, 8}), LooksLike(kTeal));
    EXPECT_THAT(At({90, 50}), LooksLike(kTeal));
    // The bend is filled on its outside too.
    EXPECT_THAT(At({103, -3}), testing::Not(LooksLike(kTeal)));

    // Points set in code outlive the layout's, in copies too.
    node.Get<Line>().SetPoints({{0, 0}, {0, 50}});
    const Line& copy = node.Clone(nullptr).Get<Line>();
    ASSERT_EQ(copy.Points().size(), 2u);
    EXPECT_EQ(copy.Points()[1], Vec2(0, 50));
}

}  // namespace
}  // namespace foothill
