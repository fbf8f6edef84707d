// The open-box activity: its template, a failed draw, the strip's fill by
// reward index (one that would leave the strip included), the roll's rest
// positions at several frame rates, a roll that starts left of -5,000, and
// the scripted draw whose roll rests with the reward under the pointer.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/LotteryConfigProvider.h"
#include "Common/Foundation/Helper.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "HallFixture.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/OpenBoxActivityWindow.h"

namespace FrontendTests {
namespace {

// Drives the open-box window through a draw: a click sends a request, the test answers it by
// publishing a result, and the window fills a strip of cells and rolls it to rest. Phase() tells
// how far the roll has come, and the anchored x of the strip is its position. The reward table is
// loaded before a window opens and the random seed is fixed, so the rolls repeat from run to run.
// Results are published by the tests themselves, so no server takes part.
constexpr const char* c_Window = "UIRoot/Normal/OpenBoxActivityWindow/";
// Half the width of a strip cell, used as the largest distance allowed between the pointer and the
// middle of the won cell.
constexpr float c_CellHalfWidth = 66.0f;
using Phase = OpenBoxActivityWindow::RollPhase;

class OpenBoxActivityWindowTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // The comma lists run in parallel: entry k of each list describes reward k. In row 1,
        // reward 3 is id 40101 with count 2 and weight 10.
        std::istringstream rows("Id\tRewardType\tRewardId\tRewardNum\tRewardWeight\tExpendId\tExpendNumber\tPriceOff\n"
                                "1\t1,2,1,1\t101,104,2001,40101\t2000,1,5,2\t50,10,30,10\t101\t1000\t0\n"
                                "2\t1,1,1\t102,3005,40102\t20,1,1\t70,5,25\t102\t50\t10\n");
        LotteryConfigProvider::Instance().Load(&rows);
        Helper::Random::Seed(55);
    }
    OpenBoxActivityWindow& Window() { return Controller().getUI<OpenBoxActivityWindow>(); }
    // Plays the server's answer to a draw. A result of 0 starts the roll and the tests use 9 for a
    // failure; dataId is the row of the lottery table and index the won reward's place in that
    // row.
    static void Draw(std::int32_t result, std::int32_t dataId, std::int32_t index)
    {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeLottoryResult, result, dataId, index,
                                                           std::optional<MerrowgateMessage::RobotDataMessage>(),
                                                           std::optional<MerrowgateMessage::ItemDataMsg>());
    }
    // An object of the window's container, shown or not.
    Engine::GameObject& Part(const std::string& path)
    {
        Engine::Transform* node = Window().TransUIContainer()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node->GetGameObject();
    }
    // The moving part of the roll: the panel and the pointer stay while this rectangle's anchored
    // x changes.
    Ui::RectTransform& Strip() { return *Part("randomPrizePanel/Content").GetComponent<Ui::RectTransform>(); }
    std::string CellText(int cell)
    {
        return Part("randomPrizePanel/Content/cell" + std::to_string(cell) + "/Text")
            .GetComponent<Ui::Text>()
            ->GetText();
    }
    // Reads the object's own active flag and not that of its parents, so a child of a hidden panel
    // can still count as shown. A missing object counts as not shown.
    static bool Shown(const std::string& path)
    {
        Engine::GameObject* object = UiDriver::Find(std::string(c_Window) + path);
        return object && object->ActiveSelf();
    }
    // Frames until the roll rests (at most limit); false when it never does.
    bool RollToRest(float dt, int limit = 20000)
    {
        // The phase is tested before each frame, so the loop stops on the first resting frame and
        // uses up none of the pause that follows. The limit keeps a roll that never settles from
        // hanging the run.
        for (int i = 0; i < limit && Window().Phase() != Phase::Rest; ++i)
            RunFrames(1, dt);
        return Window().Phase() == Phase::Rest;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it spans the loading
    // of the table and the whole test.
    FreshDataTables m_Tables;
};

