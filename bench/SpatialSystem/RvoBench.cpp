// One ORCA velocity with 20 avoidable neighbours around the character and
// 50 obstacle edges in reach, the neighbours and edges found through the
// object and obstacle trees, in a scene of 2,000 objects and 2,000 edges.
// There is no other ORCA implementation at hand to run against, so the
// rows split the call: the whole call, its neighbour search through the
// trees, the same search by scanning every object and edge (the
// reference for the search), and the call with nothing around (the floor:
// what the linear programs cost is the whole call less its search).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "Common/Shapes/VectorMath.h"
#include "SpatialSystem/KdObstacleTree.h"
#include "SpatialSystem/KdTree.h"
#include "SpatialSystem/RvoAlgorithm.h"

namespace {

using ScriptRuntime::Vector3;

class Agent : public ISpaceObject {
public:
    Agent(std::uint32_t id, Vector3 p, Vector3 v)
        : m_Id(id)
        , m_Position(p)
        , m_Velocity(v)
    { }
    std::uint32_t GetID() const override { return m_Id; }
    SpatialObjType GetObjType() const override { return SpatialObjType::kNPC; }
    Vector3 GetPosition() const override { return m_Position; }
    float GetRadius() const override { return 0.4f; }
    Vector3 GetVelocity() const override { return m_Velocity; }
    bool IsAvoidable() const override { return true; }
    std::vector<ISpaceObject*>& GetCollideObjects() override { return m_Contacts; }
    void OnDepartObject(ISpaceObject*) override { }
    std::any RealObject() const override { return {}; }

private:
    std::uint32_t m_Id;
    Vector3 m_Position;
    Vector3 m_Velocity;
    std::vector<ISpaceObject*> m_Contacts;
};

constexpr float c_NeighborDist = 3.0f;
constexpr float c_MaxSpeed = 4.0f;

struct Scene {
    std::vector<std::unique_ptr<Agent>> agents;
    KdTree tree;
    KdObstacleTree obstacles;
    std::unique_ptr<Agent> self;

