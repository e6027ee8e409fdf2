// The <defs> and <style> that sprites draw on.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "pack/files.h"

namespace foothill::pack {

// One level of definitions (all art, an atlas, a sheet), which hides the same ids of the levels outside it.
class SvgDefinitions {
public:
    explicit SvgDefinitions(const SvgDefinitions* outer = nullptr) : outer_(outer) {}

    // Takes a file's definitions and gives its root, which lives as long as this.
    pugi::xml_node Add(pugi::xml_document document);
    void AddFiles(std::span<const Path> files);

    // Appends the styles to an SVG element, and only those definitions that it reaches: most of the time of
    // drawing a small sprite would otherwise go into parsing the rest.
    void Complete(pugi::xml_node svg) const;

private:
    void Define(pugi::xml_node definition);
    pugi::xml_node Find(const std::string& id) const;
    void AppendStyles(pugi::xml_node svg) const;

    const SvgDefinitions* outer_;
    std::vector<std::unique_ptr<pugi::xml_document>> documents_;
    std::vector<pugi::xml_node> styles_;
    std::map<std::string, pugi::xml_node> elements_;
    std::map<std::string, pugi::xml_node> sprites_;  // Usable too, where no definition has the name.
};

// The files directly in a folder that hold only definitions.
std::vector<Path> DefinitionFiles(const Path& folder);

}  // namespace foothill::pack
