// Path searches on a town-sized grid, above all those that give up at the expansion cap.
#include <vector>

#include <benchmark/benchmark.h>

#include "units/a_star_path.h"

namespace foothill {
namespace {

constexpr int kTownColumns = 140;
constexpr int kTownRows = 120;

// A wall across the open ground, with its one gap far away, so that every search runs into the cap.
std::vector<bool> WalledTown() {
    std::vector<bool> flags(static_cast<std::size_t>(kTownColumns) * kTownRows, true);
    for (int row = 0; row < kTownRows - 1; ++row) flags[70 + row * kTownColumns] = false;
    return flags;
}

void SearchThatHitsTheCap(benchmark::State& state) {
    AStarPath path;
    path.Init(WalledTown(), kTownColumns, kTownRows);
    AStarUtils::PathThinkMax = 150;
    for (auto _ : state) {
        auto route = path.FindPath(60, 10, 80, 10);
        if (route) state.SkipWithError("the wall should have stopped the search");
        benchmark::DoNotOptimize(route);
    }
}
BENCHMARK(SearchThatHitsTheCap)->Unit(benchmark::kMicrosecond);

void SearchTwelveTilesAway(benchmark::State& state) {
    AStarPath path;
    path.Init(std::vector<bool>(static_cast<std::size_t>(kTownColumns) * kTownRows, true), kTownColumns, kTownRows);
    for (auto _ : state) {
        auto route = path.FindPath(30, 30, 42, 30);
        benchmark::DoNotOptimize(route);
    }
}
BENCHMARK(SearchTwelveTilesAway)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace foothill
