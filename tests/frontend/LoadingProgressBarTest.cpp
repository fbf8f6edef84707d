// The toolkit loading screen's bar: progress, tip and version from the
// bridge, and the screen's removal once loading has ended.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GfxLogicBridge/LogicSystem.h"
#include "LoadingTestSupport.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISlider.h"
#include "frontend/Interfaces/IWindowManager.h"
#include "frontend/LoadingProgressBar.h"

namespace FrontendTests {
namespace {

using Engine::GameObject;

// Frames of a quarter second add up exactly.
constexpr float c_Frame = 0.25f;

// Works on the sample's real loading screen, so the tests also cover how the bar finds its parts
// in the authored object tree.
class LoadingProgressBarTest : public LoadingTest {
protected:
    void SetUp() override
    {
        LoadingTest::SetUp();
        auto screen = Engine::Resources::Load<Engine::ObjectTemplate>("UI/LoadingScreen");
        // Fatal, because the lines below dereference the template; gtest skips the test body after
        // a fatal failure in SetUp.
        ASSERT_NE(screen, nullptr) << "the sample loading screen did not load";
        m_Screen = Engine::Instantiate(*screen);
        ASSERT_NE(m_Screen, nullptr);
        m_BarObject = &m_Screen->GetTransform().Find("ProgressBar")->GetGameObject();
        m_Bar = m_BarObject->GetComponent<LoadingProgressBar>();
        ASSERT_NE(m_Bar, nullptr);
        // The raw m_Screen pointer dangles once the screen is destroyed. This reference can still
        // be asked afterwards, so ScreenGone goes through it.
        m_ScreenRef = m_Screen;
    }

    GameObject& Child(const char* path) { return m_BarObject->GetTransform().Find(path)->GetGameObject(); }
    std::string LabelText(const char* path) { return Child(path).GetComponent<Ui::UILabel>()->Text(); }
    bool ScreenGone() const { return m_ScreenRef.Get() == nullptr || m_ScreenRef.Get()->IsDestroyed(); }
    // As the toolkit root does it.
    void SendEndLoading() { m_BarObject->SendMessage("EndLoading"); }
    // Frames until the screen goes, at most `limit`; the count of frames run.
    int FramesUntilGone(int limit)
    {
        // Counts from 1, so the result is the number of frames run, including the one that removed
        // the screen. A screen that outlives the limit gives -1.
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1, c_Frame);
            if (ScreenGone())
                return frame;
        }
        return -1;
    }

    GameObject* m_Screen = nullptr;
    Engine::ObjectRef<GameObject> m_ScreenRef;
    GameObject* m_BarObject = nullptr;
    LoadingProgressBar* m_Bar = nullptr;
};

