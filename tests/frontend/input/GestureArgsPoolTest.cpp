// The pool of records the touch layer hands to the logic: a record is taken
// again only once nobody else holds it, and comes back as a new record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/input/touch/GestureArgsPool.h"

namespace {

// Drives the pool through shared pointers alone: no release call is made, so dropping the last
// outside reference is what frees a record. One test follows a record from first use, through
// being held, to its reuse with default fields. The other holds more records than the pool keeps,
// then empties and refills it.
TEST(GestureArgsPoolTest, AHeldRecordIsNotTakenAndAReleasedOneComesBackAsNew)
{
    GestureArgsPool pool;
    std::shared_ptr<GestureArgs> first = pool.Acquire();
    first->name = "OnFingerStationary";  // longer than a short string's own room
    first->positionX = 5.0f;
    first->towards = 1.0f;
    first->moveType = TouchType::Attack;
    first->sectionNum = 3;
    // A short name could live inside the string object, where its address would match even if the
    // storage had been replaced.
    const auto* storage = first->name.data();
    std::shared_ptr<GestureArgs> held = first;  // the logic still holds it
    first.reset();
    EXPECT_EQ(pool.InFlight(), 1u);

    std::shared_ptr<GestureArgs> second = pool.Acquire();
    EXPECT_NE(second, held) << "a record the logic holds is never written again";
    EXPECT_EQ(pool.Size(), 2u);
    second.reset();

    held.reset();
    EXPECT_EQ(pool.InFlight(), 0u);
    // Both pointers are alive at once, so the two acquisitions must use up both released records.
    std::vector<std::shared_ptr<GestureArgs>> again{pool.Acquire(), pool.Acquire()};
    EXPECT_EQ(pool.Size(), 2u) << "released records are taken again";
    for (const auto& record : again) {
        EXPECT_TRUE(record->name.empty());
        EXPECT_EQ(record->positionX, 0.0f);
        EXPECT_EQ(record->towards, 0.0f);
        EXPECT_EQ(record->moveType, TouchType::Move);
        EXPECT_EQ(record->sectionNum, 0);
        EXPECT_EQ(record->inputType, InputType::Touch);
    }
    // Either of the two may be the first record, so both are searched.
    bool keptStorage = false;
    for (const auto& record : again)
        keptStorage = keptStorage || record->name.data() == storage;
    EXPECT_TRUE(keptStorage) << "a reused record keeps its name's storage";
}

TEST(GestureArgsPoolTest, BeyondItsLimitThePoolHandsOutRecordsItDoesNotKeep)
{
    GestureArgsPool pool;
    std::vector<std::shared_ptr<GestureArgs>> inFlight;
    for (std::size_t i = 0; i < GestureArgsPool::MaxPooled + 10; ++i)
        inFlight.push_back(pool.Acquire());
    EXPECT_EQ(pool.Size(), GestureArgsPool::MaxPooled);
    // None has been released yet, so even the ten past the limit must differ from the pooled ones.
    for (std::size_t i = 0; i < inFlight.size(); ++i)
        for (std::size_t j = i + 1; j < inFlight.size(); ++j)
            ASSERT_NE(inFlight[i], inFlight[j]);
    inFlight.clear();
    EXPECT_EQ(pool.InFlight(), 0u);
    pool.Clear();
    EXPECT_EQ(pool.Size(), 0u);
    // The pool is empty here, so the size of 4 comes from Reserve alone.
    pool.Reserve(4);
    EXPECT_EQ(pool.Size(), 4u);
}

}
