/*
 * Finds panels by the name that belongs to their type, searching under the panel manager's parent
 * node.
 */
#include "ui/framework/panel_lookup.h"

#include <string>

#include "ui/framework/panel_manager.h"
#include "widgets/tween.h"

namespace foothill {

Ref<Node> FindPanel(EUILogicType type) {
    const Ref<Node> parent = PanelManager::Instance().Parent();
    if (!parent) return nullptr;
    return parent->FindOptional(std::string(kUILogicTypeNames.at(static_cast<std::size_t>(type))));
}

bool PanelExists(EUILogicType type) {
    return static_cast<bool>(FindPanel(type));
}

bool PanelFadesOut(EUILogicType type) {
    const Ref<Node> panel = FindPanel(type);
    if (!panel) return false;
    const Ref<TweenAlpha> fade = panel->TryGet<TweenAlpha>();
    // Opening fades run towards 1, so an enabled fade with a target of 0 marks a closing panel.
    return fade && fade->IsEnabled() && fade->to == 0;
}

}  // namespace foothill
