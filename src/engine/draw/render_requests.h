// Drawing into textures that the game asks for during a frame. It is done at the next draw, in the order asked,
// before any camera draws to the screen, so that the screen shows the result at once.
#pragma once

#include <memory>

namespace foothill::inline engine {

class Camera;
class Texture;

class RenderRequests {
public:
    // The camera as it is set now (its target, layers and aspect), however it is set at the draw. Nothing for a
    // camera without a target.
    static void DrawCamera(const Camera& camera);
    // Softens the picture by `passes` box blurs, each averaging a texel with its neighbours.
    static void BoxBlur(const std::shared_ptr<Texture>& target, int passes);
};

}  // namespace foothill::inline engine
