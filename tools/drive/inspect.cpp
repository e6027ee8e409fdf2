#include "drive/inspect.h"

#include <algorithm>

#include "engine/draw/drawable.h"
#include "engine/scene/scene.h"
#include "widgets/touch.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_root.h"

namespace foothill {
namespace {

bool LiesInAPanel(const Node& node) {
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (above->OwnGroup()) return true;
    }
    return false;
}

void CollectPanels(const Node& node, std::vector<Ref<Node>>& found) {
    for (const auto& child : node.AllChildren()) {
        if (!child->IsActiveInTree() || child->IsDoomed()) continue;
        if (child->OwnGroup() && !LiesInAPanel(*child)) {
            found.emplace_back(*child);
        } else {
            CollectPanels(*child, found);
        }
    }
}

std::vector<Printer>& Printers() {
    static std::vector<Printer> printers;
    return printers;
}

}  // namespace

bool IsAtOrBelow(const Node& node, const Node& ancestor) {
    for (const Node* above = &node; above; above = above->Parent().Pointer()) {
        if (above == &ancestor) return true;
    }
    return false;
}

std::vector<Ref<Node>> OpenPanels() {
    std::vector<Ref<Node>> panels;
    CollectPanels(Scene::Current().Top(), panels);
    std::ranges::stable_sort(panels, {}, [](const Ref<Node>& panel) { return panel->OwnGroup()->Depth(); });
    return panels;
}

// Of panels that share a name, a shown one wins.
Ref<Node> FindByPanelPath(std::string_view path) {
    const std::string_view panel_name = path.substr(0, path.find('/'));
    const std::string_view rest = panel_name.size() < path.size() ? path.substr(panel_name.size() + 1) : "";
    std::vector<Ref<Node>> panels;
    for (const Ref<DrawGroup>& group : Scene::Current().Top().GetAllBelow<DrawGroup>()) {
        if (group->Owner().Name() == panel_name && !group->Owner().IsDoomed()) panels.emplace_back(group->Owner());
    }
    std::ranges::stable_partition(panels, [](const Ref<Node>& panel) { return panel->IsActiveInTree(); });
    for (const Ref<Node>& panel : panels) {
        if (Ref<Node> found = panel->Find(rest)) return found;
    }
    return nullptr;
}

// The centre of the touch area, or else of what the node draws.
std::optional<Vec2> TapPointOf(const Node& node) {
    const Ref<UIRoot> root = UIRoot::Current();
    if (!root) return std::nullopt;
    const Ref<Touch> touch = node.TryGet<Touch>();
    const Drawable* drawable = node.OwnDrawable();
    const std::optional<Rect> area = touch ? touch->Area() : std::nullopt;
    const Vec2 local = area ? area->Centre() : drawable ? drawable->Bounds().Centre() : Vec2(0);
    return root->CanvasOf(node, local);
}

Ref<Node> HitAt(Vec2 canvas) {
    const Ref<UICamera> camera = UICamera::Current();
    if (!camera) return nullptr;
    const Ref<Touch> touch = camera->HitTest(canvas);
    return touch ? Ref<Node>(touch->Owner()) : nullptr;
}

PrinterEntry::PrinterEntry(Printer printer) {
    Printers().push_back(std::move(printer));
}

std::optional<std::string> Describe(const Node& node) {
    for (const Printer& printer : Printers()) {
        if (auto text = printer(node)) return text;
    }
    return std::nullopt;
}

}  // namespace foothill
