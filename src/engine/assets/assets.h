// Loading what the packer built, by path and without an extension.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace foothill::inline engine {

// A NodeTemplate, TextAsset, AudioClip or Texture.
class Asset {
public:
    virtual ~Asset() = default;

    // The last part of the path that it was loaded by.
    std::string name;
};

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string content) : bytes(std::move(content)) {}

    std::string bytes;
};

class Assets {
public:
    // Loads at once; everyone who asks while it is still held gets the same object.
    // A missing or unreadable asset gives none, and is counted.
    static std::shared_ptr<Asset> Load(std::string_view path);
    // Also none when the asset is of another kind.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }

    static bool Exists(std::string_view path);
    static int MissingCount();

    // Makes `asset` answer to `path` in place of any file, until the engine ends.
    static void Provide(std::string_view path, std::shared_ptr<Asset> asset);

    // The folder beside the running program or in its install prefix. Throws when there is neither.
    static std::filesystem::path LocateFolder();
};

}  // namespace foothill::inline engine
