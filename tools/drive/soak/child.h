// A child process that runs one game and reports back a line at a time; game state is process-wide, so each run of
// the game that a check needs is a process of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace foothill::soak {

// What the body of a child may send back to its parent.
class ChildPipe {
public:
    explicit ChildPipe(int descriptor) : descriptor_(descriptor) {}
    // One line; a newline is added.
    void Send(const std::string& line) const;
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

class Child {
public:
    // Forks; the child's standard error is appended to `log`, its exit status is what `body` answers, and an
    // exception that leaves `body` ends it with status 3.
    Child(const std::function<int(ChildPipe&)>& body, const std::filesystem::path& log);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line it sent, or none once it has ended without one.
    std::optional<std::string> Receive();
    void Kill();
    // Its exit status, or 128 and the signal that ended it.
    int Wait();

private:
    pid_t pid_ = -1;
    int descriptor_ = -1;
    std::string pending_;
    std::optional<int> status_;
};

// Runs `body` in a child to its end and answers its exit status and every line it sent.
struct ChildOutcome {
    int status = 0;
    std::vector<std::string> lines;
};
ChildOutcome RunChild(const std::function<int(ChildPipe&)>& body, const std::filesystem::path& log);

// The peak resident size of this process, in kilobytes.
long PeakResidentKb();

}  // namespace foothill::soak
