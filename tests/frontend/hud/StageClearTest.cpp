// The end-of-stage pieces: the shield score board's count, gauge and grade
// (its boundaries, a text that is not a number, the burst and letter pop
// once, the way-back control once), and the two-word stage-clear banner
// (the clear type's picture, the words' exit 0.5 s after both landed).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../toolkitui/ToolkitFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/EndShieldScore.h"
#include "frontend/hud/StageClear.h"

namespace FrontendTests {
namespace {

// Loads the two end-of-stage windows from their templates and steps them with frames of chosen
// length, so the moment of each change can be worked out. Objects that the board adds to the scene
// are found by name.
class StageClearTest : public ToolkitFixture {
protected:

    // A board whose label its maker wrote before showing it.
    EndShieldScore* Board(const std::string& score)
    {
        EndShieldScore* board = LoadWindow<EndShieldScore>("UI/Battle/EndShieldScore");
        if (!board)
            return nullptr;
        Engine::Transform* label = board->GetTransform().Find("Label");
        if (!label || !label->GetGameObject().GetComponent<Ui::UILabel>())
            return nullptr;
        label->GetGameObject().GetComponent<Ui::UILabel>()->SetText(score);
        board->GetGameObject().SetActive(true);
        return board;
    }
    // Adds up all the trees in the scene, so it does not matter where an object was attached.
    static int Count(const char* prefix)
    {
        int count = 0;
        for (Engine::GameObject* object : Engine::SceneRoots())
            count += CountUnder(*object, prefix);
        return count;
    }
    // Counts the object itself and everything below it. One waiting to be destroyed is left out,
    // but its children are still visited; whether an object is active is not looked at.
    static int CountUnder(Engine::GameObject& object, const char* prefix)
    {
        int count = object.Name().rfind(prefix, 0) == 0 && !object.IsDestroyPending() ? 1 : 0;
        Engine::Transform& transform = object.GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i)
            count += CountUnder(transform.GetChild(i)->GetGameObject(), prefix);
        return count;
    }
};

TEST_F(StageClearTest, TheGradeOfAScore)
{
    struct Case {
        std::int64_t Score;
        const char* Grade;
    };
    // The pairs stand on both sides of the limits. A lower limit belongs to its grade: 29,999,999
    // is still D and 30,000,000 is C. S runs from 90,000,000 up to 109,999,999; beyond that, under
    // 10,000,000 and below zero there is no grade.
    for (const Case& c :
         {Case{0, ""}, Case{9'999'999, ""}, Case{10'000'000, "D"}, Case{29'999'999, "D"}, Case{30'000'000, "C"},
          Case{49'999'999, "C"}, Case{50'000'000, "B"}, Case{70'000'000, "A"}, Case{89'999'999, "A"},
          Case{90'000'000, "S"}, Case{95'000'000, "S"}, Case{109'999'999, "S"}, Case{110'000'000, ""}, Case{-5, ""}}) {
        SCOPED_TRACE(c.Score);
        EXPECT_EQ(EndShieldScore::Grade(c.Score), c.Grade);
    }
}

TEST_F(StageClearTest, TheBoardCountsUpOverTwoSecondsAfterASecondThenShowsItsGradeOnce)
{
    EndShieldScore* board = Board("95000000");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Num(), 95'000'000);
    Ui::UILabel* label = board->m_Label.Resolve(*board);
    Ui::UIProgressBar* gauge = board->m_Shield.Resolve(*board);
    Ui::UISprite* letter = board->m_Sprite0.Resolve(*board);
    EXPECT_EQ(letter->SpriteName(), "") << "the first letter is cleared when the board first runs";
    // Taken as a baseline after the board was loaded, because the scene may already hold objects
    // with this name.
    const int returns = Count("ReturnBack");
    RunFrames(10, 0.1f);
    EXPECT_EQ(label->Text(), "95000000") << "waits a second";
    // Half-way through the count: 1 s + 1.05 s.
    RunFrames(10, 0.1f);
    RunFrames(1, 0.05f);
    // Half the score at 1.05 s into an even count puts its whole length at 2.1 s and its end at
    // 3.1 s on the board's clock.
    EXPECT_NEAR(static_cast<double>(board->ScoreAt(board->Clock())), 47'500'000.0, 200'000.0);
    // Worked out from the board's own clock, so the text must match to the last digit with no
    // tolerance.
    EXPECT_EQ(label->Text(), "得分：" + std::to_string(board->ScoreAt(board->Clock())));
    EXPECT_EQ(board->NowGrade(), "");
    // Brings the clock from 2.05 s to 3.15 s, just past the end of the count.
    RunFrames(11, 0.1f);
    EXPECT_EQ(label->Text(), "得分：95000000");
    // The gauge is full at 100,000,000, so 95,000,000 shows 0.95.
    EXPECT_NEAR(gauge->Value(), 0.95f, 1e-6f);
    EXPECT_EQ(board->NowGrade(), "S");
    EXPECT_EQ(letter->SpriteName(), "S");
    EXPECT_EQ(board->Bursts(), 1);
    EXPECT_EQ(board->Pops(), 1);
    RunFrames(20, 0.1f);
    EXPECT_EQ(board->Bursts(), 1) << "the burst and the pop happen once";
    EXPECT_EQ(board->Pops(), 1);
    EXPECT_EQ(Count("ReturnBack"), returns + 1) << "the way-back control is added once";
}

TEST_F(StageClearTest, ScoresWithoutAGradeShowTheScoreAndGaugeOnly)
{
    struct Case {
        const char* Label;
        std::int64_t Num;
        float Gauge;
    };
    // The gauge stops at 1 although 110,000,000 is over its full mark. A text counts as a number
    // only as a whole: "12x" gives 0, not 12, just like "many" and the empty text.
    for (const Case& c : {Case{"9999999", 9'999'999, 0.09999999f}, Case{"110000000", 110'000'000, 1.0f},
                          Case{"many", 0, 0.0f}, Case{"", 0, 0.0f}, Case{"12x", 0, 0.0f}}) {
        SCOPED_TRACE(c.Label);
        EndShieldScore* board = Board(c.Label);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->Num(), c.Num);
        // 3.5 s covers both the wait and the count.
        RunFrames(35, 0.1f);
        EXPECT_EQ(board->m_Label.Resolve(*board)->Text(), "得分：" + std::to_string(c.Num));
        EXPECT_NEAR(board->m_Shield.Resolve(*board)->Value(), c.Gauge, 1e-6f);
        EXPECT_EQ(board->NowGrade(), "");
        EXPECT_EQ(board->Bursts(), 0);
        EXPECT_EQ(board->Pops(), 0);
        EXPECT_EQ(board->m_Sprite0.Resolve(*board)->SpriteName(), "");
        Engine::Destroy(&board->GetGameObject());
    }
}

