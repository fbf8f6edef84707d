// The Mars matching windows: their templates; the clock and the dots; a
// match started and stopped with the window's own scene (1v1 and 3v3), a
// refused scene; refusals by type while matching and while idle, with the
// attempt refusal skipping one cancel; the other buttons only warning while
// matching; the rank text and the prize of the rank.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Client/Lobby/JsonMessageID.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "PvpTestSupport.h"
#include "frontend/pvp/MarsManager.h"
#include "frontend/pvp/MarsManager3v3.h"
#include "frontend/pvp/MarsManager5v5.h"
#include "frontend/pvp/MarsMatchWindow.h"

namespace FrontendTests {
namespace {

// Adds readers for the scenes that were asked for and cancelled, and a way to send a refusal. The
// windows are driven by calling their button methods directly, and the results are read from the
// recorder and the labels.
class MarsWindowsTest : public PvpFixture {
protected:
    template <class W = MarsManager>
    W* Open(const std::string& name = "Mars")
    {
        W* window = Show<W>(name);
        EXPECT_NE(window, nullptr) << name;
        return window;
    }
    std::vector<std::int32_t> Selected()
    {
        std::vector<std::int32_t> scenes;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeSelectScene))
            scenes.push_back(e->Arg<std::int32_t>(0));
        return scenes;
    }
    // The cancel topic carries a MatchSceneEnum while the select topic carries a plain integer.
    // The cast lets both be compared with the same scene numbers.
    std::vector<int> Cancelled()
    {
        std::vector<int> scenes;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeCancelMatch))
            scenes.push_back(static_cast<int>(e->Arg<MatchSceneEnum>(0)));
        return scenes;
    }
    // The tests read the dialogs straight after this call without running a frame, so the window
    // has to react while the topic is being published.
    static void Refuse(GowMatchResult type)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePvpmatchResult, type);
    }
};

