/*
 * Loads a scene from a registered template and follows the change through the journal. Scene::Load
 * only records the request; the next frame removes the roots that are not kept, builds the new
 * ones, and tells the kept and the new components before any start runs. Routines can wait for the
 * same moment.
 */
#include <gmock/gmock.h>

#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace foothill {
namespace {

using testing::ElementsAre;

class SceneLoadTest : public EngineTest {
protected:
    SceneLoadTest() {
        Probe::Register();
        // Load is given "MainScene" and finds it under "scenes/". The outer node is just a
        // wrapper: its children become the roots, so paths begin at MapRoot.
        Assets::Provide("scenes/MainScene", std::make_shared<NodeTemplate>(R"(
            <node><node name="MapRoot"><Probe label="map"/><node name="map"><node name="unit"/></node></node></node>)"));
    }
};

TEST_F(SceneLoadTest, LoadingReplacesEveryRootThatIsNotKeptAndAnnouncesItOnceOnTheNextFrame) {
    Node& ui = Node::Create("UIRoot_uipkg");
    ui.KeepAcrossScenes();
    ui.Add<Probe>("ui");
    const Ref<Node> login = Node::Create("LoginUI");
    login->Add<Probe>("login");
    Frames();

    const auto requested = JournalOf([] { Scene::Load("MainScene"); });
    EXPECT_TRUE(requested.empty());
    EXPECT_TRUE(Scene::IsLoading());
    EXPECT_TRUE(login);

    const auto loaded = JournalOf([&] { Frames(2); });

    // The second frame adds only updates and late updates, which shows that the announcement is
    // not repeated.
    EXPECT_THAT(loaded, ElementsAre("login:disable", "login:destroy", "map:create", "map:enable", "ui:loaded MainScene",
                                    "map:loaded MainScene", "map:start", "ui:update", "map:update", "ui:late",
                                    "map:late", "ui:update", "map:update", "ui:late", "map:late"));
    EXPECT_FALSE(login);
    EXPECT_FALSE(Scene::IsLoading());
    EXPECT_EQ(Scene::Name(), "MainScene");
    EXPECT_TRUE(Scene::Find("MapRoot/map/unit"));
    EXPECT_TRUE(Scene::Find("UIRoot_uipkg"));
}

TEST_F(SceneLoadTest, ARoutineCanWaitForTheLoadAndEndsWithItsComponent) {
    Node& ui = Node::Create("UIRoot_uipkg");
    ui.KeepAcrossScenes();
    Probe& waiting = ui.Add<Probe>("ui");
    Probe& leaving = Node::Create("LoginUI").Add<Probe>("login");
    int ran = 0;
    waiting.AfterSceneLoad([&] {
        ++ran;
        EXPECT_TRUE(Scene::Find("MapRoot"));
    });
    // Adds 100 so that a single total tells both routines apart: 1 means the kept one ran once and
    // the other never did.
    leaving.AfterSceneLoad([&] { ran += 100; });
    Frames(3);
    EXPECT_EQ(ran, 0);

    Scene::Load("MainScene");
    Frames(3);
    EXPECT_EQ(ran, 1);
}

TEST_F(SceneLoadTest, AMissingSceneIsLoggedAndChangesNothing) {
    expected_exceptions = 1;
    const Ref<Node> root = Node::Create("root");
    Scene::Load("NoSuchScene");
    // The old root survives, so the scene must be looked up before any root is removed.
    Frames(2);
    EXPECT_TRUE(root);
    EXPECT_TRUE(log.Contains("NoSuchScene"));
}

}  // namespace
}  // namespace foothill
