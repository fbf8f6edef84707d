/*
 * Covers the list of owned partners and the single partner entry. The fixture loads three partner
 * rows, and PartnerStateInfo builds its entries from them by id, handing them out as shared
 * pointers that live on after the list is cleared. The PartnerInfo tests skip the table and build
 * entries straight from a row made in code, which lets them set odd cooldowns and short lists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <vector>

#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Partners/PartnerStateInfo.h"

namespace {

// Makes a row with only the id and the values derived from it, so id 4 gives "Partner4" and link
// 2004. Other columns keep their defaults for the caller to fill in.
PartnerConfig Row(int id)
{
    PartnerConfig row;
    row.Id = id;
    row.Name = "Partner" + std::to_string(id);
    row.LinkId = 2000 + id;
    return row;
}

class PartnerStateInfoTest : public ::testing::Test {
protected:
    PartnerStateInfoTest()
    {
        // Members are built before this body runs, so the rows go into the tables that m_Tables
        // has already set up. Aria alone has append ids, and Cora has a cooldown of 0.
        std::istringstream table("Id\tName\tLinkId\tCoolDown\tAttrAppend\n"
                                 "1\tAria\t2001\t2.5\t11,12\n"
                                 "2\tBolt\t2002\t3\t\n"
                                 "3\tCora\t2003\t0\t\n");
        PartnerConfigProvider::Instance().Load(&table);
    }

    FreshDataTables m_Tables;
    PartnerStateInfo m_State;
};

TEST_F(PartnerStateInfoTest, NewPartnerComesFromItsRowAndTakesTheGivenGrowth)
{
    // The arguments are id, stage, level, in that order; the differing 3 and 5 would expose a
    // swap.
    m_State.AddPartner(1, 3, 5);
    std::shared_ptr<PartnerInfo> aria = m_State.GetPartnerInfoById(1);
    ASSERT_NE(aria, nullptr);
    EXPECT_EQ(aria->Name(), "Aria");
    EXPECT_EQ(aria->LinkId(), 2001);
    EXPECT_EQ(aria->CurSkillStage(), 3);
    EXPECT_EQ(aria->CurAdditionLevel(), 5);
    EXPECT_EQ(aria->CoolDown(), 2500);
    EXPECT_TRUE(m_State.IsHavePartner(1));
    EXPECT_FALSE(m_State.IsHavePartner(2));
}

TEST_F(PartnerStateInfoTest, AddingAnOwnedPartnerUpdatesTheOneEntry)
{
    m_State.AddPartner(2, 1, 1);
    m_State.AddPartner(1, 1, 1);
    // Taken before the second add, so the comparison below proves that the same object was updated
    // in place and that earlier holders see the new stage and level. The order of first adding, 2
    // then 1, is kept too.
    std::shared_ptr<PartnerInfo> bolt = m_State.GetPartnerInfoById(2);
    m_State.AddPartner(2, 4, 7);

    std::vector<std::shared_ptr<PartnerInfo>> all = m_State.GetAllPartners();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], bolt);
    EXPECT_EQ(all[1]->Id(), 1);
    EXPECT_EQ(bolt->CurSkillStage(), 4);
    EXPECT_EQ(bolt->CurAdditionLevel(), 7);
}

TEST_F(PartnerStateInfoTest, PartnerMissingFromTheTableIsNotAdded)
{
    m_State.AddPartner(99, 1, 1);
    EXPECT_TRUE(m_State.GetAllPartners().empty());
    EXPECT_FALSE(m_State.IsHavePartner(99));
}

TEST_F(PartnerStateInfoTest, LevelAndStageChangeOnlyOwnedPartners)
{
    m_State.AddPartner(1, 1, 1);
    m_State.SetPartnerLevel(1, 6);
    m_State.SetPartnerStage(1, 3);
    // Partner 2 has a row but is not owned. Both setters must ignore it and not add it, which the
    // final count of 1 confirms.
    m_State.SetPartnerLevel(2, 6);
    m_State.SetPartnerStage(2, 3);
    std::shared_ptr<PartnerInfo> aria = m_State.GetPartnerInfoById(1);
    EXPECT_EQ(aria->CurAdditionLevel(), 6);
    EXPECT_EQ(aria->CurSkillStage(), 3);
    EXPECT_EQ(m_State.GetAllPartners().size(), 1u);
}

TEST_F(PartnerStateInfoTest, ActivePartnerOnlyFromOwnedOnes)
{
    EXPECT_EQ(m_State.GetActivePartnerId(), -1);
    m_State.AddPartner(3, 1, 1);
    m_State.SetActivePartner(3);
    EXPECT_EQ(m_State.GetActivePartnerId(), 3);
    EXPECT_EQ(m_State.GetActivePartner(), m_State.GetPartnerInfoById(3));
    // Choosing a partner that is not owned does not keep the earlier choice: it clears it, leaving
    // id -1 and a null partner.
    m_State.SetActivePartner(2);
    EXPECT_EQ(m_State.GetActivePartnerId(), -1);
    EXPECT_EQ(m_State.GetActivePartner(), nullptr);
}

TEST_F(PartnerStateInfoTest, SnapshotStaysAsTakenAndKeepsItsPartnersThroughReset)
{
    m_State.AddPartner(1, 1, 1);
    m_State.SetActivePartner(1);
    m_State.SetIsPartnerPlayed(true);
    m_State.SetActivePartnerHpPercent(0.25f);
    // The returned vector is a copy of the list, so adding partner 2 does not lengthen it. Its
    // shared pointers also keep Aria alive once the reset has emptied the state, which the last
    // check relies on.
    std::vector<std::shared_ptr<PartnerInfo>> before = m_State.GetAllPartners();
    m_State.AddPartner(2, 1, 1);
    EXPECT_EQ(before.size(), 1u);

    m_State.Reset();
    EXPECT_TRUE(m_State.GetAllPartners().empty());
    EXPECT_EQ(m_State.GetActivePartnerId(), -1);
    EXPECT_FALSE(m_State.IsPartnerPlayed());
    EXPECT_FLOAT_EQ(m_State.ActivePartnerHpPercent(), 0.25f);  // not part of a reset
    EXPECT_EQ(before[0]->Name(), "Aria");
}

TEST(PartnerInfoTest, StartsAtTheFirstLevelAndStage)
{
    PartnerInfo partner(Row(4));
    EXPECT_EQ(partner.Id(), 4);
    EXPECT_EQ(partner.LinkId(), 2004);
    EXPECT_EQ(partner.Name(), "Partner4");
    EXPECT_EQ(partner.CurAdditionLevel(), 1);
    EXPECT_EQ(partner.CurSkillStage(), 1);
    EXPECT_EQ(partner.BornSkill(), -1);
}

TEST(PartnerInfoTest, CoolDownInWholeMilliseconds)
{
    struct Case {
        float seconds;
        std::int64_t ms;
    };
    // Seconds are multiplied by 1000 and the rest below a millisecond is dropped, so 0.0015 gives
    // 1 and not 2. Infinity and NaN become 0, while finite values too large for 64 bits stop at
    // the nearest limit.
    const Case cases[] = {
        {2.5f, 2500},
        {2.3f, 2300},  // 2.3f is a little below 2.3; the product in float rounds back up
        {0.0f, 0},
        {0.0015f, 1},
        {-1.5f, -1500},
        {8388608.0f, 8388608000},  // beyond 32 bits
        {std::numeric_limits<float>::infinity(), 0},
        {std::nanf(""), 0},
        {1.0e30f, std::numeric_limits<std::int64_t>::max()},
        {-1.0e30f, std::numeric_limits<std::int64_t>::min()},
    };
    for (const Case& c : cases) {
        PartnerConfig row = Row(1);
        row.CoolDown = c.seconds;
        EXPECT_EQ(PartnerInfo(row).CoolDown(), c.ms) << c.seconds;
    }
}

TEST(PartnerInfoTest, ListEntriesFollowTheAdditionLevel)
{
    // The three lists differ in length on purpose, so that one level can be inside one list and
    // past the end of another.
    PartnerConfig row = Row(1);
    row.AttrAppendList = {11, 12};
    row.InheritAttackAttrPercentList = {0.1f, 0.2f, 0.3f};
    row.InheritDefenceAttrPercentList = {0.5f};
    PartnerInfo partner(row);
    struct Case {
        int level;
        int appendId;
        float attack;
        float defence;
    };
    // The level counts from 1, so level 2 reads the second entry: id 12 and 0.2. A level past the
    // end of a list, or below 1, yields 0 for that list alone: level 3 still finds 0.3 for attack
    // but no append id.
    const Case cases[] = {
        {1, 11, 0.1f, 0.5f}, {2, 12, 0.2f, 0.0f}, {3, 0, 0.3f, 0.0f},
        {4, 0, 0.0f, 0.0f},  {0, 0, 0.0f, 0.0f},  {-2, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        partner.SetCurAdditionLevel(c.level);
        EXPECT_EQ(partner.GetAppendAttrConfigId(), c.appendId) << c.level;
        EXPECT_FLOAT_EQ(partner.GetInheritAttackAttrPercent(), c.attack) << c.level;
        EXPECT_FLOAT_EQ(partner.GetInheritDefenceAttrPercent(), c.defence) << c.level;
    }
    // The loop left the current level at -2, which would give 0, so 0.2 shows that the level
    // passed in is the one used.
    EXPECT_FLOAT_EQ(partner.GetInheritAttackAttrPercent(2), 0.2f);
}

}  // namespace
