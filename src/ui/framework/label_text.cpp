#include "ui/framework/label_text.h"

#include <utility>

#include "widgets/label.h"

namespace foothill {

void SetLabelText(Node& node, std::string text) {
    node.Get<Label>().SetText(std::move(text));
}

const std::string& LabelText(const Node& node) {
    return node.Get<Label>().Text();
}

}  // namespace foothill
