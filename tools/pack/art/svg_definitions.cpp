/*
 * Collects the definitions of SVG files and copies into a drawing the ones that it refers to. Add
 * keeps the parsed document and indexes its elements by id; the maps hold node handles into
 * documents_, so they are valid only as long as those documents. Complete scans the drawing for
 * ids and references and resolves what is open through Find. A copied definition may bring
 * references of its own, so the work goes on until the list of wanted ids is empty.
 */
#include "pack/art/svg_definitions.h"

#include <set>

#include <fmt/core.h>

#include "pack/xml_source.h"

namespace foothill::pack {
namespace {

struct Reference {
    std::string id;
    pugi::xml_node user;
};

// What an SVG document in the making defines and asks for.
struct Links {
    std::set<std::string> defined;
    std::vector<Reference> wanted;

    void Scan(pugi::xml_node tree) {
        ForEachElement(tree, [this](pugi::xml_node element) {
            if (const auto id = element.attribute("id")) defined.insert(id.value());
            // The text counts as well, because the rules inside a <style> can hold url(#...) too.
            ScanUrls(element.child_value(), element);
            for (pugi::xml_attribute attribute : element.attributes()) {
                const std::string_view value = attribute.value();
                // The ending covers both href and xlink:href. A value without '#' in front is no
                // local reference and is left as it is.
                const bool link = std::string_view(attribute.name()).ends_with("href") && value.starts_with('#');
                if (link) wanted.push_back({std::string(value.substr(1)), element});
                ScanUrls(value, element);
            }
        });
    }

    void ScanUrls(std::string_view text, pugi::xml_node user) {
        constexpr std::string_view kUrl = "url(#";
        // Cuts the text behind each match, so "url(#a) url(#b)" yields a, then b.
        for (size_t start; (start = text.find(kUrl)) != std::string_view::npos;) {
            text.remove_prefix(start + kUrl.size());
            wanted.push_back({std::string(text.substr(0, text.find(')'))), user});
        }
    }
};

}  // namespace

pugi::xml_node SvgDefinitions::Add(pugi::xml_document document) {
    // Each document gets its own heap block before any node is taken from it, so the handles stay
    // valid when the vector grows.
    documents_.push_back(std::make_unique<pugi::xml_document>(std::move(document)));
    const pugi::xml_node root = documents_.back()->document_element();
    if (!Is(root, "svg")) Fail(root, "the root must be <svg>");
    for (pugi::xml_node child : root.children()) {
        if (Is(child, "defs")) {
            for (pugi::xml_node definition : child.children()) Define(definition);
        } else if (Is(child, "svg")) {
            sprites_.emplace(child.attribute("id").value(), child);
        } else {
            Define(child);
        }
    }
    return root;
}

void SvgDefinitions::AddFiles(std::span<const Path> files) {
    for (const Path& file : files) Add(ParseXml(ReadFile(file), file.string()));
}

void SvgDefinitions::Define(pugi::xml_node definition) {
    if (Is(definition, "style")) return styles_.push_back(definition);
    ForEachElement(definition, [&](pugi::xml_node element) {
        const auto id = element.attribute("id");
        if (!id) return;
        // The first element keeps the id. A definition's own id must be new, even beside inner ids
        // that were added earlier.
        const auto [known, added] = elements_.emplace(id.value(), element);
        // Inner ids, such as those of clip paths, may repeat from drawing to drawing.
        if (added || element != definition) return;
        Fail(element, fmt::format("'{}' is already defined at {}", id.value(), PlaceOf(known->second)));
    });
}

pugi::xml_node SvgDefinitions::Find(const std::string& id) const {
    if (const auto found = elements_.find(id); found != elements_.end()) return found->second;
    // The outer levels come before this level's sprites, so a sprite "hat" that refers to #hat
    // gets the shared definition and not itself.
    if (const pugi::xml_node found = outer_ ? outer_->Find(id) : pugi::xml_node()) return found;
    const auto sprite = sprites_.find(id);
    return sprite != sprites_.end() ? sprite->second : pugi::xml_node();
}

void SvgDefinitions::AppendStyles(pugi::xml_node svg) const {
    // Outer styles go first, because of CSS rules with equal weight the later one wins, which lets
    // a sheet override the shared look.
    if (outer_) outer_->AppendStyles(svg);
    for (pugi::xml_node style : styles_) svg.append_copy(style);
}

void SvgDefinitions::Complete(pugi::xml_node svg) const {
    // Comes before the scan, so that what the styles refer to is wanted too.
    AppendStyles(svg);
    Links links;
    links.Scan(svg);
    pugi::xml_node defs = svg.append_child("defs");
    while (!links.wanted.empty()) {
        const Reference reference = std::move(links.wanted.back());
        links.wanted.pop_back();
        // Tested when a reference is taken up, not when it is found, since an earlier copy may
        // have brought the id meanwhile. This also ends cycles: if a uses b and b uses a, the
        // second request for a finds it defined.
        if (links.defined.contains(reference.id)) continue;
        const pugi::xml_node definition = Find(reference.id);
        if (!definition) Fail(reference.user, fmt::format("'#{}' is not defined", reference.id));
        links.Scan(defs.append_copy(definition));
    }
}

std::vector<Path> DefinitionFiles(const Path& folder) {
    std::vector<Path> files = ListFolder(folder);
    std::erase_if(files, [](const Path& file) {
        return file.extension() != ".svg" || !file.filename().string().starts_with('_');
    });
    return files;
}

}  // namespace foothill::pack
