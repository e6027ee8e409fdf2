// Which of SDL's renderers draws the window: OpenGL only where a graphics card is behind it.
#pragma once

#include <string>
#include <string_view>

namespace foothill::inline engine {

struct RendererChoice {
    bool software = false;
    std::string reason;  // for the log: what was seen and what follows from it
};

// `renderer` is the name of the renderer SDL made first, `gl_renderer` the GL_RENDERER string of its context (empty
// when it is not OpenGL). An OpenGL driver that rasterises on the processor draws the same frame at several times
// the cost of SDL's own software renderer, so that one is chosen over it.
RendererChoice ChooseRenderer(std::string_view renderer, std::string_view gl_renderer);

}  // namespace foothill::inline engine
