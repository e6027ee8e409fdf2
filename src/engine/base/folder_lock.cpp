#include "engine/base/folder_lock.h"

#include <cerrno>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace foothill::inline engine {
namespace {

// What this process owns, so that a second ask within it does not lock against itself.
std::map<std::filesystem::path, std::weak_ptr<const FolderLock>>& Owned() {
    static std::map<std::filesystem::path, std::weak_ptr<const FolderLock>> owned;
    return owned;
}

[[noreturn]] void Fail(const char* action, const std::filesystem::path& folder) {
    throw std::system_error(errno, std::generic_category(), std::string("cannot ") + action + " " + folder.string());
}

// The lock is on the folder itself, which leaves nothing in it; flock's lock is released when its last descriptor is
// closed, so a process that was killed holds nothing.
int LockFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) Fail("open", folder);
    int result = 0;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result < 0 && errno == EINTR);
    if (result == 0) return descriptor;
    const int code = errno;
    ::close(descriptor);
    if (code == EWOULDBLOCK) throw FolderInUse(folder);
    errno = code;
    Fail("lock", folder);
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error("the folder " + folder.string() + " is in use by another process") {}

std::shared_ptr<const FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    auto normal = std::filesystem::canonical(folder);
    auto& owned = Owned();
    if (const auto held = owned[normal].lock()) return held;
    const int descriptor = LockFolder(normal);
    std::shared_ptr<const FolderLock> lock(new FolderLock(normal, descriptor));
    owned[normal] = lock;
    return lock;
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
    Owned().erase(folder_);
}

}  // namespace foothill::inline engine
