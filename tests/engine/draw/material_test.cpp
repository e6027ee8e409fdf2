#include "engine/draw/material.h"

#include "engine/draw/render_fixture.h"

namespace foothill {
namespace {

TEST_F(RenderTest, AMaterialRepeatsItsPictureByItsTilingMovedByItsOffsetInItsColour) {
    MaterialQuad& quad = Node::Create("quad").Add<MaterialQuad>();
    quad.Owner().SetPosition({100, 100});
    quad.size = {200, 200};
    Material& material = quad.OwnMaterial();
    material.texture = Quadrants();
    material.tiling = {2, 2};
    Shoot();
    // Two repeats each way: the top left of the second column of the top row is red again.
    EXPECT_THAT(At({25, 175}), LooksLike(colors::kRed));
    EXPECT_THAT(At({75, 175}), LooksLike(colors::kGreen));
    EXPECT_THAT(At({125, 175}), LooksLike(colors::kRed));
    EXPECT_THAT(At({175, 25}), LooksLike(colors::kWhite));

    // Half a repeat to the right and a darker colour.
    material.offset = {0.5f, 0};
    material.color = colors::kGrey;
    Shoot();
    EXPECT_THAT(At({25, 175}), LooksLike(colors::kGreen * colors::kGrey));
    EXPECT_THAT(At({75, 175}), LooksLike(colors::kRed * colors::kGrey));
}

TEST_F(RenderTest, QuadsShareAMaterialUntilOneTakesItsOwn) {
    auto shared = std::make_shared<Material>();
    MaterialQuad& a = Node::Create("a").Add<MaterialQuad>();
    MaterialQuad& b = Node::Create("b").Add<MaterialQuad>();
    a.material = b.material = shared;
    shared->color = colors::kRed;
    EXPECT_EQ(b.material->color, colors::kRed);
    b.OwnMaterial().color = colors::kBlue;
    EXPECT_EQ(a.material->color, colors::kRed);
    EXPECT_EQ(shared->color, colors::kRed);
    EXPECT_EQ(&b.OwnMaterial(), b.material.get());
}

}  // namespace
}  // namespace foothill
