// The renderer with a map's load: thousands of sprites of one atlas in hundreds of panels whose depth keeps changing.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/draw/atlas.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/drawable.h"
#include "engine/draw/offscreen.h"
#include "engine/draw/renderer.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"

namespace foothill {
namespace {

constexpr int kPanels = 500;
constexpr int kSpritesPerPanel = 10;
constexpr int kPanelsMovedPerFrame = 100;
// The panels stand in a column ten screens high, so that a tenth of them is on screen.
constexpr float kScreensHigh = 10;
constexpr float kSpriteSize = 64;
constexpr char kAtlas[] = "ui";

// One atlas sprite, drawn as a sprite widget draws a plain one.
class Tile : public Drawable {
public:
    Rect Bounds() const override { return Rect::Around(Vec2(0), Vec2(kSpriteSize)); }
    void Draw(DrawList& list) const override { list.AddQuad(sprite->page, Bounds(), sprite->texels, colors::kWhite); }

    const AtlasSprite* sprite = nullptr;
};

// Gives a hundred panels a new depth in each frame's update, as units walking over a map do.
class Shuffler : public Component {
public:
    std::vector<Ref<DrawGroup>> panels;

private:
    void OnUpdate() override {
        for (int i = 0; i < kPanelsMovedPerFrame; ++i) {
            const int panel = (next_ + i * 7) % kPanels;
            panels[panel]->SetDepth((panels[panel]->Depth() * 31 + 17) % 1000);
        }
        next_ = (next_ + kPanelsMovedPerFrame) % kPanels;
    }

    int next_ = 0;
};

// A headless engine with the map scene in it.
struct Town {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "foothill-bench";
    HeadlessPlatform platform{{.data_folder = data, .asset_folder = Assets::LocateFolder()}};
    Engine engine{platform};

    Town() {
        const Atlas* atlas = Atlas::Named(kAtlas);
        if (!atlas || atlas->Sprites().empty()) throw std::runtime_error("the benchmark needs the ui atlas");
        Camera& camera = Node::Create("camera").Add<Camera>();
        camera.half_height = Display::kHeight / 2.0f;

        Shuffler& shuffler = Node::Create("shuffler").Add<Shuffler>();
        const float spacing = Display::kHeight * kScreensHigh / kPanels;
        for (int p = 0; p < kPanels; ++p) {
            Node& panel = Node::Create("panel" + std::to_string(p));
            panel.SetPosition({0, -Display::kHeight / 2.0f + spacing * static_cast<float>(p)});
            DrawGroup& group = panel.Add<DrawGroup>();
            group.SetDepth(p % 50);
            shuffler.panels.emplace_back(&group);
            for (int s = 0; s < kSpritesPerPanel; ++s) {
                Node& node = Node::Create("sprite", panel);
                node.SetPosition({-300 + s * kSpriteSize, 0});
                Tile& tile = node.Add<Tile>();
                tile.sprite = &atlas->Sprites()[(p * kSpritesPerPanel + s) % atlas->Sprites().size()];
                tile.SetDepth(s % 3);
            }
        }
    }
    ~Town() {
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
};

void Report(benchmark::State& state, const RenderCounts& counts) {
    state.counters["visible"] = counts.drawables;
    state.counters["draw_calls"] = counts.draw_calls;
}

// A frame's update, then culling, ordering and batching, with nothing sent to a device.
void BM_UpdateCullSortBatch(benchmark::State& state) {
    Town town;
    Renderer renderer(nullptr);
    for (auto _ : state) {
        town.engine.Frame();
        renderer.Draw({Display::kWidth, Display::kHeight});
    }
    Report(state, renderer.Counts());
}
BENCHMARK(BM_UpdateCullSortBatch)->Unit(benchmark::kMicrosecond);

// The same frame drawn in full by the software renderer, which is what a shot costs.
void BM_DrawOnSoftwareRenderer(benchmark::State& state) {
    Town town;
    Offscreen offscreen;
    for (auto _ : state) {
        town.engine.Frame();
        benchmark::DoNotOptimize(offscreen.Shoot());
    }
    Report(state, offscreen.Counts());
}
BENCHMARK(BM_DrawOnSoftwareRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace foothill
