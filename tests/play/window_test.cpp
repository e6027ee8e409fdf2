// The game itself in a window of a virtual X display, handled as a player's desktop would: it opens, takes clicks of
// the mouse, and closes when its window is closed, keeping the game for the next start.
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temporary_folder.h"

extern char** environ;

namespace foothill {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long a step may take: a debug build under the sanitizers on a busy machine starts and saves slowly.
constexpr Clock::duration kPatience = 120s;

fs::path Program(const char* name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// A program started with extra environment variables and its output in a file; killed if still running at the end.
class Child {
public:
    Child(std::vector<std::string> arguments, const std::vector<std::string>& environment, const fs::path& output) {
        std::vector<std::string> variables(environment);
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        std::vector<char*> argv, envp;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        for (std::string& variable : variables) envp.push_back(variable.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        const int file = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file < 0) throw std::runtime_error("cannot write " + output.string());
        pid_ = ::fork();
        if (pid_ == 0) {
            // A test that is stopped half-way takes its programs with it.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(file, STDOUT_FILENO);
            ::dup2(file, STDERR_FILENO);
            ::execvpe(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(file);
        if (pid_ < 0) throw std::runtime_error(fmt::format("cannot start {}", arguments[0]));
    }
    ~Child() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The exit status once it has ended by itself within the time; none if it is still running.
    std::optional<int> Wait(Clock::duration limit) {
        const Clock::time_point end = Clock::now() + limit;
        while (Clock::now() < end) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = 0;
};

int RunQuietly(const std::string& command) {
    const int status = std::system(("(" + command + ") >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool WaitForLine(const fs::path& log, std::string_view text, Clock::duration limit) {
    const Clock::time_point end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (ReadFile(log).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// A display of its own, so that the test neither needs nor touches the desktop it may run on.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& folder) {
        // The server picks a free display and writes its number down the pipe.
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0) throw std::runtime_error("cannot make a pipe");
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe_ends[1]), "-screen", "0",
                                                 "1280x1024x24", "-nolisten", "tcp"},
                        std::vector<std::string>{}, folder / "xvfb.log");
        ::close(pipe_ends[1]);
        std::string number;
        char digit = 0;
        while (::read(pipe_ends[0], &digit, 1) == 1 && digit != '\n') number += digit;
        ::close(pipe_ends[0]);
        if (number.empty()) throw std::runtime_error("the virtual display did not start");
        name_ = ":" + number;
        // A window may go between listing and asking after it; the answer is then an error, not the end of the test.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        display_ = XOpenDisplay(name_.c_str());
        if (!display_) throw std::runtime_error("the virtual display does not answer");
    }
    ~VirtualDisplay() {
        if (display_) XCloseDisplay(display_);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return name_; }

    // The mapped top-level window of that title, waited for; zero if it does not come.
    Window WaitForWindow(const std::string& title, Clock::duration limit) {
        const Clock::time_point end = Clock::now() + limit;
        while (Clock::now() < end) {
            if (const Window window = FindWindow(title)) return window;
            std::this_thread::sleep_for(100ms);
        }
        return 0;
    }

    // What a window manager sends when the player closes the window.
    void Close(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

private:
    Window FindWindow(const std::string& title) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            char* name = nullptr;
            if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable &&
                XFetchName(display_, children[i], &name) && name) {
                if (title == name) found = children[i];
                XFree(name);
            }
        }
        if (children) XFree(children);
        return found;
    }

    std::optional<Child> server_;
    std::string name_;
    Display* display_ = nullptr;
};

TEST(WindowTest, TheGameOpensTakesClicksAndClosesWithItsWindowKeepingTheGame) {
    ASSERT_EQ(RunQuietly("command -v Xvfb && command -v xdotool"), 0) << "Xvfb and xdotool come with the packages";
    const TemporaryFolder folder;
    VirtualDisplay display(folder.Path());
    // The display's GL driver is loaded and unloaded by SDL and keeps blocks that a leak check cannot name.
    const std::vector<std::string> environment{"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy",
                                               "ASAN_OPTIONS=detect_leaks=0"};
    const std::vector<std::string> game{Program("foothill").string(), "--data-dir", (folder / "data").string()};

    {
        Child first(game, environment, folder / "first.log");
        const Window window = display.WaitForWindow("Foothill", kPatience);
        ASSERT_NE(window, 0u) << ReadFile(folder / "first.log");
        // The window is up before the game has looked for a saved one.
        ASSERT_TRUE(WaitForLine(folder / "first.log", "gamedata not find", kPatience))
            << ReadFile(folder / "first.log");
        // Through the story, a tap at a time, in the middle of the window.
        for (int tap = 0; tap < 12; ++tap) {
            ASSERT_EQ(RunQuietly(fmt::format("DISPLAY={} xdotool mousemove --window {} 265 600 click 1", display.Name(),
                                             window)),
                      0);
            std::this_thread::sleep_for(300ms);
        }
        ASSERT_FALSE(first.Wait(1s)) << "the game ended by itself:\n" << ReadFile(folder / "first.log");
        display.Close(window);
        EXPECT_EQ(first.Wait(kPatience), 0) << ReadFile(folder / "first.log");
    }
    EXPECT_THAT(ReadFile(folder / "first.log"), testing::Not(testing::HasSubstr(" critical ")))
        << "an exception was caught";
    ASSERT_TRUE(fs::exists(folder / "data/android/gamedata5_")) << "closing the window saves the game";

    // The second start finds the game that the first one kept.
    Child second(game, environment, folder / "second.log");
    const Window window = display.WaitForWindow("Foothill", kPatience);
    ASSERT_NE(window, 0u) << ReadFile(folder / "second.log");
    EXPECT_TRUE(WaitForLine(folder / "second.log", " error load", kPatience)) << ReadFile(folder / "second.log");
    display.Close(window);
    EXPECT_EQ(second.Wait(kPatience), 0) << ReadFile(folder / "second.log");
    EXPECT_THAT(ReadFile(folder / "second.log"), testing::Not(testing::HasSubstr("gamedata not find")));
}

}  // namespace
}  // namespace foothill
