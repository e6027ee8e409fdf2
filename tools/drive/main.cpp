// foothill-drive: the game with no display or sound device, on a simulated clock, driven by a script of commands.
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "drive/driver.h"

namespace {

constexpr char kProgram[] = "foothill-drive";

}  // namespace

// Returns 0 for help, 2 for a bad command line, 1 when the driver cannot be built, and otherwise
// what RunScript returns.
int main(int argc, char** argv) {
    CLI::App app("Plays Foothill headless, one command a line from SCRIPT or standard input.", kProgram);
    foothill::DriveOptions options;
    std::string script;
    app.add_option("--data-dir", options.data_folder, "where saves and preferences are kept")->required();
    app.add_option("--seed", options.seed, "the seed of both random sources")->capture_default_str();
    app.add_option("--clock", options.unix_seconds, "the wall clock at the start, in Unix seconds")
        ->capture_default_str();
    // The file is checked during parsing, so a missing script ends as a usage error with status 2.
    app.add_option("SCRIPT", script, "the commands, when not on standard input")->check(CLI::ExistingFile);
    // Set before parsing, because the help text is printed from inside the handlers below.
    app.footer("Commands:\n  " + fmt::format("{}", fmt::join(foothill::CommandUsages(), "\n  ")) +
               "\nPATH is an open panel's name and a node path below it, such as MainUI/BR/Grid/shop."
               "\nThe exit status is 1 when a command failed, a guard caught an exception or an asset was missing.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& failure) {
        std::cerr << kProgram << ": " << failure.what() << "\n\n" << app.help();
        return 2;
    }

    // Declared outside the try block so that the driver outlives it; the handler covers
    // construction alone.
    std::unique_ptr<foothill::Driver> driver;
    try {
        driver = std::make_unique<foothill::Driver>(options);
    } catch (const std::exception& failure) {
        std::cerr << kProgram << ": " << failure.what() << '\n';
        return 1;
    }
    // Without SCRIPT the string stays empty and commands come from standard input; results go to
    // standard output either way.
    if (script.empty()) return driver->RunScript(std::cin, std::cout);
    std::ifstream file(script);
    return driver->RunScript(file, std::cout);
}
