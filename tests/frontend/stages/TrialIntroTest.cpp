// The trial introduction: the start's checks (another match waited, a
// match running, the team's size and captain), the match results of its
// scene, the matching timer's texts, and the award boxes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "StageFixture.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/stages/TaskAward.h"
#include "frontend/stages/TrialIntro.h"
#include "frontend/stages/TrialLobby.h"
#include "frontend/stages/TrialRuleIntro.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace FrontendTests {
namespace {

// Checks when the trial introduction sends a start request, and how match and award answers change
// it. A test first enters a role with a given team, then opens the window for a mode, which
// decides the scene id the window works with. Answers are published on the Gfx channel, and the
// effects are read from the recorder and the window's own state. Tests clear the recorder after
// opening, so that what opening sends is not counted.
class TrialIntroTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        UseRows("3047\tTrialIntro\tUI/Trial/TrialIntro\t\t\t\t\t\t\t\t-1\t\t\n"
                "3040\tTaskAward\tUI/GameTask/TaskAward\t\t\t\t\t\t\t\t-1\t\t\n");
        // Text 853 ends in a placeholder, yet the captain case expects "Not the captain", so it
        // must be filled with an empty string.
        std::istringstream texts("Id\tString\n9\tCancel\n137\tMatching\n140\tOK\n852\tWaiting for {0}\n"
                                 "853\tNot the captain{0}\n854\tGo alone?\n855\tGo\n864\t{0} busy\n867\t{0} "
                                 "cancelled\n868\tAlready matching\n882\tGold trial\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // Stage 3001 is loaded for its name: the tip about another waited scene reads "Waiting for
        // Stage 3001".
        LoadStages({{3001, 0, 0}});
    }
    // The role's id is 77, and it is captain when the group's creator has the same id; 78 makes
    // someone else the captain. A waited scene of -1 means that no match is waited for.
    static void EnterTeam(int count, bool captain, int waited = -1)
    {
        EnterRole({});
        auto lock = LobbyClient::Instance().LockForWrite();
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        role->m_Guid = 77;
        role->Social().m_Group.Count = count;
        role->Social().m_Group.CreatorGuid = captain ? 77 : 78;
        role->m_WaitMatchSceneId = waited;
    }
    // The mode is chosen before the window is shown, since the scene follows from it: gold gives
    // 6001 and the trial mode 6002. EXPECT_NE does not end the test, so callers assert on the
    // returned pointer.
    TrialIntro* Open(const char* unit = TrialLobby::NAME_GOLD)
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject("TrialIntro");
        TrialIntro* intro = object ? object->GetComponent<TrialIntro>() : nullptr;
        EXPECT_NE(intro, nullptr);
        SelectMode(unit);
        Windows().ShowWindowByName("TrialIntro");
        return intro;
    }
    static void SelectMode(const char* unit);
    // Counts the start requests since the recorder was last cleared.
    std::size_t Starts() { return Recorder().Of(LogicTopics::GeStartMpve).size(); }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> tips;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeScreenTipInvoke))
            tips.push_back(e->Arg<std::string>(0));
        return tips;
    }
    std::vector<std::string> Dialogs()
    {
        std::vector<std::string> dialogs;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeShowDialog))
            dialogs.push_back(e->Arg<std::string>(0));
        return dialogs;
    }
};

// Through the lobby's own click path on a window of cells of its own.
void TrialIntroTest::SelectMode(const char* unit)
{
    // This lobby is gone when the function returns, but the chosen mode outlives it, and that is
    // what the introduction reads.
    TrialLobby lobby;
    lobby.OpenWindow(unit);
}

