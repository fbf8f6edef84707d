// The marquee: where its label starts and ends, and the runs that notices
// and their counts make (each run's text and duration), with server markup
// kept and spliced nicknames escaped.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/ScreenScrollTip.h"

namespace FrontendTests {
namespace {

struct MarqueeRun {
    std::string Text;
    float Duration;
    // Durations are compared exactly, so MarqueeRunOf has to arrive at the very same float as the
    // marquee, not just a close one.
    bool operator==(const MarqueeRun& other) const { return Text == other.Text && Duration == other.Duration; }
};

// Found by gtest through the type's namespace, so a failed comparison prints runs as {text,
// duration} instead of raw bytes.
void PrintTo(const MarqueeRun& run, std::ostream* out) { *out << "{" << run.Text << ", " << run.Duration << "}"; }

MarqueeRun MarqueeRunOf(const std::string& text)
{
    // Five seconds plus 0.3 s for each char of the text: "A" takes 5.3 s, "AB" 5.6 s and "Hello"
    // 6.5 s.
    return MarqueeRun{text, 5.0f + 0.3f * static_cast<float>(text.size())};
}

class ScreenScrollTipTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
    }
    ScreenScrollTip* LoadMarquee()
    {
        m_Tip = LoadWindow<ScreenScrollTip>("UI/Common/ScreenScrollTip");
        if (!m_Tip)
            return nullptr;
        m_Label = &m_Tip->TweenLabel.Resolve(*m_Tip)->GetGameObject();
        m_Tween = m_Label->GetComponent<Ui::TweenPosition>();
        // Runs after the marquee's own end of run: notes the run it started.
        m_Tween->OnFinished().Add([this] {
            // A label hidden by the marquee's own handler means that the last run is over and no
            // new one began, so nothing is noted.
            if (m_Label->ActiveSelf())
                NoteRun();
        });
        return m_Tip;
    }
    void NoteRun() { m_Runs.push_back(MarqueeRun{m_Label->GetComponent<Ui::UILabel>()->Text(), m_Tween->Duration()}); }
    void Notice(const std::string& text, int count)
    {
        // Taken before publishing, since a restart shows only by comparison: the factor falls
        // back, or a tween that was off is now on. A notice that merely queues behind a running
        // text changes neither and notes no run.
        const float factor = m_Tween->TweenFactor();
        const bool enabled = m_Tween->Enabled();
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeNotice, text, count);
        // A notice that restarted the run starts a run of its own.
        if (m_Tween->Enabled() && (m_Tween->TweenFactor() < factor || !enabled))
            NoteRun();
    }
    // Frames of 0.1 s until the label hides (at most a minute).
    void RunUntilHidden()
    {
        // 600 frames of 0.1 s make 60 s, while the longest case below needs 21.5 s (5.3 + 5.3 +
        // 5.6 + 5.3). If the limit is reached the loop just ends, and the caller's checks have to
        // catch it.
        for (int i = 0; i < 600 && m_Label->ActiveSelf(); ++i)
            RunFrames(1, 0.1f);
    }

    ScreenScrollTip* m_Tip = nullptr;
    Engine::GameObject* m_Label = nullptr;
    Ui::TweenPosition* m_Tween = nullptr;
    std::vector<MarqueeRun> m_Runs;
};

TEST_F(ScreenScrollTipTest, TheTemplateHoldsEveryPathItsCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<ScreenScrollTip>("UI/Common/ScreenScrollTip"), std::vector<std::string>{});
}

