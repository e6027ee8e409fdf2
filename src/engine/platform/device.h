// Facts about the machine and its screen, and the engine's own source of chance.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/math.h"

namespace foothill::inline engine {

// Margins of the screen that a notch or a rounded corner may hide, in canvas units.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

struct DeviceFacts {
    std::string name;
    std::string locale;  // such as "zh_CN"
    Vec2i native_size{0};
    Insets safe_area;
};

class Device {
public:
    static std::string Name();
    static std::string Locale();
    // A random text made on first use and kept with the preferences; never a hardware id.
    static std::string Id();
    static std::string AppVersion();
    static std::filesystem::path DataFolder();
    // Differs from run to run, unless the platform fixes it.
    static std::uint32_t RandomSeed();

    static void KeepAwake(bool awake);
    // An empty address opens nothing.
    static void OpenUrl(const std::string& url);
};

// A *screen* position counts canvas units from the bottom left, whatever the window's size and the render quality.
// A *canvas* position counts them from the centre.
class Display {
public:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 1334;
    static constexpr float kUnitsPerWorldUnit = kHeight / 2.0f;

    static Vec2 Size() { return {kWidth, kHeight}; }
    static Vec2 ScreenToCanvas(Vec2 screen) { return screen - Size() / 2.0f; }
    static Vec2 CanvasToScreen(Vec2 canvas) { return canvas + Size() / 2.0f; }

    // The window's size in pixels at start-up.
    static Vec2i NativeSize();
    static Insets SafeArea();
    // The size of the off-screen picture; the native size until it is set. It never changes the window.
    static Vec2i RenderSize();
    static void SetRenderSize(Vec2i size);
};

// Drawing from this leaves the game's shared generator alone.
class EngineRandom {
public:
    static void Seed(std::uint32_t seed);
    // From `low` up to but not including `high`; `low` when that is empty.
    static int Range(int low, int high);
    static float Range(float low, float high);
    static Vec2 InsideUnitCircle();
};

}  // namespace foothill::inline engine
