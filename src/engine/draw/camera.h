// An orthographic view of the scene, centred on its node. Cameras that draw into a texture go first; then all go in
// order of depth.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace foothill::inline engine {

class Texture;

class Camera : public Component {
public:
    static void Describe(Schema& schema);
    // The live cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    // Screen positions are those of Input and Display; the viewport runs from 0 to 1. The camera looks from its
    // node's position and ignores the node's rotation and scale.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 WorldToViewport(Vec2 world) const;

    float half_height = 1;  // in world units; "size" in a layout
    int depth = 0;
    LayerMask layers = MaskOf(Layer::kDefault);  // a list of layer names in a layout
    Color background = colors::kClear;           // a camera with a transparent one draws over those before it
    float aspect = 0;                            // width over height; 0 follows the screen
    std::shared_ptr<Texture> target;             // none for the screen

    // Draws once into the target at the next draw, as the camera is set now; nothing without a target.
    void Render() const;

    // Width over height, as drawn.
    float Aspect() const;
    // What the camera sees, in the world.
    Rect View() const;
    // From the world to the pixels of a target of `size`, y down.
    Affine WorldToPixels(Vec2i size) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string layer_names_;
};

}  // namespace foothill::inline engine
