// The fight-score change pop-up: the count, its colours and effect, the close
// that flies the particle and tells the info bars to count, the hold while
// the level-up window is up, and a run of changes that ends in one
// publication.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Color.h"
#include "frontend/hud/FightScoreChange.h"
#include "frontend/toolkitui/UIPlayerInfo.h"

namespace FrontendTests {
namespace {

// Publishes fight-score changes to the pop-up window and steps simulated frames, then checks what
// the window shows and which topics it sends. SetUp loads the window hidden and keeps a pointer to
// it; Change sends a pair of scores, and SecondsIn follows the pop-up through its phases of
// counting, staying and flying. The recorder keeps what was published, so a test clears it before
// a run whose closing publication it counts.
const Engine::Color c_Green(0.0f, 251.0f / 255.0f, 75.0f / 255.0f, 1.0f);
const Engine::Color c_Red(1.0f, 0.0f, 0.0f, 1.0f);
// Twenty frames a second; the tolerances on the measured times are multiples of this step.
constexpr float c_Frame = 0.05f;

class FightScoreChangeTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // As in the sample table: loaded hidden with the scene, not dynamic.
        UseRows("1\tFightScoreChange\tUI/Common/FightScoreChange\t\t\t\t\t\t\t\t0\t\t\n"
                "2\tLevelUp\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
        // The window exists (loaded, then hidden) before the first change.
        Windows().TryGetWindowGameObject(FightScoreChange::c_WindowName);
        Windows().ShowWindowByName(FightScoreChange::c_WindowName);
        Windows().HideWindowByName(FightScoreChange::c_WindowName);
        // With no window m_Popup stays null; the tests that read the pop-up through it assert it
        // first, because Total and Difference dereference it.
        Engine::GameObject* root = Windows().GetWindowGoByName(FightScoreChange::c_WindowName);
        m_Popup = root ? root->GetComponent<FightScoreChange>() : nullptr;
        // Topics recorded while the window was shown and hidden must not count in a test.
        Recorder().Clear();
    }
    void TearDown() override
    {
        // The lobby client is a singleton, so a role set by one test would otherwise still be
        // there in the next.
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }
    // The old score goes first. The pop-up reacts within the publication: the tests read its
    // labels right after this call, with no frame run between.
    static void Change(float oldScore, float newScore)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeFightscoreChange, oldScore, newScore);
    }
    bool Visible() { return Windows().IsWindowVisible(FightScoreChange::c_WindowName); }
    std::string Total() { return m_Popup->lblTotalScore.Resolve(*m_Popup)->Text(); }
    Ui::UILabel& Difference() { return *m_Popup->lblScoreChange.Resolve(*m_Popup); }
    std::size_t Publications() { return Recorder().Of(GfxTopics::GeUiFightvaluechange).size(); }
    // Runs frames until the pop-up leaves the phase; the seconds it took,
    // with every total shown meanwhile checked against the bound.
    float SecondsIn(FightScoreChange::Phase phase, int bound, bool up)
    {
        float seconds = 0.0f;
        // The limit of 400 frames, 20 s, ends the loop when a phase never does; the returned time
        // then fails the caller's check. A phase that is not the current one gives 0.
        for (int i = 0; i < 400 && m_Popup->CurrentPhase() == phase; ++i) {
            RunFrames(1, c_Frame);
            seconds += c_Frame;
            const int shown = std::atoi(Total().c_str());
            // A rise from 1500 to 1620 may not show more than 1620, a fall from 9 to 8 not less
            // than 8. The frame that leaves the phase is checked too.
            EXPECT_TRUE(up ? shown <= bound : shown >= bound) << shown << " beyond " << bound;
        }
        return seconds;
    }

    FightScoreChange* m_Popup = nullptr;
};

TEST_F(FightScoreChangeTest, TheTemplateHoldsEveryPathItsCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<FightScoreChange>("UI/Common/FightScoreChange"), std::vector<std::string>{});
}

