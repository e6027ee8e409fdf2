// Asset bundles and the downloads that bring them. No bundle server exists here: a download is only recorded,
// and stays unfinished until someone finishes it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/assets.h"

namespace foothill {

class AssetBundle {
public:
    explicit AssetBundle(std::string bundle_name) : name(std::move(bundle_name)) {}

    std::shared_ptr<Asset> LoadAsset(const std::string& asset_name) const;
    std::shared_ptr<Asset> mainAsset() const { return main_asset; }
    void Unload(bool unloadAllLoadedObjects);

    std::string name;
    std::shared_ptr<Asset> main_asset;
    std::map<std::string, std::shared_ptr<Asset>> objects;
    bool unloaded = false;
};

class DownloadHandle {
public:
    explicit DownloadHandle(std::string address);

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    const std::string& error() const { return error_; }
    const std::optional<std::string>& bytes() const { return bytes_; }
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    void Dispose();

    // What a finished transfer would leave.
    void Finish(std::optional<std::string> bytes, std::shared_ptr<AssetBundle> bundle);
    void Fail(std::string error);

    const std::string url;

private:
    bool done_ = false;
    std::string error_;
    std::optional<std::string> bytes_;
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace foothill
