/*
 * Turns a path without an extension into a shared object. Load first asks the cache for a copy
 * that someone still holds, then probes the asset folder for each known extension, runs that
 * format's loader and remembers the result by path. Provided assets enter the same map, so they
 * are found before any file. Failures end as a null result and a higher count.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/draw/texture.h"
#include "engine/engine.h"
#include "engine/scene/node_template.h"

namespace foothill::inline engine {
namespace {

namespace fs = std::filesystem;

template <class Kind>
std::shared_ptr<Asset> FromBytes(const fs::path& file) {
    return std::make_shared<Kind>(ReadWholeFile(file));
}

struct AssetFormat {
    std::string_view extension;
    std::shared_ptr<Asset> (*load)(const fs::path& file);
};

// The order settles which file wins when several share a path: with both hoe.xml and hoe.png, the
// template is loaded.
constexpr AssetFormat kFormats[] = {
    {".xml", FromBytes<NodeTemplate>},
    {".bytes", FromBytes<TextAsset>},
    {".wav", LoadAudioClip},
    {".png", LoadTexture},
};

void ForgetProvided();

struct AssetCache {
    AssetCache() { AtEveryFreshStart(ForgetProvided); }

    // Weak, so the cache keeps no file's asset alive. An expired entry stays until a later load
    // replaces it or a fresh start sweeps it out.
    std::map<std::string, std::weak_ptr<Asset>, std::less<>> loaded;
    // Strong, because the map alone would let a provided asset vanish as soon as its giver dropped
    // it.
    std::vector<std::shared_ptr<Asset>> provided;
    int missing = 0;
};

AssetCache& Cache() {
    static AssetCache cache;
    return cache;
}

// What was provided stood in for files while one engine ran; the next reads the files again.
void ForgetProvided() {
    AssetCache& cache = Cache();
    // This must come before the list is cleared, which is what tells provided assets from loaded
    // ones. File assets still in use stay cached.
    std::erase_if(cache.loaded, [&cache](const auto& entry) {
        const std::shared_ptr<Asset> held = entry.second.lock();
        return !held || std::ranges::find(cache.provided, held) != cache.provided.end();
    });
    cache.provided.clear();
}

std::shared_ptr<Asset> Held(std::string_view path) {
    const auto found = Cache().loaded.find(path);
    return found == Cache().loaded.end() ? nullptr : found->second.lock();
}

void Remember(std::string_view path, const std::shared_ptr<Asset>& asset) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    asset->name = path.substr(path.rfind('/') + 1);
    Cache().loaded.insert_or_assign(std::string(path), asset);
}

fs::path FileOf(std::string_view path, const AssetFormat& format) {
    return fmt::format("{}/{}{}", Engine::Current().GetPlatform().AssetFolder().string(), path, format.extension);
}

const AssetFormat* FormatOf(std::string_view path) {
    std::error_code unreadable;
    for (const AssetFormat& format : kFormats) {
        if (fs::is_regular_file(FileOf(path, format), unreadable)) return &format;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Asset> Assets::Load(std::string_view path) {
    if (auto held = Held(path)) return held;
    if (const AssetFormat* format = FormatOf(path)) {
        try {
            auto asset = format->load(FileOf(path, *format));
            Remember(path, asset);
            return asset;
        } catch (const std::exception& failure) {
            // Nothing is remembered for a file that fails, so the next Load tries it again.
            Log::Error("cannot load {}: {}", path, failure.what());
        }
    }
    ++Cache().missing;
    return nullptr;
}

bool Assets::Exists(std::string_view path) {
    return Held(path) || FormatOf(path);
}

int Assets::MissingCount() {
    return Cache().missing;
}

void Assets::Provide(std::string_view path, std::shared_ptr<Asset> asset) {
    Remember(path, asset);
    Cache().provided.push_back(std::move(asset));
}

fs::path Assets::LocateFolder() {
    // Two steps up from the program: /opt/game/bin/foothill gives /opt/game, and then
    // /opt/game/assets is tried first.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const fs::path& folder : {prefix / "assets", prefix / "share/foothill/assets"}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw std::runtime_error(
        fmt::format("the game's assets are not in {0}/assets or {0}/share/foothill/assets", prefix.string()));
}

}  // namespace foothill::inline engine