TEST_F(OpenBoxActivityWindowTest, TheTemplateHoldsEveryPathAndCellsPastTheWonOne)
{
    EXPECT_EQ(CheckWindowTemplate<OpenBoxActivityWindow>("Window/OpenBoxActivityWindow"), std::vector<std::string>{});
    Window().Open();
    // With the won cell at 38, a row of four rewards drawn at index 0 fills cells 38 to 41, so the
    // strip must reach past them.
    EXPECT_GT(Strip().GetGameObject().GetTransform().ChildCount(), OpenBoxActivityWindow::c_WonCell + 4);
}

TEST_F(OpenBoxActivityWindowTest, AFailedDrawReturnsToTheBoxesWithoutARoll)
{
    Window().Open();
    Window().OnClickBoxBtn(OpenBoxActivityWindow::BoxType::Advance);
    EXPECT_TRUE(Shown("selectBoxTypePanel/blank"));
    const auto sent = Recorder().Of(LogicTopics::GeRequestLottory);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the number of the box: 3 for Advance here, 2 for the second box in the
    // scripted test.
    EXPECT_EQ(sent[0]->Arg<std::int32_t>(0), 3);
    Draw(9, 3, 0);
    EXPECT_FALSE(Shown("selectBoxTypePanel/blank"));
    EXPECT_TRUE(Shown("selectBoxTypePanel"));
    EXPECT_FALSE(Shown("randomPrizePanel"));
    EXPECT_EQ(Window().Phase(), Phase::Idle);
    // The strip has not moved, so the failure did not start a roll and then cancel it.
    EXPECT_EQ(Strip().AnchoredPosition().x, 0.0f);
}

TEST_F(OpenBoxActivityWindowTest, WithNoResultTheCoverGoesAfterTheTimeOut)
{
    Window().Open();
    Window().OnClickBoxBtn(OpenBoxActivityWindow::BoxType::Basic);
    // The five extra frames, half a second, absorb the truncation of the division and the rounding
    // of the summed steps.
    RunFrames(static_cast<int>(OpenBoxActivityWindow::c_ResultTimeout / 0.1f) + 5, 0.1f);
    EXPECT_FALSE(Shown("selectBoxTypePanel/blank"));
    EXPECT_FALSE(Window().IsAwaitingResult());
}

struct FillCase {
    const char* Label;
    std::int32_t Index;
    // The cell reward 0 falls on, 38 minus the index; a negative value lies left of the strip.
    int FirstCell;
    std::size_t LogLines;
};

TEST_F(OpenBoxActivityWindowTest, TheStripIsFilledFromTheWonCellBackByTheIndex)
{
    const FillCase cases[] = {
        {"index 0", 0, 38, 0},
        {"index 3", 3, 35, 0},
        // Rewards 0 and 1 would fall left of the strip's first cell.
        {"index 40", 40, -2, 1},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.Label);
        Window().Close();
        Window().Open();
        // Cleared after opening, so the lines counted below come from the draw alone.
        ClearLog();
        Draw(0, 1, c.Index);
        // Reward k sits at cell k + 38 - index: counts 2000, 1, 5, 2.
        const char* counts[] = {"2000", "1", "5", "2"};
        for (int k = 0; k < 4; ++k) {
            // For index 40, rewards 0 and 1 fall on cells -2 and -1 and are skipped, while rewards
            // 2 and 3 land on cells 0 and 1. The two skipped rewards share a single log line.
            if (c.FirstCell + k >= 0) {
                EXPECT_EQ(CellText(c.FirstCell + k), counts[k]) << k;
            }
        }
        EXPECT_EQ(LogLinesWith("outside the strip").size(), c.LogLines);
        // The strip that lost two rewards must also come to rest in the usual range: a partial
        // fill does not stop the roll.
        ASSERT_TRUE(RollToRest(0.016f));
        const float x = Strip().AnchoredPosition().x;
        EXPECT_GE(x, OpenBoxActivityWindow::c_RestMin);
        EXPECT_LE(x, OpenBoxActivityWindow::c_RestMax);
    }
}

