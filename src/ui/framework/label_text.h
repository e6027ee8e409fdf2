// Setting a label's text as screens do: by the node that carries the label.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace foothill {

// Fails, naming the node, when it carries no label.
void SetLabelText(Node& node, std::string text);
const std::string& LabelText(const Node& node);

}  // namespace foothill
