// A mine layer of 40 x 40 cells generated and built: its grid, its drawing and its path grid.
#include <filesystem>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "core/asset_manager.h"
#include "core/battle_funcion.h"
#include "core/core_components.h"
#include "data/data_manager.h"
#include "data/tables/fields.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "widgets/widget_components.h"
#include "world/mine/mine_logic.h"
#include "world/mine/mine_map_manager.h"

namespace foothill {
namespace {

constexpr int kBenchMine = 299;
constexpr int kSide = 40;

// A mine of one layer as large as the bench asks, made from the first layer of the iron mine.
void AddBenchMine() {
    DataManager& tables = DataManager::Instance();
    MineConfig row = *tables.GetMineConfig(kDefaultMine, 1);
    row.id = kBenchMine;
    SetField(row, row.type, kBenchMine);
    SetField(row, row.width, kSide);
    SetField(row, row.height, kSide);
    tables.Table<MineConfig>().Data.push_back(row);
}

// The layer is made whole, or only its grid when `draw` is false, so that the drawing's share shows.
void MakeLayers(benchmark::State& state, bool draw) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "foothill-bench-mine";
    HeadlessPlatform platform({.data_folder = data, .asset_folder = Assets::LocateFolder()});
    Engine engine(platform);
    RegisterWidgetComponents();
    RegisterCoreComponents();
    bool loaded = false;
    DataManager::Instance().LoadAllData([&] { loaded = true; });
    for (int pass = 0; pass < 30 && !loaded; ++pass) AssetManager::Instance().Update();
    if (!loaded) throw std::runtime_error("the tables did not load");
    AddBenchMine();
    Node& root = Node::Create("MapRoot");
    Assets::Load<NodeTemplate>("scenes/MainScene")->Root().Child("MapRoot/map").Clone(root);
    MineLogic& mine = MineLogic::Instance();
    mine.MineMapID = kBenchMine;
    mine.MineLayer = 1;
    MineMapManager& map = MineMapManager::Instance();
    int seed = 1;
    for (auto _ : state) {
        BattleFuncion::SetRandomSeed(seed++);
        map.CreateMap();
        if (draw) map.LoadMapData();
        state.PauseTiming();
        if (map.mdata.Rows() != kSide || map.mdata.Columns() != kSide)
            state.SkipWithError("the layer has the wrong size");
        map.ClearMap();
        mine.LootItemList.clear();
        engine.Frame();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(data);
}
void GenerateAndBuildALayer(benchmark::State& state) {
    MakeLayers(state, true);
}
BENCHMARK(GenerateAndBuildALayer)->Unit(benchmark::kMillisecond);

void GenerateALayersGrid(benchmark::State& state) {
    MakeLayers(state, false);
}
BENCHMARK(GenerateALayersGrid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace foothill
