/*
 * Builds a node tree from XML. Nodes are made depth first and take their own attributes at once,
 * while each component is only listed with its element. When the tree is whole, that list is
 * walked and the component settings are parsed. A value that is refused on the way comes out as a
 * TemplateError naming its element. A check of a template takes the same path with a name check
 * added.
 */
#include "engine/scene/node_template.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/scene/schema.h"

namespace foothill::inline engine {

class TemplateReader {
public:
    static std::unique_ptr<Node> Read(std::string_view xml, const NameCheck& exists) {
        // The listed elements are handles into this document, so it has to outlive the loop below.
        pugi::xml_document document;
        if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
            throw TemplateError(result.description());
        }
        TemplateReader reader;
        std::unique_ptr<Node> root = reader.ReadNode(document.document_element());
        // Settings may refer to any node of the tree, so they are read once all of it exists.
        for (const auto& [component, element] : reader.components_) {
            ReadAttributes(element, [&, target = component](std::string_view name, std::string_view text) {
                SetOnComponent(*target, name, text, exists);
            });
        }
        return root;
    }

private:
    [[noreturn]] static void Fail(pugi::xml_node element, std::string_view problem) {
        const std::string_view source = element.attribute(kSourceAttribute).value();
        // With the stamp "ui.xml:12", an alpha of "x" on a node reads: ui.xml:12: <node> alpha:
        // "x" is not a number. Without a stamp the text starts at <node>.
        throw TemplateError(fmt::format("{}{}<{}> {}", source, source.empty() ? "" : ": ", element.name(), problem));
    }

    template <class Set>
    static void ReadAttributes(pugi::xml_node element, Set set) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // The stamp serves messages only, and both setters would refuse it as an unknown name.
            if (attribute.name() == std::string_view(kSourceAttribute)) continue;
            // The setters throw std::invalid_argument, which is a std::logic_error. Here it gains
            // the names of the attribute and the element.
            try {
                set(attribute.name(), attribute.value());
            } catch (const std::logic_error& failure) {
                Fail(element, fmt::format("{}: {}", attribute.name(), failure.what()));
            }
        }
    }

    std::unique_ptr<Node> ReadNode(pugi::xml_node element) {
        auto node = std::make_unique<Node>();
        ReadAttributes(element, [&](std::string_view name, std::string_view text) { SetOnNode(*node, name, text); });
        for (const pugi::xml_node child : element.children()) {
            // A child with another name is taken for a component, even a run of text, whose name
            // is empty in pugixml.
            if (child.name() == std::string_view("node")) {
                node->Adopt(ReadNode(child));
            } else {
                AddComponent(*node, child);
            }
        }
        return node;
    }

    void AddComponent(Node& node, pugi::xml_node element) {
        const ComponentType* type = FindComponentType(element.name());
        if (!type) Fail(element, "is not a component");
        try {
            components_.emplace_back(&node.Attach(type->make(), type), element);
        } catch (const std::logic_error& failure) {
            Fail(element, failure.what());
        }
    }

    static void SetOnNode(Node& node, std::string_view name, std::string_view text) {
        if (name == "name") return ParseSetting(text, node.name_);
        if (name == "at") return ParseSetting(text, node.position_);
        if (name == "scale") return ParseSetting(text, node.scale_);
        if (name == "rotation") return ParseSetting(text, node.rotation_);
        if (name == "alpha") return ParseSetting(text, node.alpha_);
        if (name == "active") return ParseSetting(text, node.active_);
        if (name == "layer") return node.SetLayer(LayerNamed(text));
        throw std::invalid_argument("a node has no such attribute");
    }

    static void SetOnComponent(Component& component, std::string_view name, std::string_view text,
                               const NameCheck& exists) {
        if (name == "enabled") return ParseSetting(text, component.enabled_);
        const auto& settings = component.type_->schema.Settings();
        // Settings added by Schema::Carry have an empty name and no parse function. An XML
        // attribute has a name, so the search does not land on one of them.
        const auto setting = std::ranges::find(settings, name, &Setting::name);
        if (setting == settings.end()) throw std::invalid_argument("there is no such setting");
        // An empty text names nothing and passes, and NodeTemplate gives no check at all.
        if (exists && setting->names != Names::kNothing && !text.empty() && !exists(setting->names, text)) {
            throw std::invalid_argument(fmt::format("there is nothing called \"{}\"", text));
        }
        setting->parse(component, text);
    }

    std::vector<std::pair<Component*, pugi::xml_node>> components_;
};

NodeTemplate::NodeTemplate(std::string_view xml) : root_(TemplateReader::Read(xml, nullptr)) {}

void CheckTemplate(std::string_view xml, const NameCheck& exists) {
    TemplateReader::Read(xml, exists);
}

}  // namespace foothill::inline engine
