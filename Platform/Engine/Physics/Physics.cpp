#include "Platform/Engine/Physics/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_map>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerChange.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Physics/ShapeMath.h"

namespace Engine {

namespace Detail {

// The count of indexed colliders a transform keeps, and the sum of those
// below it: hints for the walk over moved subtrees (a node counted 0 has none
// listed, a subtree counted 0 none anywhere in it; one counted more is looked
// up in the index, which has the last word).
struct TransformColliders {
    static bool Has(const Transform& transform) { return transform.m_IndexedColliders != 0; }
    static bool HasBelow(const Transform& transform) { return transform.m_IndexedBelow != 0; }
    static void Count(Transform& transform, int change)
    {
        if (change < 0 && transform.m_IndexedColliders == 0)
            return;
        transform.m_IndexedColliders = static_cast<std::uint32_t>(int(transform.m_IndexedColliders) + change);
        Transform::CountBelow(transform.m_Parent, change);
    }
};

}

namespace {

constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
// A shape spanning more cells than this on an axis is kept off the grid, in
// the list every query visits.  The bound is small: a widget's collider is
// tens of units across, and one placed in every cell it spans was placed
// again in hundreds of cells each frame its panel moved (a sliding map).
constexpr int kMaxCellsPerAxis = 4;
// Emptied cells kept for reuse at most.
constexpr std::size_t kMaxSpareCells = 4096;
// The entries of unregistered colliders (and of their transforms) kept for reuse at most.
constexpr std::size_t kMaxSpareEntries = 4096;
constexpr int kCellLimit = (1 << 20) - 1;

struct Entry {
    Collider* Owner = nullptr;
    std::uint64_t Serial = 0;
    Bounds Box;
    // The box's corners and the bit of the object's layer, as the entry's
    // items in its cells hold them.
    float BoxLo[3] = {0.0f, 0.0f, 0.0f};
    float BoxHi[3] = {0.0f, 0.0f, 0.0f};
    std::uint32_t LayerBit = 0;
    // A character controller's centre and shape, or a box collider's centre,
    // rotation and half extents, taken with the box.
    bool HasCapsule = false;
    Detail::IndexedCapsule Capsule;
    bool HasOrientedBox = false;
    Vector3 BoxCenter;
    Quaternion BoxRotation;
    Vector3 BoxHalf;
    int Lo[3] = {0, 0, 0};
    int Hi[3] = {-1, -1, -1};
    bool InGrid = false;
    bool Oversized = false;
    // A trigger volume when last placed, listed in the world's Triggers.
    bool Trigger = false;
    std::uint32_t Seen = 0;
    // The sync that last placed it.
    std::uint64_t Placed = 0;
};

// The colliders in a cell, in the order they came in, with what a query
// tests before it looks at a collider: its box corners (a column per corner
// axis, so that a box test runs over many at once) and its layer bit, the
// same as its entry's; and the union of the layer bits, so that a ray that
// asks for none of them passes the cell over.
struct Cell {
    std::vector<std::uint32_t> Slots;
    std::vector<std::uint32_t> LayerBits;
    // Low x, y, z, then high x, y, z.
    std::vector<float> Corners[6];
    std::uint32_t Layers = 0;

