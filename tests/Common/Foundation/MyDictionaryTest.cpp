/*
 * Checks a hash dictionary that keeps entries in slots, links them into bucket chains and hands
 * freed slots to later additions. Enumeration follows the slots, so the order of operations
 * decides the visible order; a random test compares that order with a simple model. Growth follows
 * a table of primes and a load limit. Changes to the dictionary make running enumerations fail on
 * their next step, while reads and failed removals don't. Further tests cover the key kinds, null
 * keys, values whose destructors call back into the dictionary, and moving and copying.
 */
#include "Common/Foundation/MyDictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Foundation/ClientException.h"

namespace {

// Collects the keys through range-for, so the result is in slot order and tests can compare
// positions as well as contents.
template <class K, class V, class C>
std::vector<K> KeysInOrder(const MyDictionary<K, V, C>& dict)
{
    std::vector<K> keys;
    for (auto entry : dict)
        keys.push_back(entry.Key);
    return keys;
}

// Every key hashes alike: all entries share one chain.
struct CollidingComparer {
    std::int32_t GetHashCode(int) const { return 7; }
    bool Equals(int x, int y) const { return x == y; }
};

TEST(MyDictionaryTest, GrowsThroughThePrimeTableWhenTheThresholdIsPassed)
{
    // Each threshold is nine tenths of the table size, rounded down: 12 gives 10.8, so 10 entries
    // fit and the eleventh makes the table grow. The next size is looked up from twice the old
    // size plus one, so 12 asks for 25 and gets 37.
    struct Step {
        int threshold;
        int sizeBefore;
        int sizeAfter;
    };
    const Step steps[] = {{10, 12, 37},    {33, 37, 109},    {98, 109, 251},
                          {225, 251, 557}, {501, 557, 1237}, {1113, 1237, 2777}};

    MyDictionary<int, int> dict;
    EXPECT_EQ(dict.TableSize(), 12);
    int next = 0;
    for (const Step& step : steps) {
        // Filling exactly up to the threshold must leave the size alone; the single Add after the
        // check must change it.
        while (dict.Count() < step.threshold)
            dict.Add(next, next), ++next;
        EXPECT_EQ(dict.TableSize(), step.sizeBefore) << "with " << dict.Count() << " entries";
        dict.Add(next, next), ++next;
        EXPECT_EQ(dict.TableSize(), step.sizeAfter) << "with " << dict.Count() << " entries";
    }
    // Every key must still be found after six growths, each of which spreads the entries over new
    // buckets.
    for (int key = 0; key < next; ++key)
        ASSERT_EQ(dict.Get(key), key);

    dict.Clear();
    EXPECT_EQ(dict.Count(), 0);
    // Clear drops the entries but keeps the grown table, so refilling doesn't pay for the growth
    // again.
    EXPECT_EQ(dict.TableSize(), 2777);
    EXPECT_FALSE(dict.ContainsKey(0));
}

TEST(MyDictionaryTest, ToPrimeBeyondTheTableFindsAPrimeAndRefusesSizesPastInt32)
{
    // The answer is the next entry of the table, not the next prime, which would be 29.
    EXPECT_EQ(MyDictionaryBase::ToPrime(25), 37);
    EXPECT_EQ(MyDictionaryBase::ToPrime(13845163), 13845163);
    // Past the last table entry the prime has to be searched for, so the test proves it by trial
    // division up to the square root. The divisor has 64 bits so that its square can't overflow.
    const std::int32_t beyond = MyDictionaryBase::ToPrime(13845163LL * 2 + 1);
    EXPECT_GE(beyond, 13845163 * 2 + 1);
    for (std::int64_t d = 2; d * d <= beyond; ++d)
        ASSERT_NE(beyond % d, 0) << beyond << " divisible by " << d;
    // 2147483647 is itself prime and the largest 32-bit signed value, so it is the last size that
    // can be given. One more doesn't fit and throws.
    EXPECT_EQ(MyDictionaryBase::ToPrime(2147483647LL), 2147483647);
    EXPECT_THROW(MyDictionaryBase::ToPrime(2147483648LL), InvalidOperationException);
}

TEST(MyDictionaryTest, ACapacityMakesRoomBeforeTheFirstGrowthAndBadOnesFail)
{
    // 112 is the smallest size whose nine tenths reach 100: 112 gives 100.8, 111 only 99.9. A size
    // computed from a capacity isn't rounded to a prime; the first growth, from 112 * 2 + 1 = 225
    // to 251, returns to the table.
    MyDictionary<int, int> roomy(100);
    EXPECT_EQ(roomy.TableSize(), 112);
    for (int key = 0; key < 100; ++key)
        roomy.Add(key, key);
    EXPECT_EQ(roomy.TableSize(), 112);
    roomy.Add(100, 100);
    EXPECT_EQ(roomy.TableSize(), 251);
    // A capacity of zero gives the default size. A negative one is refused, and so is one whose
    // table would need more buckets than a 32-bit integer can count.
    EXPECT_EQ((MyDictionary<int, int>(0).TableSize()), 12);
    EXPECT_THROW((MyDictionary<int, int>(-1)), ArgumentException);
    EXPECT_THROW((MyDictionary<int, int>(2147483647)), ArgumentException);
}

TEST(MyDictionaryTest, BucketIndexIsTheRemainderOfTheHashWithoutItsSignBit)
{
    // The multiplier stands in for a division, so it is compared with the plain remainder for the
    // table sizes and for small, non-prime and extreme ones.
    std::vector<std::int32_t> sizes(MyDictionaryBase::primeTbl.begin(), MyDictionaryBase::primeTbl.end());
    sizes.insert(sizes.end(), {1, 2, 12, 2147483647});
    // Negative hashes matter most, because % on them would give a negative index. With the sign
    // bit cleared, -1 becomes 2147483647, which lands in bucket 7 of 12. The smallest integer is
    // written as a subtraction because its digits alone don't fit an int.
    std::vector<std::int32_t> hashes = {0, 1, -1, 7, 2147483647, -2147483647 - 1, -2, 123456789, -987654321};
    std::mt19937 random(42);
    for (int i = 0; i < 200; ++i)
        hashes.push_back(static_cast<std::int32_t>(random()));
    for (std::int32_t size : sizes) {
        // The multiplier belongs to one size and has to be computed again whenever the size
        // changes.
        const std::uint64_t multiplier = MyDictionaryBase::ModMultiplierOf(size);
        for (std::int32_t hash : hashes)
            ASSERT_EQ(MyDictionaryBase::BucketIndex(hash, size, multiplier), (hash & 0x7fffffff) % size)
                << "hash " << hash << " size " << size;
    }
}

// Operations: 'a' add, 'r' remove, 's' set, 'c' clear (key ignored).
struct OrderCase {
    const char* name;
    std::vector<std::pair<char, int>> ops;
    std::vector<int> expected;
};

TEST(MyDictionaryTest, EnumeratesInSlotOrderReusingFreedSlotsLastFreedFirst)
{
    // In the third case removing 2 and then 4 frees the second and then the fourth slot. Adding 6
    // takes the fourth, freed last, and 7 takes the second, which gives 1, 7, 3, 6, 5. Clear also
    // forgets the freed slots, so the next keys start again at the front.
    const OrderCase cases[] = {
        {"insertion order", {{'a', 5}, {'a', 1}, {'a', 9}}, {5, 1, 9}},
        {"freed slot taken by the next add", {{'a', 1}, {'a', 2}, {'a', 3}, {'r', 2}, {'a', 4}}, {1, 4, 3}},
        {"last freed reused first",
         {{'a', 1}, {'a', 2}, {'a', 3}, {'a', 4}, {'a', 5}, {'r', 2}, {'r', 4}, {'a', 6}, {'a', 7}},
         {1, 7, 3, 6, 5}},
        {"all removed then added",
         {{'a', 1}, {'a', 2}, {'a', 3}, {'r', 1}, {'r', 2}, {'r', 3}, {'a', 7}, {'a', 8}, {'a', 9}},
         {9, 8, 7}},
        {"set keeps the position", {{'a', 1}, {'a', 2}, {'a', 3}, {'s', 2}, {'s', 1}}, {1, 2, 3}},
        {"set of a missing key appends", {{'a', 1}, {'a', 2}, {'s', 9}}, {1, 2, 9}},
        {"clear restarts at the first slot", {{'a', 1}, {'a', 2}, {'r', 1}, {'c', 0}, {'a', 3}, {'a', 1}}, {3, 1}},
        {"removing a missing key changes nothing", {{'a', 1}, {'r', 5}, {'a', 2}}, {1, 2}},
    };
    for (const OrderCase& c : cases) {
        MyDictionary<int, int> dict;
        for (auto [op, key] : c.ops) {
            switch (op) {
            case 'a':
                dict.Add(key, key * 10);
                break;
            case 'r':
                dict.Remove(key);
                break;
            case 's':
                dict.Set(key, key * 100);
                break;
            case 'c':
                dict.Clear();
                break;
            }
        }
        EXPECT_EQ(KeysInOrder(dict), c.expected) << c.name;
        EXPECT_EQ(dict.Count(), static_cast<int>(c.expected.size())) << c.name;
    }
}

// Runs random operations against a model of the slots (entries in slot
// order, a stack of freed slots) and compares contents and order.
template <class Comparer>
void CheckAgainstSlotModel(unsigned seed, int keyRange, int steps)
{
    MyDictionary<int, int, Comparer> dict;
    // An empty optional is a freed slot. It stays in the vector so that the slots behind it keep
    // their positions.
    std::vector<std::optional<std::pair<int, int>>> slots;
    std::vector<std::size_t> freed;
    // The returned pointer goes into the vector and is valid only until the vector grows or is
    // cleared. The branches below append only when no slot was found.
    auto findModel = [&](int key) -> std::optional<std::pair<int, int>>* {
        for (auto& slot : slots)
            if (slot && slot->first == key)
                return &slot;
        return nullptr;
    };

    std::mt19937 random(seed);
    for (int step = 0; step < steps; ++step) {
        // Shifts the range so that a quarter of the keys are negative: a range of 40 gives -10 to
        // 29.
        const int key = static_cast<int>(random() % static_cast<unsigned>(keyRange)) - keyRange / 4;
        const int value = static_cast<int>(random());
        // Out of 100: 45 adds, 15 sets, 39 removals and one clear.
        const unsigned op = random() % 100;
        auto* modelSlot = findModel(key);
        if (op < 45) {
            if (modelSlot) {
                // The failed Add must leave the dictionary as it was, so the model isn't touched.
                EXPECT_THROW(dict.Add(key, value), ArgumentException);
            } else {
                dict.Add(key, value);
                if (!freed.empty()) {
                    slots[freed.back()] = std::make_pair(key, value);
                    freed.pop_back();
                } else {
                    slots.emplace_back(std::make_pair(key, value));
                }
            }
        } else if (op < 60) {
            dict.Set(key, value);
            if (modelSlot) {
                (*modelSlot)->second = value;
            } else if (!freed.empty()) {
                slots[freed.back()] = std::make_pair(key, value);
                freed.pop_back();
            } else {
                slots.emplace_back(std::make_pair(key, value));
            }
        } else if (op < 99) {
            EXPECT_EQ(dict.Remove(key), modelSlot != nullptr);
            if (modelSlot) {
                // The distance from the start of the vector is the slot's index, which stays
                // meaningful when the vector is reallocated later.
                freed.push_back(static_cast<std::size_t>(modelSlot - slots.data()));
                modelSlot->reset();
            }
        } else {
            dict.Clear();
            slots.clear();
            freed.clear();
        }

        // The full comparison is slow, so it runs on every 97th step and once more at the end.
        if (step % 97 == 0 || step == steps - 1) {
            std::vector<std::pair<int, int>> expected;
            for (auto& slot : slots)
                if (slot)
                    expected.push_back(*slot);
            std::vector<std::pair<int, int>> actual;
            for (auto entry : dict)
                actual.emplace_back(entry.Key, entry.Value);
            ASSERT_EQ(actual, expected) << "after step " << step;
            ASSERT_EQ(dict.Count(), static_cast<int>(expected.size()));
            // Runs past the largest key in use, so some of the probed keys were never added.
            for (int probe = -keyRange / 4; probe < keyRange; ++probe) {
                // Starts at a value other than 0 to show that a failed lookup overwrites the
                // output with the empty value.
                int found = -1;
                auto* model = findModel(probe);
                ASSERT_EQ(dict.TryGetValue(probe, found), model != nullptr) << "key " << probe;
                ASSERT_EQ(found, model ? (*model)->second : 0) << "key " << probe;
            }
        }
    }
}

TEST(MyDictionaryTest, RandomOperationsMatchTheSlotModel)
{
    // The wide key range makes most additions new, while the narrow one brings many repeated keys
    // and reused slots. The seeds are fixed, so a failure can be repeated.
    CheckAgainstSlotModel<MyKeyComparer<int>>(1, 3000, 20000);
    CheckAgainstSlotModel<MyKeyComparer<int>>(2, 40, 5000);
}

TEST(MyDictionaryTest, RandomOperationsMatchTheSlotModelWhenEveryKeyCollides)
{
    CheckAgainstSlotModel<CollidingComparer>(3, 60, 4000);
}

TEST(MyDictionaryTest, SetOnAChainMovesTheEntryToTheFrontAndKeepsEveryKeyReachable)
{
    MyDictionary<int, int, CollidingComparer> dict;
    for (int key = 0; key < 8; ++key)
        dict.Add(key, key);
    // Key 0 is at the end of the one chain; replacing it moves it to the front.
    dict.Set(0, 100);
    dict.Set(4, 400);
    // New entries go to the front, so after the two sets the chain reads 4, 0, 7, 6, 5, 3, 2, 1.
    // The removals therefore unlink from inside the chain, and each must join the neighbours of
    // the removed entry correctly.
    EXPECT_TRUE(dict.Remove(7));
    EXPECT_TRUE(dict.Remove(0));
    EXPECT_TRUE(dict.Remove(3));
    for (int key : {1, 2, 4, 5, 6})
        EXPECT_EQ(dict.Get(key), key == 4 ? 400 : key) << key;
    for (int key : {0, 3, 7})
        EXPECT_FALSE(dict.ContainsKey(key)) << key;
    // Moving an entry within its chain doesn't move its slot, so the enumeration order is
    // unaffected.
    EXPECT_EQ(KeysInOrder(dict), (std::vector<int>{1, 2, 4, 5, 6}));
}

TEST(MyDictionaryTest, AddOfAPresentKeyFailsAndKeepsTheValue)
{
    MyDictionary<std::string, int> dict;
    dict.Add("hp", 1);
    try {
        dict.Add("hp", 2);
        FAIL() << "no exception";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An element with the same key already exists in the dictionary.");
    }
    EXPECT_EQ(dict.Get("hp"), 1);
    EXPECT_EQ(dict.Count(), 1);
    // TryAdd reports a present key by returning false instead of throwing.
    EXPECT_FALSE(dict.TryAdd("hp", 3));
    EXPECT_TRUE(dict.TryAdd("mp", 3));
}

TEST(MyDictionaryTest, MissingKeysFailTheGetterAndGiveTheEmptyValueElsewhere)
{
    MyDictionary<int, std::string> dict;
    dict.Add(1, "one");
    EXPECT_THROW(dict.Get(2), KeyNotFoundException);
    // A leftover value must not survive a failed lookup, or a caller that ignores the result would
    // take it for a hit.
    std::string value = "stale";
    EXPECT_FALSE(dict.TryGetValue(2, value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(dict.TryGetValue(1, value));
    EXPECT_EQ(value, "one");
    EXPECT_EQ(dict.Find(2), nullptr);
    // Find returns a pointer to the stored value, so writing through it changes the entry itself.
    ASSERT_NE(dict.Find(1), nullptr);
    *dict.Find(1) = "uno";
    EXPECT_EQ(dict.Get(1), "uno");
    EXPECT_FALSE(dict.Remove(2));
    std::string removed;
    // This form of Remove hands the removed value to the caller.
    EXPECT_TRUE(dict.Remove(1, removed));
    EXPECT_EQ(removed, "uno");
    EXPECT_EQ(dict.Count(), 0);
}

TEST(MyDictionaryTest, NullPointerKeysFailInEveryOperation)
{
    MyDictionary<int*, int> raw;
    MyDictionary<std::shared_ptr<int>, int> shared;
    const std::shared_ptr<int> noObject;
    // A typed variable, so the calls pass a null of the key type and not a bare nullptr literal.
    int* const noPointer = nullptr;
    int out = 0;
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"Add", [&] { raw.Add(noPointer, 1); }},
        {"Set", [&] { raw.Set(noPointer, 1); }},
        {"Get", [&] { raw.Get(noPointer); }},
        {"TryGetValue", [&] { raw.TryGetValue(noPointer, out); }},
        {"ContainsKey", [&] { raw.ContainsKey(noPointer); }},
        {"Remove", [&] { raw.Remove(noPointer); }},
        {"shared Add", [&] { shared.Add(noObject, 1); }},
        {"shared Set", [&] { shared.Set(noObject, 1); }},
        {"shared TryGetValue", [&] { shared.TryGetValue(noObject, out); }},
        {"shared Remove", [&] { shared.Remove(noObject); }},
    };
    for (auto& [name, operation] : operations)
        EXPECT_THROW(operation(), ArgumentException) << name;
    // The refused calls must not have left a half-made entry behind.
    EXPECT_EQ(raw.Count(), 0);
    EXPECT_EQ(shared.Count(), 0);
}

TEST(MyDictionaryTest, PointerKeysMeanObjectIdentity)
{
    // Two objects with equal contents are two different keys, because pointers are compared by
    // address and not by what they point to.
    auto first = std::make_shared<int>(5);
    auto second = std::make_shared<int>(5);
    MyDictionary<std::shared_ptr<int>, std::string> byObject;
    byObject.Add(first, "first");
    byObject.Add(second, "second");
    EXPECT_EQ(byObject.Get(first), "first");
    EXPECT_EQ(byObject.Get(second), "second");

    MyDictionary<const int*, int> byAddress;
    byAddress.Add(first.get(), 1);
    EXPECT_FALSE(byAddress.ContainsKey(second.get()));
}

TEST(MyDictionaryTest, TextKeysAreFoundByViewsAndLiteralsWithoutACopy)
{
    MyDictionary<std::string, int> dict;
    dict.Add("Skill_1001", 1001);
    dict.Add(std::string("Skill_2002"), 2002);
    const std::string buffer = "xxSkill_1001yy";
    // The view covers "Skill_1001" in the middle of a longer buffer and isn't followed by a
    // terminator, so hashing and comparing must respect its length.
    const std::string_view inside = std::string_view(buffer).substr(2, 10);
    EXPECT_TRUE(dict.ContainsKey(inside));
    EXPECT_EQ(dict.Get(inside), 1001);
    EXPECT_EQ(dict.Get("Skill_2002"), 2002);
    int value = 0;
    EXPECT_TRUE(dict.TryGetValue(std::string_view("Skill_2002"), value));
    EXPECT_EQ(value, 2002);
    EXPECT_FALSE(dict.ContainsKey(std::string_view("Skill_3003")));
    EXPECT_TRUE(dict.Remove(inside));
    EXPECT_FALSE(dict.ContainsKey("Skill_1001"));
    // A null text pointer has to be caught before it is turned into a view or string, as neither
    // can be built from null.
    const char* noText = nullptr;
    EXPECT_THROW(dict.ContainsKey(noText), ArgumentException);
}

struct CellPos {
    int Row = 0;
    int Col = 0;
    bool operator==(const CellPos&) const = default;
};

}  // namespace

