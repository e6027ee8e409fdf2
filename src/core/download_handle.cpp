/*
 * Keeps the state of asset bundles and downloads without transferring anything itself. A handle
 * records its opening, is ended from outside by Finish or Fail, and holds the result until
 * Dispose.
 */
#include "core/download_handle.h"

#include "core/service_stand_ins.h"

namespace foothill {
namespace {

constexpr char kService[] = "download";

}  // namespace

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& asset_name) const {
    if (unloaded) return nullptr;
    const auto found = objects.find(asset_name);
    return found == objects.end() ? nullptr : found->second;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    unloaded = true;
    // With false the objects stay held, yet LoadAsset already answers null.
    if (unloadAllLoadedObjects) {
        objects.clear();
        main_asset.reset();
    }
}

DownloadHandle::DownloadHandle(std::string address) : url(std::move(address)) {
    ServiceStandIns::Record(kService, "Open", {url});
}

// Only the result is let go; isDone() and error() answer as before.
void DownloadHandle::Dispose() {
    ServiceStandIns::Record(kService, "Dispose", {url});
    bytes_.reset();
    bundle_.reset();
}

void DownloadHandle::Finish(std::optional<std::string> bytes, std::shared_ptr<AssetBundle> bundle) {
    done_ = true;
    bytes_ = std::move(bytes);
    bundle_ = std::move(bundle);
}

// A failed download counts as done too, so isDone() alone does not mean success.
void DownloadHandle::Fail(std::string error) {
    done_ = true;
    error_ = std::move(error);
}

}  // namespace foothill