    std::size_t Size() const { return Slots.size(); }
    bool Empty() const { return Slots.empty(); }
    std::size_t Capacity() const { return Slots.capacity(); }
    void Reserve(std::size_t room)
    {
        Slots.reserve(room);
        LayerBits.reserve(room);
        for (auto& column : Corners)
            column.reserve(room);
    }
    void Clear()
    {
        Slots.clear();
        LayerBits.clear();
        for (auto& column : Corners)
            column.clear();
        Layers = 0;
    }
    void Add(std::uint32_t slot, std::uint32_t layerBit, const float* lo, const float* hi)
    {
        Slots.push_back(slot);
        LayerBits.push_back(layerBit);
        for (int axis = 0; axis < 3; ++axis) {
            Corners[axis].push_back(lo[axis]);
            Corners[axis + 3].push_back(hi[axis]);
        }
        Layers |= layerBit;
    }
    std::size_t Find(std::uint32_t slot) const
    {
        return static_cast<std::size_t>(std::find(Slots.begin(), Slots.end(), slot) - Slots.begin());
    }
    void Set(std::size_t at, std::uint32_t layerBit, const float* lo, const float* hi)
    {
        for (int axis = 0; axis < 3; ++axis) {
            Corners[axis][at] = lo[axis];
            Corners[axis + 3][at] = hi[axis];
        }
        if (LayerBits[at] != layerBit) {
            LayerBits[at] = layerBit;
            RecountLayers();
        }
    }
    void Remove(std::uint32_t slot)
    {
        const std::size_t at = Find(slot);
        if (at == Size())
            return;
        const auto offset = static_cast<std::ptrdiff_t>(at);
        Slots.erase(Slots.begin() + offset);
        LayerBits.erase(LayerBits.begin() + offset);
        for (auto& column : Corners)
            column.erase(column.begin() + offset);
        RecountLayers();
    }
    void RecountLayers()
    {
        Layers = 0;
        for (std::uint32_t bit : LayerBits)
            Layers |= bit;
    }
};

struct TriggerPair {
    ObjectRef<Collider> First;
    ObjectRef<Collider> Second;
};

struct PhysicsWorld {
    std::vector<Entry> Slots;
    std::vector<std::uint32_t> FreeSlots;
    using SlotMap = std::unordered_map<const Collider*, std::uint32_t>;
    SlotMap SlotOf;
    using CellMap = std::unordered_map<std::int64_t, Cell>;
    CellMap Cells;
    // Cells emptied by moving shapes, kept with their lists' room for the
    // next cells a shape enters, so that a crowd walking across the grid
    // allocates nothing once it has walked a while.
    std::vector<CellMap::node_type> SpareCells;
    // The colliders kept off the grid, as a cell of their own.
    Cell Oversized;
    // The slots of the trigger volumes, in slot order.
    std::vector<std::uint32_t> Triggers;
    // The colliders on each object's transform: a moved transform re-places
    // those on it and below it.
    using OnMap = std::unordered_map<const Transform*, std::vector<std::uint32_t>>;
    OnMap SlotsOn;
    // The entries of colliders unregistered and of transforms left without
    // one, kept (with their lists' room) for the next registrations, so that
    // a collider switched off and on again allocates nothing.
    std::vector<SlotMap::node_type> SpareSlotOf;
    std::vector<OnMap::node_type> SpareSlotsOn;
    // Colliders registered or reshaped since the last sync.
    std::vector<std::uint32_t> Pending;
    std::vector<Transform*> Moved;
    std::vector<const Transform*> Walk;
    // The colliders a near query found, kept for the next query.
    struct NearOne {
        Collider* Owner;
        std::uint32_t Slot;
        std::uint64_t Serial;
    };
    std::vector<NearOne> Near;
    // Holds every box on the grid; it only grows between exact recounts,
    // which come once as many boxes were re-placed as there are colliders.
    Bounds GridBounds;
    bool HasGridBounds = false;
    std::size_t PlacedSinceRecount = 0;
    std::uint64_t SyncCount = 0;
    // Every collider is placed again at the next sync (a new cell size).
    bool PlaceAll = true;
    float CellSize = 4.0f;
    // The room of the largest cell list so far (CellList).
    std::size_t CellRoom = 0;
    std::uint32_t QueryStamp = 0;
    std::uint64_t NextSerial = 1;
    std::size_t LiveCount = 0;
    std::vector<ObjectRef<Rigidbody>> Bodies;
    // The trigger pairs overlapping after the last fixed step, by the two
    // colliders' instance ids (lower first), in that order; and the lists a
    // step makes its new pairs and its enters and exits in, kept between steps.
    using KeyedPair = std::pair<std::pair<int, int>, TriggerPair>;
    std::vector<KeyedPair> Pairs;
    std::vector<KeyedPair> NowPairs;
    std::vector<TriggerPair> Entered;
    std::vector<TriggerPair> Exited;
    Vector3 Gravity = kDefaultGravity;
    bool QueriesHitTriggers = true;
};

PhysicsWorld& ThePhysics()
{
    // From its start the index hears of layer changes: the cells keep each
    // collider's layer bit.
    static PhysicsWorld s_World = [] {
        Detail::SetLayerChangeListener(&Detail::LayerChanged);
        return PhysicsWorld{};
    }();
    return s_World;
}

std::int64_t CellKey(int x, int y, int z)
{
    auto pack = [](int v) { return static_cast<std::int64_t>(v + kCellLimit) & 0x1FFFFF; };
    return pack(x) << 42 | pack(y) << 21 | pack(z);
}

int CellOf(float value, float size)
{
    const float at = value / size;
    float cell = std::floor(at);
    if (!(cell > -kCellLimit))
        return -kCellLimit;
    if (!(cell < kCellLimit))
        return kCellLimit;
    return static_cast<int>(cell);
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The list of the cell, made from a spare cell when there is one.  A list
// made or taken has room for as many colliders as the fullest cell has held:
// a spare taken by a fuller cell than the one it came from would otherwise
// grow again, and the lists of a crowd walking about would never be done growing.
Cell& CellList(PhysicsWorld& world, std::int64_t key)
{
    if (auto found = world.Cells.find(key); found != world.Cells.end())
        return found->second;
    Cell* list;
    if (world.SpareCells.empty()) {
        list = &world.Cells[key];
    } else {
        PhysicsWorld::CellMap::node_type node = std::move(world.SpareCells.back());
        world.SpareCells.pop_back();
        node.key() = key;
        node.mapped().Clear();
        list = &world.Cells.insert(std::move(node)).position->second;
    }
    list->Reserve(world.CellRoom);
    return *list;
}

// Three floats the same to the bit (a negative zero is not a zero here: the
// cells' items must hold exactly the box the entry was placed with).
bool SameBits(const float* a, const float* b)
{
    for (int i = 0; i < 3; ++i)
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i]))
            return false;
    return true;
}

// Visits the key of every cell the entry spans, x outermost, then y, then z.
template <class Visit>
void ForEachCellOf(const Entry& entry, Visit&& visit)
{
    for (int x = entry.Lo[0]; x <= entry.Hi[0]; ++x)
        for (int y = entry.Lo[1]; y <= entry.Hi[1]; ++y)
            for (int z = entry.Lo[2]; z <= entry.Hi[2]; ++z)
                visit(CellKey(x, y, z));
}

void RemoveFromGrid(PhysicsWorld& world, std::uint32_t slot)
{
    Entry& entry = world.Slots[slot];
    if (entry.Oversized)
        world.Oversized.Remove(slot);
    if (entry.InGrid) {
        ForEachCellOf(entry, [&](std::int64_t key) {
            auto cell = world.Cells.find(key);
            if (cell == world.Cells.end())
                return;
            cell->second.Remove(slot);
            if (!cell->second.Empty())
                return;
            if (world.SpareCells.size() < kMaxSpareCells)
                world.SpareCells.push_back(world.Cells.extract(cell));
            else
                world.Cells.erase(cell);
        });
    }
    entry.InGrid = false;
    entry.Oversized = false;
}

// The entry's items in the cells it stays in take its new box and layer.
void RefreshItems(PhysicsWorld& world, std::uint32_t slot)
{
    const Entry& entry = world.Slots[slot];
    ForEachCellOf(entry, [&](std::int64_t key) {
        auto cell = world.Cells.find(key);
        if (cell == world.Cells.end())
            return;
        if (const std::size_t at = cell->second.Find(slot); at != cell->second.Size())
            cell->second.Set(at, entry.LayerBit, entry.BoxLo, entry.BoxHi);
    });
}

