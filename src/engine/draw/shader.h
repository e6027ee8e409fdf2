// The drawing programs that materials are made on, found by the names that content gives them. Each is one of the
// renderer's own: a blend of the picture over what lies below, or a blur pass that softens a picture a little more
// each time it is applied.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/draw_list.h"

namespace foothill::inline engine {

enum class ShaderPass { kBlend, kBoxBlur };

struct Shader {
    std::string name;
    ShaderPass pass = ShaderPass::kBlend;
    Blend blend = Blend::kAlpha;

    // None for a name that nobody made known.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // Replaces a shader of the same name; materials made on the old one keep it.
    static void Add(Shader shader);
    static void Remove(std::string_view name);
};

}  // namespace foothill::inline engine
