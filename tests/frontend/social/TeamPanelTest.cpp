// The team panel: its templates; the member tab in captain, own, others
// order with the buttons that fit each row and names shown as typed; rows
// kept when the member guids are the same; the notice of unseen requests;
// the one invitation dialog and its queue; acceptance refused in a full
// team; a kick while waiting for a match; the tips of the results, and the
// end of membership hiding the window with both row maps empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/TeamOperateResult.h"
#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UILabel.h"
#include "TeamTestSupport.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/social/TeamItem.h"
#include "frontend/social/TeamManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace FrontendTests {
namespace {

// Drives the real team panel through the singletons it reads and the topics it listens to, then
// compares its rows, labels and recorded events with the expected ones. A test puts a group into
// the lobby client's current role, publishes a topic or calls a button handler, and looks at the
// panel as soon as that returns. The lobby client, the wait-match scene id, the panel's current
// table and the data tables outlive a test, so the fixture resets them at both ends. The recorder
// keeps adding up events, so a test clears it right before the step whose events it counts.
constexpr const char* c_TeamPanelRows = "17\tPointing\tUI/Guide/Pointing\t\t\t\t\t\t\t\t-1\t\t\n"
                                        "27\tTeam\tUI/Team/Team\t\t\t\t\ttrue\t\t\t1\t1\t2\n";

class TeamPanelTest : public ToolkitFixture {
protected:
    // The component types, tables, texts and an empty lobby are in place before the windows are
    // loaded, because loading is when the panel is built. The recorder is cleared last, so events
    // from loading and from the first frame never count in a test.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterSocialComponents();
        ResetAllDataTables();
        LoadTeamTexts();
        UseRows(c_TeamPanelRows);
        LobbyClient::Instance().Reset();
        TeamManager::ResetCurrTable();
        // As the main city loads it: shown, and hidden by the panel itself.
        Windows().LoadAllWindows(UISceneType::MainCityScene, UICameraObject()->GetComponent<Engine::Camera>());
        RunFrames(1);
        Engine::GameObject* object = Windows().GetWindowGoByName(TeamManager::c_WindowName);
        m_Panel = object ? object->GetComponent<TeamManager>() : nullptr;
        Recorder().Clear();
    }
    // Runs after a failed assertion too, so a scene id set halfway through a test cannot leak into
    // the next one, where a kick would then send an extra cancel. The fixture's own state goes
    // first, the base class last.
    void TearDown() override
    {
        WorldSystem::Instance().Scenes().SetWaitMatchSceneId(-1);
        TeamManager::ResetCurrTable();
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // Stores the group before publishing it, so a handler that reads the role and one that reads
    // the event argument see the same team. The write lock lives inside EnterRoleWithTeam and is
    // released before the handlers run.
    void Sync(const GroupInfo& group)
    {
        EnterRoleWithTeam(group);
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupInfo, group);
    }
    static std::string Text(Engine::GameObject& row, const char* path)
    {
        Engine::Transform* child = row.GetTransform().Find(path);
        Ui::UILabel* label = child ? child->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->PrintedText() : "<none>";
    }
    // Looks at the child's own flag, so rows can be checked while the window itself is hidden. A
    // path that does not exist also reads as not shown; the template test is what proves the paths
    // are there.
    static bool Shown(Engine::GameObject& row, const char* path)
    {
        Engine::Transform* child = row.GetTransform().Find(path);
        return child && child->GetGameObject().ActiveSelf();
    }
    // Texts of the tips since the last clear, in the order they were published. The cast is there
    // because the method is const while Recorder() is used through a non-const fixture.
    std::vector<std::string> Tips() const
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* tip : const_cast<TeamPanelTest*>(this)->Recorder().Of(GfxTopics::GeScreenTipInvoke))
            texts.push_back(tip->Arg<std::string>(0));
        return texts;
    }
    // Keeps each published value, so {false} (told that there is nothing) and {} (told nothing)
    // stay different results.
    std::vector<bool> Notices()
    {
        std::vector<bool> values;
        for (const RecordedEvent* notice : Recorder().Of(GfxTopics::ShowPointingTeamNotice))
            values.push_back(notice->Arg<bool>(0));
        return values;
    }
    // Null when the window or its component was not found, so a test asserts it before the first
    // use.
    TeamManager* m_Panel = nullptr;
};

