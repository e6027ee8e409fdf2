// Asset kinds as read from a name's suffix, and the paths of the player's data files.
#pragma once

#include <string>
#include <string_view>

namespace foothill {

enum class EAssetType {
    Txt,
    Lua,
    UI,
    Music,
    Sound,
    Effect,
    Model,
    Animation,
    Scene,
    Icon,
    AssetDataEnd,
    Version,
    Texture,
    Movie,
    Font,
    Other,
    Atlas,
    Max,
};

class FilePath {
public:
    static constexpr char ResourcePath[] = "";
    static constexpr char IOS_RelativePath[] = "/StreamingAssets/iOS";
    static constexpr char Android_RelativePath[] = "/StreamingAssets/Android";
    static constexpr char Desktop_RelativePath[] = "/StreamingAssets/Web";

    // Only the text from the last "_" on counts, in any case; anything unknown is Max.
    static EAssetType GetAssetType(std::string_view strName);
    // The private data folder + "/android/" + name on every platform; or the packaged folder + "/" + name.
    static std::string GetDataFilePath(std::string_view fileName, bool isReadStreamingAssets);

    static std::string GetAssetTypeName(EAssetType type);
    static std::string GetResourceFirstPath(EAssetType type);
    static std::string GetResourceSecPath(EAssetType type);
    static std::string GetDocumentResource(EAssetType type);
    static std::string GetResourcePath(std::string_view name);
    static std::string GetBuildPath(EAssetType type) { return GetAssetTypeName(type) + "/"; }
    static std::string GetBuildPath() { return ""; }
    static std::string GetInstallPath(EAssetType type);
    static std::string GetSavePath(bool bWWW);
    static std::string GetSavePath(EAssetType type, bool bWWW) {
        return GetSavePath(bWWW) + GetAssetTypeName(type) + "/";
    }
    static std::string getDatePath();
};

// The path under the assets folder from which a built-in asset of that kind and name is loaded.
std::string BuiltInAssetPath(EAssetType type, std::string_view name);

}  // namespace foothill
