// Marks a panel that grows on a screen of the pad's shape, and by how much.
#pragma once

#include "engine/scene/schema.h"

namespace foothill {

class UIScaleSizeForPad : public Component {
public:
    static void Describe(Schema& schema) { schema.Add("PadScaleSize", &UIScaleSizeForPad::PadScaleSize); }

    float PadScaleSize = 1.2f;
};

}  // namespace foothill
