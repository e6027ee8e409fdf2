// The screen framework's port: the town camera and the town's mode.
#pragma once

#include "ui/framework/framework_port.h"

namespace foothill {

class FrameworkWiring : public FrameworkPort {
public:
    void ReSetNormalSize() override;
    void SetCameraSize(float size) override;
    bool IsTownEditing() override;
};

}  // namespace foothill
