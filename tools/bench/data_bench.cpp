// Loading every table at start-up: requests, deliveries, parsing and the text dictionary.
#include <filesystem>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "core/asset_manager.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"

namespace foothill {
namespace {

// The files are read again each time, as at a real start.
void ForgetTables() {
    for (const std::string_view table : DataManager::TXT_NAME_ARRAY) {
        const std::string name(table);
        // Both managers are cleared under the same name, so that neither can answer the next pass
        // from what it kept.
        ResourceManager::Instance().ReleaseResource(name);
        AssetManager::Instance().ForceRemoveResource(name);
    }
}

void LoadAllTables(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "foothill-bench-data";
    HeadlessPlatform platform({.data_folder = data, .asset_folder = Assets::LocateFolder()});
    // Declared after the platform it is given, so it is destroyed first.
    Engine engine(platform);
    DataManager& tables = DataManager::Instance();
    int loaded = 0;
    for (auto _ : state) {
        tables.LoadAllData([&] { ++loaded; });
        // This single update has to deliver every request of the pass, since the callback raises
        // the count only once the load is complete.
        AssetManager::Instance().Update();
        // Forgetting the tables is kept out of the measured time.
        state.PauseTiming();
        ForgetTables();
        state.ResumeTiming();
    }
    // Removed before the check, so a failed run leaves no folder behind.
    std::filesystem::remove_all(data);
    // One completed load is due per pass: 10 passes with 9 callbacks throw.
    if (loaded != state.iterations()) throw std::runtime_error("the tables did not load");
    // Sums the language, build and weapon rows only.
    state.counters["rows"] = static_cast<double>(tables.GetLanguageTable().Data.size() + tables.GetBuildList().size() +
                                                 tables.GetWeaponConfigList().size());
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace foothill
