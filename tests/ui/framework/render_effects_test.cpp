/*
 * Checks drawing helpers around the screens: the blurred backdrop, the material effects,
 * background fitting, effect ordering and the marker ring. Scenes are built from markup, advanced
 * frame by frame, and judged by component state or, for the blur, by the pixels of an offscreen
 * shot. The blur takes its picture when its node is shown and drops it when hidden, so those tests
 * turn on Show() and Hide(). Its material and shader are shared by the whole run, and a test that
 * removes them has to put the shader back.
 */
#include <gtest/gtest.h>

#include "core/timer.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/line.h"
#include "engine/draw/material.h"
#include "engine/draw/offscreen.h"
#include "engine/draw/shader.h"
#include "engine/draw/texture.h"
#include "framework_test.h"
#include "ui/framework/blur_backdrop.h"
#include "ui/framework/material_effects.h"
#include "ui/framework/scene_fitting.h"
#include "widgets/sprite.h"
#include "widgets/ui_texture.h"

namespace foothill {
namespace {

class RenderEffectsTest : public FrameworkTest {
protected:
    RenderEffectsTest() {
        // The map: red on the left, blue on the right, seen by a camera below the screens'.
        Node& map = Build(R"(
<node name="Map"><Camera size="667" depth="0"/>
  <node name="left" at="-190 0"><Sprite src="ui_white" size="380 1334" color="ff0000"/></node>
  <node name="right" at="190 0"><Sprite src="ui_white" size="380 1334" color="0000ff"/></node>
</node>)");
        map_camera = map.Get<Camera>();
    }

    // Returns the blur node still inactive, because showing it takes the picture and a test may
    // have more to set first. The settings go in as attributes of the ZelUIBlurHelper.
    Node& Backdrop(std::string_view settings) {
        return Build(fmt::format(R"(
<node name="Backdrop" layer="UI"><Panel depth="500"/>
  <node name="blur" active="0"><UITexture size="300 300"/><ZelUIBlurHelper {}/></node>
</node>)",
                                 settings),
                     Scene::Find("UIRoot_uipkg/Camera"))
            .Child("blur");
    }

