// The small containers: the reverse comparer, the typed bag, the object
// pool and the lazy singleton.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/DefaultReverseComparer.h"
#include "Common/Foundation/ObjectPool.h"
#include "Common/Foundation/SimpleSingleton.h"
#include "Common/Foundation/TypedDataCollection.h"

namespace {

// Folds a comparison result to -1, 0 or 1, for the checks where only the sign matters and not the
// size.
int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

TEST(DefaultReverseComparerTest, NullIsGreaterThanEveryValueAndEqualToNull)
{
    const DefaultReverseComparer<std::shared_ptr<int>> objects;
    const auto one = std::make_shared<int>(1);
    const auto two = std::make_shared<int>(2);
    struct Case {
        std::shared_ptr<int> x;
        std::shared_ptr<int> y;
        int sign;
    };
    // Values are reversed, so 1 against 2 gives 1, and null ranks above them all. The last case
    // compares two separate objects that both hold 1 and expects 0, so it is the pointed-to values
    // that are compared and not the addresses.
    const Case cases[] = {{nullptr, nullptr, 0}, {nullptr, one, 1}, {one, nullptr, -1},
                          {one, two, 1},         {two, one, -1},    {one, std::make_shared<int>(1), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Sign(objects.Compare(c.x, c.y)), c.sign) << (c.x ? *c.x : -1) << " vs " << (c.y ? *c.y : -1);

    const DefaultReverseComparer<const int*> pointers;
    const int value = 3;
    EXPECT_EQ(pointers.Compare(nullptr, nullptr), 0);
    EXPECT_EQ(pointers.Compare(nullptr, &value), 1);
    EXPECT_EQ(pointers.Compare(&value, nullptr), -1);

    // An empty optional follows the same rule as a null pointer: it ranks above 5.
    const DefaultReverseComparer<std::optional<int>> optionals;
    EXPECT_EQ(optionals.Compare(std::nullopt, 5), 1);
}

struct Rank {
    int Level = 0;
    // Deliberately extreme results, to check the negation.
    int CompareTo(const Rank& other) const
    {
        // The smallest int has no positive counterpart, so reversing by putting a minus sign
        // before this result would overflow. Rank 1 against rank 2 gives the smallest int here,
        // and the reversed comparer still has to answer with a positive number.
        if (Level == other.Level)
            return 0;
        return Level < other.Level ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
};

// Has no comparison of its own, which makes it the type the comparer has to refuse at run time.
struct Opaque {
    int Value = 0;
};

TEST(DefaultReverseComparerTest, UsesTheTypesOwnComparisonAndFailsWithoutOne)
{
    EXPECT_EQ(Sign(DefaultReverseComparer<int>().Compare(1, 2)), 1);
    EXPECT_EQ(Sign(DefaultReverseComparer<std::string>().Compare("b", "a")), -1);
    EXPECT_EQ(Sign(DefaultReverseComparer<Rank>().Compare({1}, {2})), 1);
    EXPECT_EQ(Sign(DefaultReverseComparer<Rank>().Compare({2}, {1})), -1);

    // NaN is equal to itself here, although the == operator says otherwise, and it ranks above 1.0
    // in the reversed order. A comparer built on < and == alone would break the ordering that
    // sorting needs.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const DefaultReverseComparer<float> floats;
    EXPECT_EQ(floats.Compare(nan, nan), 0);
    EXPECT_EQ(floats.Compare(nan, 1.0f), 1);
    EXPECT_EQ(floats.Compare(1.0f, nan), -1);

    // Caught by hand because the message is checked as well as the type.
    try {
        DefaultReverseComparer<Opaque>().Compare({1}, {2});
        FAIL() << "no exception";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "does not implement right interface");
    }
}

struct Vector3 {
    float X = 0, Y = 0, Z = 0;
};

struct AiDataBase {
    virtual ~AiDataBase() = default;
    int Time = 0;
};
struct PatrolData : AiDataBase {
    int PointIndex = 0;
};

TEST(TypedDataCollectionTest, HoldsOneObjectPerTypeAndGivesTheEmptyValueForOthers)
{
    TypedDataCollection datas;
    EXPECT_EQ(datas.GetData<PatrolData>(), nullptr);
    // A missing value type comes back as a default-made object, all zeros here, where GetData
    // gives a null pointer.
    const Vector3 zero = datas.GetDataOrDefault<Vector3>();
    EXPECT_EQ(zero.X, 0.0f);
    EXPECT_EQ(zero.Y, 0.0f);
    EXPECT_EQ(zero.Z, 0.0f);

    auto patrol = std::make_shared<PatrolData>();
    patrol->PointIndex = 3;
    // AddData returns the stored object, which is the very one passed in and not a copy.
    EXPECT_EQ(datas.AddData(patrol), patrol.get());
    datas.AddData(Vector3{1, 2, 3});
    EXPECT_EQ(datas.GetData<PatrolData>()->PointIndex, 3);
    EXPECT_EQ(datas.GetDataOrDefault<Vector3>().Y, 2.0f);
    // Stored under the type it was given as, not under its base.
    EXPECT_EQ(datas.GetData<AiDataBase>(), nullptr);
    EXPECT_EQ(datas.Count(), 2);

    // A pointer from GetData survives later additions.
    PatrolData* held = datas.GetData<PatrolData>();
    // All fifty ints share one type and so one place: each replaces the one before, and 49 is what
    // remains.
    for (int i = 0; i < 50; ++i)
        datas.AddData(i);
    EXPECT_EQ(held->PointIndex, 3);
    EXPECT_EQ(*datas.GetData<int>(), 49);

    auto replacement = std::make_shared<PatrolData>();
    datas.AddData(replacement);
    EXPECT_EQ(datas.GetData<PatrolData>(), replacement.get());
    // Adding an empty pointer changes nothing; the earlier replacement stays in place.
    datas.AddData(std::shared_ptr<PatrolData>());
    EXPECT_EQ(datas.GetData<PatrolData>(), replacement.get());
    // The explicit type argument files the object under its base, so the lookup that gave null
    // above now finds it.
    datas.AddData<AiDataBase>(std::make_shared<PatrolData>());
    EXPECT_NE(datas.GetData<AiDataBase>(), nullptr);

    // The second removal finds nothing of that type and has no effect.
    datas.RemoveData<PatrolData>();
    datas.RemoveData<PatrolData>();
    EXPECT_EQ(datas.GetData<PatrolData>(), nullptr);
    datas.Clear();
    EXPECT_EQ(datas.Count(), 0);
    EXPECT_EQ(datas.GetData<int>(), nullptr);
}

// Numbers itself as it is made and counts its InitPool calls, so a test can tell a reused object
// from a new one. Since shared_from_this needs a shared_ptr that already owns the object, these
// must be made through one.
class PooledCommand : public IPoolAllocatedObject<PooledCommand>, public std::enable_shared_from_this<PooledCommand> {
public:
    PooledCommand()
        : m_Serial(++s_Made)
    { }
    void InitPool(ObjectPool<PooledCommand>* pool) override
    {
        m_Pool = pool;
        ++m_InitPoolCalls;
    }
    std::shared_ptr<PooledCommand> Downcast() override { return shared_from_this(); }
    // Goes back to its pool by itself, as pooled records do.
    void Recycle()
    {
        if (m_Pool)
            m_Pool->Recycle(this);
    }

    int Serial() const { return m_Serial; }
    int InitPoolCalls() const { return m_InitPoolCalls; }
    ObjectPool<PooledCommand>* Pool() const { return m_Pool; }
    int m_State = 0;

    static int s_Made;

private:
    int m_Serial;
    int m_InitPoolCalls = 0;
    ObjectPool<PooledCommand>* m_Pool = nullptr;
};
int PooledCommand::s_Made = 0;

TEST(ObjectPoolTest, HandsOutTheOldestIdleObjectAndMakesNewOnesWhenEmpty)
{
    // The counter is shared by all tests in the process, so it is reset before the serial numbers
    // are relied on.
    PooledCommand::s_Made = 0;
    ObjectPool<PooledCommand> pool;
    pool.Init(2);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(PooledCommand::s_Made, 2);

    // Init made numbers 1 and 2 ahead of time; the third Alloc finds the pool empty and makes
    // number 3.
    auto first = pool.Alloc();
    auto second = pool.Alloc();
    auto third = pool.Alloc();
    EXPECT_EQ(first->Serial(), 1);
    EXPECT_EQ(second->Serial(), 2);
    EXPECT_EQ(third->Serial(), 3);
    for (auto* made : {first.get(), second.get(), third.get()}) {
        EXPECT_EQ(made->Pool(), &pool);
        EXPECT_EQ(made->InitPoolCalls(), 1);
    }
    EXPECT_EQ(pool.Count(), 0);

    // Recycled objects come back first in, first out, as they were left.
    third->m_State = 7;
    // One object goes back through its raw pointer and the other through a shared_ptr. Number 3
    // goes first, so it must also come out first. The local pointers are then dropped, which
    // leaves the pool as the owner that keeps both alive.
    third->Recycle();
    pool.Recycle(first);
    third.reset();
    first.reset();
    EXPECT_EQ(pool.Count(), 2);
    auto again = pool.Alloc();
    EXPECT_EQ(again->Serial(), 3);
    EXPECT_EQ(again->m_State, 7);
    // Still one call: InitPool runs when an object is made, not each time it is handed out.
    EXPECT_EQ(again->InitPoolCalls(), 1);
    EXPECT_EQ(pool.Alloc()->Serial(), 1);
    EXPECT_EQ(PooledCommand::s_Made, 3);
}

TEST(ObjectPoolTest, NullIsIgnoredAndDroppedObjectsAreFreed)
{
    ObjectPool<PooledCommand> pool;
    pool.Recycle(nullptr);
    pool.Recycle(std::shared_ptr<PooledCommand>());
    pool.Recycle(static_cast<PooledCommand*>(nullptr));
    EXPECT_EQ(pool.Count(), 0);

    // The returned pointer dies at the end of this statement. The object is freed with it, so the
    // pool neither keeps a reference to what it hands out nor gets it back unless Recycle is
    // called.
    std::weak_ptr<PooledCommand> dropped = pool.Alloc();
    EXPECT_TRUE(dropped.expired());
}

// However the idle objects wrap around the pool's room, and when the room
// grows while they do, they come back oldest first, each once, and the pool
// holds none that it has handed out.
TEST(ObjectPoolTest, IdleObjectsComeBackInOrderAcrossWrapsAndGrowth)
{
    ObjectPool<PooledCommand> pool;
    std::vector<std::shared_ptr<PooledCommand>> made;
    // The pool starts empty, so these are forty different objects, held here so that each can be
    // recycled once.
    for (int i = 0; i < 40; ++i)
        made.push_back(pool.Alloc());
    std::vector<PooledCommand*> expected;
    std::size_t next = 0;
    // Recycled in runs, handed out in shorter runs: the ring wraps, then grows
    // while wrapped.
    const std::pair<int, int> rounds[] = {{5, 3}, {6, 2}, {4, 7}, {9, 1}, {16, 27}};
    for (const auto& [recycled, handedOut] : rounds) {
        for (int i = 0; i < recycled; ++i) {
            expected.push_back(made[next].get());
            pool.Recycle(made[next]);
            ++next;
        }
        for (int i = 0; i < handedOut; ++i) {
            // Guards the front() call below, which must not run on an empty vector.
            ASSERT_FALSE(expected.empty());
            std::shared_ptr<PooledCommand> object = pool.Alloc();
            EXPECT_EQ(object.get(), expected.front());
            expected.erase(expected.begin());
        }
        EXPECT_EQ(pool.Count(), int(expected.size()));
    }
    EXPECT_EQ(pool.Count(), 0);
    // With the vector cleared, only a reference left behind in the pool could keep the first
    // object alive.
    std::weak_ptr<PooledCommand> handed = made.front();
    made.clear();
    EXPECT_TRUE(handed.expired());
}

struct Settings {
    Settings() { ++s_Constructed; }
    std::string m_ServerName;
    static int s_Constructed;
};
int Settings::s_Constructed = 0;

TEST(SimpleSingletonTest, MakesTheInstanceOnFirstUseAndReturnsItAfterwards)
{
    // Holds only if nothing in the process has asked for the instance before, as this counter is
    // never reset.
    EXPECT_EQ(Settings::s_Constructed, 0);
    Settings& first = SimpleSingleton<Settings>::Instance();
    first.m_ServerName = "s1";
    Settings& second = SimpleSingleton<Settings>::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.m_ServerName, "s1");
    EXPECT_EQ(Settings::s_Constructed, 1);
}

}  // namespace