TEST_F(ScreenScrollTipTest, TheLabelRunsFromTheRightEdgeToBeyondThePanelsLeftEdge)
{
    ASSERT_NE(LoadMarquee(), nullptr);
    // 44 pixels in from the right of the 1136-pixel screen, at the clip's centre.
    const Engine::Vector3 from = m_Tip->TweenPosFrom();
    // Half of 1136 is 568, and 44 pixels less gives 524, measured from the centre.
    EXPECT_FLOAT_EQ(from.x, 524.0f);
    EXPECT_FLOAT_EQ(from.y, 250.0f);
    Notice("News", 1);
    // Read after the notice, because the width depends on the text that the notice has set.
    const float labelWidth = static_cast<float>(m_Label->GetComponent<Ui::UILabel>()->Width());
    EXPECT_EQ(m_Tween->From(), from);
    // The end keeps the tween's own depth.
    EXPECT_EQ(m_Tween->To(), Engine::Vector3(-600.0f - labelWidth, 250.0f, 0.0f));
    EXPECT_FLOAT_EQ(m_Tween->Duration(), 5.0f + 0.3f * 4.0f);
}

TEST_F(ScreenScrollTipTest, NoticesAndTheirCountsMakeTheRuns)
{
    struct Step {
        std::string Text;
        int Count;
        // Frames of 0.1 s before the notice.
        int FramesBefore;
    };
    struct Case {
        const char* Name;
        std::vector<Step> Steps;
        std::vector<MarqueeRun> Runs;
    };
    // Ten frames put the second notice 1 s into the first run of 5.3 s, which therefore finishes
    // with its old text. In the fourth case the waiting texts share one run, "AB".
    const Case cases[] = {
        {"count 1", {{"A", 1, 0}}, {MarqueeRunOf("A")}},
        {"count 3", {{"Hello", 3, 0}}, {MarqueeRunOf("Hello"), MarqueeRunOf("Hello"), MarqueeRunOf("Hello")}},
        {"A then B, once each", {{"A", 1, 0}, {"B", 1, 10}}, {MarqueeRunOf("A"), MarqueeRunOf("A"), MarqueeRunOf("B")}},
        {"A three times, then B once",
         {{"A", 3, 0}, {"B", 1, 10}},
         {MarqueeRunOf("A"), MarqueeRunOf("A"), MarqueeRunOf("AB"), MarqueeRunOf("A")}},
        {"the same text twice while it runs",
         {{"A", 1, 0}, {"A", 2, 10}},
         {MarqueeRunOf("A"), MarqueeRunOf("A"), MarqueeRunOf("A")}},
        {"count 0, no text and a negative count", {{"A", 0, 0}, {"", 2, 0}, {"B", -1, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The list belongs to the fixture and would otherwise still hold the runs of the case
        // before.
        m_Runs.clear();
        ASSERT_NE(LoadMarquee(), nullptr);
        for (const Step& step : c.Steps) {
            RunFrames(step.FramesBefore, 0.1f);
            Notice(step.Text, step.Count);
        }
        // Rejected notices start no run, so the idle state is checked directly instead of waiting
        // for a label to hide.
        if (c.Runs.empty()) {
            EXPECT_TRUE(m_Tip->Due().empty());
            EXPECT_FALSE(m_Tween->Enabled());
            EXPECT_EQ(m_Label->GetComponent<Ui::UILabel>()->Text(), "");
        } else {
            RunUntilHidden();
        }
        EXPECT_EQ(m_Runs, c.Runs);
        EXPECT_TRUE(m_Tip->Due().empty());
        // Notices go over a shared channel, so the old marquee has to be gone, a frame later,
        // before the next case loads its own.
        Engine::Destroy(&m_Tip->GetGameObject());
        RunFrames(1);
    }
}

TEST_F(ScreenScrollTipTest, ServerMarkupIsKeptAndASplicedNicknameIsEscaped)
{
    ASSERT_NE(LoadMarquee(), nullptr);
    Notice("[ff0000]Double gold[-] tonight", 1);
    EXPECT_EQ(m_Label->GetComponent<Ui::UILabel>()->Text(), "[ff0000]Double gold[-] tonight");
    const std::string tip = ScreenScrollTip::SpliceNickname("{0} won the arena", "[00ff00]Bob[-]");
    // Parsing prints the nickname's brackets as plain text; without the escape they would be taken
    // as colour codes and only "Bob won the arena" would be printed.
    EXPECT_EQ(Ui::Markup::Parse(tip).Printed, "[00ff00]Bob[-] won the arena");
}

}
}
