/*
 * Checks how attribute cells become numbers and how those numbers become bonuses. One integer cell
 * carries both a value and a kind: CalcRealValue splits it, the record keeps both parts for its
 * columns, and the getters combine them with a base value and a level through the rule that
 * CalcAddedAttrValue shows. The first two tests take these static functions alone. The others read
 * small table texts through ReadRecord and cover columns that share a type, a column that feeds
 * two fields, and cells that are empty or not integers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Common/DataTable/Character/AttrDataConfig.h"
#include "Common/DataTable/DBC.h"
#include "Common/Support/LogCapture.h"

namespace {

// One cell with the value and the kind expected from it: kind 0 is absolute, 1 a percentage of the
// base, 2 an amount per level.
struct DecodeCase {
    int m_Cell;
    float m_Value;
    int m_Type;
};

TEST(AttrDataConfig, CalcRealValueDecodesTheThreeBands)
{
    // The magnitude picks the band and the sign is put back afterwards. Below 1000000000 the cell
    // is divided by 100, so 12345 gives 123.45. From there the offset 1000000000 is taken off and
    // the rest divided by 10000, so 1000005000 gives 0.5. From 2000000000 on, that offset is taken
    // off and the rest divided by 100, so 2000000250 gives 2.5. The cases sit on both sides of
    // each border.
    const std::vector<DecodeCase> cases = {
        {12345, 123.45f, 0},
        {-12345, -123.45f, 0},
        {0, 0.0f, 0},
        {999999999, 9999999.99f, 0},  // the largest absolute cell
        {1000000000, 0.0f, 1},        // the first percentage cell
        {1000000000 + 5000, 0.5f, 1},
        {-(1000000000 + 5000), -0.5f, 1},
        {1999999999, 99999.9999f, 1},  // the largest percentage cell
        {2000000000, 0.0f, 2},         // the first per-level cell
        {2000000000 + 250, 2.5f, 2},
        {-(2000000000 + 250), -2.5f, 2},
        {INT_MAX, 1474836.47f, 2},
        // The most negative cell has a magnitude no int can hold; it is
        // decoded from its 64-bit magnitude like any other per-level cell.
        {INT_MIN, -1474836.48f, 2},
    };
    for (const DecodeCase& c : cases) {
        // Starts at a kind that no case expects, so a call that left it unset would fail.
        int type = -1;
        const float value = AttrDataConfig::CalcRealValue(c.m_Cell, type);
        EXPECT_FLOAT_EQ(value, c.m_Value) << "cell " << c.m_Cell;
        EXPECT_EQ(type, c.m_Type) << "cell " << c.m_Cell;
    }
}

TEST(AttrDataConfig, CalcAddedAttrValueAppliesTheKind)
{
    // The arguments are base, level, bonus and kind. Kind 0 returns the bonus as it is, kind 1
    // gives 1000 * 0.2 = 200, and kind 2 gives 5 * 2.5 = 12.5. A kind outside 0 to 2 adds nothing.
    EXPECT_FLOAT_EQ(AttrDataConfig::CalcAddedAttrValue(1000.0f, 5, 3.0f, 0), 3.0f);
    EXPECT_FLOAT_EQ(AttrDataConfig::CalcAddedAttrValue(1000.0f, 5, 0.2f, 1), 200.0f);
    EXPECT_FLOAT_EQ(AttrDataConfig::CalcAddedAttrValue(1000.0f, 5, 2.5f, 2), 12.5f);
    EXPECT_FLOAT_EQ(AttrDataConfig::CalcAddedAttrValue(1000.0f, 5, 2.5f, 3), 0.0f);
    EXPECT_FLOAT_EQ(AttrDataConfig::CalcAddedAttrValue(1000.0f, 5, 2.5f, -1), 0.0f);
}

// The record read from the first data row of a table text.
AttrDataConfig ReadRecord(const std::string& text)
{
    DBC table;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(table.LoadFromText(text));
    AttrDataConfig record;
    record.CollectDataFromDBC(table.GetRowByIndex(0));
    return record;
}

TEST(AttrDataConfig, RageColumnDecidesTheSharedMaximumType)
{
    // The health cell decodes to 0.2 as a percentage and the rage cell to 3.0 as an absolute
    // amount, but both maxima share m_HpMaxType and the rage cell sets it.
    const AttrDataConfig record = ReadRecord("Id\tAddHpMax\tAddRageMax\n1\t1000002000\t300\n");
    EXPECT_FLOAT_EQ(record.m_AddHpMax, 0.2f);
    EXPECT_FLOAT_EQ(record.m_AddRageMax, 3.0f);
    EXPECT_EQ(record.m_HpMaxType, 0);
    // 20 percent read as an absolute 0.2, because the rage cell is absolute.
    EXPECT_FLOAT_EQ(record.GetAddHpMax(1000.0f, 5), 0.2f);
    EXPECT_FLOAT_EQ(record.GetAddRageMax(1000.0f, 5), 3.0f);

    // The same two kinds the other way round. Health is 3.0 and rage 0.1, and the shared type is
    // now 1, so health gives 1000 * 3.0 = 3000 and rage 1000 * 0.1 = 100.
    const AttrDataConfig percentRage = ReadRecord("Id\tAddHpMax\tAddRageMax\n1\t300\t1000001000\n");
    EXPECT_EQ(percentRage.m_HpMaxType, 1);
    EXPECT_FLOAT_EQ(percentRage.GetAddHpMax(1000.0f, 5), 3000.0f);
    EXPECT_FLOAT_EQ(percentRage.GetAddRageMax(1000.0f, 5), 100.0f);
}

TEST(AttrDataConfig, RunSpeedTakesTheSpeedCell)
{
    // The header has no run speed column: both speed and run speed are filled from AddSpd, value
    // and type alike. Walk speed keeps a type of its own, so its 10 percent of 6.0 is 0.6 while
    // the others stay absolute.
    const AttrDataConfig record = ReadRecord("Id\tAddSpd\tAddWalkSpd\tAddHeadRotateSpd\n1\t500\t1000001000\t700\n");
    EXPECT_FLOAT_EQ(record.m_AddSpd, 5.0f);
    EXPECT_FLOAT_EQ(record.m_AddRunSpd, 5.0f);
    EXPECT_EQ(record.m_SpdType, 0);
    EXPECT_EQ(record.m_RunSpdType, 0);
    EXPECT_FLOAT_EQ(record.GetAddWalkSpd(6.0f, 1), 0.6f);
    EXPECT_FLOAT_EQ(record.GetAddHeadRotateSpd(6.0f, 1), 7.0f);
}

TEST(AttrDataConfig, EachGetterReadsItsOwnColumnAndType)
{
    // Every column holds the per-level bonus 1 + its position, so a getter
    // that read a neighbour's value or type would give another number.
    const std::vector<std::string> columns = {
        "AddHpRecover", "AddEpMax",       "AddEpRecover",     "AddAd",           "AddADp",       "AddMDp",
        "AddCri",       "AddPow",         "AddBackHitPow",    "AddCrackPow",     "AddWalkSpd",   "AddFireDam",
        "AddFireErd",   "AddIceDam",      "AddIceErd",        "AddPoisonDam",    "AddPoisonErd", "AddWeight",
        "AddRps",       "AddAttackRange", "AddHeadRotateSpd", "AddBodyRotateSpd"};
    std::string header = "Id", row = "1";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        header += "\t" + columns[i];
        // Column i gets the cell 2000000000 + 100 * (i + 1), which decodes to i + 1 per level. The
        // third column holds 2000000300, thus 3.0 per level, and gives 30 at level 10.
        row += "\t" + std::to_string(2000000000 + 100 * int(i + 1));
    }
    const AttrDataConfig r = ReadRecord(header + "\n" + row + "\n");
    using Getter = float (AttrDataConfig::*)(float, int) const;
    // Must keep the order of columns, since a getter is matched to its column by position alone. A
    // new attribute needs an entry in both lists.
    const std::vector<Getter> getters = {
        &AttrDataConfig::GetAddHpRecover,     &AttrDataConfig::GetAddEpMax,
        &AttrDataConfig::GetAddEpRecover,     &AttrDataConfig::GetAddAd,
        &AttrDataConfig::GetAddADp,           &AttrDataConfig::GetAddMDp,
        &AttrDataConfig::GetAddCri,           &AttrDataConfig::GetAddPow,
        &AttrDataConfig::GetAddBackHitPow,    &AttrDataConfig::GetAddCrackPow,
        &AttrDataConfig::GetAddWalkSpd,       &AttrDataConfig::GetAddFireDam,
        &AttrDataConfig::GetAddFireErd,       &AttrDataConfig::GetAddIceDam,
        &AttrDataConfig::GetAddIceErd,        &AttrDataConfig::GetAddPoisonDam,
        &AttrDataConfig::GetAddPoisonErd,     &AttrDataConfig::GetAddWeight,
        &AttrDataConfig::GetAddRps,           &AttrDataConfig::GetAddAttackRange,
        &AttrDataConfig::GetAddHeadRotateSpd, &AttrDataConfig::GetAddBodyRotateSpd,
    };
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(getters.size(), columns.size());
    for (std::size_t i = 0; i < getters.size(); ++i)
        EXPECT_FLOAT_EQ((r.*getters[i])(1000.0f, 10), 10.0f * float(i + 1)) << columns[i];
    // Columns not in the table stay zero.
    EXPECT_FLOAT_EQ(r.GetAddHpMax(1000.0f, 10), 0.0f);
    EXPECT_FLOAT_EQ(r.GetAddSpd(1000.0f, 10), 0.0f);
    EXPECT_FLOAT_EQ(r.GetAddRunSpd(1000.0f, 10), 0.0f);
}

TEST(AttrDataConfig, BadOrEmptyCellsGiveZero)
{
    // Has to exist before the record is read, as the messages are logged during the read.
    LogCapture capture;
    // The first cell is a fraction, the second empty and the third a word. The empty one gives
    // zero without a message, which is why the count below is 2 and not 3.
    const AttrDataConfig record = ReadRecord("Id\tAddAd\tAddADp\tAddMDp\n1\t12.5\t\tabc\n");
    EXPECT_FLOAT_EQ(record.m_AddAd, 0.0f);
    EXPECT_FLOAT_EQ(record.m_AddADp, 0.0f);
    EXPECT_FLOAT_EQ(record.m_AddMDp, 0.0f);
    EXPECT_EQ(record.m_AdType, 0);
    // The two cells that are not ints are reported by the cell reader.
    EXPECT_EQ(capture.CountContaining("ExtractNumeric Error"), 2u);
}

}  // namespace
