// The fullest town of the driver, seen from where the most is on screen: what its frames, its drawing, a start, the
// screens and its files cost, and how its memory keeps over hours of play.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/player/game_data.h"
#include "drive/driver.h"
#include "engine/base/binary.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/draw/image_effect.h"
#include "engine/draw/offscreen.h"
#include "engine/draw/pixel_passes.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scene.h"
#include "support/temporary_folder.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_logic_manager.h"
#include "units/animals.h"
#include "units/unit_base.h"
#include "world/objects/crops.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_file.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

// The benchmark is linked with SDL_RenderGeometry wrapped, so that a frame's quads can be taken down as the renderer
// sends them and sent again by bare SDL. The linker gives the two functions these reserved names.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __real_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int num_vertices, const int* indices, int num_indices);

namespace foothill {
namespace {

using Clock = std::chrono::steady_clock;
constexpr Vec2i kCanvas{Display::kWidth, Display::kHeight};
constexpr double kFrameSeconds = 1.0 / 60;

// One draw call as the renderer made it.
struct GeometryCall {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

struct GeometryTape {
    bool recording = false;
    std::vector<GeometryCall> calls;
};

GeometryTape& Tape() {
    static GeometryTape tape;
    return tape;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// A town staged by the driver, its camera moved to where the most drawables are in view.
class StagedTown {
public:
    explicit StagedTown(std::string_view stage) : driver_({.data_folder = data_.Path()}) {
        std::ostringstream out;
        if (!driver_.Execute(fmt::format("stage {}", stage), out)) throw std::runtime_error(out.str());
        LookAtBusiestSpot();
    }

    Driver& Drive() { return driver_; }
    const std::filesystem::path& DataFolder() const { return data_.Path(); }
    int Visible() const { return visible_; }

private:
    // Over the whole map, a tenth of a screen apart.
    void LookAtBusiestSpot() {
        Node& camera = Scene::Get("MapRoot/Camera");
        Renderer counter(nullptr);
        Vec2 busiest{0};
        for (int row = 0; row < kTownRows; row += 4) {
            for (int column = 0; column < kTownColumns; column += 4) {
                const Vec3 at = TileCentre({static_cast<float>(column), static_cast<float>(row)});
                camera.SetPosition({at.x, at.y});
                counter.Draw(kCanvas);
                if (counter.Counts().drawables <= visible_) continue;
                visible_ = counter.Counts().drawables;
                busiest = {at.x, at.y};
            }
        }
        camera.SetPosition(busiest);
        driver_.Frames(1);
    }

    TemporaryFolder data_;
    Driver driver_;
    int visible_ = 0;
};

// A second town staged in one process does not come up whole, so the benchmarks share the full town, and a start,
// a load and the quarter town each run in a child process of their own, forked before the full town is made.
StagedTown& BigTown() {
    static StagedTown town("big-town");
    return town;
}

double TownObjects() {
    const FarmLogic& farm = FarmLogic::Instance();
    return static_cast<double>(farm.BuildList.size() + farm.CropsList.size() + farm.AnimalList.size() +
                               farm.JinglingList.size() + farm.HeroList.size());
}

constexpr int kTimedFrames = 3000;

// Frames are run as the game runs them, but nothing is drawn: the cost of the town's life alone. Sorted.
std::vector<double> TimeFrames(Driver& driver) {
    std::vector<double> frame_ms;
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        driver.Frames(1);
        frame_ms.push_back(Milliseconds(Clock::now() - start));
    }
    std::ranges::sort(frame_ms);
    return frame_ms;
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Percentile99(const std::vector<double>& sorted) {
    return sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
}

using Figures = std::array<double, 2>;

// Runs `work` in a child process and answers the figures that it wrote back.
Figures InChild(const std::function<Figures()>& work) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        Figures figures{-1, -1};
        try {
            figures = work();
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
        }
        (void)!::write(ends[1], figures.data(), sizeof figures);
        ::_exit(0);
    }
    ::close(ends[1]);
    Figures figures{-1, -1};
    if (::read(ends[0], figures.data(), sizeof figures) != sizeof figures) figures[0] = -1;
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    if (figures[0] < 0) throw std::runtime_error("the child process failed");
    return figures;
}

// The full town saved by the game's own saves, past its story and tutorial, into a folder that a start then finds.
void SaveBigTown(const std::filesystem::path& folder) {
    InChild([&folder] {
        StagedTown town("big-town");
        GameData::Instance().bsave = true;
        GameData::Instance().TeachIndex = GameData::kTutorialDone;
        FarmLogic::Instance().Save();
        GameData::Instance().Save();
        std::filesystem::copy(town.DataFolder(), folder, std::filesystem::copy_options::recursive);
        return Figures{0, 0};
    });
}

// From making the game to the first frame with the HUD open over the saved full town. A frame counts at least the
// display's frame time, as a window waits for it.
void BM_StartToTown(benchmark::State& state) {
    const TemporaryFolder saved;
    SaveBigTown(saved.Path());
    double total = 0;
    for (auto _ : state) {
        total += InChild([&saved] {
            const TemporaryFolder data;
            std::filesystem::copy(saved.Path(), data.Path(), std::filesystem::copy_options::recursive);
            const Clock::time_point start = Clock::now();
            Driver driver({.data_folder = data.Path()});
            double ms = Milliseconds(Clock::now() - start);
            for (int frame = 0; frame < 600; ++frame) {
                const Clock::time_point before = Clock::now();
                driver.Frames(1);
                ms += std::max(Milliseconds(Clock::now() - before), kFrameSeconds * 1000);
                const std::vector<std::string> panels = driver.Panels();
                if (std::ranges::find(panels, "MainUI") != panels.end()) return Figures{ms, 0};
            }
            return Figures{-1, -1};
        })[0];
    }
    state.counters["start_ms"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToTown)->Unit(benchmark::kMillisecond)->Iterations(3);

// The full town's two files read back and made into the town's objects again, over a new town.
void BM_LoadTownFiles(benchmark::State& state) {
    const TemporaryFolder saved;
    SaveBigTown(saved.Path());
    double total = 0;
    for (auto _ : state) {
        total += InChild([&saved] {
            StagedTown town("new-town");
            std::filesystem::copy(
                saved.Path(), town.DataFolder(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
            const Clock::time_point start = Clock::now();
            GameData::Instance().Load();
            FarmLogic::Instance().Load();
            return Figures{Milliseconds(Clock::now() - start), 0};
        })[0];
    }
    state.counters["load_ms"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadTownFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FrameWithoutDrawingQuarterTown(benchmark::State& state) {
    Figures figures{};
    for (auto _ : state) {
        figures = InChild([] {
            StagedTown town("quarter-town");
            const std::vector<double> frame_ms = TimeFrames(town.Drive());
            return Figures{Mean(frame_ms), Percentile99(frame_ms)};
        });
    }
    state.counters["mean_ms"] = figures[0];
    state.counters["p99_ms"] = figures[1];
}
BENCHMARK(BM_FrameWithoutDrawingQuarterTown)->Unit(benchmark::kMillisecond)->Iterations(1);

// Loot lying where the town's growers and animals drop it, `items` pieces of their own produce spread over them all,
// landed as a harvest off screen lands. The frames after are timed with the elves, the drone and the heroes at work.
void DropLootOfTheTown(int items) {
    FarmLogic& farm = FarmLogic::Instance();
    std::vector<std::pair<Vec3, int>> droppers;
    for (const auto& crop : farm.CropsList) {
        if (crop->config && !crop->config->loot_id.empty())
            droppers.emplace_back(crop->Position(), crop->config->loot_id.front());
    }
    for (const auto& animal : farm.AnimalList) {
        if (animal->LootID > 0) droppers.emplace_back(animal->Position(), animal->LootID);
    }
    if (droppers.empty()) throw std::runtime_error("the town has nothing that drops loot");
    for (int i = 0; i < items; ++i) {
        const auto& [at, id] = droppers[static_cast<std::size_t>(i) % droppers.size()];
        farm.CreateLootItem(id, 1, at, Vec3(0), false);
    }
}

// Run in a child process of its own, as each needs a town of its own, before the shared full town is made.
void BM_FrameWithLyingLoot(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    Figures figures{};
    for (auto _ : state) {
        figures = InChild([items] {
            StagedTown town("big-town");
            DropLootOfTheTown(items);
            town.Drive().Frames(60);  // the drops are made into the town's loot, and those on screen land
            const std::vector<double> frame_ms = TimeFrames(town.Drive());
            return Figures{Mean(frame_ms), Percentile99(frame_ms)};
        });
    }
    state.counters["mean_ms"] = figures[0];
    state.counters["p99_ms"] = figures[1];
}
BENCHMARK(BM_FrameWithLyingLoot)
    ->ArgName("items")
    ->Arg(0)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FrameWithoutDrawing(benchmark::State& state) {
    std::vector<double> frame_ms;
    for (auto _ : state) frame_ms = TimeFrames(BigTown().Drive());
    state.counters["mean_ms"] = Mean(frame_ms);
    state.counters["p99_ms"] = Percentile99(frame_ms);
    state.counters["objects"] = TownObjects();
}
BENCHMARK(BM_FrameWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CullSortBatch(benchmark::State& state) {
    BigTown();  // what is drawn
    Renderer renderer(nullptr);
    for (auto _ : state) renderer.Draw(kCanvas);
    state.counters["visible"] = renderer.Counts().drawables;
    state.counters["quads"] = renderer.Counts().quads;
    state.counters["draw_calls"] = renderer.Counts().draw_calls;
}
BENCHMARK(BM_CullSortBatch)->Unit(benchmark::kMicrosecond);

void SetBloom(bool on) {
    const Ref<Bloom> bloom = Scene::Get("MapRoot/Camera").TryGet<Bloom>();
    if (!bloom) throw std::runtime_error("the town's camera has no bloom");
    bloom->SetEnabled(on);
}

// A frame run and drawn in full on the software renderer, the picture read back: no GPU at all.
void BM_WholeFrameWithBloom(benchmark::State& state) {
    StagedTown& town = BigTown();
    SetBloom(true);
    Offscreen offscreen(kCanvas);
    offscreen.Shoot();  // the first picture also makes the textures
    for (auto _ : state) {
        town.Drive().Frames(1);
        benchmark::DoNotOptimize(offscreen.Shoot());
    }
    state.counters["draw_calls"] = offscreen.Counts().draw_calls;
}
BENCHMARK(BM_WholeFrameWithBloom)->Unit(benchmark::kMillisecond);

// The town camera's glow alone, laid over the town's picture as the software renderer lays it: shrunk, lit,
// blurred and added back over the whole frame. `digest` tells one build's result from another's.
void BM_GlowOverTheTown(benchmark::State& state) {
    BigTown();  // what is drawn
    SetBloom(false);
    const Image town = Offscreen(kCanvas).Shoot();
    const Ref<Bloom> bloom = Scene::Get("MapRoot/Camera").TryGet<Bloom>();
    Image picture = town;
    for (auto _ : state) {
        state.PauseTiming();
        picture = town;
        state.ResumeTiming();
        bloom->GlowOver(PixelRows{picture.Bytes(), picture.Size(), picture.Size().x * 4});
        benchmark::DoNotOptimize(picture.Bytes());
    }
    const std::size_t bytes = static_cast<std::size_t>(picture.Size().x) * picture.Size().y * 4;
    std::uint32_t digest = 2166136261u;  // FNV-1a
    for (std::size_t i = 0; i < bytes; ++i) digest = (digest ^ picture.Bytes()[i]) * 16777619u;
    state.SetLabel(fmt::format("digest {:08x}", digest));
}
BENCHMARK(BM_GlowOverTheTown)->Unit(benchmark::kMicrosecond);

// The same picture drawn again, once by the renderer and once as bare SDL calls of the very quads that the renderer
// sent in the frame taken down; both read the picture back. The figure is the renderer's time over bare SDL's.
void BM_DrawingOverBareSdl(benchmark::State& state) {
    BigTown();  // what is drawn
    SetBloom(state.range(0) != 0);
    Offscreen offscreen(kCanvas);
    offscreen.Shoot();
    Tape().calls.clear();
    Tape().recording = true;
    offscreen.Shoot();
    Tape().recording = false;
    if (Tape().calls.empty()) throw std::runtime_error("no quads were taken down");
    SDL_Renderer* sdl = Tape().calls.front().renderer;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kCanvas.x) * kCanvas.y * 4);

    double ours = 0, bare = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(offscreen.Shoot());
        const Clock::time_point middle = Clock::now();
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const GeometryCall& call : Tape().calls) {
            if (call.texture) {
                SDL_SetTextureBlendMode(call.texture, call.blend);
            } else {
                SDL_SetRenderDrawBlendMode(sdl, call.blend);
            }
            __real_SDL_RenderGeometry(sdl, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                                      call.indices.data(), static_cast<int>(call.indices.size()));
        }
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kCanvas.x * 4);
        benchmark::DoNotOptimize(pixels.data());
        ours += Milliseconds(middle - start);
        bare += Milliseconds(Clock::now() - middle);
    }
    state.counters["ours_ms"] = ours / static_cast<double>(state.iterations());
    state.counters["bare_sdl_ms"] = bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / bare;
    state.counters["draw_calls"] = static_cast<double>(Tape().calls.size());
    std::vector<SDL_Texture*> pages;
    for (const GeometryCall& call : Tape().calls) pages.push_back(call.texture);
    std::ranges::sort(pages);
    state.counters["pages"] =
        static_cast<double>(std::ranges::distance(pages.begin(), std::ranges::unique(pages).begin()));
}
BENCHMARK(BM_DrawingOverBareSdl)->ArgName("bloom")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The town's two files, made into bytes as a save makes them.
void BM_WriteTownFilesToMemory(benchmark::State& state) {
    BigTown();  // what is drawn
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string farm = WriteFarmFile(FarmLogic::Instance().Gather(), TownFileRows());
        BinaryWriter game;
        GameData::Instance().Write(game);
        bytes = farm.size() + game.Bytes().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteTownFilesToMemory)->Unit(benchmark::kMillisecond);

struct Slowest {
    double ms = 0;
    std::string name;
};

// Opens every registered screen over the town in turn, as far as its first frame, and closes it again.
Slowest OpenEachScreen(Driver& driver) {
    Slowest slowest;
    for (int type = 0; type < static_cast<int>(EUILogicType::Max); ++type) {
        const auto screen = static_cast<EUILogicType>(type);
        if (!UILogicManager::IsRegistered(screen)) continue;
        const Clock::time_point start = Clock::now();
        PanelManager::Instance().CreatePanel(screen);
        driver.Frames(1);
        const double ms = Milliseconds(Clock::now() - start);
        if (ms > slowest.ms) slowest = {ms, UILogicManager::GetUIName(screen)};
        PanelManager::Instance().CloseAllPanel();
        driver.Frames(20);
    }
    return slowest;
}

// The first opening of a screen also reads its layout and pictures; later ones find them loaded.
void BM_OpenEveryScreen(benchmark::State& state) {
    Slowest first, again;
    for (auto _ : state) {
        first = OpenEachScreen(BigTown().Drive());
        again = OpenEachScreen(BigTown().Drive());
    }
    state.counters["first_ms"] = first.ms;
    state.counters["again_ms"] = again.ms;
    state.SetLabel(fmt::format("slowest: {} first, {} again", first.name, again.name));
}
BENCHMARK(BM_OpenEveryScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

int ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoi(line.substr(6));
    }
    return 0;
}

// The town run for the argument's hours of game time, as fast as it goes. Its frames are a tenth of a second long,
// which lets ten hours pass in minutes; every hour's resident size and mean frame also go to the log as it is reached.
void BM_ResidentOverGameHours(benchmark::State& state) {
    constexpr double kStep = 0.1;
    StagedTown& town = BigTown();
    const auto frame = [&town] {
        town.Drive().Platform().Pass(kStep - kFrameSeconds);
        town.Drive().Frames(1);
    };
    constexpr int kFramesAnHour = static_cast<int>(3600 / kStep);
    for (auto _ : state) {
        for (int i = 0; i < 600; ++i) frame();
        const int first = ResidentKilobytes();
        int highest = first;
        std::vector<double> hour_ms;
        for (int hour = 1; hour <= state.range(0); ++hour) {
            const Clock::time_point start = Clock::now();
            for (int i = 0; i < kFramesAnHour; ++i) frame();
            hour_ms.push_back(Milliseconds(Clock::now() - start) / kFramesAnHour);
            highest = std::max(highest, ResidentKilobytes());
            const auto& loot = FarmLogic::Instance().LootItemList;
            const auto modelled =
                std::ranges::count_if(loot, [](const auto& item) { return static_cast<bool>(item->modelTrans); });
            std::fprintf(stderr,
                         "hour %d: %.1f MB resident, %zu loot items on the ground, %td with a model, %.3f ms a frame\n",
                         hour, ResidentKilobytes() / 1024.0, loot.size(), modelled, hour_ms.back());
        }
        state.counters["start_MB"] = first / 1024.0;
        state.counters["highest_MB"] = highest / 1024.0;
        state.counters["growth_MB"] = (ResidentKilobytes() - first) / 1024.0;
        state.counters["first_hour_ms"] = hour_ms.front();
        state.counters["last_hour_ms"] = hour_ms.back();
        state.counters["mean_ms"] = Mean(hour_ms);
    }
}
// Two hours are enough to see under a heap profiler what grows.
BENCHMARK(BM_ResidentOverGameHours)->Arg(2)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace foothill

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int num_vertices, const int* indices, int num_indices) {
    foothill::GeometryTape& tape = foothill::Tape();
    if (tape.recording) {
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        if (texture) {
            SDL_GetTextureBlendMode(texture, &blend);
        } else {
            SDL_GetRenderDrawBlendMode(renderer, &blend);
        }
        tape.calls.push_back({renderer,
                              texture,
                              blend,
                              {vertices, vertices + num_vertices},
                              indices ? std::vector<int>(indices, indices + num_indices) : std::vector<int>{}});
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, num_vertices, indices, num_indices);
}
