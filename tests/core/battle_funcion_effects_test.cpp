/*
 * Checks the life of battle effects: requested by name, shown under a parent or in the world,
 * hidden by a timer and taken up again from a list. Frame moves the scene, the asset deliveries
 * and the timers on together, so one call takes an effect from request to display. Some tests
 * destroy the hero midway to show that neither a late delivery nor a late timer touches a dead
 * node.
 */
#include <gtest/gtest.h>

#include "core/asset_manager.h"
#include "core/battle_funcion.h"
#include "core/timer.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

class EffectTest : public EngineTest {
protected:
    EffectTest() {
        TimerManager::Instance().Init();
        // The effect list is static, so each test takes a new name, spark1_effectpkg and so on,
        // and cannot match an entry listed under another one.
        static int test = 0;
        name = "spark" + std::to_string(++test) + "_effectpkg";
        // The template carries its own position and scale so that a test can see ShowEffect
        // replace them.
        Assets::Provide(
            "BuildResData/ResEffect/EffectPKG/" + name,
            std::make_shared<NodeTemplate>(R"(<node name="spark" at="9 9" scale="3"><node name="glow"/></node>)"));
    }

    // A frame as the boot component runs it: deliveries, then timers.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Frames();
            AssetManager::Instance().Update();
            TimerManager::Instance().OnUpdate();
        }
    }
    std::vector<Ref<Node>> Shown() const {
        std::vector<Ref<Node>> shown;
        // The copied references keep an effect within reach after it has moved away from the hero.
        for (const Ref<Node>& child : hero.Children()) shown.push_back(child);
        return shown;
    }

    std::string name;
    Node& hero = Node::Create("hero");
};

TEST_F(EffectTest, AnUnloadedEffectAppearsOnDeliveryAndHidesAfterItsTime) {
    BattleFuncion::ShowEffect(name, hero, {0, 10}, 0.5f);
    EXPECT_TRUE(Shown().empty());
    Frame();
    ASSERT_EQ(Shown().size(), 1u);
    const Ref<Node> effect = Shown()[0];
    EXPECT_EQ(effect->Name(), name);
    EXPECT_EQ(effect->Position(), Vec2(0, 10));
    EXPECT_EQ(effect->Scale(), Vec2(1));
    EXPECT_TRUE(effect->IsActive());
    Frame(13);  // its first 1/30 s passed in the frame that delivered it
    EXPECT_TRUE(effect->IsActive());
    // At 1/30 s a frame, 0.5 s is 15 frames: the delivery and the 13 after it make 14, and these
    // three go past the end.
    Frame(3);
    EXPECT_FALSE(effect->IsActive());
    EXPECT_EQ(effect->Parent()->Name(), "EffectParent");
    EXPECT_FALSE(Scene::Get("EffectParent").IsActive());
}

TEST_F(EffectTest, HiddenEffectsAreReusedInListOrderAndUntimedOnesNever) {
    Frame();
    BattleFuncion::ShowEffect(name, hero, {}, 0);  // requests the asset
    Frame();
    BattleFuncion::ShowEffect(name, hero, {}, 0.1f);
    // The first effect came with the delivery; the second appeared inside the call, because the
    // asset was loaded by then.
    ASSERT_EQ(Shown().size(), 2u);
    const Ref<Node> untimed = Shown()[0];
    const Ref<Node> timed = Shown()[1];
    Frame(5);
    EXPECT_TRUE(untimed->IsActive());
    EXPECT_FALSE(timed->IsActive());
    BattleFuncion::ShowEffect(name, hero, {1, 2}, 1);
    // A new node would also bring the count to two, so the proof of reuse is that the node held in
    // timed is active again under the hero.
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_TRUE(timed->IsActive());
    EXPECT_EQ(timed->Parent().Pointer(), &hero);
    EXPECT_EQ(timed->Position(), Vec2(1, 2));
}

// The hero may be gone before the effect arrives.
TEST_F(EffectTest, AParentDestroyedBeforeDeliveryGetsNothingAndNoTimer) {
    BattleFuncion::ShowEffect(name, hero, {}, 0.5f);
    hero.Destroy();
    // Frames alone finishes the destruction without delivering the asset, so the timers can be
    // counted right before the delivery.
    Frames();
    const int timers = TimerManager::Instance().Count();
    AssetManager::Instance().Update();
    EXPECT_EQ(TimerManager::Instance().Count(), timers);
    EXPECT_FALSE(Scene::Find("hero"));
}

TEST_F(EffectTest, ATimerOutlivingItsEffectDoesNothingAndTheDeadEntryIsDropped) {
    Frame();
    BattleFuncion::ShowEffect(name, hero, {}, 0);
    Frame();
    BattleFuncion::ShowEffect(name, hero, {}, 0.2f);
    // Counted as a difference, since the list may hold entries from elsewhere; the two effects
    // here die with the hero, and ten frames outlast the 0.2 s timer.
    const std::size_t listed = BattleFuncion::EffectObjList.size();
    hero.Destroy();
    Frame(10);
    EXPECT_EQ(BattleFuncion::GetEffectObj(name), nullptr);
    EXPECT_EQ(BattleFuncion::EffectObjList.size(), listed - 2);
}

TEST_F(EffectTest, WorldEffectsGoToTheRootAndSpecialOnesOnTheirLayer) {
    Frame();
    BattleFuncion::ShowEffect(name, Vec2(5, 6), true, 0);
    Frame();
    const Ref<Node> effect = Scene::Find(name);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->WorldPosition(), Vec2(5, 6));
    // The layer is read on a child, so it has to hold for the whole effect and not just its top
    // node.
    EXPECT_EQ(effect->Child("glow").EffectiveLayer(), Layer::kSpecialEffect);
}

}  // namespace
}  // namespace foothill
