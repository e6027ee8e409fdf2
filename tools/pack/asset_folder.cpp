/*
 * Keeps files from earlier runs by comparing fingerprints of their sources. The constructor loads
 * the manifest with no entry wanted, and Reuse and Write mark those that this run needs.
 * RemoveStale deletes the unmarked ones, so it must wait until all assets have been reused or
 * written; SaveManifest then records the rest. Only Reuse and Write take the lock.
 */
#include "pack/asset_folder.h"

#include <fstream>

#include <fmt/core.h>

namespace foothill::pack {
namespace {

constexpr std::string_view kManifest = ".manifest";
// Raise this when the packer makes something different of the same sources.
constexpr int kRecipeVersion = 2;

}  // namespace

// The order of the sources counts, so the same files have to be given in the same order from run
// to run.
Fingerprint FingerprintOf(std::span<const Path> sources) {
    std::string digest = std::to_string(kRecipeVersion);
    const std::hash<std::string> hash;
    for (const Path& file : sources)
        digest += fmt::format(" {} {}", weakly_canonical(file).string(), hash(ReadFile(file)));
    return Fingerprint{hash(digest)};
}

AssetFolder::AssetFolder(Path root) : root_(std::move(root)) {
    std::ifstream manifest(root_ / kManifest);
    size_t sources = 0;
    // Takes the rest of the line as the path, so that it may contain spaces. Without a manifest
    // the loop ends at once and nothing is known.
    for (std::string asset; manifest >> sources >> std::ws && std::getline(manifest, asset);) {
        entries_[asset].sources = Fingerprint{sources};
    }
}

bool AssetFolder::Reuse(Fingerprint sources) {
    const std::scoped_lock lock(mutex_);
    std::vector<Entry*> made;
    for (auto& [asset, entry] : entries_) {
        if (entry.sources != sources) continue;
        if (!exists(root_ / asset)) return false;
        made.push_back(&entry);
    }
    // Marked only after the loop: if one of several files from the same sources is missing, none
    // is kept on this account.
    for (Entry* entry : made) entry->wanted = true;
    return !made.empty();
}

void AssetFolder::Write(const Path& asset, std::string_view bytes, Fingerprint sources) {
    const std::scoped_lock lock(mutex_);
    const Path file = root_ / asset;
    if (!exists(file) || ReadFile(file) != bytes) {
        // Should this run be killed, the next must not take half-replaced files for finished ones.
        if (written_++ == 0) WriteManifest(false);
        WriteFile(file, bytes);
    }
    entries_[asset] = {.sources = sources, .wanted = true};
}

void AssetFolder::RemoveStale() {
    for (const auto& [asset, entry] : entries_) {
        if (!entry.wanted) remove(root_ / asset);
    }
    std::erase_if(entries_, [](const auto& item) { return !item.second.wanted; });
}

void AssetFolder::SaveManifest() const {
    WriteManifest(true);
}

void AssetFolder::WriteManifest(bool trusted) const {
    std::string text;
    for (const auto& [asset, entry] : entries_) {
        // Untrusted entries keep their paths but lose their fingerprints. The next run then makes
        // the files again, yet can still remove those that have gone stale.
        const Fingerprint sources = trusted ? entry.sources : Fingerprint::kNone;
        text += fmt::format("{} {}\n", static_cast<size_t>(sources), asset.string());
    }
    WriteFile(root_ / kManifest, text);
}

}  // namespace foothill::pack
