// The spatial system's kd-trees against nanoflann on the same points in the
// ground plane: build, radius queries and k nearest neighbours.  The trees
// of the spatial system have no k-nearest query (the game asks for all
// neighbours within a range); the k-nearest rows gather them with a radius
// query of the range that holds k points on average, widened until it
// holds k, and keep the k nearest, which is how a caller of these trees
// would do it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <nanoflann.hpp>

#include "SpatialSystem/ISpaceObject.h"
#include "SpatialSystem/KdTree.h"
#include "SpatialSystem/PointKdTree.h"

namespace {

using ScriptRuntime::Vector3;

constexpr float c_Extent = 1000.0f;
constexpr int c_QueryCount = 256;
constexpr std::size_t c_K = 8;
// A radius that holds about 16 points.
float RadiusFor(std::size_t count, float expected) { return std::sqrt(expected * c_Extent * c_Extent / (3.14159265f * float(count))); }

struct Cloud {
    std::vector<Vector3> pts;
    std::size_t kdtree_get_point_count() const { return pts.size(); }
    float kdtree_get_pt(std::size_t i, std::size_t dim) const { return dim == 0 ? pts[i].X : pts[i].Z; }
    template <class BBox>
    bool kdtree_get_bbox(BBox&) const
    {
        return false;
    }
};

using NanoTree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, Cloud>, Cloud, 2, std::size_t>;

Cloud MakeCloud(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> coordinate(0.0f, c_Extent);
    Cloud cloud;
    cloud.pts.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        cloud.pts.emplace_back(coordinate(random), 0.0f, coordinate(random));
    return cloud;
}

std::vector<Vector3> Queries() { return MakeCloud(c_QueryCount, 99u).pts; }

class PointObject : public ISpaceObject {
public:
    PointObject(std::uint32_t id, Vector3 p) : m_Id(id), m_Position(p) {}
    std::uint32_t GetID() const override { return m_Id; }
    SpatialObjType GetObjType() const override { return SpatialObjType::kNPC; }
    Vector3 GetPosition() const override { return m_Position; }
    float GetRadius() const override { return 0.0f; }
    Vector3 GetVelocity() const override { return Vector3(); }
    bool IsAvoidable() const override { return true; }
    std::vector<ISpaceObject*>& GetCollideObjects() override { return m_Contacts; }
    void OnDepartObject(ISpaceObject*) override {}
    std::any RealObject() const override { return {}; }

private:
    std::uint32_t m_Id;
    Vector3 m_Position;
    std::vector<ISpaceObject*> m_Contacts;
};

void BM_Own_PointBuild(benchmark::State& state)
{
    const Cloud cloud = MakeCloud(std::size_t(state.range(0)), 1u);
    PointKdTree tree;
    for (auto _ : state) {
        tree.Build(cloud.pts);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Own_ObjectBuild(benchmark::State& state)
{
    const Cloud cloud = MakeCloud(std::size_t(state.range(0)), 1u);
    std::vector<std::unique_ptr<PointObject>> objects;
    std::vector<ISpaceObject*> pointers;
    for (std::size_t i = 0; i < cloud.pts.size(); ++i) {
        objects.push_back(std::make_unique<PointObject>(std::uint32_t(i), cloud.pts[i]));
        pointers.push_back(objects.back().get());
    }
    KdTree tree;
    for (auto _ : state) {
        tree.Build(pointers);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Nanoflann_Build(benchmark::State& state)
{
    const Cloud cloud = MakeCloud(std::size_t(state.range(0)), 1u);
    for (auto _ : state) {
        NanoTree tree(2, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(4));
        tree.buildIndex();
        benchmark::DoNotOptimize(tree.root_node);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Own_Radius(benchmark::State& state)
{
    const std::size_t count = std::size_t(state.range(0));
    const Cloud cloud = MakeCloud(count, 1u);
    const auto queries = Queries();
    const float radius = RadiusFor(count, 16.0f);
    PointKdTree tree;
    tree.Build(cloud.pts);
    std::size_t found = 0;
    for (auto _ : state) {
        for (const Vector3& q : queries)
            tree.QueryWith(q, radius, [&found](float, const Vector3&) { ++found; });
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * c_QueryCount);
    state.counters["found/query"] = double(found) / double(state.iterations() * c_QueryCount);
}

void BM_Nanoflann_Radius(benchmark::State& state)
{
    const std::size_t count = std::size_t(state.range(0));
    const Cloud cloud = MakeCloud(count, 1u);
    const auto queries = Queries();
    const float radius = RadiusFor(count, 16.0f);
    NanoTree tree(2, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(4));
    tree.buildIndex();
    std::vector<std::pair<std::size_t, float>> matches;
    nanoflann::SearchParams params;
    params.sorted = false;
    std::size_t found = 0;
    for (auto _ : state) {
        for (const Vector3& q : queries) {
            const float p[2] = {q.X, q.Z};
            found += tree.radiusSearch(p, radius * radius, matches, params);
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * c_QueryCount);
    state.counters["found/query"] = double(found) / double(state.iterations() * c_QueryCount);
}

// The k nearest through radius queries, nearest first.
void OwnKnn(PointKdTree& tree, const Vector3& q, float radius, std::vector<std::pair<float, Vector3>>& found)
{
    for (;;) {
        found.clear();
        tree.QueryWith(q, radius, [&found](float d, const Vector3& p) { found.emplace_back(d, p); });
        if (found.size() >= c_K || std::size_t(tree.GetPointNum()) < c_K)
            break;
        radius *= 1.5f;
    }
    const std::size_t k = std::min(c_K, found.size());
    std::partial_sort(found.begin(), found.begin() + std::ptrdiff_t(k), found.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    found.resize(k);
}

void BM_Own_Knn(benchmark::State& state)
{
    const std::size_t count = std::size_t(state.range(0));
    const Cloud cloud = MakeCloud(count, 1u);
    const auto queries = Queries();
    const float radius = RadiusFor(count, float(c_K));
    PointKdTree tree;
    tree.Build(cloud.pts);
    NanoTree reference(2, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(4));
    reference.buildIndex();
    std::vector<std::pair<float, Vector3>> found;
    // The same neighbours as nanoflann's, or the row is void.
    for (const Vector3& q : queries) {
        OwnKnn(tree, q, radius, found);
        std::size_t index[c_K];
        float dist[c_K];
        const float p[2] = {q.X, q.Z};
        const std::size_t n = reference.knnSearch(p, c_K, index, dist);
        if (n != found.size() || std::fabs(dist[n - 1] - found.back().first) > 1e-2f * (1.0f + dist[n - 1])) {
            state.SkipWithError("k nearest differ from nanoflann's");
            return;
        }
    }
    for (auto _ : state) {
        for (const Vector3& q : queries) {
            OwnKnn(tree, q, radius, found);
            benchmark::DoNotOptimize(found.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * c_QueryCount);
}

void BM_Nanoflann_Knn(benchmark::State& state)
{
    const std::size_t count = std::size_t(state.range(0));
    const Cloud cloud = MakeCloud(count, 1u);
    const auto queries = Queries();
    NanoTree tree(2, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(4));
    tree.buildIndex();
    std::size_t index[c_K];
    float dist[c_K];
    for (auto _ : state) {
        for (const Vector3& q : queries) {
            const float p[2] = {q.X, q.Z};
            benchmark::DoNotOptimize(tree.knnSearch(p, c_K, index, dist));
        }
    }
    state.SetItemsProcessed(state.iterations() * c_QueryCount);
}

}

BENCHMARK(BM_Own_PointBuild)->Arg(256)->Arg(4096)->Arg(65536);
BENCHMARK(BM_Own_ObjectBuild)->Arg(256)->Arg(4096)->Arg(65536);
BENCHMARK(BM_Nanoflann_Build)->Arg(256)->Arg(4096)->Arg(65536);
BENCHMARK(BM_Own_Radius)->Arg(256)->Arg(4096)->Arg(65536);
BENCHMARK(BM_Nanoflann_Radius)->Arg(256)->Arg(4096)->Arg(65536);
BENCHMARK(BM_Own_Knn)->Arg(256)->Arg(4096)->Arg(65536);
BENCHMARK(BM_Nanoflann_Knn)->Arg(256)->Arg(4096)->Arg(65536);
