/*
 * Builds patch byte streams in memory or on disk and checks which cell changes come back when the
 * patch is visited. Records go into a store with one entry per cell, where a later record
 * overwrites an earlier one; visiting runs in key order and skips entries whose two statuses are
 * equal. Loading ends at a record with an impossible cell but keeps what came before it.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "Common/Support/LogCapture.h"
#include "SpatialSystem/MapPatchParser.h"
#include "SpatialTestSupport.h"

namespace {

using namespace SpatialTest;
using Change = std::tuple<int, int, int>;

// A vector keeps the visit order, so comparisons check that too. The reported status is the
// record's third value: {7, 3, 0x01, 0x00} comes back as (7, 3, 0x01).
std::vector<Change> Changes(const MapPatchParser& patch)
{
    std::vector<Change> changes;
    patch.VisitPatches(MyAction<int, int, std::uint8_t>(
        [&changes](int row, int col, std::uint8_t status) { changes.emplace_back(row, col, status); }));
    return changes;
}

TEST(MapPatchParser, ReadsRecordsAndVisitsRealChangesInKeyOrder)
{
    MapPatchParser patch;
    LogCapture log;
    ASSERT_TRUE(patch.LoadFromBytes(PatchBytes({{7, 3, 0x01, 0x00}, {2, 9, 0x00, 0x01}, {4, 4, 0x05, 0x05}}), "p"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(patch.GetPatchDatas().size(), 3u);
    // (4, 4) has equal statuses: recorded, never applied.
    EXPECT_EQ(Changes(patch), (std::vector<Change>{{2, 9, 0x00}, {7, 3, 0x01}}));
}

TEST(MapPatchParser, ALaterRecordForTheSameCellReplacesBothValues)
{
    MapPatchParser patch;
    ASSERT_TRUE(patch.LoadFromBytes(PatchBytes({{1, 1, 0x01, 0x00}, {1, 1, 0x03, 0x03}}), "p"));
    EXPECT_TRUE(Changes(patch).empty());
    // With the same two records swapped, the unequal pair comes last and wins, so the outcome
    // depends on order and not on which record holds a real change.
    ASSERT_TRUE(patch.LoadFromBytes(PatchBytes({{1, 1, 0x03, 0x03}, {1, 1, 0x01, 0x00}}), "p"));
    EXPECT_EQ(Changes(patch), (std::vector<Change>{{1, 1, 0x01}}));
}

TEST(MapPatchParser, KeysEncodeRowAndColumn)
{
    // The key is row * 10000 + column. A column of 10000 would run into the row: (1, 10000) would
    // share its key with (2, 0), which is why both coordinates must stay below that limit.
    EXPECT_EQ(MapPatchParser::EncodeKey(12, 345), 120345);
    int row = 0, col = 0;
    MapPatchParser::DecodeKey(99999999, row, col);
    EXPECT_EQ(row, 9999);
    EXPECT_EQ(col, 9999);
}

// A record that names no cell ends the load with one error line; the
// records before it stay, the ones after it are not read.
TEST(MapPatchParser, ARecordThatNamesNoCellEndsTheLoad)
{
    struct Case {
        const char* what;
        PatchRecord bad;
        const char* logged;
    };
    const Case cases[] = {
        {"a row of 10000", {10000, 0, 0x01, 0x00}, "record 1: Can't support huge map (row>=10000 || col>=10000)"},
        {"a column of 10000", {1, 10000, 0x01, 0x00}, "record 1: Can't support huge map"},
        {"a negative row", {-1, 5, 0x01, 0x00}, "record 1: Can't support negative cell (-1, 5)"},
        {"a negative column", {5, -32768, 0x01, 0x00}, "record 1: Can't support negative cell (5, -32768)"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        MapPatchParser patch;
        // The bad record has index 1, counted from zero, and the log line has to carry that
        // number.
        EXPECT_FALSE(patch.LoadFromBytes(PatchBytes({{1, 2, 0x01, 0x00}, c.bad, {3, 4, 0x02, 0x00}}), "bad.patch"))
            << c.what;
        EXPECT_EQ(Changes(patch), (std::vector<Change>{{1, 2, 0x01}})) << c.what;
        const auto errors = log.Texts(Log_Type::LT_Error);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("bad.patch"), std::string::npos) << errors[0];
    }
}

TEST(MapPatchParser, AShortTailIsIgnored)
{
    Bytes thirteen = PatchBytes({{1, 2, 0x01, 0x00}, {3, 4, 0x01, 0x00}});
    // Records take six bytes each, so this thirteenth byte starts a third record that is
    // incomplete.
    thirteen.push_back(0x7F);
    LogCapture log;
    MapPatchParser patch;
    EXPECT_TRUE(patch.LoadFromBytes(thirteen, "p"));
    EXPECT_EQ(Changes(patch), (std::vector<Change>{{1, 2, 0x01}, {3, 4, 0x01}}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(MapPatchParser, TwelveBytesAreTwoRecords)
{
    MapPatchParser patch;
    ASSERT_TRUE(patch.LoadFromBytes(PatchBytes({{1, 2, 0x01, 0x00}, {3, 4, 0x01, 0x00}}), "p"));
    EXPECT_EQ(Changes(patch).size(), 2u);
}

TEST(MapPatchParser, AMissingFileIsNormalAndSilent)
{
    ScratchFiles files;
    LogCapture log;
    MapPatchParser patch;
    // The result is true although nothing was read, so a caller cannot tell from it whether a
    // patch file exists.
    EXPECT_TRUE(patch.Load(files.PathOf("scene.map.patch")));
    EXPECT_TRUE(patch.GetPatchDatas().empty());
    EXPECT_TRUE(log.Lines().empty());
    const std::string path = files.Write("scene2.map.patch", PatchBytes({{5, 6, 0x01, 0x00}}));
    EXPECT_TRUE(patch.Load(path));
    EXPECT_EQ(Changes(patch), (std::vector<Change>{{5, 6, 0x01}}));
}

TEST(MapPatchParser, UpdateRefusesCoordinatesNoGridHas)
{
    MapPatchParser patch;
    EXPECT_THROW(patch.Update(10000, 0, 1, 0), ArgumentException);
    EXPECT_THROW(patch.Update(0, -1, 1, 0), ArgumentException);
    // The highest accepted cell has key 99999999, which still fits a 32-bit int.
    patch.Update(9999, 9999, 1, 0);
    EXPECT_EQ(Changes(patch), (std::vector<Change>{{9999, 9999, 1}}));
}

}
