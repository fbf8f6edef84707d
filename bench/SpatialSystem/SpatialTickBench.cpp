// One spatial tick with 256 objects: 8 removals and 8 additions applied
// from the buffers, the object tree rebuilt from the moved objects, and 200
// circle queries of range 5.  The reference does the same with a plain
// array: the buffers applied to a hash map, and every query a scan of all
// objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "SpatialSystem/SpatialSystem.h"

namespace {

using ScriptRuntime::Vector3;

constexpr int c_ObjectCount = 256;
constexpr int c_Churn = 8;
constexpr int c_QueryCount = 200;
// Objects start uniformly spread over a square of this side. With the object radius of 0.5, a
// query reaches 5.5 and covers about 95 of the 10,000 square units, so away from the border it
// finds about 2.4 of the 256 objects on average.
constexpr float c_Extent = 100.0f;
constexpr float c_Range = 5.0f;

class MovingObject : public ISpaceObject {
public:
    MovingObject(std::uint32_t id, Vector3 p)
        : m_Id(id)
        , m_Position(p)
    { }
    std::uint32_t GetID() const override { return m_Id; }
    // Ids start at 1, so every eighth object is a user: 32 of the first 256.
    SpatialObjType GetObjType() const override { return m_Id % 8 == 0 ? SpatialObjType::kUser : SpatialObjType::kNPC; }
    Vector3 GetPosition() const override { return m_Position; }
    float GetRadius() const override { return 0.5f; }
    Vector3 GetVelocity() const override { return Vector3(); }
    bool IsAvoidable() const override { return true; }
    std::vector<ISpaceObject*>& GetCollideObjects() override { return m_Contacts; }
    void OnDepartObject(ISpaceObject*) override { }
    std::any RealObject() const override { return {}; }

private:
    std::uint32_t m_Id;

public:
    // Public so that Scene::Move can write it directly. It stays declared after m_Id, the order in
    // which the constructor initialises them.
    Vector3 m_Position;

private:
    std::vector<ISpaceObject*> m_Contacts;
};

// The fixed seed gives each Scene the same objects and queries, so both sides of a comparison work
// on the same data. The objects are owned here; the worlds are handed plain pointers to them.
struct Scene {
    std::vector<std::unique_ptr<MovingObject>> objects;  // c_ObjectCount in the world, c_Churn spare
    std::vector<Vector3> queries;
    std::mt19937 random{42u};

    Scene()
    {
        std::uniform_real_distribution<float> coordinate(0.0f, c_Extent);
        for (int i = 0; i < c_ObjectCount + c_Churn; ++i)
            objects.push_back(std::make_unique<MovingObject>(std::uint32_t(i + 1),
                                                             Vector3(coordinate(random), 0, coordinate(random))));
        for (int i = 0; i < c_QueryCount; ++i)
            queries.emplace_back(coordinate(random), 0.0f, coordinate(random));
    }
    // Positions of every object over 64 ticks of a random walk, made up
    // front so that moving the objects costs a copy.
    std::vector<std::vector<Vector3>> frames;
    std::size_t frame = 0;

