/*
 * Decides between SDL's software renderer and an accelerated one from two names, and words the
 * reason for the log. The renderer's own name settles every case but OpenGL, where the driver's
 * name is searched for signs of drawing on the processor.
 */
#include "engine/platform/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/core.h>

namespace foothill::inline engine {
namespace {

// Words in the names that OpenGL drivers drawing on the processor give themselves, in lower case.
constexpr std::array<std::string_view, 5> kSoftwareGlWords = {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                              "lavapipe"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

RendererChoice ChooseRenderer(std::string_view renderer, std::string_view gl_renderer) {
    const std::string name = Lower(renderer);
    if (name == "software") return {true, "SDL's software renderer, the only one that could be made"};
    // The prefix also takes in names such as "opengles2"; for any other renderer the driver's name
    // is ignored.
    if (!name.starts_with("opengl")) return {false, fmt::format("the {} renderer, accelerated", renderer)};
    const std::string driver = Lower(gl_renderer);
    for (const std::string_view word : kSoftwareGlWords) {
        // A match anywhere is enough, since drivers add details around the word, as in "llvmpipe
        // (LLVM 15)".
        if (driver.find(word) != std::string::npos) {
            return {true, fmt::format("SDL's software renderer, since OpenGL is drawn on the processor by \"{}\"",
                                      gl_renderer)};
        }
    }
    // An empty driver name matches no word, so a probe without an answer ends here as accelerated,
    // with "?" in the log.
    return {false, fmt::format("the {} renderer on \"{}\"", renderer, gl_renderer.empty() ? "?" : gl_renderer)};
}

}  // namespace foothill::inline engine
