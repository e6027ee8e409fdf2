// The collection book's screen: its page is drawn by its layout alone, and nothing on it answers a tap.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class TujianUI final : public UILogic<TujianUI> {
public:
    void Open();
};

}  // namespace foothill
