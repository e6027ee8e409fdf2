/*
 * Holds two node printers: one gives a label's text, the other a sprite's name, and both answer
 * nullopt when the node is not of their type.
 */
#include "drive/inspect.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

const PrinterEntry kLabel([](const Node& node) -> std::optional<std::string> {
    const Ref<LabelWidget> label = node.TryGet<LabelWidget>();
    return label ? std::optional(label->Text()) : std::nullopt;
});

const PrinterEntry kSprite([](const Node& node) -> std::optional<std::string> {
    const Ref<Sprite> sprite = node.TryGet<Sprite>();
    return sprite ? std::optional(sprite->SpriteName()) : std::nullopt;
});

}  // namespace
}  // namespace foothill