void ListTrigger(PhysicsWorld& world, std::uint32_t slot, bool trigger)
{
    Entry& entry = world.Slots[slot];
    if (entry.Trigger == trigger)
        return;
    entry.Trigger = trigger;
    auto at = std::lower_bound(world.Triggers.begin(), world.Triggers.end(), slot);
    if (trigger)
        world.Triggers.insert(at, slot);
    else if (at != world.Triggers.end() && *at == slot)
        world.Triggers.erase(at);
}

void PlaceInGrid(PhysicsWorld& world, std::uint32_t slot)
{
    ListTrigger(world, slot, world.Slots[slot].Owner->IsTrigger());
    Entry& entry = world.Slots[slot];
    const auto* controller = Detail::ColliderAs<CharacterController>(*entry.Owner);
    const auto* boxCollider = Detail::ColliderAs<BoxCollider>(*entry.Owner);
    entry.HasCapsule = controller != nullptr;
    entry.HasOrientedBox = boxCollider != nullptr;
    Bounds box;
    if (controller) {
        entry.Capsule.Shape = controller->WorldShape(entry.Capsule.Center);
        box = Detail::CapsuleBounds(entry.Capsule.Shape);
    } else {
        box = entry.Owner->WorldBounds();
    }
    if (boxCollider) {
        entry.BoxCenter = boxCollider->WorldCenter();
        entry.BoxRotation = boxCollider->GetTransform().Rotation();
        entry.BoxHalf = boxCollider->WorldHalfExtents();
    }
    entry.Box = box;
    Vector3 lo = box.Min(), hi = box.Max();
    const float corners[6] = {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z};
    const std::uint32_t layerBit = LayerMask::Of(entry.Owner->GetGameObject().Layer()).Value;
    // Placed again where it stood (a move that ends where its step did): its
    // cells and their items stay as they are.
    if (entry.InGrid && layerBit == entry.LayerBit && SameBits(corners, entry.BoxLo) &&
        SameBits(corners + 3, entry.BoxHi))
        return;
    std::copy(corners, corners + 3, entry.BoxLo);
    std::copy(corners + 3, corners + 6, entry.BoxHi);
    entry.LayerBit = layerBit;
    int newLo[3], newHi[3];
    bool finite = IsFinite(lo) && IsFinite(hi);
    float values[2][3] = {{lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z}};
    bool oversized = !finite;
    for (int axis = 0; axis < 3 && finite; ++axis) {
        newLo[axis] = CellOf(values[0][axis], world.CellSize);
        newHi[axis] = CellOf(values[1][axis], world.CellSize);
        oversized = oversized || newHi[axis] - newLo[axis] >= kMaxCellsPerAxis;
    }
    if (!oversized && entry.InGrid && std::equal(newLo, newLo + 3, entry.Lo) &&
        std::equal(newHi, newHi + 3, entry.Hi)) {
        RefreshItems(world, slot);
        return;
    }
    if (oversized && entry.Oversized) {
        if (const std::size_t at = world.Oversized.Find(slot); at != world.Oversized.Size())
            world.Oversized.Set(at, entry.LayerBit, entry.BoxLo, entry.BoxHi);
        return;
    }
    RemoveFromGrid(world, slot);
    if (oversized) {
        entry.Oversized = true;
        world.Oversized.Add(slot, entry.LayerBit, entry.BoxLo, entry.BoxHi);
        return;
    }
    std::copy(newLo, newLo + 3, entry.Lo);
    std::copy(newHi, newHi + 3, entry.Hi);
    entry.InGrid = true;
    ForEachCellOf(entry, [&](std::int64_t key) {
        Cell& list = CellList(world, key);
        list.Add(slot, entry.LayerBit, entry.BoxLo, entry.BoxHi);
        world.CellRoom = std::max(world.CellRoom, list.Capacity());
    });
}

void RecountGridBounds(PhysicsWorld& world)
{
    world.HasGridBounds = false;
    for (const Entry& entry : world.Slots) {
        if (!entry.Owner || !entry.InGrid)
            continue;
        if (!world.HasGridBounds) {
            world.GridBounds = entry.Box;
            world.HasGridBounds = true;
        } else {
            world.GridBounds.Encapsulate(entry.Box);
        }
    }
    world.PlacedSinceRecount = 0;
}

// Places one collider where it stands now, once per sync.
void Replace(PhysicsWorld& world, std::uint32_t slot)
{
    Entry& entry = world.Slots[slot];
    if (!entry.Owner || entry.Placed == world.SyncCount)
        return;
    entry.Placed = world.SyncCount;
    PlaceInGrid(world, slot);
    ++world.PlacedSinceRecount;
    if (!entry.InGrid)
        return;
    if (!world.HasGridBounds) {
        world.GridBounds = entry.Box;
        world.HasGridBounds = true;
    } else {
        world.GridBounds.Encapsulate(entry.Box);
    }
}

// Brings the grid up to date with where the colliders stand now: those
// registered or reshaped since the last sync, and those on or below a
// transform that changed.
void Sync()
{
    PhysicsWorld& world = ThePhysics();
    Transform::TakeMoved(world.Moved);
    if (world.Moved.empty() && world.Pending.empty() && !world.PlaceAll)
        return;
    ++world.SyncCount;
    if (world.PlaceAll) {
        for (std::uint32_t slot = 0; slot < world.Slots.size(); ++slot)
            Replace(world, slot);
        world.PlaceAll = false;
        RecountGridBounds(world);
    } else {
        for (std::uint32_t slot : world.Pending)
            Replace(world, slot);
        if (world.SlotsOn.empty())
            world.Moved.clear();
        for (const Transform* moved : world.Moved) {
            world.Walk.assign(1, moved);
            while (!world.Walk.empty()) {
                const Transform* node = world.Walk.back();
                world.Walk.pop_back();
                if (Detail::TransformColliders::Has(*node))
                    if (auto found = world.SlotsOn.find(node); found != world.SlotsOn.end())
                        for (std::uint32_t slot : found->second)
                            Replace(world, slot);
                if (Detail::TransformColliders::HasBelow(*node))
                    world.Walk.insert(world.Walk.end(), node->Children().begin(), node->Children().end());
            }
        }
        if (world.PlacedSinceRecount > world.LiveCount)
            RecountGridBounds(world);
    }
    world.Pending.clear();
    world.Moved.clear();
}