// Own key types plug in by specialising the comparer.
template <>
struct MyKeyComparer<CellPos> {
    // Equal positions must give equal hashes, and here they do because both use the same two
    // fields. (12, 29) gives 12 * 1024 + 29 = 12317. The specialisation has to stand outside the
    // unnamed namespace and before the first dictionary with this key type.
    std::int32_t GetHashCode(const CellPos& pos) const { return pos.Row * 1024 + pos.Col; }
    bool Equals(const CellPos& x, const CellPos& y) const { return x == y; }
};

namespace {

TEST(MyDictionaryTest, OwnKeyTypesUseTheirComparerSpecialisation)
{
    MyDictionary<CellPos, int> costs;
    for (int row = 0; row < 30; ++row)
        for (int col = 0; col < 30; ++col)
            costs.Add({row, col}, row * 100 + col);
    // 900 entries lie beyond the limit of 501 for 557 buckets, so the specialised hash is also
    // used while the table grows.
    EXPECT_EQ(costs.Count(), 900);
    EXPECT_EQ(costs.Get({12, 29}), 1229);
    EXPECT_FALSE(costs.ContainsKey({30, 0}));
}

TEST(MyDictionaryTest, ModifyingDuringAnEnumerationFailsOnTheNextStep)
{
    struct Modification {
        const char* name;
        std::function<void(MyDictionary<int, int>&)> apply;
    };
    // Even setting a present key counts as a modification, although it leaves the number and order
    // of the keys unchanged.
    const Modification modifications[] = {
        {"Add", [](MyDictionary<int, int>& d) { d.Add(99, 0); }},
        {"Set of a present key", [](MyDictionary<int, int>& d) { d.Set(2, 7); }},
        {"Set of a missing key", [](MyDictionary<int, int>& d) { d.Set(98, 7); }},
        {"Remove", [](MyDictionary<int, int>& d) { d.Remove(3); }},
        {"Clear", [](MyDictionary<int, int>& d) { d.Clear(); }},
    };
    for (const Modification& m : modifications) {
        // Stopping at the last key matters: the step that would only reach the end must notice the
        // change too, or the loop would finish silently.
        for (int stopAt : {1, 3}) {
            MyDictionary<int, int> dict;
            for (int key = 1; key <= 3; ++key)
                dict.Add(key, key);
            std::vector<int> seen;
            try {
                for (auto entry : dict) {
                    seen.push_back(entry.Key);
                    if (entry.Key == stopAt)
                        m.apply(dict);
                }
                ADD_FAILURE() << m.name << " at " << stopAt << ": no exception";
            } catch (const InvalidOperationException& e) {
                EXPECT_NE(std::string(e.what()).find("out of sync"), std::string::npos);
            }
            // The failure comes before another entry is handed out, so the last key seen is the
            // one at which the change was made.
            EXPECT_EQ(seen.back(), stopAt) << m.name;
        }
    }
}

TEST(MyDictionaryTest, ReadsAndFailedRemovalsDoNotDisturbAnEnumeration)
{
    MyDictionary<int, int> dict;
    for (int key = 1; key <= 3; ++key)
        dict.Add(key, key);
    std::vector<int> seen;
    for (auto entry : dict) {
        seen.push_back(entry.Key);
        int value = 0;
        dict.TryGetValue(entry.Key, value);
        dict.Remove(1000);
        // The entry is a copy, but its Value refers to the stored one, so the addition lands in
        // the dictionary and 2 becomes 12. Such a write doesn't count as a modification.
        entry.Value += 10;
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dict.Get(2), 12);
}

TEST(MyDictionaryTest, KeyAndValueViewsAndTheEnumeratorCheckTheGenerationToo)
{
    MyDictionary<int, int> dict;
    for (int key = 1; key <= 3; ++key)
        dict.Add(key, key * 10);

    auto keys = dict.Keys();
    EXPECT_EQ(keys.Count(), 3);
    EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()), (std::vector<int>{1, 2, 3}));
    // Taken before the Add, so this iterator belongs to the older state and fails on its next
    // step.
    auto keyIt = keys.begin();
    dict.Add(4, 40);
    EXPECT_THROW(++keyIt, InvalidOperationException);

    for (int& value : dict.Values())
        value += 1;
    EXPECT_EQ(dict.Get(4), 41);
    // The view is a temporary that is gone after this statement, while the iterator is still
    // stepped afterwards.
    auto valueIt = dict.Values().begin();
    dict.Remove(1);
    EXPECT_THROW(++valueIt, InvalidOperationException);

    // Created after the last change, so it runs through. The values are 21, 31 and 41 because of
    // the increment above.
    auto enumerator = dict.GetEnumerator();
    std::vector<std::pair<int, int>> seen;
    while (enumerator.MoveNext())
        seen.emplace_back(enumerator.Current().Key, enumerator.Current().Value);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 21}, {3, 31}, {4, 41}}));
    EXPECT_FALSE(enumerator.MoveNext());
    dict.Clear();
    // An enumerator that has already reached the end still checks for changes and throws instead
    // of returning false again.
    EXPECT_THROW(enumerator.MoveNext(), InvalidOperationException);

    auto valueEnumerator = dict.Values().GetEnumerator();
    EXPECT_FALSE(valueEnumerator.MoveNext());
}

