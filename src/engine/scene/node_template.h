// A layout, model, effect or scene: a tree of nodes that is read once and copied into the scene.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"

namespace foothill::inline engine {

enum class Names;

// The packer stamps "file:line" on each element under this name, so that a mistake can be traced to its source.
inline constexpr char kSourceAttribute[] = "source-line";

// The text starts with the offending element's stamp, when it has one.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class NodeTemplate : public Asset {
public:
    // Reads the packed form: <node> elements, and capitalised elements for their components.
    explicit NodeTemplate(std::string_view xml);

    // A living copy under `parent`, or as a root of the scene.
    Node& Instantiate(const Ref<Node>& parent = nullptr) const { return root_->Clone(parent); }
    const Node& Root() const { return *root_; }

private:
    std::unique_ptr<Node> root_;
};

// Answers whether there is a sprite, atlas or asset of that name.
using NameCheck = std::function<bool(Names kind, std::string_view name)>;

// Throws TemplateError for whatever NodeTemplate would refuse, and for a name that `exists` denies.
void CheckTemplate(std::string_view xml, const NameCheck& exists);

}  // namespace foothill::inline engine
