// Physics queries through the spatial index, each beside a brute-force scan
// of every collider in the same scene: a ray cast (nearest hit, 200 units
// long, against a layer mask) and a sphere overlap (radius 5), with 100,
// 1,000 and 10,000 boxes and spheres spread over a 500 by 500 unit field
// on four layers.  The indexed rows print their ratio to the brute force
// (vs_brute_force), measured in the same run in alternating batches.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Physics.h"
#include "bench/Support/TimeRatio.h"

namespace {

using Engine::LayerMask;
using Engine::Physics;
using Engine::Vector3;

constexpr float kField = 500.0f;
constexpr float kRayLength = 200.0f;
constexpr float kOverlapRadius = 5.0f;
const LayerMask kMask{0b0110u};

struct Query {
    Engine::Ray Ray;
    Vector3 Center;
};

// One scene per size, built on first use.
struct Scene {
    int Size = 0;
    std::vector<Engine::Collider*> Colliders;
    std::vector<Query> Queries;
};

Scene& SceneOf(int size)
{
    static Scene s_Scene;
    if (s_Scene.Size == size)
        return s_Scene;
    Engine::Reset();
    std::mt19937 random(42);
    std::uniform_real_distribution<float> where(-kField * 0.5f, kField * 0.5f);
    std::uniform_real_distribution<float> height(0.0f, 10.0f);
    std::uniform_real_distribution<float> extent(0.5f, 4.0f);
    for (int i = 0; i < size; ++i) {
        Engine::GameObject* object = Engine::CreateGameObject("C");
        object->GetTransform().SetPosition({where(random), height(random), where(random)});
        object->SetLayer(i % 4);
        if (i % 2 == 0)
            object->AddComponent<Engine::BoxCollider>()->SetSize({extent(random), extent(random), extent(random)});
        else
            object->AddComponent<Engine::SphereCollider>()->SetRadius(extent(random) * 0.5f);
    }
    s_Scene.Size = size;
    s_Scene.Colliders = Physics::Colliders();
    s_Scene.Queries.clear();
    std::uniform_real_distribution<float> turn(-1.0f, 1.0f);
    for (int q = 0; q < 1024; ++q) {
        Vector3 origin(where(random), height(random), where(random));
        Vector3 direction(turn(random), turn(random) * 0.1f, turn(random));
        s_Scene.Queries.push_back(
            {Engine::Ray(origin, direction.SqrMagnitude() > 0.0f ? direction : Vector3::Forward()),
             {where(random), height(random), where(random)}});
    }
    // Warm the index once, as the first query of a frame would.
    Engine::RaycastHit hit;
    Physics::Raycast(s_Scene.Queries[0].Ray, hit);
    return s_Scene;
}

bool RaycastIndexed(const Scene& scene, std::size_t q)
{
    Engine::RaycastHit hit;
    const bool found = Physics::Raycast(scene.Queries[q & 1023].Ray, hit, kRayLength, kMask);
    benchmark::DoNotOptimize(hit);
    return found;
}

bool RaycastBruteForce(const Scene& scene, std::size_t q)
{
    const Engine::Ray& ray = scene.Queries[q & 1023].Ray;
    Engine::RaycastHit best, hit;
    float reach = kRayLength;
    bool found = false;
    for (Engine::Collider* collider : scene.Colliders) {
        if (kMask.Contains(collider->GetGameObject().Layer()) && collider->Raycast(ray, reach, hit)) {
            reach = hit.Distance;
            best = hit;
            found = true;
        }
    }
    benchmark::DoNotOptimize(best);
    return found;
}

void OverlapSphereIndexed(const Scene& scene, std::size_t q)
{
    auto found = Physics::OverlapSphere(scene.Queries[q & 1023].Center, kOverlapRadius, kMask);
    benchmark::DoNotOptimize(found.data());
}

void OverlapSphereBruteForce(const Scene& scene, std::size_t q)
{
    const float radiusSq = kOverlapRadius * kOverlapRadius;
    const Vector3& center = scene.Queries[q & 1023].Center;
    std::vector<Engine::Collider*> found;
    for (Engine::Collider* collider : scene.Colliders)
        if (kMask.Contains(collider->GetGameObject().Layer()) &&
            (collider->ClosestPoint(center) - center).SqrMagnitude() <= radiusSq)
            found.push_back(collider);
    benchmark::DoNotOptimize(found.data());
}

// The indexed query's time over the brute force's (vs_brute_force), over
// all 1,024 queries, in alternating batches of the same run.
template <class Indexed, class BruteForce>
double VersusBruteForce(const Scene& scene, Indexed indexed, BruteForce bruteForce)
{
    return TimeRatio::Median(
        [&] {
            for (std::size_t q = 0; q < 1024; ++q)
                indexed(scene, q);
        },
        [&] {
            for (std::size_t q = 0; q < 1024; ++q)
                bruteForce(scene, q);
        });
}

// A brief run measures the rows of 10,000 colliders on 1,000.
int Size(const benchmark::State& state) { return static_cast<int>(BenchSupport::BriefSize(state.range(0), 1000)); }

void BM_RaycastIndexed(benchmark::State& state)
{
    Scene& scene = SceneOf(Size(state));
    std::size_t q = 0, hits = 0;
    for (auto _ : state)
        hits += RaycastIndexed(scene, q++);
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["vs_brute_force"] = VersusBruteForce(scene, RaycastIndexed, RaycastBruteForce);
}

void BM_RaycastBruteForce(benchmark::State& state)
{
    Scene& scene = SceneOf(Size(state));
    std::size_t q = 0, hits = 0;
    for (auto _ : state)
        hits += RaycastBruteForce(scene, q++);
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_OverlapSphereIndexed(benchmark::State& state)
{
    Scene& scene = SceneOf(Size(state));
    std::size_t q = 0;
    for (auto _ : state)
        OverlapSphereIndexed(scene, q++);
    state.counters["vs_brute_force"] = VersusBruteForce(scene, OverlapSphereIndexed, OverlapSphereBruteForce);
}

void BM_OverlapSphereBruteForce(benchmark::State& state)
{
    Scene& scene = SceneOf(Size(state));
    std::size_t q = 0;
    for (auto _ : state)
        OverlapSphereBruteForce(scene, q++);
}

BENCHMARK(BM_RaycastIndexed)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RaycastBruteForce)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_OverlapSphereIndexed)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_OverlapSphereBruteForce)->Arg(100)->Arg(1000)->Arg(10000);

}
