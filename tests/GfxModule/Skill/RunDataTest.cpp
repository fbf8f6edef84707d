// The blocks of a skill run's records: an ended record's block goes to the
// next record of its type, a live record's never does, and every record is
// constructed afresh.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "GfxModule/Skill/RunData.h"

namespace {

// Of this test only, so that no other record shares its blocks.
struct RunRecord {
    explicit RunRecord(int owner)
        : Owner(owner)
    { }
    int Owner;
    int Hits = 0;
    std::vector<int> Damaged;
};

TEST(RunDataTest, AnEndedRecordsBlockGoesToTheNextRecordAndALiveOnesNever)
{
    std::vector<std::shared_ptr<RunRecord>> live;
    std::set<const RunRecord*> first;
    for (int i = 0; i < 8; ++i) {
        live.push_back(RunData::Make<RunRecord>(i));
        live.back()->Hits = 5;
        live.back()->Damaged.assign(4, i);
        first.insert(live.back().get());
    }
    EXPECT_EQ(first.size(), 8u);

    // One ends: the next record takes its block, afresh.
    const RunRecord* ended = live[3].get();
    live[3].reset();
    auto next = RunData::Make<RunRecord>(30);
    EXPECT_EQ(next.get(), ended);
    EXPECT_EQ(next->Owner, 30);
    EXPECT_EQ(next->Hits, 0);
    EXPECT_TRUE(next->Damaged.empty());
    // None left: a new block, apart from every live one.
    auto extra = RunData::Make<RunRecord>(31);
    EXPECT_EQ(first.count(extra.get()), 0u);

    // All end: the same blocks serve as many records again.
    live.clear();
    next.reset();
    extra.reset();
    std::set<const RunRecord*> again;
    for (int i = 0; i < 9; ++i) {
        live.push_back(RunData::Make<RunRecord>(i));
        again.insert(live.back().get());
    }
    EXPECT_EQ(again.size(), 9u);
    std::set<const RunRecord*> both = first;
    both.insert(again.begin(), again.end());
    EXPECT_EQ(both.size(), 9u);
    for (const auto& record : live)
        EXPECT_EQ(record->Hits, 0);
}

}  // namespace