TEST_F(TeamPanelTest, TemplatesHoldEveryPathThePanelLooksUp)
{
    // The check returns the paths it could not find; comparing with an empty list makes a failure
    // print them.
    EXPECT_EQ(CheckWindowTemplate<TeamManager>("UI/Team/Team"), std::vector<std::string>());
    auto row = Engine::Resources::Load<Engine::ObjectTemplate>(TeamManager::c_RowTemplate);
    ASSERT_NE(row, nullptr);
    Engine::GameObject* copy = LoadTemplate(TeamManager::c_RowTemplate);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<TeamItem>(), nullptr);
    // The row is a template of its own, which the window check above does not cover, so the paths
    // are listed by hand. A new lookup in the row needs its path added here.
    for (const char* path : {"leader", "No", "Yes", "leave", "leave/Label", "name", "lv", "Sprite", "zhanli"})
        EXPECT_NE(copy->GetTransform().Find(path), nullptr) << path;
    EXPECT_NE(Engine::Resources::Load<Engine::ObjectTemplate>("UI/Guide/Pointing"), nullptr);
}

TEST_F(TeamPanelTest, SetsItselfUpHiddenWithTheNoticeMarkAtAThirdOfThePoint)
{
    ASSERT_NE(m_Panel, nullptr);
    EXPECT_FALSE(Windows().IsWindowVisible(TeamManager::c_WindowName));
    Engine::GameObject* mark = m_Panel->NoticeMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Name(), "Pointing");
    EXPECT_FALSE(mark->ActiveSelf());
    // A local position, so the check holds wherever the mark's parent sits.
    EXPECT_FLOAT_EQ(mark->GetTransform().LocalPosition().x, 16.0f);
    EXPECT_FLOAT_EQ(mark->GetTransform().LocalPosition().y, 16.0f);
}

TEST_F(TeamPanelTest, MemberTabListsCaptainThenPlayerThenOthersWithTheButtonsThatFit)
{
    ASSERT_NE(m_Panel, nullptr);
    struct Case {
        std::uint64_t Captain;
        std::vector<std::string> Names;
        // One entry for each row's button; an empty string means that the button is hidden.
        std::vector<std::string> LeaveTexts;
    };
    const Case cases[] = {
        // The player is the captain: kicks on the others' rows.
        {1, {"Ann", "Cid", "[ff0000]Bob"}, {"T562 {0}", "T563 {0}", "T563 {0}"}},
        // Bob is: only the player's own row has a button.
        {2, {"[ff0000]Bob", "Ann", "Cid"}, {"", "T562 {0}", ""}},
    };
    for (const Case& c : cases) {
        // The members arrive as 3, 1, 2, an order that neither case expects, so a panel that just
        // copied the list would fail. With captain 1 the player is already first and Cid and Bob
        // follow in list order; with captain 2 it is Bob, then Ann, then Cid.
        Sync(Team(c.Captain, {Member(3, "Cid"), Member(1, "Ann"), Member(2, "[ff0000]Bob")}));
        const std::vector<Engine::GameObject*> rows = m_Panel->Rows();
        ASSERT_EQ(rows.size(), 3u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Bob's nick holds a colour code, and the label has to print it literally instead of
            // turning red.
            EXPECT_EQ(Text(*rows[i], "name"), c.Names[i]) << i;
            EXPECT_EQ(Shown(*rows[i], "leader"), i == 0) << i;
            EXPECT_FALSE(Shown(*rows[i], "No"));
            EXPECT_FALSE(Shown(*rows[i], "Yes"));
            // Text and visibility are checked against the same entry: T562 is on the player's own
            // row, T563 on a row the captain may kick.
            EXPECT_EQ(Shown(*rows[i], "leave"), !c.LeaveTexts[i].empty()) << i;
            if (!c.LeaveTexts[i].empty()) {
                EXPECT_EQ(Text(*rows[i], "leave/Label"), c.LeaveTexts[i]) << i;
            }
        }
        EXPECT_EQ(Text(*rows[0], "lv"), "LV 10");
        // The shared record keeps the lobby's order.
        LobbyClient::Instance().ReadRole(
            [](const RoleInfo& role) { EXPECT_EQ(role.Social().m_Group.Members[0].Nick, "Cid"); });
        // Only rows of the same guids are rebuilt: another captain is a new
        // sync of the same members, so the next case clears them first.
        Sync(Team(c.Captain, {}));
    }
}

