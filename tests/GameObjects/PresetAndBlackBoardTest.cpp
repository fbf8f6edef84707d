/*
 * Checks the starting values of PresetInfo and the clearing of a BlackBoard's stored data, two
 * small types that do not touch each other here.
 */
#include <gtest/gtest.h>

#include "GameObjects/Ai/BlackBoard.h"
#include "GameObjects/Skills/PresetInfo.h"

namespace {

// The board finds stored objects by their type, so two distinct structs are needed to show that a
// reset drops more than one entry.
struct SceneCounter {
    int Value = 0;
};
struct SceneName {
    const char* Text = "";
};

TEST(PresetInfoTest, EveryPresetStartsOnNoSlotAtSubPositionZero)
{
    const PresetInfo presets;
    // Asserted first because the count bounds the loop that indexes both arrays.
    ASSERT_EQ(PresetInfo::PresetNum, 5);
    for (int i = 0; i < PresetInfo::PresetNum; ++i) {
        EXPECT_EQ(presets.Presets[static_cast<std::size_t>(i)], SlotPosition::SP_None) << i;
        EXPECT_EQ(presets.SubPos[static_cast<std::size_t>(i)], 0) << i;
    }
}

TEST(BlackBoardTest, ResetDropsEveryDataObject)
{
    BlackBoard board;
    board.BlackBoardDatas().AddData(SceneCounter{3});
    board.BlackBoardDatas().AddData(SceneName{"arena"});
    ASSERT_NE(board.BlackBoardDatas().GetData<SceneCounter>(), nullptr);

    board.Reset();
    EXPECT_EQ(board.BlackBoardDatas().GetData<SceneCounter>(), nullptr);
    EXPECT_EQ(board.BlackBoardDatas().GetData<SceneName>(), nullptr);

    board.BlackBoardDatas().AddData(SceneCounter{4});  // usable again after a reset
    EXPECT_EQ(board.BlackBoardDatas().GetData<SceneCounter>()->Value, 4);
}

}
