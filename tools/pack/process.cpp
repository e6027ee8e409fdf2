/*
 * Runs a program and collects its output through a file. RunProgram makes a ScratchFolder, has
 * Spawn start the program with its output directed there, waits, and reads the file before the
 * folder goes. A file, unlike a pipe, cannot fill up and stall a program that nobody reads from
 * yet.
 */
#include "pack/process.h"

#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace foothill::pack {
namespace {

pid_t Spawn(std::vector<std::string>& command, const Path& output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These pointers lead into the strings of the command, which must stay unchanged until the
    // program is spawned. The list has to end with a null.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // This must follow the opening of the file: both streams then share one position in it, and
    // errors do not overwrite normal output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command.front());
    return child;
}

}  // namespace

std::string RunProgram(std::vector<std::string> command) {
    const ScratchFolder scratch;
    const Path output = scratch.Root() / "output";
    int status = 0;
    // An exit code other than 0 still counts as finished, so callers must judge success by the
    // output.
    if (waitpid(Spawn(command, output), &status, 0) < 0 || !WIFEXITED(status)) {
        throw std::runtime_error(command.front() + " did not finish");
    }
    return ReadFile(output);
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "foothill-pack-XXXXXX";
    // mkdtemp replaces the X's in the pattern itself, so the root is taken from it afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    root_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code does not throw for a file that cannot be removed, which
    // matters in a destructor.
    std::error_code ignored;
    remove_all(root_, ignored);
}

}  // namespace foothill::pack