TEST_F(FightScoreChangeTest, ARiseAndAFallCountShowTheirDifferenceAndClose)
{
    struct Case {
        float Old;
        float New;
        const char* Start;
        const char* End;
        const char* Difference;
        Engine::Color Colour;
        bool Rise;
        float CountSeconds;
    };
    // Both scores lose their fraction before the difference is taken: 1500.7 and 1620.2 become
    // 1500 and 1620, which gives +120, not the 119.5 between the raw values. The count lasts 1.5 s
    // for a difference of 120 and 0.5 s for a difference of 1.
    const Case cases[] = {
        {1500.7f, 1620.2f, "1500", "1620", "+120", c_Green, true, 1.5f},
        {9.0f, 8.0f, "9", "8", "-1", c_Red, false, 0.5f},
    };
    ASSERT_NE(m_Popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Difference);
        Recorder().Clear();
        Change(c.Old, c.New);
        ASSERT_TRUE(Visible());
        EXPECT_EQ(Total(), c.Start);
        EXPECT_EQ(Difference().Text(), c.Difference);
        EXPECT_EQ(Difference().GetColor(), c.Colour);
        // The goZhan object and the effect belong to a rise; a fall shows neither.
        EXPECT_EQ(m_Popup->goZhan.Resolve(*m_Popup)->GetGameObject().ActiveSelf(), c.Rise);
        EXPECT_EQ(m_Popup->Effect() != nullptr, c.Rise);
        EXPECT_FLOAT_EQ(m_Popup->StayTime(), c.CountSeconds);

        const int end = std::atoi(c.End);
        const float counted = SecondsIn(FightScoreChange::Phase::Counting, end, c.Rise);
        EXPECT_NEAR(counted, c.CountSeconds, 3 * c_Frame);
        EXPECT_EQ(Total(), c.End);
        Engine::GameObject& particle = m_Popup->particle.Resolve(*m_Popup)->GetGameObject();
        // The particle is off while the number counts and stays, on during the flight, and off
        // again after it. The publication comes with the end of the flight, so the count is still
        // 0 when the flight starts.
        EXPECT_FALSE(particle.ActiveSelf());
        EXPECT_NEAR(SecondsIn(FightScoreChange::Phase::Staying, end, c.Rise), 0.5f, 2 * c_Frame);
        EXPECT_TRUE(particle.ActiveSelf());
        EXPECT_EQ(Publications(), 0u);
        EXPECT_NEAR(SecondsIn(FightScoreChange::Phase::Flying, end, c.Rise), 2.0f, 2 * c_Frame);
        EXPECT_FALSE(particle.ActiveSelf());
        EXPECT_EQ(Publications(), 1u);
        EXPECT_FALSE(Visible());
    }
}

// An old score of 0 or below counts as no score, and 5.2 to 5.9 is 5 to 5 once the fractions are
// cut.
TEST_F(FightScoreChangeTest, NoScoreAFirstReportOrTheSameWholeNumberShowsNothing)
{
    ASSERT_NE(m_Popup, nullptr);
    for (auto [oldScore, newScore] : {std::pair{0.0f, 120.0f}, std::pair{-5.0f, 10.0f}, std::pair{5.2f, 5.9f}}) {
        Change(oldScore, newScore);
        EXPECT_FALSE(Visible()) << oldScore << " to " << newScore;
    }
    // The flag swallows one change and clears itself, so the same pair of scores shows the second
    // time.
    m_Popup->isFirst = true;
    Change(100.0f, 200.0f);
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(m_Popup->isFirst);
    Change(100.0f, 200.0f);
    EXPECT_TRUE(Visible());
}