// The collider's own Raycast, from the shape the index placed it with: the
// same as its transforms give during a ray query, whose visits change nothing.
bool RaycastEntry(const Entry& entry, const Ray& ray, float maxDistance, RaycastHit& hit)
{
    float t = 0.0f;
    Vector3 normal;
    if (entry.HasCapsule) {
        if (!Detail::RayCapsule(ray, entry.Capsule.Shape, maxDistance, t, normal))
            return false;
    } else if (entry.HasOrientedBox) {
        if (!Detail::RayBox(ray, entry.BoxCenter, entry.BoxRotation, entry.BoxHalf, maxDistance, t, normal))
            return false;
    } else {
        return entry.Owner->Raycast(ray, maxDistance, hit);
    }
    hit = {entry.Owner, ray.GetPoint(t), normal, t};
    return true;
}

bool Accepts(const Collider& collider, LayerMask mask, QueryTriggerInteraction triggers)
{
    if (!mask.Contains(collider.GetGameObject().Layer()))
        return false;
    if (!collider.IsTrigger())
        return true;
    if (triggers == QueryTriggerInteraction::UseGlobal)
        return ThePhysics().QueriesHitTriggers;
    return triggers == QueryTriggerInteraction::Collide;
}

bool ValidRay(const Ray& ray, float maxDistance)
{
    return IsFinite(ray.Origin) && IsFinite(ray.Direction) && ray.Direction.SqrMagnitude() > 0.5f &&
           maxDistance >= 0.0f && !std::isnan(maxDistance);
}

// Calls visit(slot) for every collider that may lie along the ray up to
// maxDistance, nearest cells first; stops when keepGoing(t) is false for the
// distance t at which the next cell starts.  Colliders whose layer is not
// in `layers` are passed over (the visits of those would refuse them).  The grid is walked in place, so a visit only reads: it must not
// register, move or reshape a collider.
template <class Visit, class KeepGoing>
void WalkRay(const Ray& ray, float maxDistance, LayerMask layers, Visit&& visit, KeepGoing&& keepGoing)
{
    PhysicsWorld& world = ThePhysics();
    std::uint32_t stamp = ++world.QueryStamp;
    auto visitSlot = [&](std::uint32_t slot) {
        Entry& entry = world.Slots[slot];
        if (entry.Seen == stamp)
            return;
        entry.Seen = stamp;
        visit(slot);
    };
    for (std::size_t i = 0; i < world.Oversized.Size(); ++i)
        if ((world.Oversized.LayerBits[i] & layers.Value) != 0)
            visitSlot(world.Oversized.Slots[i]);
    if (!world.HasGridBounds)
        return;

    // Clip the ray to the box around everything on the grid.
    Vector3 lo = world.GridBounds.Min(), hi = world.GridBounds.Max();
    float o[3] = {ray.Origin.x, ray.Origin.y, ray.Origin.z};
    float d[3] = {ray.Direction.x, ray.Direction.y, ray.Direction.z};
    float l[3] = {lo.x, lo.y, lo.z};
    float h[3] = {hi.x, hi.y, hi.z};
    float tEnter = 0.0f;
    float tExit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < l[axis] || o[axis] > h[axis])
                return;
            continue;
        }
        float t0 = (l[axis] - o[axis]) / d[axis];
        float t1 = (h[axis] - o[axis]) / d[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        tEnter = std::max(tEnter, t0);
        tExit = std::min(tExit, t1);
        if (tEnter > tExit)
            return;
    }

    float size = world.CellSize;
    int cell[3], step[3], last[3], first[3];
    float tMax[3], tDelta[3];
    for (int axis = 0; axis < 3; ++axis) {
        float at = o[axis] + d[axis] * tEnter;
        first[axis] = CellOf(l[axis], size);
        last[axis] = CellOf(h[axis], size);
        cell[axis] = std::clamp(CellOf(at, size), first[axis], last[axis]);
        if (d[axis] > 1e-12f) {
            step[axis] = 1;
            tMax[axis] = ((static_cast<float>(cell[axis]) + 1.0f) * size - o[axis]) / d[axis];
            tDelta[axis] = size / d[axis];
        } else if (d[axis] < -1e-12f) {
            step[axis] = -1;
            tMax[axis] = (static_cast<float>(cell[axis]) * size - o[axis]) / d[axis];
            tDelta[axis] = -size / d[axis];
        } else {
            step[axis] = 0;
            tMax[axis] = Physics::Infinity;
            tDelta[axis] = Physics::Infinity;
        }
    }
    long long budget = 3 + static_cast<long long>(last[0] - first[0]) + (last[1] - first[1]) + (last[2] - first[2]);
    float tCell = tEnter;
    for (long long i = 0; i <= budget; ++i) {
        if (!keepGoing(tCell))
            return;
        auto found = world.Cells.find(CellKey(cell[0], cell[1], cell[2]));
        if (found != world.Cells.end() && (found->second.Layers & layers.Value) != 0) {
            const Cell& items = found->second;
            for (std::size_t i = 0; i < items.Size(); ++i)
                if ((items.LayerBits[i] & layers.Value) != 0)
                    visitSlot(items.Slots[i]);
        }
        int axis = tMax[0] < tMax[1] ? (tMax[0] < tMax[2] ? 0 : 2) : (tMax[1] < tMax[2] ? 1 : 2);
        tCell = tMax[axis];
        if (tCell > tExit)
            return;
        cell[axis] += step[axis];
        if (cell[axis] < first[axis] || cell[axis] > last[axis])
            return;
        tMax[axis] += tDelta[axis];
    }
}