TEST_F(MarsWindowsTest, TemplatesHoldEveryPathTheWindowsLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<MarsManager>("UI/Mars/Mars"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<MarsManager3v3>("UI/Mars/Mars3v3"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<MarsManager5v5>("UI/Mars/Mars5v5"), std::vector<std::string>());
    for (const char* path : {"UI/Mars/Mars", "UI/Mars/Mars3v3", "UI/Mars/Mars5v5"}) {
        Engine::GameObject* copy = LoadTemplate(path);
        ASSERT_NE(copy, nullptr);
        auto* window = copy->GetComponent<MarsMatchWindow>();
        ASSERT_NE(window, nullptr) << path;
        // The template's scene number replaces the one set in the class. A window built without a
        // template keeps its own default, as the three checks after the loop show.
        EXPECT_EQ(window->SceneId(), 4001) << path << ": the sample matches for the PvP arena";
    }
    EXPECT_EQ(MarsManager().SceneId(), 3001);
    EXPECT_EQ(MarsManager3v3().SceneId(), 3004);
    EXPECT_EQ(MarsManager5v5().SceneId(), 3005);
}

TEST_F(MarsWindowsTest, ClockAndDotsFollowTheMatchingTime)
{
    struct Clock {
        float Seconds;
        const char* Text;
    };
    // Seconds are cut off, not rounded, so 59.9 is still 00:59. Minutes do not roll over into
    // hours: 6000 seconds are 100:00. A negative time counts as zero.
    for (const Clock c : {Clock{0.0f, "00:00"}, Clock{59.9f, "00:59"}, Clock{60.0f, "01:00"}, Clock{65.4f, "01:05"},
                          Clock{600.0f, "10:00"}, Clock{6000.0f, "100:00"}, Clock{-3.0f, "00:00"}})
        EXPECT_EQ(MarsMatchWindow::ClockText(c.Seconds), c.Text) << c.Seconds;
    struct Dots {
        float Seconds;
        int Count;
    };
    // One dot is added every tenth of a second, from none to six, and then the row starts again:
    // 0.65 gives 6, and 0.75 is the seventh step and gives 0. The samples lie between steps so
    // that float rounding cannot tip them over.
    for (const Dots d : {Dots{0.05f, 0}, Dots{0.15f, 1}, Dots{0.65f, 6}, Dots{0.75f, 0}, Dots{0.85f, 1}})
        EXPECT_EQ(MarsMatchWindow::DotCount(d.Seconds), d.Count) << d.Seconds;

    EnterRole([](RoleInfo&) {});
    MarsManager* window = Open();
    ASSERT_NE(window, nullptr);
    window->Matching();
    // Thirteen frames of 0.05 make 0.65 seconds, hence six dots and a clock still at zero. The
    // next forty bring the time to 2.65 seconds, shown as 00:02.
    RunFrames(13, 0.05f);
    EXPECT_EQ(Text(*window, "Right0/Time/Clock"), "00:00");
    EXPECT_EQ(Text(*window, "Right0/Time/Matching"), "T137......");
    RunFrames(40, 0.05f);
    EXPECT_EQ(Text(*window, "Right0/Time/Clock"), "00:02");
}

TEST_F(MarsWindowsTest, AMatchStartsAndStopsWithTheWindowsOwnScene)
{
    EnterRole([](RoleInfo&) {});
    struct Case {
        const char* Name;
        int Scene;
    };
    for (const Case c : {Case{"Mars", 4001}, Case{"Mars3v3", 3004}}) {
        MarsMatchWindow* window = Open<MarsMatchWindow>(c.Name);
        ASSERT_NE(window, nullptr);
        // The scene is set by hand because the template's number is 4001 for both windows. With
        // 3004 in the second case, a window that sent a fixed scene would fail.
        window->SetSceneId(c.Scene);
        Recorder().Clear();
        EXPECT_EQ(Text(*window, "Right0/Button/Label"), "T138");
        window->Matching();
        EXPECT_TRUE(window->IsMatching());
        EXPECT_EQ(Selected(), std::vector<std::int32_t>{c.Scene}) << c.Name;
        EXPECT_EQ(Text(*window, "Right0/Button/Label"), "T143");
        EXPECT_TRUE(At(*window, "Right0/Time")->ActiveSelf());
        // Two seconds pass while matching, so the clock has something to lose when the match is
        // stopped.
        RunFrames(20, 0.1f);
        // The same method starts and stops: called while matching, it cancels the scene, zeroes
        // the clock and hides the time block.
        window->Matching();
        EXPECT_FALSE(window->IsMatching());
        EXPECT_EQ(Cancelled(), std::vector<int>{c.Scene}) << c.Name;
        EXPECT_EQ(Text(*window, "Right0/Time/Clock"), "00:00");
        EXPECT_EQ(Text(*window, "Right0/Time/Matching"), "");
        EXPECT_FALSE(At(*window, "Right0/Time")->ActiveSelf());
        Windows().HideWindowByName(c.Name);
    }
}

TEST_F(MarsWindowsTest, ASceneWithoutARowOrOfTheSinglePlayerTypeIsRefusedWithOneLine)
{
    EnterRole([](RoleInfo&) {});
    MarsManager* window = Open();
    ASSERT_NE(window, nullptr);
    for (const int scene : {3001, 9999}) {
        // The log and the recorder are cleared for each scene, so exactly one line has to be
        // written per refused request.
        ClearLog();
        Recorder().Clear();
        window->SetSceneId(scene);
        window->Matching();
        EXPECT_FALSE(window->IsMatching()) << scene;
        EXPECT_TRUE(Selected().empty()) << scene;
        EXPECT_EQ(LogLinesWith("no match is asked for").size(), 1u) << scene;
    }
}

TEST_F(MarsWindowsTest, RefusalsShowTheirDialogAndEndARunningMatch)
{
    EnterRole([](RoleInfo&) {});
    MarsManager* window = Open();
    ASSERT_NE(window, nullptr);
    struct Case {
        GowMatchResult Type;
        const char* Text;
        std::vector<int> Cancels;
    };
    const Case cases[] = {
        {GowMatchResult::TYPE_ALREADYGOW, "T167", {4001}},
        {GowMatchResult::TYPE_TIMEWRONG, "T156", {4001}},
        {GowMatchResult::TYPE_LEVELWRONG, "T173", {4001}},
        {GowMatchResult::TYPE_ALREADYATTEMPT, "T166", {}},
        {static_cast<GowMatchResult>(9), "T156", {4001}},
    };
    // Each pass starts a match and then clears the recorder, which removes the request itself.
    // What remains is the refusal's dialog and, except for the attempt refusal, one cancel.
    for (const Case& c : cases) {
        window->Matching();
        Recorder().Clear();
        Refuse(c.Type);
        EXPECT_EQ(Dialogs(), std::vector<std::string>{c.Text});
        const auto dialog = Recorder().Of(GfxTopics::GeShowDialog);
        ASSERT_EQ(dialog.size(), 1u);
        EXPECT_EQ(dialog[0]->Arg<std::string>(1), "T140");
        EXPECT_FALSE(window->IsMatching()) << c.Text;
        EXPECT_EQ(Cancelled(), c.Cancels) << c.Text;
        // The attempt refusal uses up its own skipped cancel when it ends the running match.
        // Cancelling is allowed again at once, which is why the row after it expects a cancel.
        EXPECT_TRUE(window->CanCancelMatch());
    }
}

// A match request the link reports failed is answered by no one: the
// window stops matching and takes the world's wait back; another request's
// failure leaves the match running.
TEST_F(MarsWindowsTest, AMatchRequestTheLinkReportsFailedEndsTheMatching)
{
    EnterRole([](RoleInfo&) {});
    MarsManager* window = Open();
    ASSERT_NE(window, nullptr);
    window->Matching();
    ASSERT_TRUE(window->IsMatching());
    Recorder().Clear();
    auto fail = [](JsonMessageID request) {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeLobbyRequestFailed, static_cast<std::int32_t>(request));
    };
    // The topic is shared by all lobby requests and carries the id of the failed one, so the
    // window has to compare it before it stops.
    fail(JsonMessageID::RequestVigor);
    EXPECT_TRUE(window->IsMatching());
    fail(JsonMessageID::RequestMatch);
    EXPECT_FALSE(window->IsMatching());
    EXPECT_EQ(Cancelled(), std::vector<int>{4001});
    EXPECT_EQ(Text(*window, "Right0/Time/Matching"), "");
    // Since Matching switches between the two states, a handler that called it without checking
    // would start a match here.
    fail(JsonMessageID::RequestMatch);
    EXPECT_FALSE(window->IsMatching()) << "an idle window does not start matching";
}

