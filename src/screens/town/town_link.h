// What the town's screens ask of screens that live in other folders. Every operation
// does nothing, or answers a neutral value, until the application installs its own.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "ui/framework/ui_logic_type.h"

namespace foothill {

struct HeroMsgData;

class TownLink {
public:
    virtual ~TownLink() = default;

    static TownLink& Current();
    // The link stays until another is installed; none puts back the one that does nothing.
    static void Install(TownLink* link);

    // Screens of other folders.
    virtual void OpenStory() {}
    virtual void OpenTutorial() {}
    virtual void OpenExpeditionBoard() {}
    virtual void OpenExpeditionNotice(int /*id*/) {}
    virtual void OpenHeroMessage(const std::shared_ptr<HeroMsgData>& /*message*/) {}
};

// Whether the panel of that screen is there, also while it is hidden or fading out.
bool PanelExists(EUILogicType type);
Ref<Node> FindPanel(EUILogicType type);
// Whether the panel is in its closing fade, after which it goes.
bool PanelFadesOut(EUILogicType type);

}  // namespace foothill
