// Runs a shell command to its end, for tests of the programs themselves.
#pragma once

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <sys/wait.h>

namespace foothill {

struct ProgramOutcome {
    int status;  // -1 when the program did not exit of itself
    std::string output;
};

// What the command wrote to its standard output, and how it ended.
inline ProgramOutcome RunProgram(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 4096> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), pipe))
        output.append(block.data(), count);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace foothill
