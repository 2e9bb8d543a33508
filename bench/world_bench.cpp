// What the world's builders cost at load: the land beyond the ring (terrain alone, and with its hedges,
// trees and fences) and the raised roads, from the shipped road network.
#include "world/edge_plan.h"
#include "world/raised_roads.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace wt;

namespace {

const std::filesystem::path kRoads = std::filesystem::path(WT_SOURCE_DIR) / "content/world/roads.json";

void BM_BuildTerrain(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BuildTerrain());
}

void BM_PlanEdge(benchmark::State& state) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    for (auto _ : state) benchmark::DoNotOptimize(PlanEdge(roads));
}

void BM_BuildRaisedRoads(benchmark::State& state) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    for (auto _ : state) benchmark::DoNotOptimize(BuildRaisedRoads(roads));
}

}  // namespace

BENCHMARK(BM_BuildTerrain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanEdge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildRaisedRoads)->Unit(benchmark::kMillisecond);
