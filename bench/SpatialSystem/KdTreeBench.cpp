// The spatial system's kd-trees against nanoflann on the same points in the
// ground plane: build, radius queries and k nearest neighbours.  The trees
// of the spatial system have no k-nearest query (the game asks for all
// neighbours within a range); the k-nearest rows gather them with a radius
// query of the range that holds k points on average, widened until it
// holds k, and keep the k nearest, which is how a caller of these trees
// would do it.
//
// The rows of the spatial system's trees print "vs_nanoflann": their time
// over nanoflann's for the same work (below 1 is faster), measured in turns
// (TimeRatio.h) so that the load of the machine weighs on both alike.  Both
// builds write into a tree they keep; both radius rows count what they find
// ("vs_nanoflann_pairs" is against nanoflann's own search, which stores the
// pairs it finds).  Beside them the radius row prints the simplest code
// that does the same count, every point of a flat array against every
// query: "vs_flat" (the own tree over it) and "flat_vs_nanoflann".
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
#include "bench/Support/TimeRatio.h"

namespace {

using ScriptRuntime::Vector3;

constexpr float c_Extent = 1000.0f;
constexpr int c_QueryCount = 256;
constexpr std::size_t c_K = 8;
// A radius that holds about `expected` points.
float RadiusFor(std::size_t count, float expected)
{
    return std::sqrt(expected * c_Extent * c_Extent / (3.14159265f * float(count)));
}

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

// nanoflann's result set that only counts, as the own radius row does: both
// sides then do the same work per point found.
struct CountWithin {
    explicit CountWithin(float radiusSq)
        : m_RadiusSq(radiusSq)
    { }
    bool addPoint(float distSq, std::size_t)
    {
        if (distSq < m_RadiusSq)
            ++m_Count;
        return true;
    }
    float worstDist() const { return m_RadiusSq; }
    bool full() const { return true; }
    std::size_t size() const { return m_Count; }

    float m_RadiusSq;
    std::size_t m_Count = 0;
};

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
    PointObject(std::uint32_t id, Vector3 p)
        : m_Id(id)
        , m_Position(p)
    { }
    std::uint32_t GetID() const override { return m_Id; }
    SpatialObjType GetObjType() const override { return SpatialObjType::kNPC; }
    Vector3 GetPosition() const override { return m_Position; }
    float GetRadius() const override { return 0.0f; }
    Vector3 GetVelocity() const override { return Vector3(); }
    bool IsAvoidable() const override { return true; }
    std::vector<ISpaceObject*>& GetCollideObjects() override { return m_Contacts; }
    void OnDepartObject(ISpaceObject*) override { }
    std::any RealObject() const override { return {}; }

private:
    std::uint32_t m_Id;
    Vector3 m_Position;
    std::vector<ISpaceObject*> m_Contacts;
};

// The work of one benchmark iteration of each row, for a point count.
struct Work {
    explicit Work(std::size_t count)
        : cloud(MakeCloud(count, 1u))
        , queries(Queries())
        , radius(RadiusFor(count, 16.0f))
        , knnRadius(RadiusFor(count, float(c_K)))
        , nano(2, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(4))
        , nanoBuilt(2, cloud,
                    nanoflann::KDTreeSingleIndexAdaptorParams(
                        4, nanoflann::KDTreeSingleIndexAdaptorFlags::SkipInitialBuildIndex))
    {
        for (std::size_t i = 0; i < cloud.pts.size(); ++i) {
            objects.push_back(std::make_unique<PointObject>(std::uint32_t(i), cloud.pts[i]));
            pointers.push_back(objects.back().get());
        }
        params.sorted = false;
        points.Build(cloud.pts);
    }

    void OwnPointBuild()
    {
        points.Build(cloud.pts);
        benchmark::ClobberMemory();
    }
    void OwnObjectBuild()
    {
        objectTree.Build(pointers);
        benchmark::ClobberMemory();
    }
    // One build into a tree that is kept, as the own trees keep theirs
    // (nanoflann reuses its index array; its node pool it frees and takes
    // anew, which is its own way).  The constructor was told not to build.
    void NanoBuild()
    {
        nanoBuilt.buildIndex();
        benchmark::DoNotOptimize(nanoBuilt.root_node);
    }

    // Both radius loops count what they find and are compiled alike: each a
    // function of its own, neither inlined into the loop that times it.
    [[gnu::noinline]] std::size_t OwnRadius()
    {
        std::size_t found = 0;
        for (const Vector3& q : queries)
            points.QueryWith(q, radius, [&found](float, const Vector3&) { ++found; });
        benchmark::DoNotOptimize(found);
        return found;
    }
    [[gnu::noinline]] std::size_t NanoRadius()
    {
        std::size_t found = 0;
        for (const Vector3& q : queries) {
            const float p[2] = {q.X, q.Z};
            CountWithin within(radius * radius);
            nano.findNeighbors(within, p, params);
            found += within.size();
        }
        benchmark::DoNotOptimize(found);
        return found;
    }
    // The simplest code that does the same count: every point of a flat
    // array tested against every query, compiled as the two above.
    [[gnu::noinline]] std::size_t FlatRadius()
    {
        std::size_t found = 0;
        const float rangeSq = radius * radius;
        for (const Vector3& q : queries)
            for (const Vector3& p : cloud.pts) {
                const float dx = p.X - q.X;
                const float dz = p.Z - q.Z;
                found += dx * dx + dz * dz <= rangeSq;
            }
        benchmark::DoNotOptimize(found);
        return found;
    }
    // nanoflann's own radius search, which stores (index, distance) pairs.
    std::size_t NanoRadiusStoringPairs()
    {
        std::size_t found = 0;
        for (const Vector3& q : queries) {
            const float p[2] = {q.X, q.Z};
            found += nano.radiusSearch(p, radius * radius, matches, params);
        }
        benchmark::DoNotOptimize(found);
        return found;
    }