    // Each frame continues from the one before, starting at the objects' current positions.
    // Nothing holds the walk inside the square: 64 steps of at most 0.3 can carry an object up to
    // 19.2 along each axis.
    void MakeFrames()
    {
        std::uniform_real_distribution<float> step(-0.3f, 0.3f);
        std::vector<Vector3> positions;
        for (const auto& obj : objects)
            positions.push_back(obj->m_Position);
        for (int f = 0; f < 64; ++f) {
            for (auto& p : positions) {
                p.X += step(random);
                p.Z += step(random);
            }
            frames.push_back(positions);
        }
    }
    void Move()
    {
        // The frames are built on the first call only, so a benchmark that never moves its objects
        // doesn't build them.
        if (frames.empty())
            MakeFrames();
        // After 64 moves the index wraps, and the objects jump from the last frame back to the
        // first.
        const auto& positions = frames[frame++ % frames.size()];
        // Spare objects move too, so one that comes back into the world does so at its place in
        // the current frame. Positions match objects by index, so the order of objects must not
        // change once the frames exist.
        for (std::size_t i = 0; i < objects.size(); ++i)
            objects[i]->m_Position = positions[i];
    }
};

// The array world of the reference.
class ScanWorld {
public:
    void Add(ISpaceObject* obj) { m_Add.push_back(obj); }
    void Remove(ISpaceObject* obj) { m_Remove.push_back(obj); }
    void Tick()
    {
        // Removals go first, so an object both removed and added between two ticks ends up in the
        // world. Erasing an absent key does nothing, and emplace keeps the entry already there
        // when a key is added twice.
        for (ISpaceObject* obj : m_Remove)
            m_Objects.erase(SpaceObjectKey(*obj));
        for (ISpaceObject* obj : m_Add)
            m_Objects.emplace(SpaceObjectKey(*obj), obj);
        m_Remove.clear();
        m_Add.clear();
        // Queries read these snapshots rather than the objects, so a move shows only after the
        // next tick. Clearing the vector keeps its capacity for the refill.
        m_Snapshots.clear();
        for (const auto& [key, obj] : m_Objects)
            m_Snapshots.emplace_back(obj);
    }
    std::vector<ISpaceObject*> GetObjectInCircle(const Vector3& centre, float range) const
    {
        std::vector<ISpaceObject*> found;
        for (const KdTreeObject& s : m_Snapshots) {
            const float dx = s.Position.X - centre.X, dz = s.Position.Z - centre.Z;
            // The object's own radius widens the circle, and height is ignored. For a range of 5
            // the limit is 5.5 squared, 30.25: offsets of 3 and 4.5 give 29.25 and are found, 3
            // and 4.7 give 31.09 and are not.
            const float reach = s.Radius + range;
            if (dx * dx + dz * dz <= reach * reach)
                found.push_back(s.SpaceObject);
        }
        return found;
    }

private:
    std::unordered_map<std::uint32_t, ISpaceObject*> m_Objects;
    std::vector<ISpaceObject*> m_Add, m_Remove;
    std::vector<KdTreeObject> m_Snapshots;
};

// Runs the same churn, moves and queries on any type with AddObj, RemoveObj, Tick and
// GetObjectInCircle, and returns the sum of all result sizes. Filling the world and the first tick
// stay outside the timed loop.
template <class World>
std::size_t RunTicks(benchmark::State& state, World& world, Scene& scene)
{
    for (int i = 0; i < c_ObjectCount; ++i)
        world.AddObj(scene.objects[std::size_t(i)].get());
    world.Tick();
    // The spare objects are the c_Churn slots from next on, in a ring of 264. The first iteration
    // adds 256 to 263 and removes 0 to 7, then next wraps to 0; the second adds 0 to 7 and removes
    // 8 to 15. The world thus holds 256 objects after each tick, and the cycle repeats after 33
    // iterations.
    std::size_t next = c_ObjectCount, found = 0;
    const std::size_t total = scene.objects.size();
    for (auto _ : state) {
        scene.Move();
        // The oldest out, the spare ones in.
        for (int k = 0; k < c_Churn; ++k) {
            world.RemoveObj(scene.objects[(next + c_Churn + std::size_t(k)) % total].get());
            world.AddObj(scene.objects[(next + std::size_t(k)) % total].get());
        }
        next = (next + c_Churn) % total;
        // The tick must come after the moves and the buffered changes and before the queries,
        // which would otherwise see the previous state.
        world.Tick();
        for (const Vector3& q : scene.queries)
            found += world.GetObjectInCircle(q, c_Range).size();
    }
    return found;
}

// Gives ScanWorld the method names that RunTicks and RunQueries call, so one template drives both
// sides.
struct ScanAdapter {
    ScanWorld world;
    void AddObj(ISpaceObject* obj) { world.Add(obj); }
    void RemoveObj(ISpaceObject* obj) { world.Remove(obj); }
    void Tick() { world.Tick(); }
    std::vector<ISpaceObject*> GetObjectInCircle(const Vector3& c, float r) const
    {
        return world.GetObjectInCircle(c, r);
    }
};

void BM_SpatialSystem_Tick(benchmark::State& state)
{
    Scene scene;
    // Declared after the scene, so it is destroyed before the objects it was given pointers to.
    SpatialSystem world;
    const std::size_t found = RunTicks(state, world, scene);
    // Mean hits per query. The frames differ from tick to tick, so this mean can shift a little
    // with the number of iterations.
    state.counters["found/query"] = double(found) / double(state.iterations() * c_QueryCount);
    state.counters["objects"] = world.GetObjectCount();
}

void BM_ArrayScan_Tick(benchmark::State& state)
{
    Scene scene;
    ScanAdapter world;
    const std::size_t found = RunTicks(state, world, scene);
    state.counters["found/query"] = double(found) / double(state.iterations() * c_QueryCount);
}

// The tick alone: buffers and rebuild, no queries.
void BM_SpatialSystem_TickOnly(benchmark::State& state)
{
    Scene scene;
    SpatialSystem world;
    for (int i = 0; i < c_ObjectCount; ++i)
        world.AddObj(scene.objects[std::size_t(i)].get());
    // No tick runs before the loop, so the first timed one takes in all 256 additions. The later
    // ones follow no additions, removals or moves.
    for (auto _ : state) {
        world.Tick();
        // Makes the compiler treat memory as read and written here, so the tick's stores count as
        // used.
        benchmark::ClobberMemory();
    }
}

// The 200 queries alone, on a world as of one tick.
template <class World>
void RunQueries(benchmark::State& state, World& world)
{
    Scene scene;
    for (int i = 0; i < c_ObjectCount; ++i)
        world.AddObj(scene.objects[std::size_t(i)].get());
    // Without this tick the added objects would still be waiting in the buffer and the queries
    // would not find them.
    world.Tick();
    std::size_t found = 0;
    for (auto _ : state)
        for (const Vector3& q : scene.queries)
            found += world.GetObjectInCircle(q, c_Range).size();
    // Nothing moves between iterations, so this mean doesn't depend on their number and can be
    // compared directly between the two worlds.
    state.counters["found/query"] = double(found) / double(state.iterations() * c_QueryCount);
}

void BM_SpatialSystem_QueriesOnly(benchmark::State& state)
{
    SpatialSystem world;
    RunQueries(state, world);
}

void BM_ArrayScan_QueriesOnly(benchmark::State& state)
{
    ScanAdapter world;
    RunQueries(state, world);
}

}

BENCHMARK(BM_SpatialSystem_QueriesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrayScan_QueriesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpatialSystem_Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrayScan_Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpatialSystem_TickOnly)->Unit(benchmark::kMicrosecond);
