/*
 * Maps an asset kind to its built-in folder, document folder and file suffix. The three getters
 * share Folders, which uses the kind's number as the row index, so the rows must stay in the order
 * of EAssetType.
 */
#include <array>

#include "core/global_function.h"

namespace foothill {
namespace {

// The views point at string literals, which last as long as the program. Non-empty document
// folders end in a slash and resource folders do not, which matters when a path is joined.
struct KindFolders {
    std::string_view resource;
    std::string_view document;
    std::string_view suffix;
};

// By kind, from Txt to Atlas; Scene bundles keep the extension of their own format.
constexpr std::array<KindFolders, 17> kKinds = {{
    {"ResTxt", "ResTxt/", ".bytes"},
    {"", "ResLua/", ".assetBundle"},
    {"ResUI/UIPKG", "ResBundle/", ".assetBundle"},
    {"ResMusic", "", ""},
    {"ResSound", "ResBundle/", ".assetBundle"},
    {"ResEffect/EffectPKG", "ResBundle/", ".assetBundle"},
    {"ResModel/ModelPKG", "ResBundle/", ".assetBundle"},
    {"ResAni", "ResBundle/", ".assetBundle"},
    {"ResMap/MapPKG", "ResBundle/", ".sceneBundle"},
    {"ResIcon", "ResBundle/", ".assetBundle"},
    {"", "", ""},
    {"Version", "", ""},
    {"ResUI/Texture", "ResBundle/", ".assetBundle"},
    {"ResMovie", "", ""},
    {"Resfont", "ResBundle/", ".assetBundle"},
    {"", "", ".assetBundle"},
    {"ResUI/Atlas", "ResBundle/", ".assetBundle"},
}};

const KindFolders* Folders(EAssetType type) {
    // A negative kind becomes a huge index here, so the one comparison below rejects both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kKinds.size() ? &kKinds[index] : nullptr;
}

}  // namespace

std::string GlobalFunction::GetResourcePath(EAssetType eType) {
    const KindFolders* folders = Folders(eType);
    // A kind outside the table gives the same "" as a row with an empty field.
    return folders ? std::string(folders->resource) : std::string();
}

std::string GlobalFunction::GetAssetDocumentPath(EAssetType eType) {
    const KindFolders* folders = Folders(eType);
    return folders ? std::string(folders->document) : std::string();
}

std::string GlobalFunction::GetResourceSuffix(EAssetType eType) {
    const KindFolders* folders = Folders(eType);
    return folders ? std::string(folders->suffix) : std::string();
}

}  // namespace foothill
