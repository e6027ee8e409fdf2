// The deep copy behind Node::Clone.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace foothill::inline engine {

class NodeCopier {
public:
    // The copy is in no tree, and none of its hooks has run.
    static std::unique_ptr<Node> Copy(const Node& source);

    // The copy of `source` when that lies inside the copied tree, and otherwise `source` itself.
    Referent* Counterpart(Referent* source) const;

private:
    std::unique_ptr<Node> CopyShape(const Node& source);

    std::vector<std::pair<const Node*, Node*>> nodes_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace foothill::inline engine
