/*
 * Checks ChooseRenderer, which decides from SDL's renderer name and the OpenGL driver's own
 * description whether to draw in software, and gives a reason either way.
 */
#include "engine/platform/renderer_choice.h"

#include <gtest/gtest.h>

namespace foothill {
namespace {

TEST(RendererChoiceTest, DrawsInSoftwareOnlyWhereOpenGlHasNoGraphicsCardBehindIt) {
    struct Case {
        const char* renderer;
        const char* gl_renderer;
        bool software;
    };
    // Letter case does not matter, as the LLVMPIPE row shows. The word LLVM alone proves nothing:
    // the radeonsi driver names it too and has a real card behind it. An empty description under
    // opengl does not count as software, while the renderer named software does without any
    // description.
    const Case cases[] = {
        {"opengl", "llvmpipe (LLVM 15.0.7, 256 bits)", true},
        {"opengl", "softpipe", true},
        {"opengles2", "Mesa OffScreen / swrast", true},
        {"opengl", "Software Rasterizer", true},
        {"OpenGL", "LLVMPIPE (LLVM 17.0.6, 128 bits)", true},
        {"software", "", true},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengl", "NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"opengles2", "AMD Radeon Graphics (radeonsi, renoir, LLVM 15.0.7, DRM 3.49)", false},
        {"opengl", "", false},
        {"metal", "", false},
        {"direct3d11", "", false},
    };
    for (const Case& c : cases) {
        const RendererChoice choice = ChooseRenderer(c.renderer, c.gl_renderer);
        EXPECT_EQ(choice.software, c.software) << c.renderer << " on " << c.gl_renderer;
        EXPECT_FALSE(choice.reason.empty()) << c.renderer << " on " << c.gl_renderer;
    }
}

TEST(RendererChoiceTest, TheReasonNamesTheDriverThatWasSeen) {
    const RendererChoice choice = ChooseRenderer("opengl", "llvmpipe (LLVM 15.0.7, 256 bits)");
    EXPECT_NE(choice.reason.find("llvmpipe (LLVM 15.0.7, 256 bits)"), std::string::npos) << choice.reason;
    // The driver's description does not contain this word, so it has to come from the reason's own
    // text.
    EXPECT_NE(choice.reason.find("software"), std::string::npos) << choice.reason;
}

}  // namespace
}  // namespace foothill