// Every collider of a cell, for a box walk that tests each it visits.
struct TakeEvery {
    template <class Visit>
    void operator()(const Cell& cell, Visit&& visitSlot) const
    {
        for (std::uint32_t slot : cell.Slots)
            visitSlot(slot);
    }
    bool operator()(const Entry&) const { return true; }
};

// The colliders of a cell whose boxes meet a box (the test of
// Bounds::Intersects on the same corners), four at a time where the compiler
// can.
struct TakeMeeting {
    float Lo[3];
    float Hi[3];

    explicit TakeMeeting(const Bounds& box)
    {
        const Vector3 lo = box.Min(), hi = box.Max();
        Lo[0] = lo.x, Lo[1] = lo.y, Lo[2] = lo.z;
        Hi[0] = hi.x, Hi[1] = hi.y, Hi[2] = hi.z;
    }
    bool Meets(const float* const* c, std::size_t i) const
    {
        return c[0][i] <= Hi[0] && c[3][i] >= Lo[0] && c[1][i] <= Hi[1] && c[4][i] >= Lo[1] && c[2][i] <= Hi[2] &&
               c[5][i] >= Lo[2];
    }
    template <class Visit>
    void operator()(const Cell& cell, Visit&& visitSlot) const
    {
        const float* c[6];
        for (int k = 0; k < 6; ++k)
            c[k] = cell.Corners[k].data();
        const std::size_t n = cell.Size();
        std::size_t i = 0;
#if defined(__GNUC__)
        using Floats = float __attribute__((vector_size(16)));
        using Ints = int __attribute__((vector_size(16)));
        const Floats hx = {Hi[0], Hi[0], Hi[0], Hi[0]}, lx = {Lo[0], Lo[0], Lo[0], Lo[0]};
        const Floats hy = {Hi[1], Hi[1], Hi[1], Hi[1]}, ly = {Lo[1], Lo[1], Lo[1], Lo[1]};
        const Floats hz = {Hi[2], Hi[2], Hi[2], Hi[2]}, lz = {Lo[2], Lo[2], Lo[2], Lo[2]};
        auto load = [](const float* at) {
            Floats v;
            std::memcpy(&v, at, sizeof v);
            return v;
        };
        for (; i + 4 <= n; i += 4) {
            const Ints meets = (load(c[0] + i) <= hx) & (load(c[3] + i) >= lx) & (load(c[1] + i) <= hy) &
                               (load(c[4] + i) >= ly) & (load(c[2] + i) <= hz) & (load(c[5] + i) >= lz);
            if ((meets[0] | meets[1] | meets[2] | meets[3]) == 0)
                continue;
            for (int k = 0; k < 4; ++k)
                if (meets[k] != 0)
                    visitSlot(cell.Slots[i + std::size_t(k)]);
        }
#endif
        for (; i < n; ++i)
            if (Meets(c, i))
                visitSlot(cell.Slots[i]);
    }
    bool operator()(const Entry& entry) const
    {
        const float* c[6] = {&entry.BoxLo[0], &entry.BoxLo[1], &entry.BoxLo[2],
                             &entry.BoxHi[0], &entry.BoxHi[1], &entry.BoxHi[2]};
        return Meets(c, 0);
    }
};

// Every collider whose cells meet the box (the oversized ones too) that
// `take` lets through (all by default), walked in place as WalkRay is: a
// visit only reads.
template <class Visit, class Take = TakeEvery>
void WalkBox(const Bounds& box, Visit&& visit, Take&& take = Take())
{
    PhysicsWorld& world = ThePhysics();
    std::uint32_t stamp = ++world.QueryStamp;
    auto visitSlot = [&](std::uint32_t slot) {
        Entry& entry = world.Slots[slot];
        if (entry.Seen == stamp || !entry.Owner)
            return;
        entry.Seen = stamp;
        visit(slot);
    };
    take(world.Oversized, visitSlot);
    if (!world.HasGridBounds || !box.Intersects(world.GridBounds))
        return;
    Vector3 lo = box.Min(), hi = box.Max();
    Vector3 gridLo = world.GridBounds.Min(), gridHi = world.GridBounds.Max();
    float size = world.CellSize;
    int from[3] = {CellOf(std::max(lo.x, gridLo.x), size), CellOf(std::max(lo.y, gridLo.y), size),
                   CellOf(std::max(lo.z, gridLo.z), size)};
    int to[3] = {CellOf(std::min(hi.x, gridHi.x), size), CellOf(std::min(hi.y, gridHi.y), size),
                 CellOf(std::min(hi.z, gridHi.z), size)};
    long long cells = 1;
    for (int axis = 0; axis < 3; ++axis)
        cells *= static_cast<long long>(to[axis] - from[axis] + 1);
    if (cells > static_cast<long long>(world.Cells.size())) {
        // A box larger than the occupied cells: look at every collider.
        for (std::uint32_t slot = 0; slot < world.Slots.size(); ++slot) {
            const Entry& entry = world.Slots[slot];
            if (entry.InGrid && take(entry))
                visitSlot(slot);
        }
        return;
    }
    for (int x = from[0]; x <= to[0]; ++x)
        for (int y = from[1]; y <= to[1]; ++y)
            for (int z = from[2]; z <= to[2]; ++z) {
                auto found = world.Cells.find(CellKey(x, y, z));
                if (found == world.Cells.end())
                    continue;
                take(found->second, visitSlot);
            }
}

bool HasBody(const Collider& collider)
{
    if (Detail::ColliderAs<CharacterController>(collider))
        return true;
    return collider.AttachedRigidbody() != nullptr;
}

