// The fake progress sword of short transitions.

#include <gtest/gtest.h>

#include "LoadingTestSupport.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UISlider.h"
#include "frontend/LoadingSword.h"

namespace FrontendTests {
namespace {

using Engine::GameObject;

// The sword sits under "Transition", and that parent is what has to vanish in the end. "StoryDlg"
// hangs below an object tagged "UI" so that the sword can find and hide it.
class LoadingSwordTest : public LoadingTest {
protected:
    void SetUp() override
    {
        LoadingTest::SetUp();
        m_Screen = Engine::CreateGameObject("Transition");
        m_ScreenRef = m_Screen;
        GameObject* sword = Engine::CreateGameObject("Sword");
        sword->GetTransform().SetParent(&m_Screen->GetTransform(), false);
        m_Slider = sword->AddComponent<Ui::UISlider>();
        m_Sword = sword->AddComponent<LoadingSword>();
        m_SwordObject = sword;
        GameObject* ui = Engine::CreateGameObject("UIRoot");
        ui->SetTag("UI");
        m_StoryDlg = Engine::CreateGameObject("StoryDlg");
        m_StoryDlg->GetTransform().SetParent(&ui->GetTransform(), false);
    }

    bool ScreenGone() const { return m_ScreenRef.Get() == nullptr; }

    GameObject* m_Screen = nullptr;
    Engine::ObjectRef<GameObject> m_ScreenRef;
    GameObject* m_SwordObject = nullptr;
    Ui::UISlider* m_Slider = nullptr;
    LoadingSword* m_Sword = nullptr;
    GameObject* m_StoryDlg = nullptr;
};

TEST_F(LoadingSwordTest, FillsOverOnePointEightSecondsAndGoesAfterTwo)
{
    RunFrames(3, 0.25f);
    EXPECT_FALSE(m_Sword->SignForFake());
    EXPECT_EQ(m_Slider->Value(), 0.0f);

    // A value other than 0 makes the reset visible; EndLoading does it at once, before a frame
    // runs.
    m_Slider->SetValue(0.7f);
    m_SwordObject->SendMessage("EndLoading");
    EXPECT_TRUE(m_Sword->SignForFake());
    EXPECT_EQ(m_Slider->Value(), 0.0f);
    EXPECT_FALSE(m_StoryDlg->ActiveSelf());

    // 0.9 s of 1.8: half full.
    RunFrames(1, 0.5f);
    // The 0.9 s are split into 0.5 and 0.4 because a frame longer than half a second is not
    // counted. The slider shows 0.9 / 1.8 = 0.5.
    RunFrames(1, 0.4f);
    EXPECT_FLOAT_EQ(m_Slider->Value(), 0.5f);
    RunFrames(1, 0.5f);
    RunFrames(1, 0.4f);
    EXPECT_FLOAT_EQ(m_Slider->Value(), 1.0f);
    // Full until 2 s have passed, then the screen goes.
    RunFrames(1, 0.2f);
    // The time is now about 2.0 s and the screen still stands; it takes the further 0.1 s to go
    // past the limit.
    EXPECT_FALSE(ScreenGone());
    EXPECT_EQ(m_Slider->Value(), 1.0f);
    RunFrames(1, 0.1f);
    EXPECT_TRUE(ScreenGone());
}

TEST_F(LoadingSwordTest, AFrameLongerThanHalfASecondDoesNotCount)
{
    RunFrames(1, 0.25f);
    m_SwordObject->SendMessage("EndLoading");
    RunFrames(1, 0.5f);
    // Exactly 0.5 s still counts, 0.75 s adds nothing.
    EXPECT_FLOAT_EQ(m_Sword->Time(), 0.5f);
    RunFrames(1, 0.75f);
    EXPECT_FLOAT_EQ(m_Sword->Time(), 0.5f);
    // One long hitch after another: still not over.
    for (int i = 0; i < 10; ++i)
        RunFrames(1, 3.0f);
    EXPECT_FALSE(ScreenGone());
    // Thirty seconds of long frames left the time at 0.5 s, so the slider stays near 0.28.
    EXPECT_FLOAT_EQ(m_Slider->Value(), 0.5f / 1.8f);
}

TEST_F(LoadingSwordTest, RunsOnRealTimeWhileTheGameIsPaused)
{
    RunFrames(1, 0.25f);
    Engine::Time::SetTimeScale(0.0f);
    m_SwordObject->SendMessage("EndLoading");
    // Scaled time stands still at scale 0, yet 9 frames of 0.25 s make 2.25 s of real time, enough
    // to pass the 2 s.
    RunFrames(9, 0.25f);
    EXPECT_TRUE(ScreenGone());
}

TEST_F(LoadingSwordTest, EndLoadingBeforeTheFirstFrameIsNotUndoneByIt)
{
    // Sent before the component has had a frame, so its first-frame set-up must not clear the flag
    // or the screen would stay for good.
    m_SwordObject->SendMessage("EndLoading");
    RunFrames(1, 0.25f);
    EXPECT_TRUE(m_Sword->SignForFake());
    RunFrames(8, 0.25f);
    EXPECT_TRUE(ScreenGone());
}

TEST_F(LoadingSwordTest, WithoutEndLoadingNothingMoves)
{
    RunFrames(20, 0.25f);
    EXPECT_FALSE(ScreenGone());
    EXPECT_EQ(m_Slider->Value(), 0.0f);
    EXPECT_TRUE(m_StoryDlg->ActiveSelf());
}

}
}
