// One process at a time owns a folder, so that two never write the same files into it.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace foothill::inline engine {

// Another process owns the folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& folder);
};

// The folder is owned while a handle lives. A process that owns a folder already is handed the same ownership again,
// and a process that forks shares its ownership with the child. The lock goes with the process, however it stops.
class FolderLock {
public:
    // Makes the folder if it is missing. Throws FolderInUse when another process owns it, and std::system_error when
    // it can be neither made nor opened.
    static std::shared_ptr<const FolderLock> Take(const std::filesystem::path& folder);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    FolderLock(std::filesystem::path folder, int descriptor) : folder_(std::move(folder)), descriptor_(descriptor) {}

    std::filesystem::path folder_;
    int descriptor_;
};

}  // namespace foothill::inline engine