    Ref<Camera> map_camera;
};

TEST_F(RenderEffectsTest, TheBackdropShowsABlurredStillOfTheCamerasBelow) {
    Node& blur = Backdrop(R"(UseAllCamerasCapture="0" width="64" height="64" blurTimes="3")");
    blur.Get<ZelUIBlurHelper>().OwnerCamera = Scene::Get("UIRoot_uipkg/Camera").Get<Camera>();
    blur.Show();
    ASSERT_TRUE(blur.Get<UITexture>().GetTexture());
    Offscreen offscreen;
    const Image shot = offscreen.Shoot();
    // Column 375 of 750 is the seam between red and blue, where only a blur can give both colours
    // at once.
    const Color middle = shot.At({375, 667});
    EXPECT_GT(middle.r, 0.2f);
    EXPECT_GT(middle.b, 0.2f) << "red and blue run into each other in the middle";
    // The widget is 300 wide around 375, so it spans 225 to 525, and 235 lies just inside its left
    // edge, far from the seam.
    const Color edge = shot.At({375 - 140, 667});
    EXPECT_GT(edge.r, 0.8f) << "and stay apart towards the sides";
    // Column 20 is outside the widget and shows the map itself, which must have stayed sharp.
    const Color outside = shot.At({20, 667});
    EXPECT_GT(outside.r, 0.95f);
    EXPECT_LT(outside.b, 0.05f);
}

TEST_F(RenderEffectsTest, ACaptureLeavesEveryCameraAsItWasAndSkipsThoseWithTheirOwnPicture) {
    const auto minimap_target = Texture::RenderTarget({32, 32});
    Camera& minimap = Node::Create("Minimap").Add<Camera>();
    minimap.target = minimap_target;
    // A fixed aspect, in contrast to the UI camera, whose aspect of 0 means that it follows the
    // screen. Both kinds have to come back unchanged.
    map_camera->aspect = 2;
    const LayerMask layers = map_camera->layers | MaskOf(Layer::kHeadBar);
    map_camera->layers = layers;
    const Ref<Camera> ui_camera = Scene::Get("UIRoot_uipkg/Camera").TryGet<Camera>();
    // The map camera is passed twice, so a repeated entry must not end up with the capture's own
    // settings saved as its old ones. The minimap already draws into its own target, which has to
    // stay in place.
    const auto still = ZelUIBlur::CaptureScreenshot({map_camera, map_camera, ui_camera, minimap}, 16, 16, 0);
    ASSERT_TRUE(still);
    EXPECT_EQ(still->Size(), Vec2i(16, 16));
    EXPECT_EQ(map_camera->aspect, 2);
    EXPECT_EQ(map_camera->layers, layers);
    EXPECT_FALSE(map_camera->target);
    EXPECT_EQ(ui_camera->aspect, 0) << "a camera that followed the screen follows it again";
    EXPECT_EQ(minimap.target, minimap_target);
}

TEST_F(RenderEffectsTest, ShowingTheBackdropAgainLeavesOnePictureAlive) {
    Node& blur = Backdrop("");
    blur.Show();
    // Weak, so that the test itself does not keep the picture alive and expired() tells whether
    // the helper let go of it.
    const std::weak_ptr<Texture> first = blur.Get<UITexture>().GetTexture();
    EXPECT_FALSE(first.expired());
    blur.Hide();
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(blur.Get<UITexture>().GetTexture());
    blur.Show();
    EXPECT_TRUE(blur.Get<UITexture>().GetTexture());
    EXPECT_NE(blur.Get<UITexture>().GetTexture(), first.lock());
}

// The blur is made once for the run; the test starts from before it was made.
TEST_F(RenderEffectsTest, WithoutItsShaderTheBackdropStaysEmptyUntilTheShaderIsThere) {
    ZelUIBlur::mat.reset();
    // Holds the shader while it is out of the registry, so that it can be added again below for
    // this test and those that follow.
    const std::shared_ptr<const Shader> blur_shader = Shader::Find(ZelUIBlur::kBlurShader);
    ASSERT_TRUE(blur_shader);
    Shader::Remove(ZelUIBlur::kBlurShader);
    Node& blur = Backdrop(R"(width="16" height="16")");
    blur.Show();
    EXPECT_FALSE(blur.Get<UITexture>().GetTexture());
    EXPECT_EQ(log.Count("ZelUIBlur CreateRenderTexture  Shader.Find(Zel/ZelUIBlur) =null "), 1);
    EXPECT_FALSE(ZelUIBlur::mat);

    Shader::Add(*blur_shader);
    // The backdrop is already shown and does not try again by itself; only a new Show() takes a
    // picture.
    blur.Hide();
    blur.Show();
    EXPECT_TRUE(blur.Get<UITexture>().GetTexture());
    ASSERT_TRUE(ZelUIBlur::mat);
    EXPECT_EQ(ZelUIBlur::mat->shader->pass, ShaderPass::kBoxBlur);
}

TEST_F(RenderEffectsTest, AWidgetWithoutATextureIsLogged) {
    Build(R"(<node name="bare"><ZelUIBlurHelper/></node>)");
    EXPECT_TRUE(log.Contains("Can't find UITexture."));
}

class MaterialEffectsTest : public FrameworkTest {
protected:
    // The three members are initialised in this order, and the two references below point into
    // this node's components.
    Node& glow = Build(R"(
<node name="glow"><MaterialQuad size="64 64"/>
  <ChangeMatColor StartColor="ffffff" MaxColor="ff0000" StayColor="00ff00" EndColor="000000"
                  StayTiling="2 2" EndTiling="3 3"/>
</node>)");
    ChangeMatColor& change = glow.Get<ChangeMatColor>();
    Material& material = glow.Get<MaterialQuad>().OwnMaterial();

    // The phase in each frame, when it changed.
    std::vector<std::pair<ChangeMatColor::ChangeMatState, float>> Phases(float seconds) {
        // Steps the frames and notes a state only when it differs from the last one, with the time
        // since the start. Phases(6) runs 180 frames, and a change is seen only after the frame it
        // fell in, hence the tolerance of about two frames in the caller.
        std::vector<std::pair<ChangeMatColor::ChangeMatState, float>> phases;
        const float start = TimeControl::GetTime();
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            Frame();
            if (phases.empty() || phases.back().first != change.m_eState) {
                phases.emplace_back(change.m_eState, TimeControl::GetTime() - start);
            }
        }
        return phases;
    }
};

