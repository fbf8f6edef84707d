// Jump point search against a plain A* (8-connected, octile heuristic,
// shortest routes) on the same generated worlds, from 128 to 1024 world
// units a side:
// - open: open ground with a dozen large obstacles, the common scene;
// - cluttered: a fifth of the ground blocked in squares at random, the worst
//   case of jump point search (almost every cell is a jump point);
// - rooms: rooms with two doors in each wall;
// - mazes: corridors one coarse cell wide.
// Each world is laid out in cells of 2 units and mapped twice: in those
// cells, and in cells of 0.5 units (the default scene map), sixteen times
// as many, each taking the state of the coarse cell it lies in.  Each
// iteration runs the same start-goal points in both, both sides on the same
// cells.  Counters: nodes expanded per search, the mean route length in
// cells, that length against the shortest on the same cells (1 is
// shortest), and for the jump point search its speed-up over the plain A* on
// the same map and cells, measured in turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Common/Shapes/Geometry.h"
#include "PlainAStar.h"
#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/JumpPointFinder.h"
#include "bench/Support/TimeRatio.h"

namespace {

enum MapKind { kOpen = 0, kCluttered = 1, kRooms = 2, kMaze = 3 };
constexpr int c_PairCount = 4;

// Fine cells per coarse cell along a side.
constexpr int c_Fine = 4;

// One map of a world and its start-goal pairs.
struct Grid {
    std::unique_ptr<CellManager> cells;
    std::vector<std::pair<CellPos, CellPos>> pairs;
    std::vector<float> shortest;  // in cells of this map
};

struct Scene {
    Grid narrow;  // cells of 0.5
    Grid wide;    // cells of 2
    const Grid& Of(bool narrowCells) const { return narrowCells ? narrow : wide; }
};

void Generate(std::vector<std::uint8_t>& grid, int n, MapKind kind, std::mt19937& random)
{
    grid.assign(std::size_t(n) * std::size_t(n), 0);
    auto at = [&](int r, int c) -> std::uint8_t& { return grid[std::size_t(r) * std::size_t(n) + std::size_t(c)]; };
    if (kind == kOpen) {
        // Twelve obstacles, rectangles and discs of a sixteenth to a sixth of
        // the side, placed anywhere (they may overlap).
        for (int k = 0; k < 12; ++k) {
            const int h = n / 16 + int(random() % unsigned(n / 6 - n / 16));
            const int w = n / 16 + int(random() % unsigned(n / 6 - n / 16));
            const int r0 = int(random() % unsigned(n - h));
            const int c0 = int(random() % unsigned(n - w));
            const bool disc = k % 2 == 1;
            for (int r = r0; r < r0 + h; ++r)
                for (int c = c0; c < c0 + w; ++c) {
                    const double y = (r - r0 - h / 2.0) / (h / 2.0), x = (c - c0 - w / 2.0) / (w / 2.0);
                    if (!disc || x * x + y * y <= 1.0)
                        at(r, c) = 1;
                }
        }
    } else if (kind == kCluttered) {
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

// The fine map of a coarse grid of side m: fine cell j lies in coarse cell
// (j + c_Fine / 2) / c_Fine, so that the centres of fine cell c_Fine * i and
// coarse cell i meet.
std::vector<std::uint8_t> Refine(const std::vector<std::uint8_t>& coarse, int m)
{
    const int n = c_Fine * (m - 1) + 1;
    std::vector<std::uint8_t> fine(std::size_t(n) * std::size_t(n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            fine[std::size_t(r) * std::size_t(n) + std::size_t(c)] =
                coarse[std::size_t((r + c_Fine / 2) / c_Fine) * std::size_t(m) +
                       std::size_t((c + c_Fine / 2) / c_Fine)];
    return fine;
}

// A route of the pair on the map, and its length in cells; 0 when none.
float ShortestRoute(CellManager& cells, const CellPos& a, const CellPos& b)
{
    auto view = cells.GetCellMapView(1);
    if (!view->CanPass(a.row, a.col) || !view->CanPass(b.row, b.col))
        return 0.0f;
    PlainAStar astar(*view);
    return astar.FindPath(a, b).empty() ? 0.0f : astar.GetCost() / (2.0f * view->RadiusLength());
}

// The world of a kind whose fine map has n cells a side (n - 1 a multiple
// of c_Fine).
Scene& GetScene(MapKind kind, int n)
{
    static std::map<std::pair<int, int>, Scene> scenes;
    auto found = scenes.find({kind, n});
    if (found != scenes.end())
        return found->second;
    const int m = (n - 1) / c_Fine + 1;
    std::mt19937 random(unsigned(1000 * kind + n));
    std::vector<std::uint8_t> grid;
    Generate(grid, m, kind, random);
    Scene& scene = scenes[{kind, n}];
    scene.wide.cells = MakeCells(grid, m, 2.0f);
    scene.narrow.cells = MakeCells(Refine(grid, m), n, 2.0f / c_Fine);
    // Start-goal points far apart, joined by a route on both maps.
    while (int(scene.wide.pairs.size()) < c_PairCount) {
        const CellPos a(int(random() % unsigned(m / 4)), int(random() % unsigned(m / 4)));
        const CellPos b(m - 1 - int(random() % unsigned(m / 4)), m - 1 - int(random() % unsigned(m / 4)));
        const CellPos fineA(a.row * c_Fine, a.col * c_Fine);
        const CellPos fineB(b.row * c_Fine, b.col * c_Fine);
        const float wide = ShortestRoute(*scene.wide.cells, a, b);
        if (wide == 0.0f)
            continue;
        const float narrow = ShortestRoute(*scene.narrow.cells, fineA, fineB);
        if (narrow == 0.0f)
            continue;
        scene.wide.pairs.emplace_back(a, b);
        scene.wide.shortest.push_back(wide);
        scene.narrow.pairs.emplace_back(fineA, fineB);
        scene.narrow.shortest.push_back(narrow);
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

// Runs the searches of one map and fills the counters both sides share.
template <class Search>
void RunSearches(benchmark::State& state, MapKind kind, int n, bool narrowCells, Search&& search)
{
    const Grid& grid = GetScene(kind, n).Of(narrowCells);
    auto view = grid.cells->GetCellMapView(1);
    const float unit = 2.0f * view->RadiusLength();
    std::size_t expanded = 0;
    double length = 0.0, lengthRatio = 0.0;
    int found = 0, missed = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < grid.pairs.size(); ++i) {
            std::size_t nodes = 0;
            const auto route = search(*view, grid.pairs[i].first, grid.pairs[i].second, nodes);
            expanded += nodes;
            if (route.empty()) {
                ++missed;
                continue;
            }
            const double cells = RouteLength(*view, route) / unit;
            ++found;
            length += cells;
            lengthRatio += cells / grid.shortest[i];
        }
    }
    const double searches = double(state.iterations()) * c_PairCount;
    state.counters["expanded"] = double(expanded) / searches;
    state.counters["length"] = found == 0 ? 0.0 : length / found;
    state.counters["vs_shortest"] = found == 0 ? 0.0 : lengthRatio / found;
    state.counters["missed"] = double(missed) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * c_PairCount);
}

std::vector<CellPos> AStarSearch(const ICellMapView& view, const CellPos& start, const CellPos& goal,
                                 std::size_t& nodes)
{
    PlainAStar astar(view);
    auto route = astar.FindPath(start, goal);
    nodes = astar.GetExpandedCount();
    return route;
}

std::vector<CellPos> JumpPointSearch(const ICellMapView& view, const CellPos& start, const CellPos& goal,
                                     std::size_t& nodes)
{
    JumpPointFinder finder(view);
    auto route = finder.FindPath(start, goal);
    nodes = finder.GetExpandedCount();
    return route;
}

// A brief run searches the worlds of 512 and 1024 units on the one of 256.
int WorldCells(int n) { return int(BenchSupport::BriefSize(n, 513)); }

void RunAStar(benchmark::State& state, MapKind kind, int n, bool narrowCells)
{
    n = WorldCells(n);
    RunSearches(state, kind, n, narrowCells, AStarSearch);
}

// Every pair of the map searched once.
template <class Search>
void SearchAll(const Grid& grid, const ICellMapView& view, Search&& search)
{
    for (const auto& [start, goal] : grid.pairs) {
        std::size_t nodes = 0;
        benchmark::DoNotOptimize(search(view, start, goal, nodes).data());
    }
}

void RunJumpPointSearch(benchmark::State& state, MapKind kind, int n, bool narrowCells)
{
    n = WorldCells(n);
    RunSearches(state, kind, n, narrowCells, JumpPointSearch);
    const Grid& grid = GetScene(kind, n).Of(narrowCells);
    auto view = grid.cells->GetCellMapView(1);
    state.counters["speedup"] = 1.0 / TimeRatio::Median([&] { SearchAll(grid, *view, JumpPointSearch); },
                                                        [&] { SearchAll(grid, *view, AStarSearch); }, 5);
}

// Named rows, such as "JPS/open/world:1024/cells:0.5" (a world of 1024
// units a side: 2049 cells of 0.5, or 513 of 2).
const bool c_Registered = [] {
    const char* const kinds[] = {"open", "cluttered", "rooms", "maze"};
    for (const char* side : {"AStar", "JPS"}) {
        const bool reference = std::string(side) == "AStar";
        for (const bool narrowCells : {true, false})
            for (const MapKind kind : {kOpen, kCluttered, kRooms, kMaze})
                for (const int n : {257, 513, 1025, 2049}) {
                    const std::string name = std::string(side) + "/" + kinds[kind] +
                                             "/world:" + std::to_string((n - 1) / 2) +
                                             (narrowCells ? "/cells:0.5" : "/cells:2");
                    benchmark::RegisterBenchmark(name.c_str(), reference ? RunAStar : RunJumpPointSearch, kind, n,
                                                 narrowCells)
                        ->Unit(benchmark::kMillisecond);
                }
    }
    return true;
}();

}
