#include <gtest/gtest.h>

#include <vector>

#include "SpatialSystem/CellNodeMap.h"

namespace {

// Every cell of views whose sides are and are not whole tiles keeps its own
// slot; cells never set read as none, and a reset forgets them all.
TEST(CellNodeMap, EachCellKeepsItsOwnSlotAcrossTiles)
{
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 70}, {32, 32}, {33, 65}, {100, 7}};
    for (const auto& [rows, cols] : sizes) {
        CellNodeMap map;
        map.Reset(rows, cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if ((r * 7 + c * 3) % 5 == 0)
                    map.At(r, c) = r * 1000 + c;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                ASSERT_EQ(map.Find(r, c), (r * 7 + c * 3) % 5 == 0 ? r * 1000 + c : CellNodeMap::c_None)
                    << rows << " x " << cols << " at " << r << "," << c;
        EXPECT_TRUE(map.Contains(rows - 1, cols - 1));
        EXPECT_FALSE(map.Contains(rows, 0));
        EXPECT_FALSE(map.Contains(0, -1));
        map.Reset(rows, cols);
        EXPECT_EQ(map.Find(0, 0), CellNodeMap::c_None);
    }
}

}
