/*
 * Runs one writer thread against a reader on the test's own thread, both on a single
 * PartnerStateInfo, to check that its calls can overlap. The table is loaded before the writer
 * starts. While both run, the reader checks only what holds at every moment, such as value ranges
 * and matching ids; exact values are checked after the join, when the writer's last round is the
 * final state.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Partners/PartnerStateInfo.h"

namespace {

constexpr int c_PartnerCount = 16;
constexpr int c_Rounds = 200;

// The logic thread's handlers add, update, choose and reset partners while a
// window on the main thread walks snapshots and looks partners up.
TEST(PartnerStateInfoConcurrencyTest, WindowReadsWhileHandlersAddAndUpdate)
{
    FreshDataTables tables;
    std::string text = "Id\tName\tLinkId\tAttrAppend\n";
    for (int id = 1; id <= c_PartnerCount; ++id)
        text += std::to_string(id) + "\tP" + std::to_string(id) + "\t" + std::to_string(2000 + id) + "\t1,2,3\n";
    std::istringstream table(text);
    PartnerConfigProvider::Instance().Load(&table);

    PartnerStateInfo state;
    std::atomic<bool> done{false};
    std::thread logic([&] {
        for (int round = 0; round < c_Rounds; ++round) {
            for (int id = 1; id <= c_PartnerCount; ++id) {
                // The first call makes the partner, or updates it if it is still owned; the later
                // one always finds it owned and sets stage and level to 2, the values expected at
                // the end.
                state.AddPartner(id, 1, 1);
                state.SetPartnerLevel(id, 1 + round % 9);
                state.SetPartnerStage(id, 1 + round % 4);
                state.AddPartner(id, 2, 2);
                state.SetActivePartner(id);
                state.SetActivePartnerHpPercent(float(id) / c_PartnerCount);
                state.SetIsPartnerPlayed(id % 2 == 0);
            }
            // The last round skips the reset, so all partners are still there for the checks after
            // the join.
            if (round + 1 < c_Rounds)
                state.Reset();
        }
        done.store(true);
    });

    int walks = 0;
    bool readsMadeSense = true;
    // The minimum of 100 walks keeps the reader working even if the writer is done before it
    // starts.
    while (!done.load() || walks < 100) {
        for (const std::shared_ptr<PartnerInfo>& partner : state.GetAllPartners()) {
            const int level = partner->CurAdditionLevel();
            readsMadeSense &= partner->Name() == "P" + std::to_string(partner->Id());
            // The writer stores levels 1 + round % 9, so 1 to 9, or the fixed 1 and 2. Anything
            // else would be a broken read.
            readsMadeSense &= level >= 1 && level <= 9;
            readsMadeSense &= partner->GetAppendAttrConfigId() >= 0;
        }
        const int probe = 1 + walks % c_PartnerCount;
        if (std::shared_ptr<PartnerInfo> found = state.GetPartnerInfoById(probe))
            readsMadeSense &= found->Id() == probe;
        const int active = state.GetActivePartnerId();
        // Both outcomes are valid, as the reader may arrive just after a reset (-1) or after a
        // choice.
        readsMadeSense &= active == -1 || (active >= 1 && active <= c_PartnerCount);
        // The smallest share written is 1/16, and a reset leaves the share as it was, so zero is
        // never right here.
        readsMadeSense &= state.ActivePartnerHpPercent() > 0.0f;
        (void)state.IsPartnerPlayed();
        ++walks;
    }
    logic.join();

    EXPECT_TRUE(readsMadeSense);
    std::vector<std::shared_ptr<PartnerInfo>> all = state.GetAllPartners();
    ASSERT_EQ(all.size(), std::size_t(c_PartnerCount));
    for (int i = 0; i < c_PartnerCount; ++i) {
        EXPECT_EQ(all[std::size_t(i)]->Id(), i + 1);
        EXPECT_EQ(all[std::size_t(i)]->CurAdditionLevel(), 2);
        EXPECT_EQ(all[std::size_t(i)]->CurSkillStage(), 2);
    }
    EXPECT_EQ(state.GetActivePartnerId(), c_PartnerCount);
}

}  // namespace