TEST_F(FightScoreChangeTest, AChangeWhileLevelUpIsUpWaitsAndALaterOneDropsIt)
{
    ASSERT_NE(m_Popup, nullptr);
    Windows().ShowWindowByName("LevelUp");
    Change(100.0f, 150.0f);
    // 22 frames are 1.1 s and three more make 1.25 s, which puts the 1.2 s hold between the two
    // checks. The level-up window is still up when the pop-up appears.
    RunFrames(22, c_Frame);
    EXPECT_FALSE(Visible());
    RunFrames(3, c_Frame);
    ASSERT_TRUE(Visible());
    EXPECT_EQ(Total(), "100");
    // 5 s outlast even a 1.5 s count with its 0.5 s stay and 2 s flight.
    RunFrames(100, c_Frame);
    EXPECT_EQ(Publications(), 1u);

    // Held, then the level-up window closes and a second change plays at once.
    Recorder().Clear();
    Change(200.0f, 210.0f);
    // After 0.2 s the first change is still held when the second one arrives.
    RunFrames(4, c_Frame);
    Windows().HideWindowByName("LevelUp");
    Change(300.0f, 360.0f);
    ASSERT_TRUE(Visible());
    EXPECT_EQ(Total(), "300");
    EXPECT_EQ(Difference().Text(), "+60");
    // These 5 s run past the moment at which the dropped hold would have played, and its start
    // value 200 must not turn up.
    for (int i = 0; i < 100; ++i) {
        RunFrames(1, c_Frame);
        EXPECT_NE(Total(), "200");
    }
    EXPECT_EQ(Publications(), 1u);

    // Two changes held 0.5 s apart: each hold plays 1.2 s after it came,
    // both with the later change.
    Recorder().Clear();
    Windows().ShowWindowByName("LevelUp");
    Change(500.0f, 520.0f);
    RunFrames(10, c_Frame);
    Change(600.0f, 660.0f);
    // 0.5 s and 0.75 s make 1.25 s, just past the end of the first hold. It shows +60 of the later
    // change, not its own +20.
    RunFrames(15, c_Frame);
    ASSERT_TRUE(Visible());
    EXPECT_EQ(Difference().Text(), "+60");
    RunFrames(5, c_Frame);
    EXPECT_NE(Total(), "600") << "counting";
    // The second hold plays the window again from the old total.
    bool replayed = false;
    // The second hold ends at 0.5 + 1.2 = 1.7 s, and these frames cover 1.5 s to 2.0 s. The total
    // is read after each one because the count soon leaves 600.
    for (int i = 0; i < 10; ++i) {
        RunFrames(1, c_Frame);
        replayed = replayed || Total() == "600";
    }
    EXPECT_TRUE(replayed);
    RunFrames(100, c_Frame);
    // The replay starts before the first showing has closed, so a single close publishes.
    EXPECT_EQ(Publications(), 1u);
}

TEST_F(FightScoreChangeTest, TwoChangesAFractionOfASecondApartMakeOnePopupAndTheBarCountsOnce)
{
    ASSERT_NE(m_Popup, nullptr);
    auto role = std::make_unique<RoleInfo>();
    role->m_FightingScore = 1000.0f;
    LobbyClient::Instance().SetCurrentRole(std::move(role));
    UIPlayerInfo* bar = LoadWindow<UIPlayerInfo>("UI/Common/PlayerInfo");
    ASSERT_NE(bar, nullptr);

    Change(1000.0f, 1100.0f);
    RunFrames(6, c_Frame);
    EXPECT_NE(Total(), "1000");
    // 0.3 s into the first count, the second change restarts it in place: the total jumps to 1100
    // and the difference is +100, not the sum of both.
    Change(1100.0f, 1200.0f);
    {
        LobbyClient& lobby = LobbyClient::Instance();
        // The lock ends with this block, so no frame runs while it is held.
        auto lock = lobby.LockForWrite();
        lobby.CurrentRole()->m_FightingScore = 1200.0f;
    }
    EXPECT_EQ(Total(), "1100");
    EXPECT_EQ(Difference().Text(), "+100");
    EXPECT_EQ(m_Popup->CurrentPhase(), FightScoreChange::Phase::Counting);
    // The bar counts only once the pop-up has closed.
    for (int i = 0; i < 200 && Visible(); ++i)
        RunFrames(1, c_Frame);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(Publications(), 1u);
    EXPECT_TRUE(bar->IsCounting());
    // 10 s in fine steps let the bar finish its count. The bar's own counting must not publish the
    // topic again.
    RunFrames(1000, 0.01f);
    EXPECT_EQ(bar->FightingValue.Resolve(*bar)->Text(), "1200");
    EXPECT_EQ(Publications(), 1u);
}

TEST_F(FightScoreChangeTest, UnsubscribingEndsThePopupsChanges)
{
    ASSERT_NE(m_Popup, nullptr);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    Change(100.0f, 200.0f);
    EXPECT_FALSE(Visible());
}

}
}
