// XML whose elements remember where they were written, however often they are copied.
#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace foothill::pack {

// The attribute that holds an element's "file:line".
inline constexpr char kOrigin[] = "source-line";

pugi::xml_document ParseXml(std::string_view text, std::string_view file);

std::string PlaceOf(pugi::xml_node element);

[[noreturn]] void Fail(pugi::xml_node element, std::string_view message);

inline bool Is(pugi::xml_node node, std::string_view tag) {
    return node.name() == tag;
}

// Adds the attribute or replaces its value.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

std::string ToText(pugi::xml_node node, unsigned format = pugi::format_indent);

// Visits an element and all below it, parents first.
template <typename Visit>
void ForEachElement(pugi::xml_node element, const Visit& visit) {
    if (element.type() == pugi::node_element) visit(element);
    for (pugi::xml_node child : element.children()) ForEachElement(child, visit);
}

}  // namespace foothill::pack
