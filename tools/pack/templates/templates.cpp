#include <array>
#include <deque>

#include "engine/scene/node_template.h"
#include "pack/content_error.h"
#include "pack/steps.h"
#include "pack/templates/canonical.h"
#include "pack/templates/expander.h"
#include "pack/xml_source.h"

namespace foothill::pack {
namespace {

struct TemplateKind {
    std::string_view source;
    std::string_view folder;
    std::string_view suffix;
};

constexpr std::array kKinds{
    TemplateKind{"layouts", "BuildResData/ResUI/UIPKG", "_uipkg"},
    TemplateKind{"models", "BuildResData/ResModel/ModelPKG", "_modelpkg"},
    TemplateKind{"effects", "BuildResData/ResEffect/EffectPKG", "_effectpkg"},
    TemplateKind{"scenes", "scenes", ""},
};

class TemplatePacker {
public:
    explicit TemplatePacker(Job& job) : job_(job) {}

    void ReadPieces(const Path& file) { pieces_.AddFrom(Keep(ParseXml(ReadFile(file), file.string())).first_child()); }

    void ReadTrees(const Path& file, const TemplateKind& kind) {
        const pugi::xml_document source = ParseXml(ReadFile(file), file.string());
        for (pugi::xml_node root : Keep(ExpandFile(source.document_element(), pieces_)).children()) {
            MakeCanonical(root);
            const std::string name = AssetName(root, kind);
            const auto [known, added] = trees_.emplace(Path(kind.folder) / (name + ".xml"), root);
            if (!added) Fail(root, fmt::format("'{}' is already made at {}", name, PlaceOf(known->second)));
            job_.catalogue.assets.insert(name);
        }
    }

    // Trees may name each other, so all are read before any is checked.
    void CheckAndWrite(ErrorList& errors) {
        for (const auto& tree : trees_) errors.Try([&] { CheckAndWrite(tree.first, tree.second); });
    }

private:
    // The game's own reader checks each component and setting against what the game registers, so a component
    // that is added to the game is known here without a change. The stamps stay, so that a mistake found at run
    // time names its source too.
    void CheckAndWrite(const Path& asset, pugi::xml_node root) {
        const std::string text = ToText(root);
        CheckTemplate(text, [&](Names kind, std::string_view name) { return job_.catalogue.Has(kind, name); });
        job_.assets.Write(asset, text);
    }

    static std::string AssetName(pugi::xml_node root, const TemplateKind& kind) {
        const std::string name = root.attribute("name").value();
        if (name.empty() || name.find('/') != std::string::npos) Fail(root, "the root needs a name without '/'");
        return name + std::string(kind.suffix);
    }

    pugi::xml_node Keep(pugi::xml_document document) { return documents_.emplace_back(std::move(document)); }

    Job& job_;
    std::deque<pugi::xml_document> documents_;
    PieceLibrary pieces_;
    std::map<Path, pugi::xml_node> trees_;
};

}  // namespace

void PackTemplates(Job& job) {
    TemplatePacker packer(job);
    for (const Path& file : FindFiles(job.content / "pieces", ".xml")) packer.ReadPieces(file);

    ErrorList errors;
    for (const TemplateKind& kind : kKinds) {
        for (const Path& file : FindFiles(job.content / kind.source, ".xml"))
            errors.Try([&] { packer.ReadTrees(file, kind); });
    }
    packer.CheckAndWrite(errors);
    errors.ThrowIfAny();
}

}  // namespace foothill::pack