TEST_F(TeamPanelTest, SyncOfTheSameMemberGuidsKeepsTheRowsAsTheyAre)
{
    ASSERT_NE(m_Panel, nullptr);
    Sync(Team(1, {Member(1, "Ann"), Member(2, "Bob")}));
    const std::vector<Engine::GameObject*> before = m_Panel->Rows();
    // Both levels and Bob's nick change while the guids stay 1 and 2. The row pointers therefore
    // hold and row 1 still reads "Bob", not "Bobby": new data for the same members does not reach
    // the member rows through a sync.
    Sync(Team(1, {Member(1, "Ann", 30), Member(2, "Bobby", 40)}));
    EXPECT_EQ(m_Panel->Rows(), before);
    EXPECT_EQ(Text(*before[1], "name"), "Bob");
    // Still two members, so it is the change of guid 2 to 3, and not a change of count, that
    // rebuilds the rows.
    Sync(Team(1, {Member(1, "Ann"), Member(3, "Cid")}));
    ASSERT_EQ(m_Panel->Rows().size(), 2u);
    EXPECT_EQ(Text(*m_Panel->Rows()[1], "name"), "Cid");
}

TEST_F(TeamPanelTest, NoticeOfUnseenRequestsIsTheCaptainsOnly)
{
    ASSERT_NE(m_Panel, nullptr);
    struct Case {
        const char* Name;
        std::uint64_t Captain;
        std::vector<GroupMemberInfo> Confirms;
        // The captain gets a value in either case, true or false; for a member nothing is
        // published.
        std::vector<bool> Published;
        bool MarkShown;
    };
    const Case cases[] = {
        {"captain, a new request", 1, {Member(7, "Eve")}, {true}, true},
        {"captain, no requests", 1, {}, {false}, false},
        {"member, requests listed", 2, {Member(7, "Eve")}, {}, false},
    };
    // The cases share one panel, so their order matters: the first leaves the mark shown, and the
    // second proves that an emptied request list puts it away.
    for (const Case& c : cases) {
        Recorder().Clear();
        Sync(Team(c.Captain, {Member(1, "Ann"), Member(2, "Bob")}, c.Confirms));
        EXPECT_EQ(Notices(), c.Published) << c.Name;
        EXPECT_EQ(m_Panel->NoticeMark()->ActiveSelf(), c.MarkShown) << c.Name;
        // The member views are told once for each sync, whoever the captain is.
        EXPECT_EQ(Recorder().Of(GfxTopics::GeUpdataMemberInfo).size(), 1u) << c.Name;
    }
}