TEST_F(StageClearTest, TheStageClearBannerShowsItsTypeAndTheWordsLeaveHalfASecondAfterLanding)
{
    StageClear* banner = LoadWindow<StageClear>(StageClear::c_Template);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Bursts(), 4) << "two bursts for each word when it first runs";
    // The type is stored in lower case, and that form is also the name of the picture that "stage"
    // shows after landing.
    banner->SetClearType("Boss");
    EXPECT_EQ(banner->ClearType(), "boss");
    Ui::UISprite* stage = banner->m_Stage.Resolve(*banner);
    Ui::UISprite* clear = banner->m_Clear.Resolve(*banner);
    // The words start 150 units to either side, so finding both at x 0 later shows that each moved
    // inwards.
    stage->GetTransform().SetLocalPosition(Engine::Vector3(-150.0f, 0.0f, 0.0f));
    clear->GetTransform().SetLocalPosition(Engine::Vector3(150.0f, 0.0f, 0.0f));
    // The template's animation lands "stage" at 0.3 s and "clear" at 0.6 s.
    RunFrames(4, 0.1f);
    EXPECT_EQ(stage->SpriteName(), "boss");
    EXPECT_EQ(clear->SpriteName(), "clear_in");
    // At 0.7 s "clear" has landed too. The bursts are up from 4 to 6, and full alpha shows that
    // the exit has not begun.
    RunFrames(3, 0.1f);
    EXPECT_EQ(clear->SpriteName(), "clear");
    EXPECT_EQ(banner->Bursts(), 6);
    EXPECT_FLOAT_EQ(stage->Alpha(), 1.0f);
    // 0.5 s after both landed, then 0.2 s of exit.
    RunFrames(6, 0.1f);
    RunFrames(3, 0.1f);
    EXPECT_NEAR(stage->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(clear->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(stage->Alpha(), 0.0f, 1e-3f);
    EXPECT_NEAR(clear->Alpha(), 0.0f, 1e-3f);
    EXPECT_NE(banner->GetGameObject().IsDestroyPending(), true) << "it stays until the next banner replaces it";
}

}
}
