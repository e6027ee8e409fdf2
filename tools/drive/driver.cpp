/*
 * Turns lines of text into actions on a game that runs headless. Execute splits a line into words,
 * looks the first one up in the command table, checks the word count and calls the command's
 * function, which mostly leads back to a public method of Driver. Those methods post input events
 * to the platform and then run engine frames, since a posted event takes effect only while frames
 * run. A step that cannot be done throws DriveFailure; Execute catches it, logs it and remembers
 * it for the exit status. The game's start stays pending until the first call of Frames, so that a
 * stage can take its place before then.
 */
#include "drive/driver.h"

#include <charconv>
#include <istream>
#include <map>
#include <ostream>
#include <utility>

#include <fmt/format.h>

#include "app/components.h"
#include "app/game.h"
#include "drive/inspect.h"
#include "drive/stages.h"
#include "engine/assets/assets.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/draw/offscreen.h"
#include "engine/platform/device.h"

namespace foothill {
namespace {

using Kind = PlatformEvent::Kind;
using Words = std::vector<std::string_view>;

constexpr int kDragMoves = 10;

// The words are views into `line`, so they last only as long as its text does. The carriage return
// counts as a space, so a script with Windows line ends reads the same: "tap 10  20\r" gives three
// words, and a blank line gives none.
Words Split(std::string_view line) {
    Words words;
    while (!line.empty()) {
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        // The last word has no space after it; the search then answers npos, which is cut down to
        // the rest of the line.
        const auto end = std::min(line.find_first_of(" \t\r"), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return words;
}

template <class Number>
Number ParseNumber(std::string_view word) {
    Number value{};
    const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be the number. "12px" parses as 12 but stops at the p, and "2.5" read
    // as an int stops at the point; both are refused, as is a value too large for the type.
    if (problem != std::errc() || end != word.data() + word.size()) {
        throw DriveFailure(fmt::format("\"{}\" is not a number", word));
    }
    return value;
}

Vec2 ParsePixel(std::string_view x, std::string_view y) {
    return {ParseNumber<float>(x), ParseNumber<float>(y)};
}

// Canvas pixels count from the top left; the screen counts from the bottom left.
Vec2 ScreenOf(Vec2 pixel) {
    return {pixel.x, Display::kHeight - pixel.y};
}

// Undoes ScreenOf. Click works out a screen position but hands it to Tap, which takes canvas
// pixels and flips them again.
Vec2 PixelOf(Vec2 screen) {
    return {screen.x, Display::kHeight - screen.y};
}

bool IsOnScreen(Vec2 screen) {
    return Rect{Vec2(0), Display::Size()}.Contains(screen);
}

// The word counts include the command's own name, so "tap X Y" has 3. Execute checks them before
// `run`, which is why the functions index `words` up to `least_words` without looking.
struct Command {
    int least_words;
    int most_words;
    const char* usage;
    const char* does;
    void (*run)(Driver& driver, const Words& words, std::ostream& out);
};

void Stage(Driver& driver, const Words& words, std::ostream& out) {
    if (words.size() == 1) {
        for (const std::string& name : StageNames()) out << name << '\n';
        return;
    }
    const StageSetup* setup = FindStage(words[1]);
    if (!setup) throw DriveFailure(fmt::format("there is no stage \"{}\"; \"stage\" lists them", words[1]));
    // This has to come before the setup runs: the setup runs frames, and the first of them would
    // otherwise start the game under the stage.
    driver.ForgoStart();
    (*setup)(driver);
}

const std::map<std::string_view, Command, std::less<>>& Commands() {
    static const std::map<std::string_view, Command, std::less<>> commands = {
        {"frames",
         {2, 2, "frames N", "runs N frames",
          [](Driver& driver, const Words& words, std::ostream&) { driver.Frames(ParseNumber<int>(words[1])); }}},
        {"tap",
         {3, 3, "tap X Y", "presses and releases at canvas pixels from the top left",
          [](Driver& driver, const Words& words, std::ostream&) { driver.Tap(ParsePixel(words[1], words[2])); }}},
        {"drag",
         {5, 5, "drag X1 Y1 X2 Y2", "presses, moves over ten frames and releases",
          [](Driver& driver, const Words& words, std::ostream&) {
              driver.Drag(ParsePixel(words[1], words[2]), ParsePixel(words[3], words[4]));
          }}},
        {"click",
         {2, 2, "click PATH", "taps the widget; fails if it is missing, hidden or covered",
          [](Driver& driver, const Words& words, std::ostream&) { driver.Click(words[1]); }}},
        {"print",
         {2, 2, "print PATH", "prints a label's text or a sprite's name",
          [](Driver& driver, const Words& words, std::ostream& out) { out << driver.Print(words[1]) << '\n'; }}},
        {"panels",
         {1, 1, "panels", "prints the names of the open panels on one line",
          [](Driver& driver, const Words&, std::ostream& out) {
              out << fmt::format("{}", fmt::join(driver.Panels(), " ")) << '\n';
          }}},
        {"away",
         {2, 2, "away SECONDS", "loses the focus, moves the clocks on, gains the focus",
          [](Driver& driver, const Words& words, std::ostream&) { driver.Away(ParseNumber<double>(words[1])); }}},
        {"shot",
         {2, 2, "shot FILE", "draws the frame into a 750 x 1334 PNG",
          [](Driver& driver, const Words& words, std::ostream&) { driver.Shot(std::string(words[1])); }}},
        {"stage", {1, 2, "stage [NAME]", "sets up a prepared scene; with no name lists them", Stage}},
        {"quit",
         {1, 1, "quit", "closes the window; a script that just ends saves nothing",
          [](Driver& driver, const Words&, std::ostream&) { driver.Quit(); }}},
    };
    return commands;
}

// Throws instead of answering null, so callers can use the node at once.
Node& NodeAt(std::string_view path) {
    const Ref<Node> node = FindByPanelPath(path);
    if (!node) throw DriveFailure(fmt::format("there is no {}", path));
    return *node;
}

}  // namespace

std::vector<std::string> CommandUsages() {
    std::vector<std::string> usages;
    // Pads the usage to 18 columns. The longest, "drag X1 Y1 X2 Y2", takes 16, so a longer one
    // needs a wider column.
    for (const auto& [name, command] : Commands())
        usages.push_back(fmt::format("{:18}{}", command.usage, command.does));
    return usages;
}

// The header declares the two "before" counts ahead of the platform and the engine, so they are
// taken first, and whatever goes wrong while those two are built counts against this run.
Driver::Driver(const DriveOptions& options)
    : platform_({.data_folder = options.data_folder,
                 .asset_folder = options.asset_folder.empty() ? Assets::LocateFolder() : options.asset_folder,
                 .seed = options.seed,
                 .unix_seconds = options.unix_seconds}),
      engine_(platform_) {
    // Each driver is a run of its own: it starts as a new process does, whatever ran in this one before.
    StartAfresh();
    RegisterComponents();
    start_pending_ = options.start_game;
}

Driver::~Driver() = default;

bool Driver::Execute(std::string_view line, std::ostream& out) {
    const Words words = Split(line);
    // Blank lines and # comments succeed, even after the game has quit.
    if (words.empty() || words[0].starts_with('#')) return true;
    try {
        const auto found = Commands().find(words[0]);
        if (found == Commands().end()) throw DriveFailure(fmt::format("there is no command \"{}\"", words[0]));
        const Command& command = found->second;
        const auto count = static_cast<int>(words.size());
        if (count < command.least_words || count > command.most_words) {
            throw DriveFailure(fmt::format("it is \"{}\"", command.usage));
        }
        if (HasQuit()) throw DriveFailure("the game has quit");
        command.run(*this, words, out);
        out.flush();
        return true;
    } catch (const std::exception& failure) {
        out.flush();
        Log::Error("{}: {}", line, failure.what());
        failed_ = true;
        return false;
    }
}

int Driver::RunScript(std::istream& script, std::ostream& out) {
    // A failed line does not end the script; the later ones still run, and the failure shows in
    // the exit status.
    std::string line;
    while (!HasQuit() && std::getline(script, line)) Execute(line, out);
    return ExitStatus();
}

int Driver::ExitStatus() const {
    // The counts belong to the whole process, so only a rise since construction matters: 2 missing
    // assets before and 2 now is no failure.
    const bool caught = Log::ExceptionCount() > exceptions_before_;
    const bool missing = Assets::MissingCount() > missing_before_;
    return failed_ || caught || missing ? 1 : 0;
}

void Driver::Frames(int count) {
    if (count < 0) throw DriveFailure("a count of frames is not negative");
    // The flag is cleared before StartGame runs, so the start is tried once even if it throws.
    // Frames(0) starts the game too.
    if (std::exchange(start_pending_, false)) StartGame();
    for (int i = 0; i < count && !HasQuit(); ++i) engine_.Frame();
}

// The engine spreads a press and its release over two frames.
void Driver::Tap(Vec2 pixel) {
    const Vec2 screen = ScreenOf(pixel);
    platform_.Post({Kind::kDown, screen});
    platform_.Post({Kind::kUp, screen});
    Frames(2);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    platform_.Post({Kind::kDown, ScreenOf(from)});
    Frames(1);
    // Steps count from 1 so that the last move lands exactly on `to`: from x 100 to 200 the moves
    // are at 110, 120 and so on up to 200. With the press and the release, a drag takes 12 frames.
    for (int step = 1; step <= kDragMoves; ++step) {
        platform_.Post({Kind::kMove, ScreenOf(glm::mix(from, to, static_cast<float>(step) / kDragMoves))});
        Frames(1);
    }
    platform_.Post({Kind::kUp, ScreenOf(to)});
    Frames(1);
}

void Driver::Click(std::string_view path) {
    const Node& target = NodeAt(path);
    if (!target.IsActiveInTree()) throw DriveFailure(fmt::format("{} is hidden", path));
    const std::optional<Vec2> point = TapPointOf(target);
    if (!point) throw DriveFailure(fmt::format("there is no UI root to tap {} through", path));
    const Vec2 screen = Display::CanvasToScreen(*point);
    if (!IsOnScreen(screen)) throw DriveFailure(fmt::format("{} is off the screen", path));
    const Ref<Node> hit = HitAt(*point);
    if (!hit) throw DriveFailure(fmt::format("{} takes no tap", path));
    // A hit on a child of the target, such as the label on a button, counts as hitting the target.
    if (!IsAtOrBelow(*hit, target)) throw DriveFailure(fmt::format("{} is covered by {}", path, hit->Path()));
    Tap(PixelOf(screen));
}

std::string Driver::Print(std::string_view path) const {
    const Node& node = NodeAt(path);
    auto text = Describe(node);
    if (!text) throw DriveFailure(fmt::format("{} is neither a label nor a sprite", path));
    return *std::move(text);
}

std::vector<std::string> Driver::Panels() const {
    std::vector<std::string> names;
    for (const Ref<Node>& panel : OpenPanels()) names.push_back(panel->Name());
    return names;
}

// Time away passes for the wall clock and the real clock alike, while no frame runs.
void Driver::Away(double seconds) {
    if (seconds < 0) throw DriveFailure("time away is not negative");
    platform_.Post({Kind::kFocusLost});
    // The loss of focus gets a frame of its own before the clocks move, so the game handles it at
    // the old time and the return at the new one.
    Frames(1);
    platform_.Pass(seconds);
    platform_.Post({Kind::kFocusGained});
    Frames(1);
}

void Driver::Shot(const std::filesystem::path& file) {
    // Made at the first shot and kept for later ones. Shot does not call Frames, so it does not
    // start a pending game.
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
    offscreen_->Shoot().Write(file);
}

void Driver::Quit() {
    engine_.RequestQuit();
    // Goes round Frames, which would first start a pending game and runs nothing once HasQuit
    // answers true.
    engine_.Frame();
}

}  // namespace foothill
