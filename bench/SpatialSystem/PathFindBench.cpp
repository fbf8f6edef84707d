// Jump point search against a plain A* (8-connected, octile heuristic,
// shortest routes) on the same generated maps: open ground with random
// obstacles, rooms with doors, and mazes, from 257 x 257 to 2049 x 2049
// cells.  Each benchmark iteration runs the same start-goal pairs; the
// counters give the nodes expanded per search and the route length against
// the shortest.
//
// The jump point search runs twice: on cells of 0.5 world units, as the
// default scene map has, where its cell-count heuristic overestimates the
// world-length costs, and on cells of 2 units, where it does not.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "PlainAStar.h"
#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/JumpPointFinder.h"
#include "Common/Shapes/Geometry.h"

namespace {

enum MapKind { kOpen = 0, kRooms = 1, kMaze = 2 };
constexpr int c_PairCount = 4;

struct Scene {
    std::unique_ptr<CellManager> narrow; // cells of 0.5
    std::unique_ptr<CellManager> wide;   // cells of 2
    std::vector<std::pair<CellPos, CellPos>> pairs;
    std::vector<float> shortest;          // in cells of 1 unit
    std::vector<std::size_t> astarExpanded;
};

void Generate(std::vector<std::uint8_t>& grid, int n, MapKind kind, std::mt19937& random)
{
    grid.assign(std::size_t(n) * std::size_t(n), 0);
    auto at = [&](int r, int c) -> std::uint8_t& { return grid[std::size_t(r) * std::size_t(n) + std::size_t(c)]; };
    if (kind == kOpen) {
        for (auto& cell : grid)
            cell = random() % 100 < 20 ? 1 : 0;
    } else if (kind == kRooms) {
        // Rooms of 31 x 31 cells; each wall between two rooms has two doors
        // of three cells.
        const int room = 32;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (r % room == 0 || c % room == 0)
                    at(r, c) = 1;
        for (int r = 0; r < n; r += room)
            for (int c = 0; c < n; c += room)
                for (int door = 0; door < 2; ++door) {
                    const int offset = 2 + int(random() % (room - 5));
                    for (int k = 0; k < 3; ++k) {
                        if (r + offset + k < n && c > 0)
                            at(r + offset + k, c) = 0;
                        if (c + offset + k < n && r > 0)
                            at(r, c + offset + k) = 0;
                    }
                }
    } else {
        // A perfect maze of corridors one cell wide, carved depth first.
        for (auto& cell : grid)
            cell = 1;
        std::vector<std::pair<int, int>> stack = {{1, 1}};
        at(1, 1) = 0;
        const int dirs[4][2] = {{0, 2}, {2, 0}, {0, -2}, {-2, 0}};
        while (!stack.empty()) {
            const auto [r, c] = stack.back();
            int options[4], count = 0;
            for (int d = 0; d < 4; ++d) {
                const int nr = r + dirs[d][0], nc = c + dirs[d][1];
                if (nr > 0 && nc > 0 && nr < n - 1 && nc < n - 1 && at(nr, nc) == 1)
                    options[count++] = d;
            }
            if (count == 0) {
                stack.pop_back();
                continue;
            }
            const int d = options[random() % unsigned(count)];
            at(r + dirs[d][0] / 2, c + dirs[d][1] / 2) = 0;
            at(r + dirs[d][0], c + dirs[d][1]) = 0;
            stack.emplace_back(r + dirs[d][0], c + dirs[d][1]);
        }
    }
}

std::unique_ptr<CellManager> MakeCells(const std::vector<std::uint8_t>& grid, int n, float cellWidth)
{
    auto cells = std::make_unique<CellManager>();
    cells->Init(float(n - 1) * cellWidth, float(n - 1) * cellWidth, cellWidth);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            cells->SetCellStatus(r, c, grid[std::size_t(r) * std::size_t(n) + std::size_t(c)]);
    return cells;
}

Scene& GetScene(MapKind kind, int n)
{
    static std::map<std::pair<int, int>, Scene> scenes;
    auto found = scenes.find({kind, n});
    if (found != scenes.end())
        return found->second;
    std::mt19937 random(unsigned(1000 * kind + n));
    std::vector<std::uint8_t> grid;
    Generate(grid, n, kind, random);
    Scene& scene = scenes[{kind, n}];
    scene.narrow = MakeCells(grid, n, 0.5f);
    scene.wide = MakeCells(grid, n, 2.0f);
    auto unitCells = MakeCells(grid, n, 1.0f);
    auto view = unitCells->GetCellMapView(1);
    // Start-goal pairs far apart, joined by a route.
    while (int(scene.pairs.size()) < c_PairCount) {
        const CellPos a(int(random() % unsigned(n / 4)), int(random() % unsigned(n / 4)));
        const CellPos b(n - 1 - int(random() % unsigned(n / 4)), n - 1 - int(random() % unsigned(n / 4)));
        if (!view->CanPass(a.row, a.col) || !view->CanPass(b.row, b.col))
            continue;
        PlainAStar astar(*view);
        if (astar.FindPath(a, b).empty())
            continue;
        scene.pairs.emplace_back(a, b);
        scene.shortest.push_back(astar.GetCost());
        scene.astarExpanded.push_back(astar.GetExpandedCount());
    }
    return scene;
}

float RouteLength(const ICellMapView& view, const std::vector<CellPos>& route)
{
    float length = 0.0f;
    for (std::size_t i = 1; i < route.size(); ++i)
        length += Geometry::Distance(view.GetCellCenter(route[i].row, route[i].col),
                                     view.GetCellCenter(route[i - 1].row, route[i - 1].col));
    return length;
}

void BM_AStar(benchmark::State& state)
{
    const MapKind kind = MapKind(state.range(0));
    const int n = int(state.range(1));
    Scene& scene = GetScene(kind, n);
    auto view = scene.narrow->GetCellMapView(1);
    std::size_t expanded = 0;
    for (auto _ : state) {
        for (const auto& [start, goal] : scene.pairs) {
            PlainAStar astar(*view);
            benchmark::DoNotOptimize(astar.FindPath(start, goal).data());
            expanded += astar.GetExpandedCount();
        }
    }
    state.counters["expanded"] = double(expanded) / double(state.iterations() * c_PairCount);
    state.counters["length"] = 1.0;
    state.SetItemsProcessed(state.iterations() * c_PairCount);
}

void RunJumpPointSearch(benchmark::State& state, bool narrowCells)
{
    const MapKind kind = MapKind(state.range(0));
    const int n = int(state.range(1));
    Scene& scene = GetScene(kind, n);
    CellManager& cells = narrowCells ? *scene.narrow : *scene.wide;
    auto view = cells.GetCellMapView(1);
    const float unit = narrowCells ? 0.5f : 2.0f;
    std::size_t expanded = 0;
    double lengthRatio = 0.0;
    int missed = 0;
    for (auto _ : state) {
        lengthRatio = 0.0;
        missed = 0;
        for (std::size_t i = 0; i < scene.pairs.size(); ++i) {
            JumpPointFinder finder(*view);
            const auto route = finder.FindPath(scene.pairs[i].first, scene.pairs[i].second);
            expanded += finder.GetExpandedCount();
            if (route.empty())
                ++missed;
            else
                lengthRatio += RouteLength(*view, route) / unit / scene.shortest[i];
        }
    }
    state.counters["expanded"] = double(expanded) / double(state.iterations() * c_PairCount);
    state.counters["length"] = missed == c_PairCount ? 0.0 : lengthRatio / double(c_PairCount - missed);
    state.counters["missed"] = missed;
    state.SetItemsProcessed(state.iterations() * c_PairCount);
}

void BM_JPS_Cells05(benchmark::State& state) { RunJumpPointSearch(state, true); }
void BM_JPS_Cells2(benchmark::State& state) { RunJumpPointSearch(state, false); }

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int kind : {kOpen, kRooms, kMaze})
        for (int n : {257, 513, 1025, 2049})
            b->Args({kind, n});
    b->ArgNames({"map", "side"})->Unit(benchmark::kMillisecond);
}

}

BENCHMARK(BM_AStar)->Apply(Sizes);
BENCHMARK(BM_JPS_Cells05)->Apply(Sizes);
BENCHMARK(BM_JPS_Cells2)->Apply(Sizes);