TEST_F(TrialIntroTest, TheStartsChecks)
{
    struct Case {
        const char* Name;
        int Count;
        bool Captain;
        int Waited;
        std::size_t Starts;
        std::vector<std::string> Tips;
        std::vector<std::string> Dialogs;
    };
    // The order of the checks shows in the rows. Waiting for another scene stops even a captain
    // with a full team, while waiting for 6001, the window's own, does not. The team's size is
    // looked at before the captain: two players under another captain get the question "Go
    // alone?", not the captain's tip.
    const Case cases[] = {
        {"another scene waited", 3, true, 3001, 0, {"Waiting for Stage 3001"}, {}},
        {"its own scene waited", 3, true, 6001, 1, {}, {}},
        {"a full team, the captain", 3, true, -1, 1, {}, {}},
        {"a full team led by another", 3, false, -1, 0, {"Not the captain"}, {}},
        {"a team of two", 2, false, -1, 0, {}, {"Go alone?"}},
        {"alone", 0, false, -1, 0, {}, {"Go alone?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterTeam(c.Count, c.Captain, c.Waited);
        TrialIntro* intro = Open();
        ASSERT_NE(intro, nullptr);
        EXPECT_EQ(intro->SceneId(), 6001);
        Recorder().Clear();
        intro->OnClickStart();
        EXPECT_EQ(Starts(), c.Starts);
        EXPECT_EQ(Tips(), c.Tips);
        EXPECT_EQ(Dialogs(), c.Dialogs);
        Windows().HideWindowByName("TrialIntro");
        // Each case enters its own team, so the window is hidden and the shared client emptied
        // first.
        LobbyClient::Instance().Reset();
    }
}

TEST_F(TrialIntroTest, TheConfirmationsGoButtonStartsOnce)
{
    EnterTeam(0, false);
    TrialIntro* intro = Open(TrialLobby::NAME_TRIAL);
    ASSERT_NE(intro, nullptr);
    // The trial mode's panel gives its scene.
    EXPECT_EQ(intro->SceneId(), 6002);
    Recorder().Clear();
    intro->OnClickStart();
    ASSERT_EQ(Recorder().Of(GfxTopics::GeShowDialog).size(), 1u);
    // The dialog's fifth argument is the callback that takes the pressed button. It is copied out
    // so the test can press without a real dialog.
    auto pressed = Recorder().Of(GfxTopics::GeShowDialog).front()->Arg<MyAction<std::int32_t>>(4);
    EXPECT_EQ(std::any_cast<std::string>(Recorder().Of(GfxTopics::GeShowDialog).front()->Args.at(2)), "Go");
    // Button 2 must send nothing; button 1, labelled "Go", sends the start with the scene of the
    // trial mode.
    pressed(2);
    EXPECT_EQ(Starts(), 0u);
    pressed(1);
    ASSERT_EQ(Starts(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeStartMpve).front()->Arg<std::int32_t>(0), 6002);
}

TEST_F(TrialIntroTest, MatchResultsOfItsSceneOnly)
{
    EnterTeam(3, true);
    TrialIntro* intro = Open();
    ASSERT_NE(intro, nullptr);
    Recorder().Clear();
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    // A result for scene 6999 must leave the window idle, although its code is the same 0 that
    // starts the matching for 6001 below.
    channel.Publish(GfxTopics::GeMpveMatchResult, std::string("Bo"), 0, 6999);
    EXPECT_FALSE(intro->IsMatching());
    channel.Publish(GfxTopics::GeMpveMatchResult, std::string("Bo"), 0, 6001);
    EXPECT_TRUE(intro->IsMatching());
    EXPECT_TRUE(intro->IsTimerRunning());
    // Two results were published but one state change is recorded, so the foreign result sent
    // none.
    ASSERT_EQ(Recorder().Of(GfxTopics::GeMatchStateChange).size(), 1u);
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeMatchStateChange).front()->Arg<bool>(1));
    // Starting again while matching: the one-button message.
    intro->OnClickStart();
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"Already matching"});
    EXPECT_EQ(Starts(), 0u);
    // Code 4 gives the busy tip but the matching goes on; code 12 gives the cancelled tip and ends
    // both the matching and its timer.
    channel.Publish(GfxTopics::GeMpveMatchResult, std::string("Bo"), 4, 6001);
    EXPECT_TRUE(intro->IsMatching());
    channel.Publish(GfxTopics::GeMpveMatchResult, std::string("Bo"), 12, 6001);
    EXPECT_FALSE(intro->IsMatching());
    EXPECT_FALSE(intro->IsTimerRunning());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Bo busy", "Bo cancelled"}));
}

