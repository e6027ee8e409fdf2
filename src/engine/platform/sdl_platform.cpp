#include "engine/platform/sdl_platform.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <random>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/draw/renderer.h"
#include "engine/platform/renderer_choice.h"

namespace foothill::inline engine {
namespace {

using Kind = PlatformEvent::Kind;

constexpr char kTitle[] = "Foothill";
constexpr char kDefaultLocale[] = "zh_CN";
// The part of the desktop's height that the window takes at first, leaving room for its frame and the panels.
constexpr float kShareOfDesktop = 0.92f;

// The largest rectangle of the canvas's shape in the middle of `area`.
SDL_Rect Fitted(Vec2i area) {
    const float scale =
        std::min(static_cast<float>(area.x) / Display::kWidth, static_cast<float>(area.y) / Display::kHeight);
    const Vec2i size = glm::max(Vec2i(glm::round(Display::Size() * scale)), Vec2i(1));
    return {(area.x - size.x) / 2, (area.y - size.y) / 2, size.x, size.y};
}

std::string PreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return kDefaultLocale;
    std::string locale = locales[0].language ? locales[0].language : "";
    if (!locale.empty() && locales[0].country) locale += fmt::format("_{}", locales[0].country);
    SDL_free(locales);
    return locale.empty() ? kDefaultLocale : locale;
}

// The name of the first OpenGL renderer that SDL would make, or of the renderer it would make instead.
std::string OpenGlRendererName() {
    std::string first;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name) continue;
        const std::string name = info.name;
        if (name.starts_with("opengl")) return name;
        if (first.empty()) first = name;
    }
    return first.empty() ? "software" : first;
}

// The GL_RENDERER string of a small hidden context, empty when none can be made.
std::string GlRendererOfHiddenContext() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return "";
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        constexpr unsigned kGlRenderer = 0x1F01;
        using GetString = const unsigned char* (*)(unsigned);
        const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = get_string ? get_string(kGlRenderer) : nullptr;
        if (text) name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

// How long the probe may take before the window is opened without its answer.
constexpr int kProbeMilliseconds = 5000;
constexpr std::size_t kLongestRendererName = 256;

// The probe runs in a child process of its own, before this one opens its display: a driver that draws on the
// processor stays loaded, with some 60 MB of libraries and threads, once any context has been made, and the
// child takes all of that with it when it ends. Must be called before SDL_Init.
std::string ProbeGlRenderer() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return "";
    const pid_t child = fork();
    if (child < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return "";
    }
    if (child == 0) {
        close(pipe_ends[0]);
        std::string name;
        if (SDL_Init(SDL_INIT_VIDEO) == 0) name = GlRendererOfHiddenContext();
        name.resize(std::min(name.size(), kLongestRendererName));
        [[maybe_unused]] const ssize_t written = write(pipe_ends[1], name.data(), name.size());
        // Leaves without the parent's exit handlers, which belong to the parent's own files and libraries.
        _exit(0);
    }
    close(pipe_ends[1]);
    std::string name;
    char buffer[kLongestRendererName];
    pollfd wait_for{pipe_ends[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kProbeMilliseconds);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int ready = left.count() > 0 ? poll(&wait_for, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            Log::Warning("the graphics driver did not answer within {} ms; drawing as if it were a graphics card",
                         kProbeMilliseconds);
            kill(child, SIGKILL);
            name.clear();
            break;
        }
        const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
        if (got <= 0) break;
        name.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipe_ends[0]);
    waitpid(child, nullptr, 0);
    return name.substr(0, kLongestRendererName);
}

Vec2i StartSize() {
    SDL_Rect desktop{0, 0, Display::kWidth, Display::kHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const SDL_Rect fitted = Fitted({desktop.w, static_cast<int>(static_cast<float>(desktop.h) * kShareOfDesktop)});
    return {fitted.w, fitted.h};
}

}  // namespace

