/*
 * Forks a process that runs a given function and carries its lines of text back to the parent over
 * a pipe. The constructor forks, Receive hands out lines until the pipe ends, and Wait reaps the
 * process and keeps its status, which Kill and the destructor consult. RunChild puts these steps
 * in order for a caller that wants the whole result.
 */
#include "drive/soak/child.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace foothill::soak {
namespace {

constexpr int kEscapedStatus = 3;

// Reads errno, so it must come straight after the call that failed.
[[noreturn]] void Fail(const char* action) {
    throw std::system_error(errno, std::generic_category(), action);
}

void SendStandardErrorTo(const std::filesystem::path& log) {
    const int file = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) return;
    ::dup2(file, STDERR_FILENO);
    ::close(file);
}

}  // namespace

void ChildPipe::Send(const std::string& line) const {
    const std::string whole = line + "\n";
    std::string_view rest = whole;
    // A write may take only part of the bytes, so it is repeated until none are left.
    while (!rest.empty()) {
        const ssize_t count = ::write(descriptor_, rest.data(), rest.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Fail("cannot write to the parent");
        rest.remove_prefix(static_cast<std::size_t>(count));
    }
}

Child::Child(const std::function<int(ChildPipe&)>& body, const std::filesystem::path& log) {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) < 0) Fail("cannot make a pipe");
    // Text still buffered here would be copied by the fork and could be written twice.
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) Fail("cannot fork");
    if (pid_ == 0) {
        ::close(ends[0]);
        SendStandardErrorTo(log);
        int status = kEscapedStatus;
        try {
            ChildPipe pipe(ends[1]);
            status = body(pipe);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "the child failed: %s\n", failure.what());
        }
        // _exit leaves stdio buffers unwritten, so they are flushed first.
        std::fflush(nullptr);
        // Nothing of the game is torn down: a child ends as a killed game would.
        ::_exit(status);
    }
    ::close(ends[1]);
    // The parent has closed its copy of the write end; with it open, a read would never see the
    // pipe end.
    descriptor_ = ends[0];
}

Child::~Child() {
    if (!status_) {
        Kill();
        Wait();
    }
    if (descriptor_ >= 0) ::close(descriptor_);
}

// A read of "a\nb" gives "a" and keeps "b" pending until its newline comes; a last piece without
// one is not handed out.
std::optional<std::string> Child::Receive() {
    for (;;) {
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        std::array<char, 4096> block;
        const ssize_t count = ::read(descriptor_, block.data(), block.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        pending_.append(block.data(), static_cast<std::size_t>(count));
    }
}

void Child::Kill() {
    // Once the child is reaped, its number may belong to another process.
    if (!status_) ::kill(pid_, SIGKILL);
}

int Child::Wait() {
    if (status_) return *status_;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0) {
        if (errno != EINTR) Fail("cannot wait for the child");
    }
    // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *status_;
}

ChildOutcome RunChild(const std::function<int(ChildPipe&)>& body, const std::filesystem::path& log) {
    Child child(body, log);
    ChildOutcome outcome;
    for (;;) {
        // Reading to the end comes before Wait, as a child blocked on a full pipe would never
        // exit.
        std::optional<std::string> line = child.Receive();
        if (!line) break;
        outcome.lines.push_back(std::move(*line));
    }
    outcome.status = child.Wait();
    return outcome;
}

// The high-water mark of this program's own memory. The kernel's resource count would carry over what the process
// held before it started this program.
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // strtol skips the blanks after the label and stops at the unit.
        if (line.starts_with("VmHWM:")) return std::strtol(line.c_str() + std::strlen("VmHWM:"), nullptr, 10);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace foothill::soak