TEST_F(MarsWindowsTest, AnAttemptRefusalWhileIdleSkipsTheNextCancelOnly)
{
    EnterRole([](RoleInfo&) {});
    MarsManager* window = Open();
    ASSERT_NE(window, nullptr);
    // No match is running, so there is nothing to cancel yet. The refusal is remembered instead,
    // and CanCancelMatch stays false until the next stop.
    Refuse(GowMatchResult::TYPE_ALREADYATTEMPT);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"T166"});
    EXPECT_FALSE(window->IsMatching());
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(window->CanCancelMatch());
    // The first start and stop use up the remembered refusal and send no cancel. The second pair
    // below cancels as usual, leaving one entry in total.
    window->Matching();
    window->Matching();
    EXPECT_TRUE(Cancelled().empty());
    window->Matching();
    window->Matching();
    EXPECT_EQ(Cancelled(), std::vector<int>{4001});
}

TEST_F(MarsWindowsTest, TheOtherButtonsOnlyWarnWhileMatching)
{
    EnterRole([](RoleInfo&) {});
    MarsManager* window = Open();
    ASSERT_NE(window, nullptr);
    window->Matching();
    // One second passes before the buttons are pressed and 1.1 seconds after. The clock reads
    // 00:02 at the end only if the warnings did not restart or pause it.
    RunFrames(10, 0.1f);
    Recorder().Clear();
    window->Return();
    window->ChangeShow();
    window->ShowSkill();
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"T139", "T139", "T139"}));
    EXPECT_TRUE(window->IsMatching());
    EXPECT_TRUE(Windows().IsWindowVisible("Mars"));
    EXPECT_FALSE(Windows().IsWindowVisible(Ranking::c_WindowName));
    RunFrames(11, 0.1f);
    EXPECT_EQ(Text(*window, "Right0/Time/Clock"), "00:02");

    // Once the match is stopped, the same buttons do their work: ChangeShow opens the ranking on
    // the Mars table, and Return hides the window.
    window->Matching();
    window->ChangeShow();
    EXPECT_TRUE(Windows().IsWindowVisible(Ranking::c_WindowName));
    EXPECT_EQ(Ranking::CurrentTable(), Ranking::c_TableMars);
    EXPECT_EQ(Text(*window, "Button/Label"), "T142");
    EXPECT_EQ(Text(*window, "TitleBack/Title"), "T141");
    window->Return();
    EXPECT_FALSE(Windows().IsWindowVisible("Mars"));
}