// The scene is drawn into `canvas` at the render size, which is then shown fitted into the window. With a graphics
// card the canvas is a render target of the window's renderer. With SDL's software renderer the scene is drawn by a
// software renderer of its own over a surface, whose pixels the image effects then work on in memory, as off-screen
// shots are drawn; the canvas is a texture that the surface's pixels are copied into.
struct SdlPlatform::Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* canvas = nullptr;
    Vec2i canvas_size{0};
    std::unique_ptr<Renderer> renderer;
    bool software = false;
    SDL_Surface* canvas_pixels = nullptr;     // the software path's
    SDL_Renderer* canvas_renderer = nullptr;  // draws into canvas_pixels

    explicit Window(const RendererChoice& choice) : software(choice.software) {
        if (software) {
            // Its pixels go to the display directly rather than through OpenGL.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            Open(SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        } else {
            Open(SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        }
        if (!sdl) {
            SDL_DestroyWindow(window);
            throw std::runtime_error(fmt::format("cannot draw into the window: {}", SDL_GetError()));
        }
        if (!software) renderer = std::make_unique<Renderer>(sdl);
        Log::Info("drawing with {}", choice.reason);
    }
    ~Window() {
        renderer.reset();
        LetTheCanvasGo();
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and tries a renderer of `flags` in it, then SDL's software one.
    void Open(Uint32 flags) {
        const Vec2i size = StartSize();
        window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) throw std::runtime_error(fmt::format("cannot open the window: {}", SDL_GetError()));
        sdl = SDL_CreateRenderer(window, -1, flags);
        if (!sdl) {
            sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            software = true;
        }
    }

    Vec2i OutputSize() const {
        Vec2i size{0};
        SDL_GetRendererOutputSize(sdl, &size.x, &size.y);
        return size;
    }

    // The renderer gives its textures back before the SDL renderer that holds them goes.
    void LetTheCanvasGo() {
        if (software) renderer.reset();
        if (canvas) SDL_DestroyTexture(canvas);
        if (canvas_renderer) SDL_DestroyRenderer(canvas_renderer);
        if (canvas_pixels) SDL_FreeSurface(canvas_pixels);
        canvas = nullptr;
        canvas_renderer = nullptr;
        canvas_pixels = nullptr;
    }

    void MakeCanvas(Vec2i size) {
        if (canvas && canvas_size == size) return;
        LetTheCanvasGo();
        canvas_size = size;
        if (!software) {
            canvas = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
            if (!canvas) throw std::runtime_error(fmt::format("cannot make the canvas: {}", SDL_GetError()));
            return;
        }
        // The format of the image effects' pictures, as for off-screen shots.
        canvas_pixels = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        if (canvas_pixels) canvas_renderer = SDL_CreateSoftwareRenderer(canvas_pixels);
        if (canvas_renderer) {
            canvas = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
        }
        if (!canvas) {
            const std::string error = SDL_GetError();
            LetTheCanvasGo();
            throw std::runtime_error(fmt::format("cannot make the canvas: {}", error));
        }
        renderer = std::make_unique<Renderer>(canvas_renderer, canvas_pixels);
    }

    // Window positions count from the top left; screen ones count canvas units from the bottom left.
    Vec2 ToScreen(int x, int y) const {
        Vec2i size{0};
        SDL_GetWindowSize(window, &size.x, &size.y);
        const SDL_Rect shown = Fitted(size);
        const Vec2 inside = (Vec2(x, y) - Vec2(shown.x, shown.y)) / Vec2(shown.w, shown.h);
        return Vec2(inside.x, 1 - inside.y) * Display::Size();
    }

    void Present() {
        MakeCanvas(Display::RenderSize());
        if (software) {
            renderer->Draw(canvas_size);
            SDL_RenderFlush(canvas_renderer);
            SDL_UpdateTexture(canvas, nullptr, canvas_pixels->pixels, canvas_pixels->pitch);
        } else {
            SDL_SetRenderTarget(sdl, canvas);
            renderer->Draw(canvas_size);
            SDL_SetRenderTarget(sdl, nullptr);
        }
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        const SDL_Rect shown = Fitted(OutputSize());
        SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl, canvas, nullptr, &shown);
        SDL_RenderPresent(sdl);
    }
};

SdlPlatform::SdlPlatform(const PlatformFolders& folders)
    : folders_(folders), seed_(std::random_device{}()), start_(std::chrono::steady_clock::now()), next_frame_(start_) {
    // Asking SDL with nowhere to show a window makes the display libraries print messages of their own.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error(
            "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    // Without this the window of a game in the background would keep the screen from sleeping.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL would otherwise fall back to a window that nobody sees; SDL_VIDEODRIVER still chooses any driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM", SDL_HINT_DEFAULT);
    const RendererChoice choice = ChooseRenderer(OpenGlRendererName(), ProbeGlRenderer());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        throw std::runtime_error(fmt::format("there is no display to open the window on ({})", SDL_GetError()));
    }
    try {
        window_ = std::make_unique<Window>(choice);
    } catch (...) {
        SDL_Quit();
        throw;
    }
    SDL_StopTextInput();
    facts_ = {SDL_GetPlatform(), PreferredLocale(), window_->OutputSize(), {}};
}

SdlPlatform::~SdlPlatform() {
    window_.reset();
    SDL_Quit();
}

std::vector<PlatformEvent> SdlPlatform::TakeEvents(bool wait) {
    std::vector<PlatformEvent> events;
    SDL_Event event;
    bool have = wait ? SDL_WaitEvent(&event) == 1 : SDL_PollEvent(&event) == 1;
    for (; have; have = SDL_PollEvent(&event) == 1) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                events.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::kDown : Kind::kUp,
                                  window_->ToScreen(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEMOTION:
                events.push_back({Kind::kMove, window_->ToScreen(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEWHEEL:
                events.push_back({.kind = Kind::kWheel, .wheel = event.wheel.preciseY});
                break;
            case SDL_TEXTINPUT:
                events.push_back({.kind = Kind::kText, .text = event.text.text});
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_BACKSPACE) events.push_back({Kind::kBackspace});
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                    events.push_back({Kind::kEnter});
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back({Kind::kFocusGained});
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({Kind::kFocusLost});
                break;
            // Closing the window, SIGINT and SIGTERM all arrive as this; the engine takes the focus away first.
            case SDL_QUIT:
                events.push_back({Kind::kQuit});
                break;
            default:
                break;
        }
    }
    return events;
}

// A late frame starts at once, but the frames after it are not hurried to catch up.
void SdlPlatform::AwaitFrame(int frames_per_second) {
    const auto now = std::chrono::steady_clock::now();
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(frames_per_second, 1)));
    next_frame_ = std::max(next_frame_ + period, now);
    std::this_thread::sleep_until(next_frame_);
}

void SdlPlatform::Present() {
    window_->Present();
}

double SdlPlatform::RealTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SdlPlatform::UnixMilliseconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

TimeOfDay SdlPlatform::LocalTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

void SdlPlatform::KeepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlPlatform::AcceptText(bool accept) {
    if (accept) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// The desktop's own opener, started without a shell.
void SdlPlatform::OpenUrl(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

}  // namespace foothill::inline engine
