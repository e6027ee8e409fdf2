// Drawing into textures that the game asks for during a frame. It is done at the next draw, in the order asked,
// before any camera draws to the screen, so that the screen shows the result at once.
#pragma once

#include <memory>

namespace foothill::inline engine {

class Camera;
struct Shader;
class Texture;

class RenderRequests {
public:
    // The camera as it is set now (its target, layers and aspect), however it is set at the draw. Nothing for a
    // camera without a target.
    static void DrawCamera(const Camera& camera);
    // Runs the shader over the whole picture `passes` times. A blur pass averages each texel with its neighbours;
    // a blend pass over the picture's own opaque texels leaves it as it was.
    static void ApplyShader(const std::shared_ptr<Texture>& target, const Shader& shader, int passes);
};

}  // namespace foothill::inline engine