TEST_F(MaterialEffectsTest, TheColourRunsThroughItsPhasesAndTurnsItselfOff) {
    material.color = Color{0.5f, 0.5f, 0.5f, 1};
    using enum ChangeMatColor::ChangeMatState;
    // The first frame stores the material's own colour in oldColor, which the later phases add to.
    Frame();
    EXPECT_EQ(change.oldColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    const auto phases = Phases(6);
    ASSERT_EQ(phases.size(), 6u);
    const ChangeMatColor::ChangeMatState order[] = {FadeIn, Max, MaxInStay, Stay, FadeOut, None};
    // Five phases of one second each, then None. The run of 6 s leaves a second to see that
    // nothing follows.
    const float at[] = {0, 1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < phases.size(); ++i) {
        EXPECT_EQ(phases[i].first, order[i]) << i;
        EXPECT_NEAR(phases[i].second, at[i], 0.07f) << i;
    }
    EXPECT_FALSE(change.IsEnabled());
    // 0.5 + 0 for each colour channel and 1 + 1 for alpha; the sum is not cut off at 1.
    EXPECT_EQ(material.color, (Color{0.5f, 0.5f, 0.5f, 2})) << "the end colour, opaque black, added to its own";
    EXPECT_EQ(material.tiling, Vec2(3));
}

TEST_F(MaterialEffectsTest, ItStartsOnTheMaterialsOwnColourAndShowsThePeakWithout) {
    material.color = Color{0.5f, 0.5f, 0.5f, 1};
    Frame();
    Frame();
    // The white start colour is added to the material's own: about 0.5 + 1 = 1.5 for red and 1 + 1
    // = 2 for alpha.
    EXPECT_GT(material.color.r, 1.4f);
    EXPECT_GT(material.color.a, 1.9f);
    Seconds(1.2f);
    EXPECT_EQ(change.m_eState, ChangeMatColor::ChangeMatState::Max);
    // In the Max phase the material shows MaxColor alone. With its own colour added, red would be
    // 1.5 here.
    EXPECT_EQ(material.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(material.tiling, Vec2(2));
    change.SetEnabled(false);
    change.SetEnabled(true);
    Frame();
    EXPECT_EQ(change.m_eState, ChangeMatColor::ChangeMatState::FadeIn) << "enabled again, it plays again";
}

TEST_F(MaterialEffectsTest, AnOverlayScrollsAndWrapsEachAxis) {
    Node& model = Build(R"(
<node name="root">
  <node name="sheen" active="0"><MaterialQuad/></node>
  <node name="model"><MaterialQuad size="64 32"/>
    <MeshOverlay overlayMaterial="../sheen" scrollUVSpeed="0.3 -0.3" meshScaleOffest="20 10"/>
  </node>
</node>)")
                      .Child("model");
    Frame();
    // The helper creates the overlay as a child of the model and names it after the model.
    const Ref<Node> overlay = model.Find("model(Overlay)");
    ASSERT_TRUE(overlay);
    // The offsets 20 and 10 count as thousandths on top of 1, giving 1.02 and 1.01.
    EXPECT_EQ(overlay->Scale(), Vec2(1.02f, 1.01f));
    Material& scrolled = *overlay->Get<MaterialQuad>().material;
    // Starts both axes close to their limits. In 0.5 s x would reach 0.9 + 0.15 = 1.05 and y 0.05
    // - 0.15 = -0.1, so each crosses its limit once.
    scrolled.offset = {0.9f, 0.05f};
    Seconds(0.5f);
    EXPECT_LT(scrolled.offset.x, 0.9f) << "past 1 it started again at 0";
    EXPECT_GT(scrolled.offset.y, 0.05f) << "below 0 it started again at 1";
}

class SceneFittingTest : public FrameworkTest {};

TEST_F(SceneFittingTest, BackgroundsFitTheScreenByTheirMode) {
    struct Case {
        std::string mode;
        Vec2 size;
    };
    // The card back is a sliced sprite; its nominal size is 64 x 64, and the screen is 750 x 1334.
    const Case cases[] = {{"等比例放大按照高度", {1334, 1334}},
                          {"等比例放大按照宽度", {64, 64}},
                          {"只高度拉伸", {100, 1334}},
                          {"全屏拉伸", {752, 1336}},
                          {"只宽度拉伸", {750, 50}}};
    for (const Case& c : cases) {
        Node& back = Build(fmt::format(
            R"(<node name="bg" layer="UI"><Sprite src="ui_card" size="100 50"/><UIFixSceneSprite m_scalcType="{}"/></node>)",
            c.mode));
        Frame();
        EXPECT_EQ(back.Get<Sprite>().Size(), c.size) << c.mode;
        // The fitting is done once and the component then turns itself off.
        EXPECT_FALSE(back.Get<UIFixSceneSprite>().IsEnabled());
    }
}

TEST_F(SceneFittingTest, AnEffectTakesItsParentsLayerAndOneDrawingOrder) {
    Node& root = Build(R"(
<node name="panel" layer="UI"><Panel depth="1"/>
  <node name="effect" layer="Default"><TovUIRenderQueue renderQueue="3100" sortingOrder="7"/>
    <node name="spark"><Sprite src="ui_sparkle"/></node>
    <node name="glow"><MaterialQuad size="40 40"/></node>
  </node>
</node>)");
    // This panel's depth of 50 is above the 1 of the effect's panel, so by depth alone the dialog
    // would be drawn last.
    Build(R"(<node name="dialog" layer="UI"><Panel depth="50"/><Sprite src="ui_white" size="40 40"/></node>)");
    Frame();
    EXPECT_EQ(root.Child("effect/spark").EffectiveLayer(), Layer::kUI);
    EXPECT_EQ(root.Get<Sprite>("effect/spark").Depth(), 7);
    EXPECT_EQ(root.Get<MaterialQuad>("effect/glow").material->renderQueue, 3100);

    DrawOrder order;
    // Collected after the frame in which the effect has set its layer, depth and queue; the last
    // entry is the one drawn on top.
    order.Collect();
    std::vector<std::string> names;
    for (const DrawEntry& entry : order.Entries()) names.push_back(entry.drawable->Owner().Name());
    EXPECT_EQ(names.back(), "glow") << "its queue puts it above the dialog's panel";
}

TEST_F(SceneFittingTest, ARingIsDrawnAgainWhenItsObjectMovesButNotWhenItTurns) {
    Node& marker = Build(R"(<node name="marker"><LineRender_Circle/></node>)");
    Frame();
    const LineRender_Circle& circle = marker.Get<LineRender_Circle>();
    ASSERT_EQ(circle.pointList.size(), 50u);
    EXPECT_NEAR(circle.pointList[0].x, 0, 1e-4f);
    EXPECT_NEAR(circle.pointList[0].y, 2, 1e-4f);
    // The points run anticlockwise from the top at radius 2. Point 12 of 50 is at 12 * 7.2 = 86.4
    // degrees: x = -2 * sin = -1.996 and y = 2 * cos = 0.126.
    EXPECT_NEAR(circle.pointList[12].x, -2, 0.01f);
    EXPECT_NEAR(circle.pointList[12].y, 0.126f, 0.001f);
    // The 50 points and the first one once more.
    EXPECT_EQ(marker.Get<Line>().Points().size(), 51u) << "closed";
    EXPECT_EQ(marker.Get<Line>().color, colors::kYellow);
    // A turn alone does not renew the points, so the first is still at the top.
    marker.SetRotation(90);
    Frame();
    EXPECT_NEAR(circle.pointList[0].y, 2, 1e-4f);
    marker.SetPosition({3, 0});
    Frame();
    // The move renews them with the turn included: the top point (0, 2) turned by 90 degrees is
    // (-2, 0), and 3 further right that is x = 1.
    EXPECT_NEAR(circle.pointList[0].x, 1, 1e-4f) << "moved, and turned";
}

}  // namespace
}  // namespace foothill
