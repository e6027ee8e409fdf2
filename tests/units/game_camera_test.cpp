/*
 * Tests the camera's easing towards a target and a size, its blur and bloom, panning by finger,
 * and the small components that follow a target or the camera. The fixture puts the components on
 * one camera node; tests set a goal on them, run a known number of frames and read the node back.
 * Many expected values rest on a frame of 1/30 s, so the frame counts are part of what is checked.
 */
#include "units/game_camera.h"

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "engine/platform/prefs.h"
#include "units/camera_controls.h"
#include "units_test.h"

namespace foothill {
namespace {

class GameCameraTest : public UnitsTest {
protected:
    GameCameraTest() {
        camera_node.Add<Camera>();
        camera_node.Add<Bloom>();
        camera_node.Add<RadialBlur>().SetEnabled(false);
        // Added last, when the camera, bloom and blur that it drives are already on the node.
        game_camera = camera_node.Add<GameCamera>();
    }

    Node& camera_node = Node::Create("Camera");
    Node& target = Node::Create("target");
    Ref<GameCamera> game_camera;
};

TEST(EvenCameraStep, CutsToEvenPixelsInTheMapsQuarter) {
    struct Case {
        Vec2 goal;
        Vec2 landed;
    };
    // The result is cut towards zero, then an odd x above zero or an odd y below zero goes down by
    // one. Half of 103 is 51.5, cut to 51, then 50; half of -103 becomes -51, then -52 as a y. In
    // the opposite quarter -51 and 51 stay odd.
    for (const auto& [goal, landed] : {Case{{101, -101}, {50, -50}}, Case{{103, -103}, {50, -52}},
                                       Case{{-103, 103}, {-51, 51}}, Case{{2, -2}, {0, -2}}}) {
        EXPECT_EQ(EvenCameraStep({0, 0}, goal, 0.5F), landed) << goal.x << "," << goal.y;
    }
}

TEST_F(GameCameraTest, TheCameraIsFoundThroughItsInstance) {
    EXPECT_EQ(GameCamera::Instance, game_camera);
    EXPECT_EQ(game_camera->GetCamera(), camera_node.TryGet<Camera>());
    game_camera->SetCameraColor(Color::Bytes(58, 166, 58));
    EXPECT_EQ(camera_node.Get<Camera>().background, Color::Bytes(58, 166, 58));
}

TEST_F(GameCameraTest, TheFollowEasesTowardTheTargetAndTheEndActionRunsOnce) {
    target.SetPosition({600, -900});
    game_camera->SetTarget(target, false);
    EXPECT_EQ(camera_node.Position(), Vec2(0, 0)) << "without a jump the camera starts where it is";
    int ends = 0;
    game_camera->MoveEndAction = [&] { ++ends; };
    Frame();
    EXPECT_GT(camera_node.Position().x, 0);
    EXPECT_EQ(ends, 0);
    Frame(60);
    EXPECT_EQ(ends, 1);
    EXPECT_LT(glm::distance(camera_node.Position(), target.Position()), 60.0F);
    // Near the goal a step becomes too small to survive the cut: an x going from 590 to 591 falls
    // back to 590.
    EXPECT_NE(camera_node.Position(), target.Position()) << "the cut to even pixels stalls short of the goal";

    game_camera->OffX = 100;
    game_camera->SetTarget(target, true);
    // A jump lands on the goal in the call itself, with OffX added: 600 + 100 = 700.
    EXPECT_EQ(camera_node.Position(), Vec2(700, -900));
    game_camera->bLockTarget = true;
    // The lock also holds against a null target, so the old one stays.
    game_camera->SetTarget(nullptr, true);
    EXPECT_EQ(game_camera->m_LookTarget, Ref<Node>(target));
}

TEST_F(GameCameraTest, TheSizeEasesAtOneUnitASecond) {
    game_camera->SetCurrentSize(1.1F);
    game_camera->size = 0.5F;
    // The way from 1.1 to 0.5 takes 0.6 s, or 18 frames. After 17 the size is still about 0.53;
    // after 19 it must stand at the goal and not beyond it.
    Frame(17);
    EXPECT_GT(game_camera->CurrentSize(), 0.5F);
    Frame(2);
    EXPECT_FLOAT_EQ(game_camera->CurrentSize(), 0.5F);
    EXPECT_FLOAT_EQ(camera_node.Get<Camera>().half_height, 0.5F * 667);
}

TEST_F(GameCameraTest, TheNormalSizeComesFromThePreference) {
    game_camera->ReSetNormalSize();
    EXPECT_FLOAT_EQ(game_camera->size, 1.1F);
    Prefs::SetFloat("csize", 1.0F);
    game_camera->ReSetNormalSize();
    EXPECT_FLOAT_EQ(game_camera->size, 1.4F);
    GameData::LogicType = EGameLogicType::house;
    // csize is still 1.0 here, so the change from 1.4 to 1.2 comes from the logic type alone.
    game_camera->ReSetNormalSize();
    EXPECT_FLOAT_EQ(game_camera->size, 1.2F);
}

TEST_F(GameCameraTest, TheRadialBlurBurstsForAboutAThirdOfASecond) {
    RadialBlur& blur = camera_node.Get<RadialBlur>();
    Frame(3);
    EXPECT_FALSE(blur.IsEnabled());
    game_camera->ShowRadialBlur();
    EXPECT_TRUE(blur.IsEnabled());
    Frame(5);
    EXPECT_TRUE(blur.IsEnabled());
    EXPECT_NEAR(blur.SampleDist, 10.0F / 30, 1e-4);
    // Eleven frames after the start, 0.37 s, the burst has ended by itself.
    Frame(6);
    EXPECT_FALSE(blur.IsEnabled());

    game_camera->SetBloomState(false);
    EXPECT_FALSE(camera_node.Get<Bloom>().IsEnabled());
    // Setting the values also turns the bloom back on.
    game_camera->SetBloomValue(colors::kWhite, 0.5F, 2, 3);
    EXPECT_TRUE(camera_node.Get<Bloom>().IsEnabled());
    EXPECT_EQ(camera_node.Get<Bloom>().threshold, 0.5F);
}

TEST_F(GameCameraTest, OneFingerPansWithinTheLimits) {
    CameraMove& move = camera_node.Add<CameraMove>();
    camera_node.SetPosition({0, 0});
    Pointer(Kind::kDown, {0, 0});
    Pointer(Kind::kMove, {-300, 0});
    EXPECT_NEAR(camera_node.Position().x, 300 * 0.1F / 30, 1e-3) << "the camera moves against the finger";
    move.xMax = 1.5F;
    // Another 300 px would carry the camera from 1 to 2, but the lowered xMax holds it at 1.5.
    Pointer(Kind::kMove, {-600, 0});
    EXPECT_EQ(camera_node.Position().x, 1.5F);
    EXPECT_EQ(camera_node.Position().y, move.yMin) << "y is held within its limits too";
    Pointer(Kind::kUp, {-300, 0});
}

TEST_F(GameCameraTest, FollowersKeepToTheirTargetAndBillboardsToTheCamera) {
    Node& follower = Node::Create("follower");
    follower.Add<FollowTarget>().Target = target;
    Node& billboard = Node::Create("billboard");
    billboard.Add<LookAtCamera>();
    Node& upright = Node::Create("upright");
    upright.Add<LookAtCameraY>();
    upright.SetRotation(5);
    upright.SetScale(Vec2(2, 1));
    target.SetPosition({40, -30});
    camera_node.SetRotation(15);
    camera_node.SetScale(Vec2(-1, 1));
    Frame();
    EXPECT_EQ(follower.WorldPosition(), Vec2(40, -30));
    EXPECT_EQ(billboard.Rotation(), 15);
    EXPECT_EQ(upright.Rotation(), 5) << "the turn in the picture's plane is not taken";
    EXPECT_EQ(upright.Scale(), Vec2(-2, 1)) << "the half turn about the upright axis is";
    // Turning the camera back shows that only the sign is taken from it: the node's own width of 2
    // survives both turns.
    camera_node.SetScale(Vec2(1, 1));
    Frame();
    EXPECT_EQ(upright.Scale(), Vec2(2, 1));
}

}  // namespace
}  // namespace foothill
