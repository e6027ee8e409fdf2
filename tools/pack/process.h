// Running another program, with no shell in between.
#pragma once

#include <string>
#include <vector>

#include "pack/files.h"

namespace foothill::pack {

// Waits for the program and gives all that it printed. Throws if it cannot start or is killed.
std::string RunProgram(std::vector<std::string> command);

// A private temporary folder, removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& Root() const { return root_; }

private:
    Path root_;
};

}  // namespace foothill::pack
