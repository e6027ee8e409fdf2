/*
 * Rewrites a tree in place into nodes and components, and rejects what fits neither form.
 * Lower-case shorthand is split first, and only then are the attributes of the resulting node
 * checked, so that the component's attributes have already moved away.
 */
#include "pack/templates/canonical.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/core.h>

#include "pack/xml_source.h"

namespace foothill::pack {
namespace {

constexpr std::array<std::string_view, 8> kNodeAttributes{"name",  "at",     "scale", "rotation",
                                                          "alpha", "active", "layer", kOrigin};

bool IsComponent(pugi::xml_node element) {
    // The cast matters because std::isupper is undefined for a negative char.
    return std::isupper(static_cast<unsigned char>(*element.name())) != 0;
}

bool BelongsToNode(pugi::xml_attribute attribute) {
    return std::ranges::find(kNodeAttributes, attribute.name()) != kNodeAttributes.end();
}

void SplitShorthand(pugi::xml_node node) {
    std::string type = node.name();
    type.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(type.front())));
    // The component goes in front of any child nodes that the shorthand already holds.
    pugi::xml_node component = node.prepend_child(type.c_str());
    SetAttribute(component, kOrigin, PlaceOf(node));
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (!BelongsToNode(attribute)) component.append_copy(attribute);
    }
    // Walks the component's copies, since removing from the list being walked would break the
    // loop. For `<sprite name="a" src="b"/>`, `src` goes and `name` stays; the component's kOrigin
    // is skipped, so the node keeps its own.
    for (pugi::xml_attribute attribute : component.attributes()) {
        if (!BelongsToNode(attribute)) node.remove_attribute(attribute.name());
    }
    node.set_name("node");
}

}  // namespace

void MakeCanonical(pugi::xml_node root) {
    if (IsComponent(root)) Fail(root, "a tree starts with a node, not a component");
    ForEachElement(root, [](pugi::xml_node element) {
        if (IsComponent(element)) {
            if (element.first_child())
                Fail(element, fmt::format("<{}> is a component, so it holds nothing", element.name()));
            return;
        }
        if (!Is(element, "node")) SplitShorthand(element);
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (!BelongsToNode(attribute)) Fail(element, fmt::format("a bare node has no '{}'", attribute.name()));
        }
    });
}

}  // namespace foothill::pack
