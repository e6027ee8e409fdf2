/*
 * Reads files whole, and replaces them by writing temporaries beside them, syncing those and
 * renaming them into place. A path passed to HoldFile is refused by every replacement here until
 * the next fresh start. Damaged bytes are put aside in a limited row of numbered copies, written
 * by the same replacement. Failed system calls surface as std::system_error, with the path in the
 * message when they come from OpenFile.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/fresh_start.h"
#include "engine/base/log.h"

namespace foothill::inline engine {
namespace {

// Owns one descriptor; the path is kept for messages.
class OpenFile {
public:
    OpenFile(std::filesystem::path path, int flags) : path_(std::move(path)) {
        descriptor_ = Retry("open", [&] { return ::open(path_.c_str(), flags | O_CLOEXEC, 0644); });
    }
    ~OpenFile() {
        // The descriptor is -1 once SyncAndClose has taken it.
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // The file may grow while it is read, so the bound is checked on the bytes as well as on the size.
    std::string ReadAll(std::uintmax_t largest = UINTMAX_MAX) {
        std::string bytes;
        std::array<char, 1 << 16> block;
        // A count of 0 is the end of the file and ends the loop; errors throw inside Retry.
        while (const auto count = Retry("read", [&] { return ::read(descriptor_, block.data(), block.size()); })) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
            if (bytes.size() > largest) RefuseLarger(largest);
        }
        return bytes;
    }

    void RequireRegularFile(std::uintmax_t largest) const {
        struct stat status {};
        // Asks about the open descriptor and not the path, so the file checked is the file read
        // even if the path is replaced in between.
        Retry("stat", [&] { return ::fstat(descriptor_, &status); });
        if (!S_ISREG(status.st_mode)) Refuse(std::errc::invalid_argument, "not a regular file");
        if (static_cast<std::uintmax_t>(status.st_size) > largest) RefuseLarger(largest);
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto count = Retry("write", [&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
            // A write may take only part: if 4096 of 10000 bytes go out, the next pass starts with
            // the remaining 5904.
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void SyncAndClose() {
        Retry("sync", [&] { return ::fsync(descriptor_); });
        // The member becomes -1 before the result is known, so the destructor does not close the
        // same number again when close fails. For that reason close is not retried either: the
        // number may already belong to another file.
        if (::close(std::exchange(descriptor_, -1)) < 0) Fail("close");
    }

private:
    template <class Call>
    std::invoke_result_t<Call> Retry(const char* action, Call call) const {
        for (;;) {
            if (const auto result = call(); result >= 0) return result;
            // A call interrupted by a signal is made again; any other error throws.
            if (errno != EINTR) Fail(action);
        }
    }

    [[noreturn]] void Refuse(std::errc code, const std::string& why) const {
        throw std::system_error(std::make_error_code(code), "cannot read " + path_.string() + ": " + why);
    }

    [[noreturn]] void RefuseLarger(std::uintmax_t largest) const {
        Refuse(std::errc::file_too_large, "larger than " + std::to_string(largest) + " bytes");
    }

    [[noreturn]] void Fail(const char* action) const {
        // Taken first, because building the message may change errno.
        const int code = errno;
        throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + " " + path_.string());
    }

    std::filesystem::path path_;
    int descriptor_ = -1;
};

// Files in the order they were held. Told counts from the front of this list, so entries are only
// appended until both are reset together.
std::vector<std::filesystem::path>& Held() {
    static std::vector<std::filesystem::path> held;
    return held;
}

// How many of the held files have been reported.
std::size_t& Told() {
    static std::size_t told = 0;
    return told;
}

// A new run has told the player of nothing and holds nothing.
const bool kStartsAfresh = AtEveryFreshStart([] {
    Held().clear();
    Told() = 0;
});

std::filesystem::path Normal(const std::filesystem::path& path) {
    // Makes "saves/../a" and "a" compare equal. It works on the text alone, so symbolic links are
    // not followed.
    return std::filesystem::absolute(path).lexically_normal();
}

void RefuseHeld(const std::filesystem::path& path) {
    if (IsHeld(path)) {
        throw std::system_error(std::make_error_code(std::errc::operation_not_permitted),
                                "not replacing " + path.string() + ": it could not be read");
    }
}

std::vector<std::filesystem::path> FoldersOf(std::span<const NewFile> files) {
    std::vector<std::filesystem::path> folders;
    for (const NewFile& file : files) {
        auto folder = Normal(file.path).parent_path();
        // Two files in one folder need only one sync of it.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
    }
    return folders;
}

// Files are kept in the folder and in the folders in it, and nowhere deeper is searched.
constexpr int kTemporaryDepth = 1;

// "<name>.<process id>.tmp", as TemporaryFor makes them.
bool IsTemporary(std::string_view name) {
    if (!name.ends_with(kTemporarySuffix)) return false;
    name.remove_suffix(std::string_view(kTemporarySuffix).size());
    // "slot.dat.4021.tmp" has lost its suffix here, and the last dot splits off 4021, which is all
    // digits. "slot.tmp" has no dot left and is not taken for a temporary.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1, name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void HoldFile(const std::filesystem::path& path) {
    if (!IsHeld(path)) Held().push_back(Normal(path));
}

bool IsHeld(const std::filesystem::path& path) {
    const auto& held = Held();
    return std::find(held.begin(), held.end(), Normal(path)) != held.end();
}

std::vector<std::filesystem::path> NewlyHeldFiles() {
    const auto& held = Held();
    // The exchange marks everything as told and gives the earlier count: with three held and two
    // told, the third is returned, and the next call returns nothing.
    const auto first = held.begin() + static_cast<std::ptrdiff_t>(std::exchange(Told(), held.size()));
    return {first, held.end()};
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

// O_NONBLOCK makes the open of a pipe return at once; a regular file reads the same either way.
std::string ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest) {
    OpenFile file(path, O_RDONLY | O_NONBLOCK);
    // Comes before the read, so a pipe, device or folder is refused without reading from it.
    file.RequireRegularFile(largest);
    return file.ReadAll(largest);
}

bool IsMissingFile(const std::system_error& failure) {
    return failure.code() == std::errc::no_such_file_or_directory;
}

std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
    // The process id keeps two running programs from writing into one temporary. Staying in the
    // target's folder lets the rename replace the target in one step.
    return path.string() + "." + std::to_string(::getpid()) + kTemporarySuffix;
}

void RemoveLeftTemporaries(const std::filesystem::path& folder) {
    std::error_code failure;
    for (std::filesystem::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        // Entries of the folder itself have depth 0, so its subfolders are entered; folders found
        // inside those have depth 1 and are not.
        if (entry.depth() >= kTemporaryDepth) entry.disable_recursion_pending();
        if (!IsTemporary(entry->path().filename().string()) || !entry->is_regular_file(failure)) continue;
        if (std::filesystem::remove(entry->path(), failure)) {
            Log::Error("{} was left by a write that did not finish and is removed", entry->path().string());
        }
    }
}

void ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const NewFile file{path, bytes};
    ReplaceWholeFiles({&file, 1});
}

// The renames come last and one after another: only a stop between two of them leaves some files new and others old.
void ReplaceWholeFiles(std::span<const NewFile> files) {
    // All paths are checked before anything is written, so one held file leaves the whole group
    // untouched.
    for (const NewFile& file : files) RefuseHeld(file.path);
    std::vector<std::filesystem::path> written;
    try {
        for (const NewFile& file : files) {
            // Listed before it is opened, so that the handler also removes a temporary whose
            // writing failed halfway.
            written.push_back(TemporaryFor(file.path));
            OpenFile temporary(written.back(), O_WRONLY | O_CREAT | O_TRUNC);
            temporary.WriteAll(file.bytes);
            // The bytes must reach the disk before the rename, or a power loss could leave the new
            // name on incomplete content.
            temporary.SyncAndClose();
        }
        for (std::size_t i = 0; i < files.size(); ++i) std::filesystem::rename(written[i], files[i].path);
    } catch (const std::system_error&) {
        // A temporary that was already renamed is gone under this name, and unlink's failure is
        // ignored.
        for (const auto& temporary : written) ::unlink(temporary.c_str());
        throw;
    }
    // Syncing the folders makes the renames themselves last through a power loss. A failure here
    // still throws, though the new files are already in place.
    for (const auto& folder : FoldersOf(files)) OpenFile(folder, O_RDONLY | O_DIRECTORY).SyncAndClose();
}

std::filesystem::path KeepDamagedCopy(const std::filesystem::path& path, std::string_view bytes) {
    const auto copy = [&path](int n) {
        return std::filesystem::path(path.string() + ".bad" + (n == 1 ? "" : "." + std::to_string(n)));
    };
    int n = 1;
    // Looks for the first free name: ".bad", then ".bad.2" and so on. If all are taken, n ends one
    // past the limit.
    for (; n <= kDamagedCopies; ++n) {
        std::error_code missing;
        if (!std::filesystem::exists(copy(n), missing)) break;
        try {
            // The same bytes are not kept twice; the copy that has them is the answer.
            if (ReadRegularFile(copy(n)) == bytes) return copy(n);
        } catch (const std::system_error&) {
            // A copy that cannot be read is another version: it stays.
        }
    }
    if (n > kDamagedCopies) {
        // The lowest number is dropped and the rest move down. If the limit were 3, ".bad.2" would
        // become ".bad", ".bad.3" would become ".bad.2", and the new bytes would take ".bad.3".
        // Going upwards, each rename lands on a name just vacated.
        std::filesystem::remove(copy(1));
        for (n = 2; n <= kDamagedCopies; ++n) std::filesystem::rename(copy(n), copy(n - 1));
        n = kDamagedCopies;
    }
    ReplaceWholeFile(copy(n), bytes);
    return copy(n);
}

void KeepDamagedBytes(const std::filesystem::path& path, std::string_view bytes) {
    // A failure to keep the copy is logged and goes no further, so the caller can carry on.
    try {
        Log::Error("the damaged bytes of {} are kept in {}", path.string(), KeepDamagedCopy(path, bytes).string());
    } catch (const std::exception& failure) {
        Log::Error("the damaged bytes of {} could not be kept: {}", path.string(), failure.what());
    }
}

}  // namespace foothill::inline engine
