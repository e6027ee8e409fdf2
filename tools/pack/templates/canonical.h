// The one form of a tree that the engine reads: <node> elements and their capitalised components.
#pragma once

#include <pugixml.hpp>

namespace foothill::pack {

// Turns each `<sprite name="a" src="b"/>` into `<node name="a"><Sprite src="b"/></node>`.
void MakeCanonical(pugi::xml_node root);

}  // namespace foothill::pack
