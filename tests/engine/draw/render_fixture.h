// A headless engine with one camera that shows a world unit as one pixel, and a drawable that draws what a test asks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/offscreen.h"
#include "engine/draw/texture.h"
#include "support/engine_test.h"

namespace foothill {

// Draws whatever the test asks, in its node's space.
class Painter : public Drawable {
public:
    Rect Bounds() const override { return bounds; }
    void Draw(DrawList& list) const override { paint(list); }

    Rect bounds = Rect::Around(Vec2(0), Vec2(2000));
    std::function<void(DrawList&)> paint;
};

inline constexpr Color kTeal = Color::Bytes(0, 128, 128);

// A picture of four colours: red top left, green top right, blue bottom left, white bottom right.
inline std::shared_ptr<Texture> Quadrants(int size = 8) {
    Image image({size, size});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool right = x >= size / 2;
            const bool bottom = y >= size / 2;
            image.Set({x, y},
                      bottom ? (right ? colors::kWhite : colors::kBlue) : (right ? colors::kGreen : colors::kRed));
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

// The camera shows one world unit as one pixel, so that a world position names the pixel that it falls on.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Camera& camera = Node::Create("camera").Add<Camera>();
        camera.half_height = Display::kHeight / 2.0f;
        camera.background = kTeal;
    }

    Painter& Paint(std::function<void(DrawList&)> paint, const std::string& name = "painter",
                   const Ref<Node>& parent = nullptr) {
        Painter& painter = Node::Create(name, parent).Add<Painter>();
        painter.paint = std::move(paint);
        return painter;
    }
    // The pixel of a world position, counted from the top left of the shot.
    static Vec2i PixelOf(Vec2 world) {
        return Vec2i(world.x + Display::kWidth / 2.0f, Display::kHeight / 2.0f - world.y);
    }
    Color At(Vec2 world) const { return shot.At(PixelOf(world)); }
    void Shoot() { shot = offscreen.Shoot(); }

    Offscreen offscreen;
    Image shot;
};

MATCHER_P(LooksLike, expected, "") {
    const float tolerance = 2.5f / 255;
    return std::abs(arg.r - expected.r) < tolerance && std::abs(arg.g - expected.g) < tolerance &&
           std::abs(arg.b - expected.b) < tolerance;
}

}  // namespace foothill
