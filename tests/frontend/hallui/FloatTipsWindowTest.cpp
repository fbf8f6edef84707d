// The floating tips: the six-line column of its template, the queue that
// starts one message a frame while a line is free, the hold and fade of
// each line (older, lower lines end first) and the column emptying back to
// its first line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "HallFixture.h"
#include "frontend/hallui/FloatTipsWindow.h"

namespace FrontendTests {
namespace {

constexpr float c_TipsFrame = 0.05f;

class FloatTipsWindowTest : public HallFixture {
protected:
    FloatTipsWindow& Tips() { return Controller().getUI<FloatTipsWindow>(); }
    // The texts of the lines in use, top to bottom.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Tips().showSize(); ++i) {
            const FloatTipsWindow::MsgText* line = Tips().LineAt(i);
            texts.push_back(line != nullptr && line->text != nullptr ? line->text->GetText() : "<no line>");
        }
        return texts;
    }
    float AlphaAt(int position)
    {
        const FloatTipsWindow::MsgText* line = Tips().LineAt(position);
        return line != nullptr && line->text != nullptr ? line->text->GetColor().a : -1.0f;
    }
};

TEST_F(FloatTipsWindowTest, TheTemplateHasAColumnOfSixLabelLines)
{
    EXPECT_EQ(CheckWindowTemplate<FloatTipsWindow>("Window/FloatTipsWindow"), std::vector<std::string>{});
    FloatTipsWindow::AddMessage("first");
    ASSERT_TRUE(Tips().IsOpen());
    for (int i = 0; i < FloatTipsWindow::MAX_MESSAGE_SHOW; ++i) {
        const FloatTipsWindow::MsgText* line = Tips().LineAt(i);
        ASSERT_NE(line, nullptr) << i;
        ASSERT_NE(line->text, nullptr) << i;
        // The tips lie over every window and never take a press.
        EXPECT_FALSE(line->text->RaycastTarget()) << i;
        // Unused lines start fully transparent.
        EXPECT_FLOAT_EQ(AlphaAt(i), 0.0f) << i;
    }
    EXPECT_EQ(Tips().LineAt(FloatTipsWindow::MAX_MESSAGE_SHOW), nullptr);
}

TEST_F(FloatTipsWindowTest, AMessageAloneShowsAtOnceInGreenAndFadesOverAboutASecond)
{
    FloatTipsWindow::AddMessage("Success");
    EXPECT_EQ(Tips().showSize(), 0);
    RunFrames(1, c_TipsFrame);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Success"});
    const Engine::Color colour = Tips().LineAt(0)->text->GetColor();
    EXPECT_FLOAT_EQ(colour.r, 0.0f);
    EXPECT_FLOAT_EQ(colour.g, 1.0f);
    EXPECT_FLOAT_EQ(colour.b, 0.0f);
    EXPECT_NEAR(colour.a, 1.0f - c_TipsFrame, 1e-4f);
    // Half a second later it is half faded.
    RunFrames(10, c_TipsFrame);
    EXPECT_NEAR(AlphaAt(0), 0.45f, 1e-3f);
    EXPECT_EQ(Tips().showSize(), 1);
    // About a second after it started the line is free again.
    RunFrames(11, c_TipsFrame);
    EXPECT_EQ(Tips().showSize(), 0);
    EXPECT_FLOAT_EQ(AlphaAt(0), 0.0f);
    EXPECT_TRUE(Tips().IsOpen());
}

TEST_F(FloatTipsWindowTest, SevenMessagesFillTheSixLinesOneAFrameAndTheSeventhWaitsForAnEnd)
{
    const std::vector<std::string> sent = {"1", "2", "3", "4", "5", "6", "7"};
    for (const std::string& text : sent)
        FloatTipsWindow::AddMessage(text);
    for (int frame = 1; frame <= 6; ++frame) {
        RunFrames(1, c_TipsFrame);
        EXPECT_EQ(Tips().showSize(), frame);
    }
    // Newest on top; nothing dropped.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(Tips().Waiting(), 1u);
    // A message that started with k lines in use holds k - 1 seconds, then
    // fades for one: the lowest line fades at once and frees its place after
    // about a second, and the seventh takes it the frame after.
    int frames = 0;
    while (Tips().Waiting() > 0 && frames < 200) {
        RunFrames(1, c_TipsFrame);
        ++frames;
    }
    EXPECT_EQ(Tips().Waiting(), 0u);
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 18);
    EXPECT_EQ(Tips().LineAt(0)->text->GetText(), "7");
    EXPECT_EQ(Tips().Messages(), sent);
}

TEST_F(FloatTipsWindowTest, AfterEveryLineHasFadedTheNextMessageTakesTheFirstLine)
{
    for (const char* text : {"a", "b", "c"})
        FloatTipsWindow::AddMessage(text);
    RunFrames(3, c_TipsFrame);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"c", "b", "a"}));
    // The last one holds two seconds and fades for one.
    RunFrames(70, c_TipsFrame);
    EXPECT_EQ(Tips().showSize(), 0);
    for (int i = 0; i < FloatTipsWindow::MAX_MESSAGE_SHOW; ++i)
        EXPECT_FLOAT_EQ(AlphaAt(i), 0.0f) << i;
    // An empty text takes a line like any other.
    FloatTipsWindow::AddMessage("");
    RunFrames(1, c_TipsFrame);
    EXPECT_EQ(Shown(), std::vector<std::string>{""});
    EXPECT_GT(AlphaAt(0), 0.9f);
}

TEST_F(FloatTipsWindowTest, ASceneLoadDropsTheWindowWithItsQueueAndTheNextMessageMakesAFreshOne)
{
    for (const char* text : {"a", "b", "c", "d", "e", "f", "g", "h"})
        FloatTipsWindow::AddMessage(text);
    RunFrames(2, c_TipsFrame);
    Controller().ClearUI();
    FloatTipsWindow::AddMessage("again");
    EXPECT_EQ(Tips().Waiting(), 1u);
    RunFrames(1, c_TipsFrame);
    EXPECT_EQ(Shown(), std::vector<std::string>{"again"});
    EXPECT_EQ(Tips().Messages(), std::vector<std::string>{"again"});
}

}
}
