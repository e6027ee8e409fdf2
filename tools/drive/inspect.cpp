#include "drive/inspect.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/drawable.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"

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

// The cameras that draw to the screen, the frontmost first.
std::vector<Ref<Camera>> ScreenCameras() {
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
    std::ranges::reverse(cameras);
    return cameras;
}

Ref<Node> HitThrough(const Camera& camera, Vec2 screen) {
    const Vec2 world = camera.ScreenToWorld(screen);
    DrawOrder order;
    order.Collect({.layers = camera.layers, .view = camera.View()});
    const auto entries = order.Entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!entry->bounds.Contains(world) || (entry->clip && !entry->clip->Contains(world))) continue;
        return entry->drawable->Owner();
    }
    return nullptr;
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

std::optional<Vec2> TapPointOf(const Node& node) {
    const Drawable* drawable = node.OwnDrawable();
    const Vec2 world = drawable ? node.WorldTransform() * drawable->Bounds().Centre() : node.WorldPosition();
    for (const Ref<Camera>& camera : ScreenCameras()) {
        if (camera->layers & MaskOf(node.EffectiveLayer())) return camera->WorldToScreen(world);
    }
    return std::nullopt;
}

Ref<Node> HitAt(Vec2 screen) {
    for (const Ref<Camera>& camera : ScreenCameras()) {
        if (Ref<Node> hit = HitThrough(*camera, screen)) return hit;
    }
    return nullptr;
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