TEST_F(MarsWindowsTest, TheRankTextAndThePrizeFollowTheTopListAndTheRank)
{
    // A prize row covers its first rank but not its last: rank 3 falls in the second row, not the
    // first, and rank 6 in neither.
    std::istringstream prizes("FitBegin\tFitEnd\tMoney\tGold\tBindDiamond\tItemCount\n1\t3\t1000\t10\t0\t0\n"
                              "3\t6\t2000\t20\t5\t0\n");
    GowConfigProvider::Instance().LoadGowPrize(&prizes);
    struct Case {
        std::vector<std::uint64_t> Top;
        int RankId;
        const char* Rank;
        const char* Diamond;
        const char* Money;
    };
    // The order of the cases matters. Rank 6 finds no prize row and keeps the 10 and 1000 that
    // rank 2 painted just before it. The rank is shown as a number for the list that contains guid
    // 1, and as T35 for the two lists without it.
    const Case cases[] = {
        {{7, 8, 1, 9}, 3, "3", "20", "2000"},
        {{7, 8}, 2, "T35", "10", "1000"},
        {{}, 6, "T35", "10", "1000"},
    };
    EnterRole([](RoleInfo& role) { role.Progress().m_Gow.GowElo = 1234; });
    MarsManager* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(*window, "Head/name_label"), "Ann");
    EXPECT_EQ(Text(*window, "LeftFrame/Top/Label1"), "Knight");
    EXPECT_EQ(Sprite(&window->GetGameObject(), "Head/headPic"), "hero_01");
    for (const Case& c : cases) {
        // The rating set before the loop is not set again, yet 1234 is expected in each case, so
        // entering again has to keep the role's other values. The top list is cleared for the same
        // reason, or entries would pile up.
        EnterRole([&](RoleInfo& role) {
            role.Progress().m_Gow.RankId = c.RankId;
            role.Progress().m_Gow.GowTop.clear();
            for (std::uint64_t guid : c.Top) {
                GowDataForMsg entry;
                entry.m_Guid = guid;
                role.Progress().m_Gow.GowTop.push_back(entry);
            }
        });
        // The labels are read after a reopening, which paints the changed rank and list.
        Windows().HideWindowByName("Mars");
        Open();
        EXPECT_EQ(Text(*window, "LeftFrame/Score"), "1234");
        EXPECT_EQ(Text(*window, "LeftFrame/Rank"), c.Rank) << c.RankId;
        // Rank 6 equals the last row's end: no prize, the labels keep theirs.
        EXPECT_EQ(Text(*window, "LeftFrame/Award/Diamond"), c.Diamond) << c.RankId;
        EXPECT_EQ(Text(*window, "LeftFrame/Award/Money"), c.Money) << c.RankId;
    }
    const auto asked = Recorder().Of(LogicTopics::GeGetGowstarList);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0]->Arg<std::int32_t>(1), 100);
}

}
}