    Scene()
    {
        std::mt19937 random(3u);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        self = std::make_unique<Agent>(0, Vector3(0, 0, 0), Vector3(3, 0, 0));
        // 20 neighbours within the neighbour range, none overlapping the character.
        while (agents.size() < 20) {
            const Vector3 p(unit(random) * c_NeighborDist, 0, unit(random) * c_NeighborDist);
            const float d = std::sqrt(p.X * p.X + p.Z * p.Z);
            if (d < 0.9f || d > c_NeighborDist - 0.5f)
                continue;
            agents.push_back(
                std::make_unique<Agent>(std::uint32_t(agents.size() + 1), p, Vector3(unit(random), 0, unit(random))));
        }
        // The rest of the scene, far away.
        std::uniform_real_distribution<float> far(50.0f, 500.0f);
        while (agents.size() < 2000)
            agents.push_back(std::make_unique<Agent>(std::uint32_t(agents.size() + 1),
                                                     Vector3(far(random), 0, far(random)), Vector3()));
        std::vector<ISpaceObject*> all = {self.get()};
        for (const auto& a : agents)
            all.push_back(a.get());
        tree.Build(all);
        // 50 edges in reach: a wall of 50 segments passing 0.6 below the
        // character, the obstacle range being 0.1 * 4 + 0.4 = 0.8; then
        // far-away boxes up to 2,000 edges.
        // Counter-clockwise: the bottom side left to right, then the 50
        // segments of the top side, facing the character, right to left.
        std::vector<Vector3> wall = {Vector3(-0.4f, 0, -1.6f), Vector3(0.4f, 0, -1.6f)};
        for (int i = 50; i >= 0; --i)
            wall.emplace_back(-0.4f + 0.016f * float(i), 0, -0.6f - 0.002f * float(i % 2));
        obstacles.AddObstacle(wall);
        while (obstacles.GetObstacles().size() < 2000) {
            const float x = far(random), z = far(random);
            obstacles.AddObstacle(
                {Vector3(x, 0, z), Vector3(x + 1, 0, z), Vector3(x + 1, 0, z + 1), Vector3(x, 0, z + 1)});
        }
        obstacles.Build();
    }
};

void BM_Orca_Trees(benchmark::State& state)
{
    Scene scene;
    RvoAlgorithm rvo;
    for (auto _ : state) {
        const Vector3 v = rvo.ComputeNewVelocity(*scene.self, Vector3(1, 0, 0), 0.1f, scene.tree, scene.obstacles,
                                                 c_MaxSpeed, c_NeighborDist, 1);
        benchmark::DoNotOptimize(v);
    }
    state.counters["agents"] = double(rvo.GetObjNeighbors().size());
    state.counters["edges"] = double(rvo.GetObstacleNeighbors().size());
    state.counters["lines"] = double(rvo.GetOrcaLines().size());
}

// The neighbour search alone, through the trees.
void BM_Orca_NeighborsByTrees(benchmark::State& state)
{
    Scene scene;
    RvoAlgorithm rvo;
    for (auto _ : state) {
        rvo.ComputeNeighbors(*scene.self, scene.tree, scene.obstacles, c_MaxSpeed, c_NeighborDist);
        benchmark::DoNotOptimize(rvo.GetObjNeighbors().data());
    }
    state.counters["agents"] = double(rvo.GetObjNeighbors().size());
    state.counters["edges"] = double(rvo.GetObstacleNeighbors().size());
}

// The reference: the same neighbours and edges (edges sorted by distance)
// found by scanning every object and every edge.
void BM_Orca_NeighborsByScan(benchmark::State& state)
{
    Scene scene;
    const Vector3 p = scene.self->GetPosition();
    const float obstacleRange = 0.1f * c_MaxSpeed + scene.self->GetRadius();
    std::vector<std::pair<float, const Agent*>> agents;
    std::vector<std::pair<float, const Obstacle*>> edges;
    for (auto _ : state) {
        agents.clear();
        for (const auto& a : scene.agents) {
            const Vector3 q = a->GetPosition();
            const float d = (q.X - p.X) * (q.X - p.X) + (q.Z - p.Z) * (q.Z - p.Z);
            const float reach = c_NeighborDist + a->GetRadius();
            if (d <= reach * reach && a->IsAvoidable() && a->GetObjType() == SpatialObjType::kNPC)
                agents.emplace_back(d, a.get());
        }
        edges.clear();
        for (const auto& o : scene.obstacles.GetObstacles()) {
            const Vector3 a = o->m_Point, b = o->m_NextObstacle->m_Point;
            if (VectorMath::leftOf(a, b, p) >= 0.0f)
                continue;
            const float d = VectorMath::distSqPointLineSegment(a, b, p);
            if (d < obstacleRange * obstacleRange)
                edges.emplace_back(d, o.get());
        }
        std::stable_sort(edges.begin(), edges.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        benchmark::DoNotOptimize(agents.data());
        benchmark::DoNotOptimize(edges.data());
    }
    state.counters["agents"] = double(agents.size());
    state.counters["edges"] = double(edges.size());
}

void BM_Orca_Alone(benchmark::State& state)
{
    Agent self(0, Vector3(0, 0, 0), Vector3(3, 0, 0));
    KdTree tree;
    tree.Build({&self});
    KdObstacleTree obstacles;
    obstacles.Build();
    RvoAlgorithm rvo;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            rvo.ComputeNewVelocity(self, Vector3(1, 0, 0), 0.1f, tree, obstacles, c_MaxSpeed, c_NeighborDist, 1));
}

}

BENCHMARK(BM_Orca_Trees);
BENCHMARK(BM_Orca_NeighborsByTrees);
BENCHMARK(BM_Orca_NeighborsByScan);
BENCHMARK(BM_Orca_Alone);
