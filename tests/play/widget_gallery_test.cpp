/*
 * Opens the sample screen by script and handles it with clicks, a drag and a screenshot. Results
 * come back through the script's text and status, the live scene nodes, the recorded clicks and
 * the pixels of the picture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/image.h"
#include "engine/scene/scene.h"
#include "support/play_test.h"
#include "widgets/event_listener.h"

namespace foothill {
namespace {

// The sample screen, driven as a script drives it.
class WidgetGalleryTest : public PlayTest {
protected:
    // The node must exist already, so call this after the stage is open. The path starts with the
    // stage's name, which the script's own paths leave out.
    void CountClicksOn(std::string_view path) {
        EventListener::Get(Scene::Get(path)).on_click = [this](Node& clicked) { clicks.push_back(clicked.Name()); };
    }

    std::vector<std::string> clicks;
};

TEST_F(WidgetGalleryTest, TheSampleScreenOpensAndItsButtonsTakeRealTaps) {
    EXPECT_EQ(Script("stage WidgetGallery\npanels\nprint Gallery/info/buttons/confirm/Label\nprint Gallery/hud/bag\n"),
              "Gallery\n确定\nui_hud_button\n");
    EXPECT_EQ(status, 0);

    CountClicksOn("WidgetGallery/Gallery/info/buttons/confirm");
    CountClicksOn("WidgetGallery/Gallery/hud/bag");
    Script("click Gallery/info/buttons/confirm\nframes 10\nclick Gallery/hud/bag\n");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(clicks, testing::ElementsAre("confirm", "bag"));

    // A covered target makes the script fail with status 1, and neither recorder gains a click.
    Script("click Gallery/grass\n");
    EXPECT_EQ(status, 1) << "the window covers the grass";
    EXPECT_THAT(clicks, testing::SizeIs(2));
}

TEST_F(WidgetGalleryTest, ADragAcrossTheShelfScrollsIt) {
    Script("stage WidgetGallery\n");
    const Node& shelf = Scene::Get("WidgetGallery/Gallery/info/SV");
    // A copy, because shelf refers to the live node that the drag moves.
    const Vec2 before = shelf.Position();

    // The finger goes 300 pixels left at one height; over 100 of them must show in the shelf.
    Script("drag 600 420 300 420\nframes 30\n");

    EXPECT_EQ(status, 0);
    EXPECT_LT(shelf.Position().x, before.x - 100) << "the wares moved left with the finger";
    EXPECT_EQ(shelf.Position().y, before.y);
}

TEST_F(WidgetGalleryTest, AShotOfTheSampleScreenShowsIt) {
    Script("stage WidgetGallery\nshot " + (data / "gallery.png").string() + "\n");
    EXPECT_EQ(status, 0);
    const Image shot = Image::Read(data / "gallery.png");
    EXPECT_EQ(shot.Size(), Vec2i(750, 1334));
    const Color grass = shot.At({10, 300});
    const Color ribbon = shot.At({300, 160});
    // Channels are fractions, so a green of 0.5 needs a red below 0.3.
    EXPECT_GT(grass.g, grass.r + 0.2f) << "the grass beside the window";
    EXPECT_GT(ribbon.r, ribbon.g + 0.2f) << "the red ribbon of the window's title";
}

}  // namespace
}  // namespace foothill
