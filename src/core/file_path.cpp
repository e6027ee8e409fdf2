/*
 * Turns asset names and kinds into paths. A name's suffix selects an EAssetType, and the kind then
 * indexes fixed tables of folder names. GetResourcePath chains these steps, while the data, save
 * and install paths start from the device's data folder or the installation folder. No function
 * here checks that the resulting path exists.
 */
#include "core/file_path.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/global_function.h"
#include "engine/engine.h"
#include "engine/platform/device.h"

namespace foothill {
namespace {

struct Suffix {
    std::string_view text;
    EAssetType type;
};

// Compared with lower-cased text, so a new entry must be written in lower case.
constexpr Suffix kSuffixes[] = {
    {"_txtpkg", EAssetType::Txt},     {"_luapkg", EAssetType::Lua},         {"_uipkg", EAssetType::UI},
    {"_musicpkg", EAssetType::Music}, {"_soundpkg", EAssetType::Sound},     {"_effectpkg", EAssetType::Effect},
    {"_modelpkg", EAssetType::Model}, {"_anipkg", EAssetType::Animation},   {"_scenepkg", EAssetType::Scene},
    {"_iconpkg", EAssetType::Icon},   {"_versionpkg", EAssetType::Version}, {"_texpkg", EAssetType::Texture},
    {"_moviepkg", EAssetType::Movie}, {"_fontpkg", EAssetType::Font},       {"_atlaspkg", EAssetType::Atlas},
};

// Rows by kind, from Txt; kinds past the end of a row give "".
constexpr std::array<std::string_view, 13> kTypeNames = {
    "Txt", "", "UI", "Music", "Sound", "Effect", "Model", "Animation", "Map", "Icon", "", "Version", "Texture"};
// Position is the enum's value, so inserting a kind into EAssetType shifts the meaning of these
// rows. Texture is 12 and gives "ResUI/Texture"; Atlas is 16, past the end, and gives "".
constexpr std::array<std::string_view, 15> kFirstPaths = {
    "ResTxt", "",        "ResUI", "ResMusic", "ResSound",      "ResEffect", "ResModel", "ResAni",
    "ResMap", "ResIcon", "",      "Version",  "ResUI/Texture", "ResMovie",  "ResFont"};
// These names carry their own closing slash, unlike the first-level ones, because GetResourcePath
// adds a slash only after the first level.
constexpr std::array<std::string_view, 12> kSecondPaths = {"",          "", "UIPKG/",  "", "", "EffectPKG/",
                                                           "ModelPKG/", "", "MapPKG/", "", "", "Version/"};
constexpr std::array<std::string_view, 14> kDocumentPaths = {
    "resTxt/",   "",          "",         "", "", "resScene/",    "resScene/",
    "resScene/", "resScene/", "resIcon/", "", "", "Texture_5th/", "resBundle/"};

// The length is deduced from each table, so one bounds check serves tables of different lengths.
template <std::size_t N>
std::string Row(const std::array<std::string_view, N>& row, EAssetType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < N ? std::string(row[index]) : std::string();
}

std::string InstallFolder() {
    return Engine::Current().GetPlatform().AssetFolder().string();
}

}  // namespace

EAssetType FilePath::GetAssetType(std::string_view strName) {
    const auto underscore = strName.rfind('_');
    if (underscore == std::string_view::npos) return EAssetType::Max;
    // "Hero_Run_ModelPkg" leaves "_ModelPkg", which becomes "_modelpkg" and gives Model. The match
    // is whole, so "hero_modelpkg.bin" gives Max.
    std::string suffix(strName.substr(underscore));
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(suffix, suffix.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const Suffix& known : kSuffixes) {
        if (known.text == suffix) return known.type;
    }
    return EAssetType::Max;
}

std::string FilePath::GetDataFilePath(std::string_view fileName, bool isReadStreamingAssets) {
    if (isReadStreamingAssets) return InstallFolder() + "/" + std::string(fileName);
    return Device::DataFolder().string() + "/android/" + std::string(fileName);
}

std::string FilePath::GetAssetTypeName(EAssetType type) {
    return Row(kTypeNames, type);
}

std::string FilePath::GetResourceFirstPath(EAssetType type) {
    return Row(kFirstPaths, type);
}

std::string FilePath::GetResourceSecPath(EAssetType type) {
    return type < EAssetType::UI ? std::string() : Row(kSecondPaths, type);
}

std::string FilePath::GetDocumentResource(EAssetType type) {
    return Row(kDocumentPaths, type);
}

std::string FilePath::GetResourcePath(std::string_view name) {
    const EAssetType type = GetAssetType(name);
    // "hero_modelpkg" gives "ResModel/ModelPKG/hero_modelpkg", and "bgm_musicpkg", which has no
    // second folder, gives "ResMusic/bgm_musicpkg".
    return GetResourceFirstPath(type) + "/" + GetResourceSecPath(type) + std::string(name);
}

// A desktop is neither phone nor editor, and its installation keeps the tables in one place.
std::string FilePath::GetInstallPath(EAssetType) {
    return "file://" + InstallFolder() + "/Resources/ResTxt/";
}

std::string FilePath::GetSavePath(bool bWWW) {
    // The flag only puts the URL scheme in front; the folder is the same either way.
    return (bWWW ? "file://" : "") + InstallFolder() + "/StreamingAssets/Web/";
}

std::string FilePath::getDatePath() {
    return InstallFolder();
}

std::string BuiltInAssetPath(EAssetType type, std::string_view name) {
    constexpr EAssetType kBuilt[] = {EAssetType::UI,      EAssetType::Effect, EAssetType::Model,
                                     EAssetType::Texture, EAssetType::Font,   EAssetType::Atlas};
    // This is GlobalFunction's lookup by kind, not FilePath::GetResourcePath, which takes a name.
    const std::string path = GlobalFunction::GetResourcePath(type) + "/" + std::string(name);
    // Kinds in the list above get the extra "BuildResData/" in front; others, such as Music, keep
    // the path as it is.
    return std::ranges::find(kBuilt, type) != std::end(kBuilt) ? "BuildResData/" + path : path;
}

}  // namespace foothill
