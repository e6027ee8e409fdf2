// A picture that can be drawn: an atlas page, a loaded texture or something rendered.
#pragma once

#include "engine/assets/assets.h"
#include "engine/base/math.h"

namespace foothill::inline engine {

class Texture : public Asset {
public:
    // In texels.
    Vec2i Size() const { return size_; }

private:
    Vec2i size_{0};
};

}  // namespace foothill::inline engine