TEST(MyDictionaryTest, ContainsValueSearchesOnlyEntriesInUse)
{
    MyDictionary<int, std::string> dict;
    dict.Add(1, "a");
    dict.Add(2, "b");
    EXPECT_TRUE(dict.ContainsValue("b"));
    dict.Remove(2);
    EXPECT_FALSE(dict.ContainsValue("b"));
    // Freed slots hold the empty value, which is not an entry.
    EXPECT_FALSE(dict.ContainsValue(""));
}

TEST(MyDictionaryTest, ValuesWhoseDestructorUsesTheDictionaryAreSafe)
{
    MyDictionary<int, std::shared_ptr<int>> dict;
    // The deleter runs when the last owner lets go of the value, which happens inside Remove, Set
    // or Clear, and it calls back into the same dictionary. The entry it adds has a null value, so
    // that one triggers nothing when it is dropped.
    auto addOnDestruction = [&dict](int key) {
        return std::shared_ptr<int>(new int(key), [&dict, key](int* p) {
            delete p;
            dict.Set(key + 100, nullptr);
        });
    };
    dict.Add(1, addOnDestruction(1));
    dict.Add(2, addOnDestruction(2));
    dict.Add(3, addOnDestruction(3));

    dict.Remove(1);
    EXPECT_TRUE(dict.ContainsKey(101));
    // Replacing a value destroys the old one, whose deleter then adds key 102 while Set is still
    // at work.
    dict.Set(2, nullptr);
    EXPECT_TRUE(dict.ContainsKey(102));
    dict.Clear();
    // Clear drops 2, 3, 101 and 102, but only the value of 3 still has a deleter to run. Its new
    // entry is added after the old contents are detached, so it survives.
    EXPECT_EQ(KeysInOrder(dict), (std::vector<int>{103}));
}

