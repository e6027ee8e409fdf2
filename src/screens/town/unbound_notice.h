// Marks what a layout shows only while no logic is bound to its panel, such as the notice of a screen that is not
// open yet in this edition.
#pragma once

#include "engine/scene/component.h"

namespace foothill {

class UnboundNotice : public Component {
    void OnStart() override;
};

}  // namespace foothill