TEST_F(TeamPanelTest, RequestTabShowsRequestsToTheCaptainAndNothingToAMember)
{
    ASSERT_NE(m_Panel, nullptr);
    // The record is written without a sync event, so the rows can only come from pressing the tab
    // button.
    EnterRoleWithTeam(Team(2, {Member(1, "Ann"), Member(2, "Bob")}, {Member(7, "Eve")}));
    m_Panel->ConfirmListBtn();
    EXPECT_EQ(m_Panel->ConfirmRowCount(), 0u);
    // Two requests are listed but one row is expected: Ann, guid 1, is already a member, so her
    // request is left out.
    EnterRoleWithTeam(Team(1, {Member(1, "Ann"), Member(2, "Bob")}, {Member(7, "[ff0000]Eve"), Member(1, "Ann")}));
    Recorder().Clear();
    m_Panel->ConfirmListBtn();
    // Opening the tab withdraws the notice: one false is published, although Eve's request is
    // still waiting.
    EXPECT_EQ(Notices(), std::vector<bool>{false});
    const std::vector<Engine::GameObject*> rows = m_Panel->Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(*rows[0], "name"), "[ff0000]Eve");
    EXPECT_TRUE(Shown(*rows[0], "Yes"));
    EXPECT_TRUE(Shown(*rows[0], "No"));
    EXPECT_FALSE(Shown(*rows[0], "leave"));

    // Refusing from the row sends the refusal and asks for the team again.
    rows[0]->GetComponent<TeamItem>()->OnClickReject();
    // Asserted, not expected, because the next line indexes the first event.
    ASSERT_EQ(Recorder().Of(LogicTopics::GeRefuseRequest).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRefuseRequest)[0]->Arg<std::uint64_t>(0), 7u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestGroupInfo).size(), 1u);
}

TEST_F(TeamPanelTest, AcceptingARequestInAFullTeamIsRefusedHere)
{
    ASSERT_NE(m_Panel, nullptr);
    // Two members still fit a third, while three is a full team.
    for (int count : {2, 3}) {
        GroupInfo group = Team(1, {Member(1, "Ann"), Member(2, "Bob")}, {Member(7, "Eve")});
        // Only the count is changed; the member list holds two entries in both rounds. The refusal
        // therefore follows Count and not the length of the list.
        group.Count = count;
        EnterRoleWithTeam(group);
        // The panel outlives a round, and so does the current table, which is reset on the class.
        // Going to the member tab and back makes the request tab build its row from this round's
        // record.
        TeamManager::ResetCurrTable();
        m_Panel->MemberListBtn();
        m_Panel->ConfirmListBtn();
        Recorder().Clear();
        ASSERT_EQ(m_Panel->Rows().size(), 1u);
        m_Panel->Rows()[0]->GetComponent<TeamItem>()->OnClickAgree();
        const auto sent = Recorder().Of(LogicTopics::GeConfirmJoinGroup);
        if (count == 2) {
            ASSERT_EQ(sent.size(), 1u);
            // The topic carries a name from the team and the guid that is to join: here the
            // captain's own name and Eve's 7. An accepted invitation uses the same topic with the
            // inviter's name and the player's guid.
            EXPECT_EQ(sent[0]->Arg<std::string>(0), "Ann");
            EXPECT_EQ(sent[0]->Arg<std::uint64_t>(1), 7u);
            EXPECT_TRUE(Tips().empty());
        } else {
            // The full team is noticed before anything is sent, so the player gets the tip without
            // a trip to the lobby.
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(Tips(), std::vector<std::string>{"T567 {0}"});
        }
    }
}