TEST(MyDictionaryTest, AClearMadeByADestructorDuringAClearLeavesTheDictionaryWhole)
{
    MyDictionary<int, std::shared_ptr<int>> dict;
    std::vector<int> destroyed;
    // Each value records its own destruction, adds key + 100 and, if asked, clears the dictionary
    // again from inside the running Clear.
    auto value = [&dict, &destroyed](int key, bool clears) {
        return std::shared_ptr<int>(new int(key), [&dict, &destroyed, key, clears](int* p) {
            delete p;
            destroyed.push_back(key);
            dict.Set(key + 100, nullptr);
            if (clears)
                dict.Clear();
        });
    };
    // Repeated so that a slot or chain damaged by the nested Clear would show up when the
    // dictionary is filled again.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        destroyed.clear();
        dict.Add(1, value(1, true));
        dict.Add(2, value(2, false));
        dict.Add(3, value(3, false));
        dict.Clear();
        // In slot order; the first one's clear took its own entry 101.
        EXPECT_EQ(destroyed, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(KeysInOrder(dict), (std::vector<int>{102, 103}));
        // The remaining values are null, so no deleter runs and the next round starts empty.
        dict.Clear();
        EXPECT_EQ(dict.Count(), 0);
    }
}

TEST(MyDictionaryTest, AMovedFromDictionaryIsEmptyAndUsable)
{
    MyDictionary<std::string, int> source;
    source.Add("a", 1);
    MyDictionary<std::string, int> target(std::move(source));
    EXPECT_EQ(target.Get("a"), 1);
    // The source must be an empty dictionary that can be filled again, which is more than a
    // moved-from object promises in general.
    EXPECT_EQ(source.Count(), 0);
    source.Add("b", 2);
    EXPECT_EQ(source.Get("b"), 2);

    // A copy has its own entries, so a change to it must not show in the original.
    MyDictionary<std::string, int> copy = target;
    copy.Set("a", 5);
    EXPECT_EQ(target.Get("a"), 1);
}

}  // namespace
