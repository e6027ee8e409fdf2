/*
 * Checks how SdlPlatform turns SDL's windows, events and signals into the engine's own events. The
 * helpers push made-up SDL events into the queue, and TakeEvents then returns what the platform
 * made of them. A test first calls TakeEvents once to clear what opening or resizing the window
 * has queued, so that the next call returns its own events. The window helpers look the window up
 * by SDL's id, so a platform has to exist before they are used.
 */
#include "engine/platform/sdl_platform.h"

#include <csignal>
#include <cstdlib>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "support/temporary_folder.h"

namespace foothill {
namespace {

using Kind = PlatformEvent::Kind;

// SDL's dummy video driver gives real windows with nothing to show them on (and, unlike the off-screen one, loads
// no graphics driver that would leak at exit).
class SdlPlatformTest : public testing::Test {
protected:
    // SDL reads the variable when its video part starts, so it has to be set before a test makes
    // its platform. It is set again for each test because one of them removes it.
    SdlPlatformTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    static void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // Positions are in window coordinates, with y counting down from the top. SDL_Event is a union
    // whose members all begin with the type, so filling in the button part sets the event's type
    // too.
    static void Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.button = {.type = type, .button = button, .x = x, .y = y};
        Push(event);
    }
    static void WindowEvent(Uint8 what) {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .event = what};
        Push(event);
    }
    static void Key(SDL_Keycode key) {
        SDL_Event event{};
        event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED};
        event.key.keysym.sym = key;
        Push(event);
    }
    // SDL numbers windows from 1, so this finds the platform's window as the first one made.
    static Vec2i WindowSize() {
        Vec2i size{0};
        SDL_GetWindowSize(SDL_GetWindowFromID(1), &size.x, &size.y);
        return size;
    }

    TemporaryFolder data;
};

TEST_F(SdlPlatformTest, TheWindowHasTheCanvasShapeAndTheMouseIsTheFingerInCanvasUnits) {
    SdlPlatform platform({data.Path(), data.Path()});
    const Vec2i native = platform.Facts().native_size;
    EXPECT_NEAR(static_cast<float>(native.x) / native.y, 750.0f / 1334, 0.01f);
    platform.TakeEvents(false);

    const Vec2i size = WindowSize();
    // The middle of the window is the middle of the canvas, (375, 667). The right button must give
    // no event, and the window's bottom left corner becomes (0, 0), since the canvas counts y
    // upwards.
    Button(SDL_MOUSEBUTTONDOWN, size.x / 2, size.y / 2);
    Button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT);
    Button(SDL_MOUSEBUTTONUP, 0, size.y);
    const std::vector<PlatformEvent> events = platform.TakeEvents(false);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::kDown);
    EXPECT_NEAR(events[0].position.x, 375, 2);
    EXPECT_NEAR(events[0].position.y, 667, 2);
    EXPECT_EQ(events[1].kind, Kind::kUp);
    EXPECT_NEAR(events[1].position.x, 0, 2);
    EXPECT_NEAR(events[1].position.y, 0, 2);
}

TEST_F(SdlPlatformTest, AWiderWindowShowsBarsAndKeepsTheCanvasInTheMiddle) {
    SdlPlatform platform({data.Path(), data.Path()});
    // The height sets the scale: 667 / 1334 = 0.5, so the canvas takes 375 of the 1000 pixels and
    // leaves bars of 312.5 on both sides. A click at x 500 is then (500 - 312.5) / 0.5 = 375
    // canvas units.
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 1000, 667);
    platform.TakeEvents(false);
    ASSERT_EQ(WindowSize(), Vec2i(1000, 667));

    // The canvas is 375 pixels wide, from 312 to 687.
    Button(SDL_MOUSEBUTTONDOWN, 500, 0);
    Button(SDL_MOUSEBUTTONUP, 312 + 375, 667);
    const std::vector<PlatformEvent> events = platform.TakeEvents(false);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0].position.x, 375, 3);
    EXPECT_NEAR(events[0].position.y, 1334, 3);
    EXPECT_NEAR(events[1].position.x, 750, 3);
    EXPECT_NEAR(events[1].position.y, 0, 3);

    // A frame draws into the window at the native size however large the window is now.
    const int exceptions = Log::ExceptionCount();
    Engine engine(platform);
    engine.Frame();
    EXPECT_EQ(Log::ExceptionCount(), exceptions);
}

TEST_F(SdlPlatformTest, TextFocusAndQuittingBecomeTheEnginesEvents) {
    SdlPlatform platform({data.Path(), data.Path()});
    platform.TakeEvents(false);
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "镇");
    Push(text);
    Key(SDLK_BACKSPACE);
    // A letter key on its own gives no event, since typed characters arrive as text input. Seven
    // events go in and six come out.
    Key(SDLK_a);
    Key(SDLK_RETURN);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);

    std::vector<Kind> kinds;
    std::string typed;
    for (const PlatformEvent& event : platform.TakeEvents(true)) {
        kinds.push_back(event.kind);
        // Joins the text of every event, so the check below also shows that the other events carry
        // none.
        typed += event.text;
    }
    EXPECT_THAT(kinds, testing::ElementsAre(Kind::kText, Kind::kBackspace, Kind::kEnter, Kind::kFocusLost,
                                            Kind::kFocusGained, Kind::kQuit));
    EXPECT_EQ(typed, "镇");
}

TEST_F(SdlPlatformTest, SignalsToStopArriveAsQuitting) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SdlPlatform platform({data.Path(), data.Path()});
        platform.TakeEvents(false);
        // The handler runs before raise returns, so the quit is ready for the next TakeEvents.
        // Without a handler either signal would end the test program.
        std::raise(signal);
        std::vector<Kind> kinds;
        for (const PlatformEvent& event : platform.TakeEvents(true)) kinds.push_back(event.kind);
        EXPECT_THAT(kinds, testing::Contains(Kind::kQuit)) << signal;
    }
}

// The display variables stay unset afterwards, which the other tests of this class can bear
// because their constructor selects the dummy driver.
TEST_F(SdlPlatformTest, WithNoDisplayItFailsSayingSo) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Either nothing names a display, or the one named does not answer.
    for (const std::string driver : {"", "x11"}) {
        if (driver.empty()) {
            // With no driver named, SDL looks for one by itself; that has to end in the same
            // message as a named driver that cannot connect.
            unsetenv("SDL_VIDEODRIVER");
        } else {
            setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
        }
        EXPECT_THAT(
            [&] {
                SdlPlatform platform({data.Path(), data.Path()});
            },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")))
            << driver;
    }
}

}  // namespace
}  // namespace foothill