    // The k nearest through radius queries, nearest first.
    void OwnKnnOf(const Vector3& q)
    {
        float r = knnRadius;
        for (;;) {
            nearest.clear();
            points.QueryWith(q, r, [this](float d, const Vector3& p) { nearest.emplace_back(d, p); });
            if (nearest.size() >= c_K || std::size_t(points.GetPointNum()) < c_K)
                break;
            r *= 1.5f;
        }
        const std::size_t k = std::min(c_K, nearest.size());
        std::partial_sort(nearest.begin(), nearest.begin() + std::ptrdiff_t(k), nearest.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; });
        nearest.resize(k);
    }
    void OwnKnn()
    {
        for (const Vector3& q : queries) {
            OwnKnnOf(q);
            benchmark::DoNotOptimize(nearest.data());
        }
    }
    void NanoKnn()
    {
        std::size_t index[c_K];
        float dist[c_K];
        for (const Vector3& q : queries) {
            const float p[2] = {q.X, q.Z};
            benchmark::DoNotOptimize(nano.knnSearch(p, c_K, index, dist));
        }
    }
    // The same k nearest as nanoflann's, by distance.
    bool KnnAgrees()
    {
        for (const Vector3& q : queries) {
            OwnKnnOf(q);
            std::size_t index[c_K];
            float dist[c_K];
            const float p[2] = {q.X, q.Z};
            const std::size_t n = nano.knnSearch(p, c_K, index, dist);
            if (n != nearest.size() || std::fabs(dist[n - 1] - nearest.back().first) > 1e-2f * (1.0f + dist[n - 1]))
                return false;
        }
        return true;
    }

    Cloud cloud;
    std::vector<Vector3> queries;
    float radius;
    float knnRadius;
    std::vector<std::unique_ptr<PointObject>> objects;
    std::vector<ISpaceObject*> pointers;
    PointKdTree points;
    KdTree objectTree;
    NanoTree nano;
    NanoTree nanoBuilt;
    nanoflann::SearchParams params;
    std::vector<std::pair<std::size_t, float>> matches;
    std::vector<std::pair<float, Vector3>> nearest;
};

void BM_Own_PointBuild(benchmark::State& state)
{
    Work work(std::size_t(state.range(0)));
    for (auto _ : state)
        work.OwnPointBuild();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["vs_nanoflann"] = TimeRatio::Median([&] { work.OwnPointBuild(); }, [&] { work.NanoBuild(); });
}

void BM_Own_ObjectBuild(benchmark::State& state)
{
    Work work(std::size_t(state.range(0)));
    for (auto _ : state)
        work.OwnObjectBuild();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["vs_nanoflann"] = TimeRatio::Median([&] { work.OwnObjectBuild(); }, [&] { work.NanoBuild(); });
}

void BM_Nanoflann_Build(benchmark::State& state)
{
    Work work(std::size_t(state.range(0)));
    for (auto _ : state)
        work.NanoBuild();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Own_Radius(benchmark::State& state)
{
    Work work(std::size_t(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state)
        found += work.OwnRadius();
    state.SetItemsProcessed(state.iterations() * c_QueryCount);
    state.counters["found/query"] = double(found) / double(state.iterations() * c_QueryCount);
    if (work.OwnRadius() != work.NanoRadius()) {
        state.SkipWithError("radius queries find other points than nanoflann's");
        return;
    }
    if (work.OwnRadius() != work.FlatRadius()) {
        state.SkipWithError("radius queries find other points than the flat count");
        return;
    }
    state.counters["vs_nanoflann"] = TimeRatio::Median([&] { work.OwnRadius(); }, [&] { work.NanoRadius(); });
    state.counters["vs_nanoflann_pairs"] =
        TimeRatio::Median([&] { work.OwnRadius(); }, [&] { work.NanoRadiusStoringPairs(); });
    // The limit beside the goal: the flat count's time over nanoflann's.
    state.counters["flat_vs_nanoflann"] = TimeRatio::Median([&] { work.FlatRadius(); }, [&] { work.NanoRadius(); });
    state.counters["vs_flat"] = TimeRatio::Median([&] { work.OwnRadius(); }, [&] { work.FlatRadius(); });
}

void BM_Nanoflann_Radius(benchmark::State& state)
{
    Work work(std::size_t(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state)
        found += work.NanoRadius();
    state.SetItemsProcessed(state.iterations() * c_QueryCount);
    state.counters["found/query"] = double(found) / double(state.iterations() * c_QueryCount);
}

void BM_Own_Knn(benchmark::State& state)
{
    Work work(std::size_t(state.range(0)));
    if (!work.KnnAgrees()) {
        state.SkipWithError("k nearest differ from nanoflann's");
        return;
    }
    for (auto _ : state)
        work.OwnKnn();
    state.SetItemsProcessed(state.iterations() * c_QueryCount);
    state.counters["vs_nanoflann"] = TimeRatio::Median([&] { work.OwnKnn(); }, [&] { work.NanoKnn(); });
}

void BM_Nanoflann_Knn(benchmark::State& state)
{
    Work work(std::size_t(state.range(0)));
    for (auto _ : state)
        work.NanoKnn();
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