TEST_F(OpenBoxActivityWindowTest, TheRollRestsOnAWholeNumberInRangeAtAnyFrameRate)
{
    Window().Open();
    // The steps run from 200 frames a second down to 4. Large steps are the hard case, since one
    // frame can carry the strip far past a turning point.
    for (float dt : {0.005f, 0.016f, 0.033f, 0.1f, 0.25f}) {
        SCOPED_TRACE(dt);
        // The window is not reopened between rounds, so each roll starts from wherever the one
        // before left the strip.
        Draw(0, 2, 1);
        ASSERT_TRUE(RollToRest(dt));
        const float x = Strip().AnchoredPosition().x;
        EXPECT_EQ(x, std::floor(x));
        EXPECT_GE(x, OpenBoxActivityWindow::c_RestMin);
        EXPECT_LE(x, OpenBoxActivityWindow::c_RestMax);
        // Three seconds later the boxes are back.
        RunFrames(static_cast<int>(3.0f / dt) + 2, dt);
        EXPECT_EQ(Window().Phase(), Phase::Idle);
        EXPECT_TRUE(Shown("selectBoxTypePanel"));
        EXPECT_FALSE(Shown("randomPrizePanel"));
    }
}

TEST_F(OpenBoxActivityWindowTest, ARollStartedLeftOfMinus5000BeginsWithTheRightwardRun)
{
    Window().Open();
    Strip().SetAnchoredPosition({-5200.0f, 0.0f});
    Draw(0, 1, 0);
    // Checked before a frame has run: the starting direction is chosen when the result arrives,
    // from the strip's position at that moment.
    EXPECT_EQ(Window().Phase(), Phase::Right);
    RunFrames(1);
    EXPECT_GT(Strip().AnchoredPosition().x, -5200.0f);
}

TEST_F(OpenBoxActivityWindowTest, ScriptedDrawRestsWithTheRewardUnderThePointer)
{
    UiDriver driver;
    driver.Then([this] {
        Window().Open();
        return std::string();
    });
    driver.Frames(1);
    driver.Click(std::string(c_Window) + "selectBoxTypePanel/box2/Button");
    driver.Then([this] {
        const auto sent = Recorder().Of(LogicTopics::GeRequestLottory);
        // A plan step returns an empty string to go on and a message to fail, so this text would
        // be what the test reports.
        if (sent.size() != 1 || sent[0]->Arg<std::int32_t>(0) != 2 || sent[0]->Group != "lobby")
            return std::string("no draw request for box 2");
        // Reward 3 of row 1 (count 2) is the prize.
        Draw(0, 1, 3);
        return std::string();
    });
    // Lets the roll play out under the driver. RollToRest below then returns at once if the strip
    // is already at rest, or runs the frames still needed.
    driver.Wait(12.0);
    ASSERT_TRUE(RunPlan(driver));
    ASSERT_EQ(Window().boxType(), OpenBoxActivityWindow::BoxType::Media);
    ASSERT_TRUE(RollToRest(0.016f));
    const float x = Strip().AnchoredPosition().x;
    // Cell and pointer hang on the same centre line: at rest the pointer lies inside cell 38.
    const float cell = Part("randomPrizePanel/Content/cell38").GetComponent<Ui::RectTransform>()->AnchoredPosition().x;
    const float pointer = Part("randomPrizePanel/pointer").GetComponent<Ui::RectTransform>()->AnchoredPosition().x;
    // The cell's x is measured inside the strip, so adding the strip's own x brings it into the
    // frame of the pointer.
    EXPECT_LE(std::abs(cell + x - pointer), c_CellHalfWidth);
    EXPECT_EQ(CellText(38), "2");
}

}
}
