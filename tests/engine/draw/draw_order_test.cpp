/*
 * Builds small scenes and checks the sequence, clipping and culling that DrawOrder works out for
 * them. Group and Sprite make nodes under a parent, and Order collects with a filter and joins the
 * owners' names, so an expected sequence reads as one string. Order refills the fixture's `order`,
 * so its entries and group count belong to the latest call.
 */
#include "engine/draw/draw_order.h"

#include <string>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/material.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

// A drawable that only takes room, so that the order can be read by name.
class Box : public Drawable {
public:
    // Spans -5 to 5 on both axes about its node; the bounds and culling expected below count on
    // that half size.
    Rect Bounds() const override { return Rect::Around(Vec2(0), Vec2(10)); }
    void Draw(DrawList&) const override {}
};

class DrawOrderTest : public EngineTest {
protected:
    Node& Group(const std::string& name, int depth, const Ref<Node>& parent = nullptr) {
        Node& node = Node::Create(name, parent);
        node.Add<DrawGroup>().SetDepth(depth);
        return node;
    }
    Node& Sprite(const std::string& name, int depth, const Ref<Node>& parent) {
        Node& node = Node::Create(name, parent);
        node.Add<Box>().SetDepth(depth);
        return node;
    }
    std::string Order(const DrawFilter& filter = {}) {
        order.Collect(filter);
        std::string names;
        for (const DrawEntry& entry : order.Entries())
            names += (names.empty() ? "" : " ") + entry.drawable->Owner().Name();
        return names;
    }

    DrawOrder order;
};

TEST_F(DrawOrderTest, GroupsGoByDepthWhereverTheyAreThenDrawablesByTheirsWithTiesInTreeOrder) {
    Node& back = Group("back", 5);
    Node& front = Group("front", 10);
    Sprite("f2", 2, front);
    Sprite("f1", 1, front);
    Sprite("f1b", 1, front);
    // Deep inside the front group, yet below it.
    Node& nested = Group("nested", 1, Node::Create("holder", front));
    Sprite("n", 100, nested);
    Sprite("b", 0, back);
    Group("twin", 5);
    Sprite("t", -3, Scene::Get("twin"));
    // No group lies above this one, so it comes before the groups, and its depth of 50 counts for
    // nothing against them.
    Sprite("loose", 50, Node::Create("loose-root"));

    // Groups go 1 (nested), 5 (back, then twin, made later), 10 (front). Inside front, f1 and f1b
    // tie at 1 and keep tree order, ahead of f2.
    EXPECT_EQ(Order(), "loose n b t f1 f1b f2");
}

TEST_F(DrawOrderTest, ALiftedGroupFollowsTheGroupItLiesIn) {
    Node& low = Group("low", 1);
    Node& high = Group("high", 3);
    Node& riser = Node::Create("riser", low);
    riser.Add<DrawGroup>().SetLift(5);
    Sprite("lifted", 0, riser);
    Sprite("h", 0, high);
    Sprite("l", 0, low);
    // The lift adds to the enclosing group's depth: 1 + 5 = 6 puts riser above high at 3.
    EXPECT_EQ(Order(), "l h lifted");

    low.Get<DrawGroup>().SetDepth(-10);
    // Now -10 + 5 = -5, so riser drops below high though its own lift is unchanged.
    EXPECT_EQ(Order(), "l lifted h");
}

TEST_F(DrawOrderTest, ALaterRenderQueueDrawsAboveEveryGroupOfAnEarlierOne) {
    Node& low = Group("low", 1);
    Node& high = Group("high", 9);
    Sprite("h", 0, high);
    Node& effect = Node::Create("effect", low);
    MaterialQuad& quad = effect.Add<MaterialQuad>();
    Sprite("l", 5, low);
    EXPECT_EQ(Order(), "effect l h") << "the default queue keeps groups and depths in charge";

    quad.material->renderQueue = Drawable::kDefaultRenderQueue + 1;
    EXPECT_EQ(Order(), "l h effect");
    quad.material->renderQueue = Drawable::kDefaultRenderQueue - 1;
    high.Get<DrawGroup>().SetDepth(-5);
    // The queue outranks the group: effect lies in low, at 1, yet precedes h, whose group is at
    // -5.
    EXPECT_EQ(Order(), "effect h l");
}