TEST_F(TeamPanelTest, OneDialogForQueuedInvitationsAndTheNextOnARefusal)
{
    ASSERT_NE(m_Panel, nullptr);
    // A default group has no members, so the player can be invited.
    EnterRoleWithTeam(GroupInfo());
    auto invite = [](const std::string& sponsor, const std::string& leader) {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePinviteTeamMessage, sponsor, leader);
    };
    // Sponsor and leader are the same, which selects the captain's text T561. The two identical
    // invitations after it enter the queue once, giving Bob and Cid, and open no second dialog.
    invite("[ff0000]Bob", "[ff0000]Bob");
    invite("Cid", "Dan");
    invite("Cid", "Dan");
    auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    // The dialog text is markup, so the nick is escaped there, while the queue below keeps it as
    // typed.
    EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "T561 " + Ui::Markup::Escape("[ff0000]Bob"));
    EXPECT_EQ(m_Panel->InviteNames(), (std::vector<std::string>{"[ff0000]Bob", "Cid"}));

    // Refused: the next name, with the captain's text even from a member.
    dialogs[0]->Arg<MyAction<std::int32_t>>(4)(2);
    dialogs = Recorder().Of(GfxTopics::GeShowDialog);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1]->Arg<std::string>(0), "T561 Cid");
    // Eve joins the queue while Cid's dialog is open. She must be gone after the acceptance, which
    // the unchanged dialog count of two shows.
    invite("Eve", "Dan");
    // Accepted: the first name only, and the queue is dropped.
    dialogs[1]->Arg<MyAction<std::int32_t>>(4)(1);
    const auto sent = Recorder().Of(LogicTopics::GeConfirmJoinGroup);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Arg<std::string>(0), "Cid");
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(1), 1u);
    EXPECT_TRUE(m_Panel->InviteNames().empty());
    EXPECT_EQ(Recorder().Of(GfxTopics::GeShowDialog).size(), 2u);

    // A member's invitation names the member with its own text.
    invite("Cid", "Dan");
    // A third dialog proves that the dropped queue takes invitations again and that Cid, accepted
    // before, is not held to be a duplicate.
    ASSERT_EQ(Recorder().Of(GfxTopics::GeShowDialog).size(), 3u);
    EXPECT_EQ(Recorder().Of(GfxTopics::GeShowDialog)[2]->Arg<std::string>(0), "T579 Cid");
}

TEST_F(TeamPanelTest, KickWhileWaitingForAMatchCancelsTheMatchFirst)
{
    ASSERT_NE(m_Panel, nullptr);
    Sync(Team(1, {Member(1, "Ann"), Member(2, "Bob")}));
    // With a scene id set the kick has a match to cancel; with -1, further down, the same button
    // sends the quit alone.
    WorldSystem::Instance().Scenes().SetWaitMatchSceneId(2001);
    Recorder().Clear();
    m_Panel->Rows()[1]->GetComponent<TeamItem>()->OnClickLeave();
    // The keys are compared as an ordered list, so sending the quit before the cancel fails as
    // well.
    EXPECT_EQ(Recorder().Keys(EventChannelKind::Logic),
              (std::vector<std::string>{"lobby#ge_cancel_match", "lobby#ge_quit_group"}));
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQuitGroup)[0]->Arg<std::string>(0), "Bob");
    // Bob's row goes at once, without waiting for the lobby's answer.
    EXPECT_EQ(m_Panel->MemberRowCount(), 1u);

    // Leaving from one's own row drops that row and tells the member views;
    // the window waits for the leave result, and the record is the lobby's.
    Sync(Team(1, {Member(1, "Ann"), Member(2, "Bob")}));
    WorldSystem::Instance().Scenes().SetWaitMatchSceneId(-1);
    Windows().ShowWindowByName(TeamManager::c_WindowName);
    Recorder().Clear();
    m_Panel->Rows()[0]->GetComponent<TeamItem>()->OnClickLeave();
    EXPECT_EQ(Recorder().Keys(EventChannelKind::Logic), std::vector<std::string>{"lobby#ge_quit_group"});
    EXPECT_EQ(Recorder().Of(GfxTopics::GeUpdataMemberInfo).size(), 1u);
    EXPECT_EQ(m_Panel->MemberRowCount(), 1u);
    EXPECT_TRUE(Windows().IsWindowVisible(TeamManager::c_WindowName));
    // The count is still 2 after the click: the panel drops its row but leaves the shared record
    // for the lobby to change.
    LobbyClient::Instance().ReadRole([](const RoleInfo& role) { EXPECT_EQ(role.Social().m_Group.Count, 2); });
}

