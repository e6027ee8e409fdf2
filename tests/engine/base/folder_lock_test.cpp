/*
 * Checks that a folder has one owning process at a time and that ownership ends with the process
 * or with its last handle. OtherOwner forks a child that takes the lock and sleeps, so a test can
 * be refused by a real second process and then kill it. IsFree probes with flock directly, because
 * the owning process would be handed its own lock again by Take.
 */
#include "engine/base/folder_lock.h"

#include <csignal>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temporary_folder.h"

namespace foothill {
namespace {

// A process of its own that owns the folder until it is killed.
class OtherOwner {
public:
    explicit OtherOwner(const std::filesystem::path& folder) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            try {
                const auto lock = FolderLock::Take(folder);
                const char ready = 'r';
                if (::write(ends[1], &ready, 1) != 1) ::_exit(1);
                // The lock lives in this scope, so the child sleeps here until it is killed, and
                // no destructor runs then.
                for (;;) ::pause();
            } catch (...) {
                ::_exit(1);
            }
        }
        ::close(ends[1]);
        char ready = 0;
        // Waits until the child holds the lock. A child that failed exits without writing, and as
        // this process has closed its own write end, the read then returns 0 instead of hanging.
        const bool told = ::read(ends[0], &ready, 1) == 1;
        ::close(ends[0]);
        if (!told) throw std::runtime_error("the other owner did not take the folder");
    }
    ~OtherOwner() { Kill(); }
    OtherOwner(const OtherOwner&) = delete;
    OtherOwner& operator=(const OtherOwner&) = delete;

    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // Keeps a second call, such as the destructor's after a test's own Kill, from signalling a
        // pid already reaped.
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
};

// Whether anyone else could lock the folder now: a lock of its own open, as another process's would be.
bool IsFree(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) throw std::runtime_error("cannot open " + folder.string());
    const bool free = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);
    return free;
}

TEST(FolderLockTest, ASecondProcessIsRefusedUntilTheOwnerStopsHoweverItStops) {
    const TemporaryFolder folder;
    OtherOwner other(folder.Path());
    EXPECT_THROW(FolderLock::Take(folder.Path()), FolderInUse);
    EXPECT_THROW(FolderLock::Take(folder.Path() / "."), FolderInUse) << "another spelling of the same folder";
    other.Kill();
    EXPECT_NO_THROW(FolderLock::Take(folder.Path()));
}

TEST(FolderLockTest, TheOwningProcessIsHandedItsOwnershipAgainAndGivesItUpWithTheLastHandle) {
    const TemporaryFolder folder;
    const auto data = folder / "data";
    auto first = FolderLock::Take(data);
    EXPECT_TRUE(std::filesystem::is_directory(data)) << "a missing folder is made";
    auto second = FolderLock::Take(data);
    EXPECT_EQ(first, second);
    first.reset();
    EXPECT_FALSE(IsFree(data)) << "still owned through the second handle";
    second.reset();
    EXPECT_TRUE(IsFree(data));
}

}  // namespace
}  // namespace foothill