TEST_F(DrawOrderTest, ClipsApplyToEverythingBelowAndCullWhatTheyHide) {
    Node& outer = Group("outer", 0);
    outer.SetPosition({100, 0});
    outer.Get<DrawGroup>().SetClip(Rect::Around(Vec2(0), Vec2(50)));
    Node& inner = Group("inner", 1, outer);
    inner.Get<DrawGroup>().SetClip({{0, -100}, {100, 100}});
    Sprite("inside", 0, inner);
    Sprite("outside", 0, inner).SetPosition({-40, 0});

    ASSERT_EQ(Order(), "inside");
    const DrawEntry& entry = order.Entries()[0];
    // In world space outer's clip covers x 75 to 125 and y -25 to 25, inner's x 100 to 200 and y
    // -100 to 100; the entry holds their overlap. The box moved to -40 spans x 55 to 65 and is
    // culled.
    EXPECT_EQ(entry.clip, (Rect{{100, -25}, {125, 25}}));
    EXPECT_EQ(entry.bounds, (Rect{{95, -5}, {105, 5}}));
}

TEST_F(DrawOrderTest, LeavesOutWhatIsHiddenOutOfViewOrOnAnotherLayer) {
    Node& group = Group("group", 0);
    group.SetAlpha(0.5f);
    Sprite("seen", 0, group).SetAlpha(0.5f);
    Sprite("far", 0, group).SetPosition({1000, 0});
    Sprite("hidden", 0, group).Hide();
    Sprite("disabled", 0, group).Get<Box>().SetEnabled(false);
    Node& effects = Node::Create("effects", group);
    effects.SetLayer(Layer::kSpecialEffect);
    Sprite("spark", 0, effects);

    const DrawFilter ui_view{MaskOf(Layer::kDefault), Rect::Around(Vec2(0), Vec2(100))};
    EXPECT_EQ(Order(ui_view), "seen");
    // Alphas multiply down the tree: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(order.Entries()[0].alpha, 0.25f);
    EXPECT_EQ(Order({MaskOf(Layer::kSpecialEffect)}), "spark");
    // An empty filter limits neither layer nor view, yet hidden nodes and disabled drawables stay
    // out.
    EXPECT_EQ(Order(), "seen far spark");
}

TEST_F(DrawOrderTest, OneWalkForSeveralFiltersGivesEachWhatAWalkOfItsOwnGives) {
    Node& back = Group("back", 5);
    Node& front = Group("front", 1);
    Node& lifted = Group("lifted", 2, front);
    Sprite("tree", 1, back);
    Sprite("rock", 1, back).SetPosition({1000, 0});
    Sprite("bush", 0, front);
    Sprite("cloud", 0, lifted).SetLayer(Layer::kSpecialEffect);
    Sprite("bird", 0, lifted);
    Node& sparks = Node::Create("sparks", front);
    sparks.SetLayer(Layer::kSpecialEffect);
    Sprite("spark", 3, sparks);
    Sprite("ember", 3, sparks).SetPosition({1000, 0});

    const std::vector<DrawFilter> filters = {
        {MaskOf(Layer::kDefault), Rect::Around(Vec2(0), Vec2(100))}, {MaskOf(Layer::kSpecialEffect)}, {}};
    std::vector<DrawOrder> together(filters.size());
    std::vector<DrawOrder*> orders;
    // `together` has its full size before addresses are taken, since growing it afterwards could
    // leave them dangling. Each order is paired with the filter at the same index.
    for (DrawOrder& each : together) orders.push_back(&each);
    DrawOrder::CollectEach(orders, filters);
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const std::string alone = Order(filters[i]);
        std::string names;
        for (const DrawEntry& entry : together[i].Entries())
            names += (names.empty() ? "" : " ") + entry.drawable->Owner().Name();
        EXPECT_EQ(names, alone) << "filter " << i;
        EXPECT_EQ(together[i].GroupCount(), order.GroupCount());
    }
    EXPECT_EQ(Order(filters[1]), "spark ember cloud");
}

}  // namespace
}  // namespace foothill
