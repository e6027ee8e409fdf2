/*
 * Answers questions about the current scene: which panels are open, which node a path names, where
 * a tap on a node lands and what a tap hits. A panel here is a node that owns a draw group. The
 * scene is only read. Printers register through PrinterEntry and are asked by Describe, while
 * MissedLookupWatch compares the running totals of UILogicBase with those it noted at its making.
 */
#include "drive/inspect.h"

#include <algorithm>
#include <cstddef>

#include <fmt/ranges.h>

#include "engine/draw/drawable.h"
#include "engine/scene/scene.h"
#include "ui/framework/ui_logic_base.h"
#include "widgets/touch.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_root.h"

namespace foothill {
namespace {

// The walk starts at the parent, so a node's own draw group does not count.
bool LiesInAPanel(const Node& node) {
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (above->OwnGroup()) return true;
    }
    return false;
}

// Goes down depth first and stops at each panel it takes, so panels nested inside stay out. An
// inactive or doomed child drops its whole subtree.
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

// The list is made on first use, so a PrinterEntry at namespace scope in another file can register
// before main, whatever order the files are initialised in.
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
    // Panels of equal depth keep their tree order. OwnGroup is never null here, since
    // CollectPanels takes only nodes that have one.
    std::ranges::stable_sort(panels, {}, [](const Ref<Node>& panel) { return panel->OwnGroup()->Depth(); });
    return panels;
}

// Of panels that share a name, a shown one wins.
Ref<Node> FindByPanelPath(std::string_view path) {
    // "MainUI/BR/Grid" splits into "MainUI" and "BR/Grid"; without a slash the whole path is the
    // panel name and the rest is empty.
    const std::string_view panel_name = path.substr(0, path.find('/'));
    const std::string_view rest = panel_name.size() < path.size() ? path.substr(panel_name.size() + 1) : "";
    std::vector<Ref<Node>> panels;
    for (const Ref<DrawGroup>& group : Scene::Current().Top().GetAllBelow<DrawGroup>()) {
        if (group->Owner().Name() == panel_name && !group->Owner().IsDoomed()) panels.emplace_back(group->Owner());
    }
    // Hidden panels stay in the list behind the shown ones, so a path that no shown panel has can
    // still be found in a hidden one.
    std::ranges::stable_partition(panels, [](const Ref<Node>& panel) { return panel->IsActiveInTree(); });
    for (const Ref<Node>& panel : panels) {
        // The driver looks to see what is there; a miss is the game's business only where the game looks.
        if (Ref<Node> found = panel->FindOptional(rest)) return found;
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
    // With neither a touch area nor a drawable, the point is the node's own origin.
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

MissedLookupWatch::MissedLookupWatch()
    : count_before_(UILogicBase::Missed().count), paths_before_(UILogicBase::Missed().paths.size()) {}

int MissedLookupWatch::Count() const {
    return UILogicBase::Missed().count - count_before_;
}

std::string MissedLookupWatch::Paths() const {
    const std::vector<std::string>& paths = UILogicBase::Missed().paths;
    // The clamp keeps the start within the list should it have become shorter. With 3 paths before
    // and 5 now, the last two are joined.
    const auto first = paths.begin() + static_cast<std::ptrdiff_t>(std::min(paths_before_, paths.size()));
    return fmt::format("{}", fmt::join(first, paths.end(), ", "));
}

}  // namespace foothill
