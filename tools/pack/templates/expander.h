// Resolves the includes, repeats, conditions and placeholders of a tree of nodes.
#pragma once

#include <map>
#include <string>

#include <pugixml.hpp>

namespace foothill::pack {

// Pieces by name. Their documents must outlive this.
class PieceLibrary {
public:
    // Takes the <piece> that is the root, or those directly in it.
    void AddFrom(pugi::xml_node root);
    pugi::xml_node Find(const std::string& name) const;

private:
    std::map<std::string, pugi::xml_node> pieces_;
};

// The trees of a file, as the children of a new document. The file's own pieces hide shared ones.
pugi::xml_document ExpandFile(pugi::xml_node root, const PieceLibrary& shared);

}  // namespace foothill::pack