TEST_F(TrialIntroTest, TheMatchingTimersTexts)
{
    // Seconds are cut, not rounded, so 59.95 stays "00:59". Minutes run past 99: 6005 = 100 * 60 +
    // 5 gives "100:05".
    const std::pair<float, const char*> times[] = {{59.95f, "00:59"}, {60.0f, "01:00"}, {6005.0f, "100:05"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(TrialIntro::TimeText(seconds), text) << seconds;
    // The dots grow by one each tenth of a second and start over after six: 0.65 s gives 6, and
    // 0.75 s, the seventh step, gives 0.
    EXPECT_EQ(TrialIntro::DotCount(0.65f), 6);
    EXPECT_EQ(TrialIntro::DotCount(0.75f), 0);
}

TEST_F(TrialIntroTest, TheAwardBoxesFollowTheDueBox)
{
    EnterTeam(0, false);
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        MpveAwardInfo award;
        // Box 2 is the one due for scene 6001 and has not been taken. The entry has to be there
        // before the window opens.
        award.AwardIndex = 2;
        award.IsGet = false;
        LobbyClient::Instance().CurrentRole()->Progress().m_MpveAward[6001] = award;
    }
    TrialIntro* intro = Open();
    ASSERT_NE(intro, nullptr);
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    // Another scene's answer changes nothing.
    channel.Publish(GfxTopics::GeMpveAward, 6999, 2, 10, std::vector<std::int32_t>{}, std::vector<std::int32_t>{},
                    MpveAwardResult::Succeed);
    EXPECT_TRUE(intro->Box(1)->GetTransform().Find("1lock")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Windows().IsWindowVisible("TaskAward"));
    channel.Publish(GfxTopics::GeMpveAward, 6001, 2, 10, std::vector<std::int32_t>{}, std::vector<std::int32_t>{},
                    MpveAwardResult::Succeed);
    // Indexed by box number from 1, so entry 0 is a filler. With box 2 just awarded, box 1 shows
    // "2unlock", box 2 "3Yse" and the later ones stay locked.
    const char* shown[] = {"", "2unlock", "3Yse", "1lock", "1lock", "1lock"};
    for (int i = 1; i <= 5; ++i) {
        Engine::GameObject* box = intro->Box(i);
        ASSERT_NE(box, nullptr);
        // Compares all four children, so exactly one may be active in each box and "4No" in none.
        for (const char* child : {"1lock", "2unlock", "3Yse", "4No"})
            EXPECT_EQ(box->GetTransform().Find(child)->GetGameObject().ActiveSelf(), std::string(child) == shown[i])
                << i << " " << child;
    }
    const auto* label = intro->Box(2)->GetTransform().Find("LabelBox")->GetGameObject().GetComponent<Ui::UILabel>();
    EXPECT_EQ(label->GetColor(), Engine::Color(1.0f, 0.3529412f, 0.0f, 1.0f));
    // The reward pop-up shows the gain.
    EXPECT_TRUE(Windows().IsWindowVisible("TaskAward"));
    Recorder().Clear();
    intro->OnClickBox(intro->Box(4));
    ASSERT_EQ(Recorder().Of(LogicTopics::GeRequestMpveAward).size(), 1u);
    // The request carries the due index 2, although box 4 was clicked.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestMpveAward).front()->Arg<std::int32_t>(1), 2);
}

TEST_F(TrialIntroTest, EveryPathTheCodeLooksUpExists)
{
    EXPECT_EQ(CheckWindowTemplate<TrialIntro>("UI/Trial/TrialIntro"), std::vector<std::string>{});
    // The rule window is not opened by the tests here, so its template is checked alongside.
    EXPECT_EQ(CheckWindowTemplate<TrialRuleIntro>("UI/Trial/TrialRuleIntro"), std::vector<std::string>{});
}

}
}
