// What the driver reads of the scene: panels by name, where a widget would be tapped, and what a tap there hits.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace foothill {

bool IsAtOrBelow(const Node& node, const Node& ancestor);

// The open panels that lie in no other panel, from the back to the front.
std::vector<Ref<Node>> OpenPanels();

// The node of a panel's name followed by a path below it, such as "MainUI/BR/Grid/shop".
Ref<Node> FindByPanelPath(std::string_view path);

// Where a tap on the node lands, in canvas units; none when there is no UI root.
std::optional<Vec2> TapPointOf(const Node& node);

// The node of the frontmost touch area at that canvas position, or none.
Ref<Node> HitAt(Vec2 canvas);

// Answers what `print` shows for a node, or none when the node is not of its kind.
using Printer = std::function<std::optional<std::string>(const Node& node)>;

// Registers on construction, at namespace scope in any file of the driver.
struct PrinterEntry {
    explicit PrinterEntry(Printer printer);
};

// What the first printer that knows the node says of it; none when no printer does.
std::optional<std::string> Describe(const Node& node);

// The lookups of a panel, scene or model node that found nothing from its making on: a run that asks for a node its
// layout, scene or model lacks shows here.
class MissedLookupWatch {
public:
    MissedLookupWatch();
    int Count() const;
    // The paths first missed since, joined; one missed before as well is not named again.
    std::string Paths() const;

private:
    int count_before_;
    std::size_t paths_before_;
};

}  // namespace foothill