// To the components the object has as the delivery starts (a visit, not a
// copy of their list); it stops once either collider is gone.
template <class Hook>
void Deliver(Collider& at, Collider& other, Hook&& hook, const char* name)
{
    at.GetGameObject().VisitComponents([&](Component& component) {
        try {
            hook(component, other);
        } catch (const std::exception& e) {
            Console::LogError(std::string(name) + " of " + component.TypeName() + " on '" + at.Name() +
                              "' threw: " + e.what());
        }
        return ObjectRef<Collider>(&other) && ObjectRef<Collider>(&at);
    });
}

bool IsRound(const Collider& collider)
{
    return Detail::ColliderAs<SphereCollider>(collider) || Detail::ColliderAs<CapsuleCollider>(collider) ||
           Detail::ColliderAs<CharacterController>(collider);
}

// Detail::Overlaps of the two entries' colliders, from the shapes the index
// placed them with where it holds them (the trigger step's walk changes
// nothing): a controller against a box or another controller.
bool OverlapsPlaced(const Entry& a, const Entry& b)
{
    if (!a.Box.Intersects(b.Box))
        return false;
    const bool roundA = IsRound(*a.Owner);
    const Entry* round = roundA ? &a : (IsRound(*b.Owner) ? &b : nullptr);
    const Entry* other = round == &a ? &b : &a;
    const bool boxes = a.HasOrientedBox && b.HasOrientedBox;
    if (boxes || !round || !round->HasCapsule || !(other->HasCapsule || other->HasOrientedBox))
        return Detail::Overlaps(*a.Owner, *b.Owner);
    const CapsuleShape& shape = round->Capsule.Shape;
    Vector3 onCore, onOther;
    if (other->HasCapsule) {
        Detail::NearestPoints(shape, other->Capsule, onCore, onOther);
    } else {
        auto closest = [&](const Vector3& point) {
            return Detail::ClosestPointOnBox(other->BoxCenter, other->BoxRotation, other->BoxHalf, point);
        };
        onCore = Detail::ClosestPointOnSegment(shape.Bottom, shape.Top, other->BoxCenter);
        onOther = closest(onCore);
        for (int i = 0; i < 4; ++i) {
            Vector3 next = Detail::ClosestPointOnSegment(shape.Bottom, shape.Top, onOther);
            if ((next - onCore).SqrMagnitude() < 1e-10f)
                break;
            onCore = next;
            onOther = closest(onCore);
        }
    }
    return (onCore - onOther).SqrMagnitude() <= shape.Radius * shape.Radius;
}

void StepTriggers()
{
    PhysicsWorld& world = ThePhysics();
    Sync();
    using KeyedPair = PhysicsWorld::KeyedPair;
    const auto byKey = [](const KeyedPair& a, const KeyedPair& b) { return a.first < b.first; };
    const auto sameKey = [](const KeyedPair& a, const KeyedPair& b) { return a.first == b.first; };
    std::vector<KeyedPair>& now = world.NowPairs;
    now.clear();
    for (std::uint32_t slot : world.Triggers) {
        Collider* trigger = world.Slots[slot].Owner;
        if (!trigger || !trigger->IsTrigger())
            continue;
        bool triggerHasBody = HasBody(*trigger);
        // Colliders whose boxes miss the trigger's do not overlap it.
        WalkBox(
            world.Slots[slot].Box,
            [&](std::uint32_t otherSlot) {
                Collider* other = world.Slots[otherSlot].Owner;
                if (other == trigger || &other->GetGameObject() == &trigger->GetGameObject())
                    return;
                if (!triggerHasBody && !HasBody(*other))
                    return;
                if (!OverlapsPlaced(world.Slots[slot], world.Slots[otherSlot]))
                    return;
                int a = trigger->InstanceId(), b = other->InstanceId();
                auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
                now.emplace_back(key, a < b ? TriggerPair{trigger, other} : TriggerPair{other, trigger});
            },
            TakeMeeting(world.Slots[slot].Box));
    }
    // A pair met twice (from each of two triggers) is the same pair: its
    // colliders are ordered by their ids either way, so entries of one key
    // are alike and a plain sort (no buffer of its own, as a stable one
    // takes each step) leaves the same list.
    std::sort(now.begin(), now.end(), byKey);
    now.erase(std::unique(now.begin(), now.end(), sameKey), now.end());
    // Taken for the deliveries, whose hooks run other code.
    std::vector<TriggerPair> entered = std::move(world.Entered);
    std::vector<TriggerPair> exited = std::move(world.Exited);
    entered.clear();
    exited.clear();
    const auto contains = [&](const std::vector<KeyedPair>& pairs, const KeyedPair& pair) {
        return std::binary_search(pairs.begin(), pairs.end(), pair, byKey);
    };
    for (const KeyedPair& pair : now)
        if (!contains(world.Pairs, pair))
            entered.push_back(pair.second);
    for (const KeyedPair& pair : world.Pairs) {
        if (contains(now, pair))
            continue;
        Collider* a = pair.second.First.Get();
        Collider* b = pair.second.Second.Get();
        if (a && b && world.SlotOf.contains(a) && world.SlotOf.contains(b))
            exited.push_back(pair.second);
    }
    world.Pairs.swap(now);
    auto enter = [](Component& c, Collider& other) { c.OnTriggerEnter(other); };
    auto exit = [](Component& c, Collider& other) { c.OnTriggerExit(other); };
    for (TriggerPair& pair : exited) {
        if (pair.First && pair.Second)
            Deliver(*pair.First.Get(), *pair.Second.Get(), exit, "OnTriggerExit");
        if (pair.First && pair.Second)
            Deliver(*pair.Second.Get(), *pair.First.Get(), exit, "OnTriggerExit");
    }
    for (TriggerPair& pair : entered) {
        if (pair.First && pair.Second)
            Deliver(*pair.First.Get(), *pair.Second.Get(), enter, "OnTriggerEnter");
        if (pair.First && pair.Second)
            Deliver(*pair.Second.Get(), *pair.First.Get(), enter, "OnTriggerEnter");
    }
    entered.clear();
    exited.clear();
    world.Entered = std::move(entered);
    world.Exited = std::move(exited);
}

}