TEST_F(TeamPanelTest, ResultsShowTheirTipsAndAnEndedMembershipHidesTheWindow)
{
    ASSERT_NE(m_Panel, nullptr);
    using R = TeamOperateResult;
    struct Case {
        R Result;
        std::string Tip;
        // True when the result takes the player out of the team. A notice is about somebody else,
        // so the window and both rows stay.
        bool Ends;
    };
    const Case leaves[] = {
        {R::OR_Succeed, "T571 {0}", true}, {R::OR_Kickout, "T572 {0}", true},
        {R::OR_Dismiss, "T578 {0}", true}, {R::OR_Notice, "T580 " + Ui::Markup::Escape("[ff0000]Bob"), false},
        {R::OR_Unknown, "", false},
    };
    for (const Case& c : leaves) {
        // A result that ends the membership empties the row maps, so each case needs its two rows
        // built anew.
        Sync(Team(1, {Member(1, "Ann"), Member(2, "[ff0000]Bob")}));
        Windows().ShowWindowByName(TeamManager::c_WindowName);
        Recorder().Clear();
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeLeaveGroupResult, std::string("[ff0000]Bob"), c.Result);
        // An empty tip in the table means that no tip is published, not a tip with empty text.
        EXPECT_EQ(Tips(), c.Tip.empty() ? std::vector<std::string>() : std::vector<std::string>{c.Tip});
        EXPECT_EQ(Windows().IsWindowVisible(TeamManager::c_WindowName), !c.Ends);
        // Member and request rows are added together, so zero proves that both maps are empty with
        // one check.
        EXPECT_EQ(m_Panel->MemberRowCount() + m_Panel->ConfirmRowCount(), c.Ends ? 0u : 2u);
        // Clears the rows a case may have left; otherwise the next sync of guids 1 and 2 would
        // keep the old ones.
        Sync(Team(1, {}));
    }

    // A tip that still shows {0} was taken without a name; only T570 and T581 have Eve filled in.
    // An unknown result does have a tip here, unlike in the leave results.
    const std::pair<R, std::string> confirms[] = {
        {R::OR_Succeed, "T570 Eve"},  {R::OR_Overflow, "T567 {0}"}, {R::OR_Exists, "T583 {0}"},
        {R::OR_Busyness, "T564 {0}"}, {R::OR_Notice, "T581 Eve"},   {R::OR_HasTeam, "T569 {0}"},
        {R::OR_OutDate, "T582 {0}"},  {R::OR_Unknown, "T568 {0}"},
    };
    EnterRoleWithTeam(Team(1, {Member(1, "Ann")}));
    for (const auto& [result, tip] : confirms) {
        Recorder().Clear();
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeConfirmJoinGroupResult, std::string("Eve"), result);
        EXPECT_EQ(Tips(), std::vector<std::string>{tip}) << static_cast<int>(result);
    }
    // A member is told it joined, the captain that someone did.
    EnterRoleWithTeam(Team(2, {Member(1, "Ann")}));
    Recorder().Clear();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeConfirmJoinGroupResult, std::string("Eve"), R::OR_Succeed);
    // The same success gave T570 above; the only difference is that the captain is now guid 2 and
    // not the player.
    EXPECT_EQ(Tips(), std::vector<std::string>{"T565 Eve"});

    // A sent request that succeeds stays silent, since it has yet to be answered; the failures
    // share their texts with the answers above, except for T576.
    const std::pair<R, std::string> requests[] = {
        {R::OR_Succeed, ""},          {R::OR_Overflow, "T567 {0}"}, {R::OR_Exists, "T576 {0}"},
        {R::OR_Busyness, "T564 {0}"}, {R::OR_HasTeam, "T569 {0}"},  {R::OR_Unknown, "T568 {0}"},
    };
    for (const auto& [result, tip] : requests) {
        Recorder().Clear();
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeRequestJoinGroupResult, std::string("Eve"), result);
        EXPECT_EQ(Tips(), tip.empty() ? std::vector<std::string>() : std::vector<std::string>{tip});
    }
    Recorder().Clear();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeChangeCaptain);
    EXPECT_EQ(Tips(), std::vector<std::string>{"T584 {0}"});
}

}
}
