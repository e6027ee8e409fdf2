#include "engine/base/files.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace foothill::inline engine {
namespace {

class OpenFile {
public:
    OpenFile(std::filesystem::path path, int flags) : path_(std::move(path)) {
        descriptor_ = Retry("open", [&] { return ::open(path_.c_str(), flags | O_CLOEXEC, 0644); });
    }
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() {
        std::string bytes;
        std::array<char, 1 << 16> block;
        while (const auto count = Retry("read", [&] { return ::read(descriptor_, block.data(), block.size()); })) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto count = Retry("write", [&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void SyncAndClose() {
        Retry("sync", [&] { return ::fsync(descriptor_); });
        if (::close(std::exchange(descriptor_, -1)) < 0) Fail("close");
    }

private:
    template <class Call>
    std::invoke_result_t<Call> Retry(const char* action, Call call) const {
        for (;;) {
            if (const auto result = call(); result >= 0) return result;
            if (errno != EINTR) Fail(action);
        }
    }

    [[noreturn]] void Fail(const char* action) const {
        const int code = errno;
        throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + " " + path_.string());
    }

    std::filesystem::path path_;
    int descriptor_ = -1;
};

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.SyncAndClose();
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).SyncAndClose();
}

}  // namespace foothill::inline engine
