// The folder that the packer fills. It remembers what each file was made from, so that slow work is done once.
#pragma once

#include <map>
#include <mutex>
#include <span>

#include "pack/files.h"

namespace foothill::pack {

// Stands for the names and contents of some source files.
enum class Fingerprint : size_t { kNone };

Fingerprint FingerprintOf(std::span<const Path> sources);

// May be used from several threads.
class AssetFolder {
public:
    explicit AssetFolder(Path root);

    const Path& Root() const { return root_; }
    int WrittenCount() const { return written_; }

    // Keeps what an earlier run made from these sources. False if it has to be made again.
    bool Reuse(Fingerprint sources);

    // Leaves a file alone that already has these bytes.
    void Write(const Path& asset, std::string_view bytes, Fingerprint sources = Fingerprint::kNone);

    // Deletes what earlier runs made and this one did not. Files that the packer never wrote are not touched.
    void RemoveStale();

    void SaveManifest() const;

private:
    struct Entry {
        Fingerprint sources = Fingerprint::kNone;
        bool wanted = false;
    };

    void WriteManifest(bool trusted) const;

    Path root_;
    std::map<Path, Entry> entries_;
    int written_ = 0;
    std::mutex mutex_;
};

}  // namespace foothill::pack