TEST_F(LoadingProgressBarTest, FollowsTheBridgesProgressTipAndVersion)
{
    // No progress has been reported yet: the icon stays hidden, the slider empty and the version
    // label blank.
    RunFrames(2, c_Frame);
    EXPECT_FALSE(Child("Background/Panel/Icon").ActiveSelf());
    EXPECT_EQ(m_BarObject->GetComponent<Ui::UISlider>()->Value(), 0.0f);
    EXPECT_EQ(LabelText("VersionInfo"), "");

    // The logic side writes to the bridge and the bar picks the values up in its next frame, so a
    // frame has to run before the checks.
    LogicSystem::UpdateLoadingProgress(0.4f);
    LogicSystem::UpdateLoadingTip("Charging the reactor");
    RunFrames(1, c_Frame);
    EXPECT_TRUE(Child("Background/Panel/Icon").ActiveSelf());
    EXPECT_FALSE(m_Bar->Sign1());
    EXPECT_EQ(m_BarObject->GetComponent<Ui::UISlider>()->Value(), 0.4f);
    EXPECT_EQ(LabelText("Tip"), "Charging the reactor");

    // The version label is written only when there is a version text.
    LogicSystem::UpdateVersinoInfo("1.0.7");
    RunFrames(1, c_Frame);
    EXPECT_EQ(LabelText("VersionInfo"), "1.0.7");
    LogicSystem::UpdateVersinoInfo("");
    RunFrames(1, c_Frame);
    EXPECT_EQ(LabelText("VersionInfo"), "1.0.7");

    // Loading has not ended: the screen stays, whatever the time.
    GameObject* player = Engine::CreateGameObject("Hero");
    // A player object alone must not start the countdown. The 40 frames make 10 s, five times the
    // 2 s after which the screen would go.
    player->SetTag("Player");
    EXPECT_EQ(FramesUntilGone(40), -1);
    EXPECT_TRUE(m_Bar->Sign3());
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

TEST_F(LoadingProgressBarTest, EndLoadingBeforeAnyProgressStartsTheCountdownWithTheIconHidden)
{
    SendEndLoading();
    // Checked before a frame runs: the message itself changes the flag, not a later update.
    EXPECT_FALSE(m_Bar->Sign2());
    // Seven frames make 1.75 s, one short of the limit; the eighth reaches exactly 2.0 s.
    RunFrames(7, c_Frame);
    EXPECT_FALSE(ScreenGone());
    EXPECT_FALSE(Child("Background/Panel/Icon").ActiveSelf());
    // Without a player object ever, the screen goes 2 s after the end of loading.
    RunFrames(1, c_Frame);
    EXPECT_TRUE(ScreenGone());
}

TEST_F(LoadingProgressBarTest, TheIconAppearsAtTheFirstProgressWhileTheCountdownRuns)
{
    SendEndLoading();
    RunFrames(4, c_Frame);
    EXPECT_FALSE(Child("Background/Panel/Icon").ActiveSelf());
    // Even the smallest progress shows the icon, and it leaves the countdown alone: 4 frames, 1
    // more here and 3 below add up to the same 8 frames, or 2 s.
    LogicSystem::UpdateLoadingProgress(0.01f);
    RunFrames(1, c_Frame);
    EXPECT_TRUE(Child("Background/Panel/Icon").ActiveSelf());
    EXPECT_EQ(FramesUntilGone(10), 3);
}

TEST_F(LoadingProgressBarTest, APlayerObjectStartsAFreshTwoSecondCountdown)
{
    SendEndLoading();
    // These 0.75 s are lost when the player appears: 3 frames, 1 that resets the time to 0 and 8
    // for the new 2 s make 12 in place of 8.
    RunFrames(3, c_Frame);
    Engine::CreateGameObject("Hero")->SetTag("Player");
    // The next frame sees the player and restarts the count; 2 s later it goes.
    RunFrames(1, c_Frame);
    EXPECT_FALSE(m_Bar->Sign3());
    EXPECT_EQ(m_Bar->Time(), 0.0f);
    EXPECT_EQ(FramesUntilGone(20), 8);
}

TEST_F(LoadingProgressBarTest, APlayerAlreadyThereCountsFromTheFirstFrameAfterEndLoading)
{
    Engine::CreateGameObject("Hero")->SetTag("Player");
    RunFrames(2, c_Frame);
    SendEndLoading();
    // The first frame after EndLoading notices the player and sets the time to 0, then 8 frames of
    // 0.25 s follow, hence 9.
    EXPECT_EQ(FramesUntilGone(20), 9);
}

TEST_F(LoadingProgressBarTest, AnInactivePlayerDoesNotCount)
{
    GameObject* hero = Engine::CreateGameObject("Hero");
    hero->SetTag("Player");
    hero->SetActive(false);
    SendEndLoading();
    // Eight frames is the count without a player. An active one would have cost the extra restart
    // frame and given 9.
    EXPECT_EQ(FramesUntilGone(20), 8);
}

TEST_F(LoadingProgressBarTest, RemovalMarksTheCacheAndPublishesWhatWasAskedFor)
{
    struct Case {
        const char* Name;
        bool Mars;
        bool CountDown;
        std::vector<std::string> Published;
    };
    const std::vector<Case> cases = {
        {"nothing asked", false, false, {"music#ge_play_backgroud_music"}},
        {"mecha loading", true, false, {"ui#ge_show_marsloading", "music#ge_play_backgroud_music"}},
        {"countdown", false, true, {"ui_effect#ge_count_down_animation", "music#ge_play_backgroud_music"}},
        {"both",
         true,
         true,
         {"ui#ge_show_marsloading", "ui_effect#ge_count_down_animation", "music#ge_play_backgroud_music"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rebuilds the fixture for the case. The first TearDown pairs with the SetUp gtest ran,
        // and the last SetUp with gtest's own TearDown.
        TearDown();
        SetUp();
        UIDataCache& cache = UIDataCache::Instance();
        // Set after SetUp, which replaces the cache with a default one and would wipe the
        // requests.
        cache.needShowMarsLoading = c.Mars;
        cache.needCountDownAnimation = c.CountDown;
        SendEndLoading();
        RunFrames(7, c_Frame);
        // At 1.75 s nothing may have been told yet, so the checks after the next frame pin the
        // publishing to the removal itself.
        EXPECT_FALSE(cache.isLoadingEnd);
        EXPECT_TRUE(TakePublished().empty());
        RunFrames(1, c_Frame);
        ASSERT_TRUE(ScreenGone());
        EXPECT_TRUE(cache.isLoadingEnd);
        // The requests are used up by the removal, so a later loading does not repeat them.
        EXPECT_FALSE(cache.needShowMarsLoading);
        EXPECT_FALSE(cache.needCountDownAnimation);
        // Compares the order as well: mecha loading, then countdown, then music. Taking the record
        // also empties it, so the check below sees just what came later.
        EXPECT_EQ(TakePublished(), c.Published);
        // Nothing more once the screen is gone.
        RunFrames(10, c_Frame);
        EXPECT_TRUE(TakePublished().empty());
    }
}

TEST_F(LoadingProgressBarTest, TheJoystickIsOffWhileTheScreenIsUp)
{
    // SetUp leaves the joystick switched on, so finding it off is the work of the bar.
    RunFrames(1, c_Frame);
    EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
    // Switched on by someone else mid-loading: off again by the end of the frame.
    JoyStickInputProvider::SetJoyStickEnable(true);
    RunFrames(1, c_Frame);
    EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
}

// A window manager in a given input mode and visibility that knows one window.
class WindowsOfCase final : public NullWindowManager {
public:
    WindowsOfCase(InputType mode, bool visible, GameObject* window)
        : m_Mode(mode)
        , m_Visible(visible)
        , m_Window(window)
    { }
    InputType InputMode() const override { return m_Mode; }
    bool IsUIVisible() const override { return m_Visible; }
    GameObject* GetWindowGoByName(const std::string& name) override
    {
        // Answers for its single window by exact name; without a window it returns null for
        // whatever is asked.
        return m_Window && m_Window->Name() == name ? m_Window : nullptr;
    }

private:
    InputType m_Mode;
    bool m_Visible;
    GameObject* m_Window;
};

TEST_F(LoadingProgressBarTest, RemovalSetsTheJoystickByInputModeVisibilityAndOpenWindows)
{
    struct Case {
        const char* Name;
        InputType Mode;
        bool UiVisible;
        const char* Window;  // a window the manager knows, or null
        bool WindowActive;
        bool Expected;
    };
    // Joystick mode and a visible UI are both needed. An open window blocks the joystick in the
    // three named cases, while an open "Bag" does not, and "TrialIntro" counts only while active.
    const Case cases[] = {
        {"touch mode leaves it off", InputType::Touch, true, nullptr, false, false},
        {"joystick mode, windows shown", InputType::Joystick, true, nullptr, false, true},
        {"joystick mode, windows hidden", InputType::Joystick, false, nullptr, false, false},
        {"treasure map open", InputType::Joystick, true, "cangbaotu", true, false},
        {"partner PvP open", InputType::Joystick, true, "PartnerPvp", true, false},
        {"trial intro open", InputType::Joystick, true, "TrialIntro", true, false},
        {"trial intro closed", InputType::Joystick, true, "TrialIntro", false, true},
        {"another window open", InputType::Joystick, true, "Bag", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        GameObject* window = nullptr;
        if (c.Window) {
            window = Engine::CreateGameObject(c.Window);
            window->SetActive(c.WindowActive);
        }
        WindowsOfCase windows(c.Mode, c.UiVisible, window);
        // The manager lives for one round of the loop. TearDown unwires the environment before
        // anything else, so the engine reset cannot reach the dead object.
        Environment::Instance().WindowManager.Wire(&windows);
        SendEndLoading();
        RunFrames(8, c_Frame);
        ASSERT_TRUE(ScreenGone());
        EXPECT_EQ(JoyStickInputProvider::JoyStickEnable(), c.Expected);
    }
}

TEST_F(LoadingProgressBarTest, WithoutInstalledServicesTheJoystickStaysOff)
{
    // SetUp unwired the services and switched the joystick on, so the final false shows that
    // removal without a window manager does not turn it back on.
    SendEndLoading();
    RunFrames(8, c_Frame);
    ASSERT_TRUE(ScreenGone());
    EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
}

// Derives from the base fixture directly, because these tests build their own incomplete bar and
// must not have the sample screen around.
class LoadingProgressBarAuthoringTest : public LoadingTest { };

TEST_F(LoadingProgressBarAuthoringTest, ABarWithoutItsPartsReportsEachOnceAndStillGoes)
{
    GameObject* bar = Engine::CreateGameObject("ProgressBar");
    bar->AddComponent<LoadingProgressBar>();
    LogicSystem::UpdateLoadingProgress(0.5f);
    // A version text is needed to provoke the fourth error, since the label is left alone while
    // the text is empty.
    LogicSystem::UpdateVersinoInfo("2.0");
    // Several frames, so that an error repeated per frame would push the count above the 4
    // expected, one for each absent part.
    RunFrames(5, c_Frame);
    std::vector<std::string> errors = Engine::Console::Texts(Engine::ConsoleLevel::Error);
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "no child Background/Panel/Icon"));
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "no UISlider on the object"));
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "no UILabel on a child Tip"));
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "no UILabel on a child VersionInfo"));

    // No parent to remove: the bar removes itself, and the end is still told.
    Engine::ObjectRef<GameObject> ref(bar);
    // The countdown must work without slider, labels or icon: 8 frames of 0.25 s, after which the
    // reference reads null.
    bar->SendMessage("EndLoading");
    RunFrames(8, c_Frame);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "no parent (the loading screen)"));
    EXPECT_TRUE(UIDataCache::Instance().isLoadingEnd);
    EXPECT_EQ(TakePublished(), (std::vector<std::string>{"music#ge_play_backgroud_music"}));
}

}
}