Transform* RaycastHit::HitTransform() const { return HitCollider ? &HitCollider->GetTransform() : nullptr; }
GameObject* RaycastHit::HitObject() const { return HitCollider ? &HitCollider->GetGameObject() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers)
{
    if (!ValidRay(ray, maxDistance))
        return false;
    Sync();
    PhysicsWorld& world = ThePhysics();
    float best = maxDistance;
    bool found = false;
    WalkRay(
        ray, maxDistance, mask,
        [&](std::uint32_t slot) {
            Collider* collider = world.Slots[slot].Owner;
            RaycastHit candidate;
            if (collider && Accepts(*collider, mask, triggers) &&
                RaycastEntry(world.Slots[slot], ray, best, candidate) && (!found || candidate.Distance < best)) {
                best = candidate.Distance;
                hit = candidate;
                found = true;
            }
        },
        [&](float tCell) { return !found || tCell <= best; });
    return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction triggers)
{
    return Raycast(Ray(origin, direction), hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    RaycastAll(ray, hits, maxDistance, mask, triggers);
    return hits;
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, LayerMask mask,
                         QueryTriggerInteraction triggers)
{
    hits.clear();
    if (!ValidRay(ray, maxDistance))
        return;
    Sync();
    PhysicsWorld& world = ThePhysics();
    WalkRay(
        ray, maxDistance, mask,
        [&](std::uint32_t slot) {
            Collider* collider = world.Slots[slot].Owner;
            RaycastHit candidate;
            if (collider && Accepts(*collider, mask, triggers) &&
                RaycastEntry(world.Slots[slot], ray, maxDistance, candidate))
                hits.push_back(candidate);
        },
        [](float) { return true; });
    // Distance, then the colliders' serials, which differ: a total order, so
    // the plain sort gives the one answer, without a stable sort's buffer.
    std::sort(hits.begin(), hits.end(), [&](const RaycastHit& a, const RaycastHit& b) {
        if (a.Distance != b.Distance)
            return a.Distance < b.Distance;
        return world.Slots[world.SlotOf[a.HitCollider]].Serial < world.Slots[world.SlotOf[b.HitCollider]].Serial;
    });
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, LayerMask mask,
                       QueryTriggerInteraction triggers)
{
    Vector3 along = end - start;
    float length = along.Magnitude();
    if (!(length > 0.0f))
        return false;
    return Raycast(Ray(start, along), hit, length, mask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers)
{
    std::vector<Collider*> found;
    OverlapSphere(found, center, radius, mask, triggers);
    return found;
}

void Physics::OverlapSphere(std::vector<Collider*>& found, const Vector3& center, float radius, LayerMask mask,
                            QueryTriggerInteraction triggers)
{
    found.clear();
    if (!IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius))
        return;
    Sync();
    PhysicsWorld& world = ThePhysics();
    // Kept from one query to the next (nothing below runs another query).
    thread_local std::vector<std::pair<std::uint64_t, Collider*>> t_Ordered;
    std::vector<std::pair<std::uint64_t, Collider*>>& ordered = t_Ordered;
    ordered.clear();
    float radiusSq = radius * radius;
    WalkBox(Bounds(center, Vector3(radius, radius, radius) * 2.0f), [&](std::uint32_t slot) {
        const Entry& entry = world.Slots[slot];
        Collider* collider = entry.Owner;
        if (!Accepts(*collider, mask, triggers) || entry.Box.SqrDistance(center) > radiusSq)
            return;
        if ((collider->ClosestPoint(center) - center).SqrMagnitude() <= radiusSq)
            ordered.emplace_back(entry.Serial, collider);
    });
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    found.reserve(ordered.size());
    for (const auto& [serial, collider] : ordered)
        found.push_back(collider);
}

bool Physics::SampleHeight(float x, float z, LayerMask mask, float& height, float fromHeight)
{
    RaycastHit hit;
    if (!Raycast(Ray({x, fromHeight, z}, Vector3::Down()), hit, Infinity, mask, QueryTriggerInteraction::Ignore))
        return false;
    height = hit.Point.y;
    return true;
}

bool Physics::QueriesHitTriggers() { return ThePhysics().QueriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { ThePhysics().QueriesHitTriggers = hit; }
Vector3 Physics::Gravity() { return ThePhysics().Gravity; }
void Physics::SetGravity(const Vector3& gravity)
{
    if (!IsFinite(gravity)) {
        Console::LogError("Physics::SetGravity: gravity must be finite");
        return;
    }
    ThePhysics().Gravity = gravity;
}

float Physics::IndexCellSize() { return ThePhysics().CellSize; }

void Physics::SetIndexCellSize(float size)
{
    if (!(size > 0.0f) || !std::isfinite(size)) {
        Console::LogError("Physics::SetIndexCellSize: the cell size must be positive, got " + std::to_string(size));
        return;
    }
    PhysicsWorld& world = ThePhysics();
    world.CellSize = size;
    for (std::uint32_t slot = 0; slot < world.Slots.size(); ++slot)
        if (world.Slots[slot].Owner)
            RemoveFromGrid(world, slot);
    world.Cells.clear();
    world.SpareCells.clear();
    world.PlaceAll = true;
}

std::vector<Collider*> Physics::Colliders()
{
    std::vector<std::pair<std::uint64_t, Collider*>> ordered;
    for (const Entry& entry : ThePhysics().Slots)
        if (entry.Owner)
            ordered.emplace_back(entry.Serial, entry.Owner);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Collider*> colliders;
    for (const auto& [serial, collider] : ordered)
        colliders.push_back(collider);
    return colliders;
}

std::size_t Physics::ColliderCount() { return ThePhysics().LiveCount; }
std::size_t Physics::TriggerPairCount() { return ThePhysics().Pairs.size(); }

void Physics::Reset() { ThePhysics() = PhysicsWorld(); }

namespace Detail {

void RegisterCollider(Collider& collider)
{
    PhysicsWorld& world = ThePhysics();
    if (world.SlotOf.contains(&collider))
        return;
    std::uint32_t slot;
    if (!world.FreeSlots.empty()) {
        slot = world.FreeSlots.back();
        world.FreeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(world.Slots.size());
        world.Slots.emplace_back();
    }
    world.Slots[slot] = Entry{};
    world.Slots[slot].Owner = &collider;
    world.Slots[slot].Serial = world.NextSerial++;
    if (world.SpareSlotOf.empty()) {
        world.SlotOf[&collider] = slot;
    } else {
        PhysicsWorld::SlotMap::node_type node = std::move(world.SpareSlotOf.back());
        world.SpareSlotOf.pop_back();
        node.key() = &collider;
        node.mapped() = slot;
        world.SlotOf.insert(std::move(node));
    }
    const Transform* on = &collider.GetTransform();
    auto listed = world.SlotsOn.find(on);
    if (listed == world.SlotsOn.end() && !world.SpareSlotsOn.empty()) {
        PhysicsWorld::OnMap::node_type node = std::move(world.SpareSlotsOn.back());
        world.SpareSlotsOn.pop_back();
        node.key() = on;
        node.mapped().clear();
        listed = world.SlotsOn.insert(std::move(node)).position;
    }
    if (listed == world.SlotsOn.end())
        listed = world.SlotsOn.try_emplace(on).first;
    listed->second.push_back(slot);
    TransformColliders::Count(collider.GetTransform(), +1);
    world.Pending.push_back(slot);
    ++world.LiveCount;
}

void UnregisterCollider(Collider& collider)
{
    PhysicsWorld& world = ThePhysics();
    auto found = world.SlotOf.find(&collider);
    if (found == world.SlotOf.end())
        return;
    std::uint32_t slot = found->second;
    RemoveFromGrid(world, slot);
    ListTrigger(world, slot, false);
    if (auto on = world.SlotsOn.find(&collider.GetTransform()); on != world.SlotsOn.end()) {
        if (std::erase(on->second, slot) > 0)
            TransformColliders::Count(collider.GetTransform(), -1);
        if (on->second.empty()) {
            if (world.SpareSlotsOn.size() < kMaxSpareEntries)
                world.SpareSlotsOn.push_back(world.SlotsOn.extract(on));
            else
                world.SlotsOn.erase(on);
        }
    }
    world.Slots[slot] = Entry{};
    world.FreeSlots.push_back(slot);
    if (world.SpareSlotOf.size() < kMaxSpareEntries)
        world.SpareSlotOf.push_back(world.SlotOf.extract(found));
    else
        world.SlotOf.erase(found);
    --world.LiveCount;
}

void LayerChanged(const GameObject& object)
{
    PhysicsWorld& world = ThePhysics();
    const Transform& transform = object.GetTransform();
    if (!TransformColliders::Has(transform))
        return;
    if (auto on = world.SlotsOn.find(&transform); on != world.SlotsOn.end())
        world.Pending.insert(world.Pending.end(), on->second.begin(), on->second.end());
}

void TouchCollider(const Collider& collider)
{
    PhysicsWorld& world = ThePhysics();
    if (auto found = world.SlotOf.find(&collider); found != world.SlotOf.end())
        world.Pending.push_back(found->second);
}

void ForEachColliderNear(const Bounds& box, VisitorOf<Collider&, const IndexedCapsule*> visit)
{
    Sync();
    PhysicsWorld& world = ThePhysics();
    // The kept list; a visit that asks again finds it taken and uses a list of its own.
    std::vector<PhysicsWorld::NearOne> near = std::move(world.Near);
    near.clear();
    // The cells' corners are the entries' boxes': the same test as Intersects.
    WalkBox(
        box,
        [&](std::uint32_t slot) {
            const Entry& entry = world.Slots[slot];
            if (entry.Box.Intersects(box))
                near.push_back({entry.Owner, slot, entry.Serial});
        },
        TakeMeeting(box));
    // The entries hold the shapes of now until a visit changes a transform
    // or a collider.
    const std::uint64_t placedAt = Transform::ChangeStamp();
    for (const PhysicsWorld::NearOne& one : near) {
        const Entry& entry = world.Slots[one.Slot];
        const bool same = entry.Owner == one.Owner && entry.Serial == one.Serial;
        if (!same && !world.SlotOf.contains(one.Owner))
            continue;
        const bool fresh = same && entry.HasCapsule && world.Pending.empty() && Transform::ChangeStamp() == placedAt;
        // A copy: a visit that registers colliders may move the entries.
        const IndexedCapsule capsule = entry.Capsule;
        visit(*one.Owner, fresh ? &capsule : nullptr);
    }
    near.clear();
    world.Near = std::move(near);
}

void ForEachColliderNear(const Bounds& box, ColliderVisitor visit)
{
    ForEachColliderNear(box, [&](Collider& collider, const IndexedCapsule*) { visit(collider); });
}

void RegisterRigidbody(Rigidbody& body)
{
    auto& bodies = ThePhysics().Bodies;
    std::erase_if(bodies, [&](const ObjectRef<Rigidbody>& ref) { return !ref || ref.Get() == &body; });
    bodies.emplace_back(&body);
}

void UnregisterRigidbody(Rigidbody& body)
{
    std::erase_if(ThePhysics().Bodies, [&](const ObjectRef<Rigidbody>& ref) { return !ref || ref.Get() == &body; });
}

void PhysicsFixedStep()
{
    auto bodies = ThePhysics().Bodies;
    float step = Time::FixedDeltaTime();
    for (const auto& ref : bodies)
        if (Rigidbody* body = ref.Get(); body && body->IsActiveAndEnabled())
            body->Integrate(step);
    StepTriggers();
}

}

}
