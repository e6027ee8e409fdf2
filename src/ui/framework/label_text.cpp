/*
 * Looks the LabelWidget up on the node at each call, and hands its text back by reference.
 */
#include "ui/framework/label_text.h"

#include <utility>

#include "widgets/label_widget.h"

namespace foothill {

void SetLabelText(Node& node, std::string text) {
    node.Get<LabelWidget>().SetText(std::move(text));
}

const std::string& LabelText(const Node& node) {
    return node.Get<LabelWidget>().Text();
}

}  // namespace foothill
