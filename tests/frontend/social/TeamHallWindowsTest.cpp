// The team hall and the windows it opens: the templates; the hall's own team
// slots and listed teams ("2/3", "35级", the own team left out, the team the
// player led left out once); the enter and auto-match buttons with and
// without a team and type; the join requests (one row per request, an answer
// removes its row); the type choice; the invitations with their cool-down;
// and the main-city panel following the team and its unseen requests.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/TeamOperateResult.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIToggle.h"
#include "TeamTestSupport.h"
#include "frontend/social/ChangeTeamTypeManager.h"
#include "frontend/social/InviteToPartyUI.h"
#include "frontend/social/MainCityTeamUI.h"
#include "frontend/social/MainUITeamItemManager.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/social/TeamApplyListManager.h"
#include "frontend/social/TeamHallManager.h"
#include "frontend/toolkitui/MainCityTopTween.h"

namespace FrontendTests {
namespace {

// One tab-separated line per window: an id, the name that Open passes to the window system, and
// the template path that the template test checks. The fields are positional, so the empty columns
// between the tabs have to stay. The last line keeps its newline because the last test appends a
// row for the main city straight after this text.
constexpr const char* c_HallRows = "3203\tMainCityTeamUI\tUI/Team/MainCityTeamUI\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                                   "3204\tTeamHallUI\tUI/Team/TeamHallUI\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                                   "3205\tTeamApplyList\tUI/Team/TeamApplyList\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                                   "3206\tChangeTeamType\tUI/Team/ChangeTeamType\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                                   "3207\tInviteTeamUI\tUI/Team/InviteTeamUI\t\t\t\t\t\ttrue\t\t0\t1\t\n";

// Tests here share one rhythm: EnterRoleWithTeam puts a role and its team in the lobby, Open makes
// the window, Recorder().Clear() drops the events of the setup, then a click or a published event
// is checked through the recorder and the labels. The lobby, the scene table and the recorder
// outlive a single step, so a check that counts events counts from the last Clear.
class TeamHallWindowsTest : public ToolkitFixture {
protected:
    // The base fixture comes first, since the other steps build on it. The window rows have to be
    // in place before a test calls Open, which finds its window by name.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterSocialComponents();
        ResetAllDataTables();
        LoadTeamTexts();
        // Two scenes exist in these tests: 4011 "Trial", which belongs to GroupType::Attempt, and
        // 4021 "Gold". There is no row 4031, and the tests on the type toggles and the type choice
        // rely on that gap to see how a type without a scene behaves.
        std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n4011\tTrial\t6\tstage\t0\n"
                                  "4021\tGold\t6\tstage\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
        UseRows(c_HallRows);
        // Leaves the lobby without a role, so a test that opens a window before EnterRoleWithTeam
        // really starts from nothing.
        LobbyClient::Instance().Reset();
    }
    // The lobby and the tables are singletons that live as long as the process. A role or a row
    // left behind would reach the next test, so both are emptied before the base fixture goes.
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // Shows the window, then looks its object up by the same name and takes the component W from
    // it. The result is null when no object was made or when it lacks W, which is why callers
    // assert on it before going on.
    template <class W>
    W* Open(const char* name)
    {
        Windows().ShowWindowByName(name);
        Engine::GameObject* object = Windows().GetWindowGoByName(name);
        return object ? object->GetComponent<W>() : nullptr;
    }
    // Walks a slash-separated path below root and gives null when nothing is there; the template
    // test uses that null as its check.
    static Engine::GameObject* At(Engine::GameObject& root, const std::string& path)
    {
        Engine::Transform* found = root.GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    static std::string Text(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        Ui::UILabel* label = object ? object->GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->PrintedText() : "<none>";
    }
    // Calls the button's handler directly, without pointer input or a frame passing. ASSERT_NE
    // needs a function that returns void, and on failure it leaves just this helper; the test that
    // called it carries on.
    static void Click(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Ui::UIButton>()->OnClick();
    }
    // The first argument of each screen tip recorded since the last Clear, in the order of
    // recording. Comparing the whole vector therefore also catches a tip too many.
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipInvoke))
            texts.push_back(tip->Arg<std::string>(0));
        return texts;
    }
    // A team as the hall's list carries it: a count but no member entries. The captain's name
    // doubles as the team's name, so a join request by team name shows the same string as the
    // leader label. With the maximum of 3, a count of 2 reads "2/3".
    static GroupInfo Listed(std::uint64_t captain, const std::string& name, int count, int level)
    {
        GroupInfo team;
        team.CreatorGuid = captain;
        team.CreatorName = name;
        team.GroupName = name;
        team.CreatorLevel = level;
        team.Count = count;
        team.MaxCount = GroupInfo::c_MemberNumMax;
        team.GroupType = GroupType::Attempt;
        return team;
    }
    // Changes the lobby's data and tells nobody. An open hall shows the new list once an event
    // makes it refresh, so the tests publish one afterwards. It needs a current role, so
    // EnterRoleWithTeam has to come first. The write lock ends with the function, before any event
    // goes out.
    static void SetGroupList(std::vector<GroupInfo> teams)
    {
        LobbyClient& lobby = LobbyClient::Instance();
        auto lock = lobby.LockForWrite();
        lobby.CurrentRole()->Social().m_GroupList = std::move(teams);
    }
};

// A failed comparison with the empty vector prints the entries that were returned, which tells
// more than a bare true or false would.
TEST_F(TeamHallWindowsTest, TemplatesHoldEveryPathTheWindowsLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<TeamHallManager>("UI/Team/TeamHallUI"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<MainCityTeamUI>("UI/Team/MainCityTeamUI"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<TeamApplyListManager>("UI/Team/TeamApplyList"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<ChangeTeamTypeManager>("UI/Team/ChangeTeamType"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<InviteToPartyUI>("UI/Team/InviteTeamUI"), std::vector<std::string>());
    // The row templates are not windows, so the child paths they must hold are written out here. A
    // child renamed in a template has to be renamed in this table too.
    const std::pair<const char*, std::vector<const char*>> rows[] = {
        {"UI/Team/HallTeamItem", {"head", "leaderName", "leaderLevel", "teamName", "member", "requestButton"}},
        {"UI/Team/MainUITeamItem", {"head", "name", "offLineHint", "leaderIcon"}},
        {"UI/Team/TeamApplyItem", {"name", "level", "fight", "yesButton", "noButton"}},
        {"UI/Team/ChangeTeamTypeItem", {"name"}},
        {"UI/Team/InviteTeamItem", {"Icon", "Level", "Name", "PowerNumber", "InviteButton", "InviteButton/Label"}},
    };
    for (const auto& [path, children] : rows) {
        Engine::GameObject* copy = LoadTemplate(path);
        ASSERT_NE(copy, nullptr) << path;
        for (const char* child : children)
            EXPECT_NE(At(*copy, child), nullptr) << path << " " << child;
    }
}

TEST_F(TeamHallWindowsTest, HallListsOtherTeamsFewestFirstAndShowsTheOwnTeamInItsSlots)
{
    // An empty GroupInfo stands for a role without a team, here and in the other tests.
    EnterRoleWithTeam(GroupInfo());
    SetGroupList({Listed(9, "[ff0000]Bob", 2, 35), Listed(8, "Cid", 3, 20)});
    TeamHallManager* hall = Open<TeamHallManager>(TeamHallManager::c_WindowName);
    ASSERT_NE(hall, nullptr);
    Engine::GameObject& root = hall->GetGameObject();
    EXPECT_EQ(Text(root, "Buttons/Enter/Label"), "创建队伍");
    std::vector<Engine::GameObject*> rows = hall->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(*rows[0], "leaderName"), "[ff0000]Bob");
    EXPECT_EQ(Text(*rows[0], "leaderLevel"), "35级");
    EXPECT_EQ(Text(*rows[0], "member"), "2/3");
    // The label shows the name of the type's scene, not the GroupName: Listed gave this team the
    // name "[ff0000]Bob" and the type Attempt, whose scene 4011 is called "Trial".
    EXPECT_EQ(Text(*rows[0], "teamName"), "Trial");

    // A request without a team asks to join by the team's name.
    Recorder().Clear();
    Click(*rows[0], "requestButton");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeRequestJoinGroup).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestJoinGroup)[0]->Arg<std::string>(0), "[ff0000]Bob");

    // The player leads a team now: the own team is in its slots, not listed.
    GroupInfo own = Team(1, {Member(1, "Ann"), Member(5, "[ff0000]Eve")});
    own.GroupType = GroupType::Gold;
    EnterRoleWithTeam(own);
    // The list holds the player's own team under captain 1 as well as Bob's. Of these two one row
    // must remain, Bob's.
    SetGroupList({Listed(1, "Ann", 2, 30), Listed(9, "[ff0000]Bob", 2, 35)});
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupInfo, own);
    EXPECT_EQ(Text(root, "Buttons/Enter/Label"), "开始挑战");
    EXPECT_EQ(Text(root, "MyTeam/Name"), "Gold");
    // Two members fill two of the three slots, so Member2 shows and Member3 does not. The add
    // buttons are numbered one lower than the slot they stand in for: Add1 belongs to the second
    // slot, which is taken, and Add2 to the third, which is free.
    EXPECT_TRUE(At(root, "MyTeam/Members/Member2")->ActiveSelf());
    EXPECT_FALSE(At(root, "MyTeam/Members/Member3")->ActiveSelf());
    EXPECT_FALSE(At(root, "MyTeam/Members/Add1")->ActiveSelf());
    EXPECT_TRUE(At(root, "MyTeam/Members/Add2")->ActiveSelf());
    EXPECT_EQ(Text(root, "MyTeam/Members/Member2/Name"), "[ff0000]Eve");
    rows = hall->Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(*rows[0], "leaderName"), "[ff0000]Bob");
    Recorder().Clear();
    // The same button that sent a join request above must now give a tip and send nothing, because
    // the player already has a team.
    Click(*rows[0], "requestButton");
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeRequestJoinGroup).empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"T586 {0}"});

    // Left: the team the player led stays out for one refresh.
    EnterRoleWithTeam(GroupInfo());
    // The list is the same at both checks that follow, so the difference comes from what the hall
    // remembers. On this event it still skips the team of captain 1 and shows 2 - 1 = 1 row; the
    // next refresh has forgotten it and shows both.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupInfo, GroupInfo());
    EXPECT_EQ(hall->Rows().size(), 1u);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupList, 0);
    EXPECT_EQ(hall->Rows().size(), 2u);
}

TEST_F(TeamHallWindowsTest, EnterAndAutoMatchFitTheTeamAndItsType)
{
    // One press of the enter button: the team the role has, the keys expected on the logic channel
    // and the tips expected on the screen. Name is printed when a case fails.
    struct Case {
        const char* Name;
        GroupInfo Group;
        GroupType Search;
        std::vector<std::string> Keys;
        std::vector<std::string> Tips;
    };
    GroupInfo led = Team(1, {Member(1, "Ann"), Member(2, "Bob")});
    GroupInfo typed = led;
    typed.GroupType = GroupType::Attempt;
    // Captain 2 makes the player, guid 1, a plain member.
    GroupInfo member = Team(2, {Member(1, "Ann"), Member(2, "Bob")});
    const Case enters[] = {
        {"no team", GroupInfo(), GroupType::UNKNOWN, {"lobby#ge_create_group"}, {}},
        {"leader, no type", led, GroupType::UNKNOWN, {}, {"T588 {0}"}},
        {"leader, a type", typed, GroupType::UNKNOWN, {"lobby#ge_start_mpve"}, {}},
        {"member", member, GroupType::UNKNOWN, {}, {"T587 {0}"}},
    };
    EnterRoleWithTeam(GroupInfo());
    TeamHallManager* hall = Open<TeamHallManager>(TeamHallManager::c_WindowName);
    ASSERT_NE(hall, nullptr);
    for (const Case& c : enters) {
        // No sync event follows, although the hall stays open from case to case. OnEnter therefore
        // has to look at the team the role has at the moment of the press, not at the one the hall
        // drew last.
        EnterRoleWithTeam(c.Group);
        Recorder().Clear();
        hall->OnEnter();
        // Compares the complete list of logic events, so a case fails as well when something extra
        // is sent, such as a create request next to a start.
        EXPECT_EQ(Recorder().Keys(EventChannelKind::Logic), c.Keys) << c.Name;
        EXPECT_EQ(Tips(), c.Tips) << c.Name;
    }
    EnterRoleWithTeam(GroupInfo());
    Recorder().Clear();
    hall->OnEnter();
    const auto create = Recorder().Of(LogicTopics::GeCreateGroup);
    ASSERT_EQ(create.size(), 1u);
    // A new team asks for the full size at once.
    EXPECT_EQ(create[0]->Arg<std::int32_t>(0), GroupInfo::c_MemberNumMax);
    EnterRoleWithTeam(typed);
    Recorder().Clear();
    hall->OnEnter();
    // The start request carries the scene id of the team's type, not the type itself: Attempt
    // becomes 4011. Auto matching below sends the same id.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeStartMpve)[0]->Arg<std::int32_t>(0), 4011);

    // Auto matching needs a type: the team's, or the chosen one without a team.
    EnterRoleWithTeam(GroupInfo());
    Recorder().Clear();
    // No type toggle was clicked in this test and the role has no team, so there is no type to
    // match for. A tip has to take the place of the request.
    hall->OnAutoMatch();
    EXPECT_EQ(Tips(), std::vector<std::string>{"T590 {0}"});
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeRequestAutoMatch).empty());
    EnterRoleWithTeam(typed);
    Recorder().Clear();
    hall->OnAutoMatch();
    const auto match = Recorder().Of(LogicTopics::GeRequestAutoMatch);
    ASSERT_EQ(match.size(), 1u);
    EXPECT_EQ(match[0]->Arg<std::int32_t>(0), 4011);
    EXPECT_TRUE(match[0]->Arg<bool>(1));

    // A member who is not the leader has the leader's buttons disabled.
    EnterRoleWithTeam(member);
    // The event makes the open hall update its buttons for the member's team; unlike the presses
    // above, this part checks what the hall has drawn.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupInfo, member);
    Engine::GameObject& root = hall->GetGameObject();
    for (const char* path :
         {"Buttons/Enter", "Buttons/AutoMatch", "MyTeam/ChangeType", "MyTeam/ApplyList", "MyTeam/Members/Add2"})
        EXPECT_FALSE(At(root, path)->GetComponent<Ui::UIButton>()->IsEnabled()) << path;
}

// The toggles below Types/Grid are named after scene ids, with "All" for the overview. A click has
// to turn the id back into a type, as in 4011 to Attempt, for the request and for the hall's own
// search type.
TEST_F(TeamHallWindowsTest, TypeTogglesNameTheScenesAndAskForTheirTeams)
{
    EnterRoleWithTeam(GroupInfo());
    TeamHallManager* hall = Open<TeamHallManager>(TeamHallManager::c_WindowName);
    ASSERT_NE(hall, nullptr);
    Engine::GameObject& root = hall->GetGameObject();
    EXPECT_EQ(Text(root, "Types/Grid/All/Name"), "总览");
    EXPECT_EQ(Text(root, "Types/Grid/4011/Name"), "Trial");
    // Scene 4031 has no row in the table, so the label exists but stays empty, and the click below
    // must ask for nothing.
    EXPECT_EQ(Text(root, "Types/Grid/4031/Name"), "");
    Recorder().Clear();
    Click(root, "Types/Grid/4031");
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeRequestGroupList).empty());
    Click(root, "Types/Grid/4011");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeRequestGroupList).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestGroupList)[0]->Arg<GroupType>(0), GroupType::Attempt);
    EXPECT_EQ(hall->CurrentSearchType(), GroupType::Attempt);
}

TEST_F(TeamHallWindowsTest, AHallMadeBeforeTheRoleStillFollowsTheTeam)
{
    // SetUp left the lobby without a role, so the hall opens with nothing to read. It has to
    // survive that and still be listening when the first team arrives.
    TeamHallManager* hall = Open<TeamHallManager>(TeamHallManager::c_WindowName);
    ASSERT_NE(hall, nullptr);
    Engine::GameObject& root = hall->GetGameObject();
    const GroupInfo team = Team(1, {Member(1, "Ann")});
    EnterRoleWithTeam(team);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupInfo, team);
    EXPECT_TRUE(At(root, "HaveTeam")->ActiveSelf());
    EXPECT_FALSE(At(root, "NoTeam")->ActiveSelf());
}

TEST_F(TeamHallWindowsTest, JoinRequestsAreAnsweredRowByRow)
{
    // The third argument holds the players asking to join, apart from the members in the second.
    GroupInfo group = Team(1, {Member(1, "Ann")}, {Member(7, "[ff0000]Eve", 21), Member(8, "Fay")});
    // The confirmation sends the team's name along with the guid of the player, so the group needs
    // a name here.
    group.GroupName = "Ann";
    EnterRoleWithTeam(group);
    TeamApplyListManager* list = Open<TeamApplyListManager>(TeamApplyListManager::c_WindowName);
    ASSERT_NE(list, nullptr);
    // Opening the list is what marks the requests as seen: it sends this event once, and the
    // main-city panel puts its light out on it.
    EXPECT_EQ(Recorder().Of(GfxTopics::HideRequestHint).size(), 1u);
    std::vector<Engine::GameObject*> rows = list->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(*rows[0], "name"), "[ff0000]Eve");
    EXPECT_EQ(Text(*rows[0], "level"), "21级");
    Recorder().Clear();
    Click(*rows[0], "yesButton");
    const auto sent = Recorder().Of(LogicTopics::GeConfirmJoinGroup);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Arg<std::string>(0), "Ann");
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(1), 7u);
    // The rows are fetched again because the answered one is gone. No lobby event was published in
    // between, so the list takes the row out itself, and Fay moves up to index 0.
    rows = list->Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(*rows[0], "name"), "Fay");
    Click(*rows[0], "noButton");
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRefuseRequest)[0]->Arg<std::uint64_t>(0), 8u);
    EXPECT_TRUE(list->Rows().empty());
}

TEST_F(TeamHallWindowsTest, TypeChoiceOffersTypesWithASceneAndSendsTheChosenOne)
{
    GroupInfo group = Team(1, {Member(1, "Ann")});
    group.GroupType = GroupType::Gold;
    EnterRoleWithTeam(group);
    ChangeTeamTypeManager* choice = Open<ChangeTeamTypeManager>(ChangeTeamTypeManager::c_WindowName);
    ASSERT_NE(choice, nullptr);
    Engine::Transform* grid = &choice->grid.Resolve(*choice)->GetTransform();
    // Two entries, one for each scene row loaded in SetUp: Trial first, then Gold. A type without
    // a scene gets no entry.
    ASSERT_EQ(grid->ChildCount(), 2);
    EXPECT_EQ(Text(grid->GetChild(0)->GetGameObject(), "name"), "Trial");
    // The team's present type, Gold, starts out switched on.
    EXPECT_TRUE(grid->GetChild(1)->GetGameObject().GetComponent<Ui::UIToggle>()->Value());
    // Only the Trial toggle is touched; the test does not switch Gold off. The confirmation must
    // nevertheless send Attempt, the type chosen last.
    grid->GetChild(0)->GetGameObject().GetComponent<Ui::UIToggle>()->SetValue(true);
    Recorder().Clear();
    choice->OnConfirm();
    ASSERT_EQ(Recorder().Of(LogicTopics::GeChangeGroupType).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeChangeGroupType)[0]->Arg<GroupType>(0), GroupType::Attempt);
    EXPECT_FALSE(Windows().IsWindowVisible(ChangeTeamTypeManager::c_WindowName));
}

TEST_F(TeamHallWindowsTest, ConfirmingTheTypeChoiceUntouchedSendsTheTeamsTypeAgain)
{
    GroupInfo group = Team(1, {Member(1, "Ann")});
    group.GroupType = GroupType::Gold;
    EnterRoleWithTeam(group);
    ChangeTeamTypeManager* choice = Open<ChangeTeamTypeManager>(ChangeTeamTypeManager::c_WindowName);
    ASSERT_NE(choice, nullptr);
    Recorder().Clear();
    // Goes through the button instead of calling OnConfirm, so the link from OkButton to the
    // handler is tested too. No toggle was touched, so the preselected type must already count as
    // the choice when the window opens.
    Click(choice->GetGameObject(), "OkButton");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeChangeGroupType).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeChangeGroupType)[0]->Arg<GroupType>(0), GroupType::Gold);
    EXPECT_FALSE(Windows().IsWindowVisible(ChangeTeamTypeManager::c_WindowName));
}

TEST_F(TeamHallWindowsTest, AnInvitationWaitsThirtySecondsBeforeTheNext)
{
    EnterRoleWithTeam(Team(1, {Member(1, "Ann")}));
    {
        LobbyClient& lobby = LobbyClient::Instance();
        // Held for this block alone, so the lock is free again before the window opens and reads
        // the friends.
        auto lock = lobby.LockForWrite();
        FriendInfo online;
        online.Guid = 42;
        online.Nickname = "[ff0000]Wren";
        online.IsOnline = true;
        FriendInfo offline;
        offline.Guid = 43;
        offline.Nickname = "Ola";
        lobby.CurrentRole()->Social().m_Friends.Set(42, online);
        lobby.CurrentRole()->Social().m_Friends.Set(43, offline);
    }
    InviteToPartyUI* invite = Open<InviteToPartyUI>(InviteToPartyUI::c_WindowName);
    ASSERT_NE(invite, nullptr);
    Engine::Transform* grid = invite->Grid(InviteToPartyUI::InviteTab::Friend);
    // Two friends are stored and one is listed: Ola is not online and gets no entry.
    ASSERT_EQ(grid->ChildCount(), 1);
    Engine::GameObject& entry = grid->GetChild(0)->GetGameObject();
    EXPECT_EQ(Text(entry, "Name"), "[ff0000]Wren");
    RunFrames(1);
    Recorder().Clear();
    Click(entry, "InviteButton");
    // The second click comes in the same frame, with no time passed, and must send nothing. The
    // cool-down therefore has to begin with the click itself, not with the next frame.
    Click(entry, "InviteButton");
    const auto sent = Recorder().Of(LogicTopics::GePinviteTeamByGuid);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(0), 42u);
    // A tenth of a second into the thirty the label must still read 30, so a started second counts
    // as a whole one.
    RunFrames(1, 0.1f);
    EXPECT_EQ(entry.GetTransform().Find("InviteButton/Label")->GetGameObject().GetComponent<Ui::UILabel>()->Text(),
              "已邀请\n(30)");
    // 340 frames of 0.1 s make 34 s, which is past the thirty with some room to spare. The label
    // then has to be back at its first text.
    RunFrames(340, 0.1f);
    EXPECT_EQ(Text(entry, "InviteButton/Label"), "邀请");
    Click(entry, "InviteButton");
    // The recorder was last cleared before the first click, so the count is one invitation from
    // then plus this one.
    EXPECT_EQ(Recorder().Of(LogicTopics::GePinviteTeamByGuid).size(), 2u);
}

// The corps tab asks the lobby for the members (for team invitations), keeps
// the entries it showed until the answer replaces them, and lists every
// member of the answer whatever its status; the tabs swap the panels'
// depths and selection marks, and the friends' tab lists the friends again.
TEST_F(TeamHallWindowsTest, TheCorpsTabListsEveryAnsweredMemberAndTheTabsSwapTheirPanels)
{
    EnterRoleWithTeam(Team(1, {Member(1, "Ann")}));
    {
        LobbyClient& lobby = LobbyClient::Instance();
        auto lock = lobby.LockForWrite();
        FriendInfo online;
        online.Guid = 42;
        online.Nickname = "Wren";
        online.IsOnline = true;
        lobby.CurrentRole()->Social().m_Friends.Set(42, online);
    }
    InviteToPartyUI* invite = Open<InviteToPartyUI>(InviteToPartyUI::c_WindowName);
    ASSERT_NE(invite, nullptr);
    Engine::GameObject& root = invite->GetGameObject();
    // The difference of the two panel depths, whatever their actual values are. Its sign tells
    // which panel lies higher: -15 for the friends, 15 for the corps.
    auto depthGap = [&] {
        return invite->corpsPanel.Resolve(*invite)->Depth() - invite->friendPanel.Resolve(*invite)->Depth();
    };
    // Reads the entries in the order of the grid, so the checks cover the order as well as the
    // names.
    auto names = [&](InviteToPartyUI::InviteTab tab) {
        std::vector<std::string> shown;
        Engine::Transform* grid = invite->Grid(tab);
        for (int i = 0; i < grid->ChildCount(); ++i)
            shown.push_back(Text(grid->GetChild(i)->GetGameObject(), "Name"));
        return shown;
    };
    // Plays the lobby's part: it builds a corps from pairs of guid and status and publishes it to
    // the windows. A member's name is "M" plus the guid, so {7, 1} shows up as "M7".
    auto answer = [](std::vector<std::pair<std::uint64_t, int>> members) {
        CorpsInfo corps;
        corps.Guid = 9;
        for (const auto& [guid, status] : members) {
            CorpsMemberInfo member;
            member.Guid = guid;
            member.Nickname = "M" + std::to_string(guid);
            member.Level = 30;
            member.FightScore = 1200;
            member.Status = status;
            corps.Members.Set(guid, member);
        }
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncCorpsMemberInfoTeam, corps);
    };
    EXPECT_EQ(invite->Tab(), InviteToPartyUI::InviteTab::Friend);
    EXPECT_EQ(depthGap(), -15);
    EXPECT_TRUE(At(root, "Tabs/FriendTab/Selected")->ActiveSelf());
    EXPECT_FALSE(At(root, "Tabs/CorpsTab/Selected")->ActiveSelf());

    Recorder().Clear();
    Click(root, "Tabs/CorpsTab");
    EXPECT_EQ(invite->Tab(), InviteToPartyUI::InviteTab::Corps);
    EXPECT_EQ(depthGap(), 15);
    EXPECT_FALSE(At(root, "Tabs/FriendTab/Selected")->ActiveSelf());
    EXPECT_TRUE(At(root, "Tabs/CorpsTab/Selected")->ActiveSelf());
    const auto queries = Recorder().Of(LogicTopics::GeQueryCorpsMemberInfo);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0]->Arg<std::int32_t>(0), 1);
    // The request alone fills nothing; the entries come with the answer.
    EXPECT_TRUE(names(InviteToPartyUI::InviteTab::Corps).empty());
    // Members online (1) and offline (0) alike.
    answer({{7, 1}, {8, 0}, {5, 0}});
    // The guids 7, 8 and 5 are not sorted, so this also proves that the tab keeps the order of the
    // answer. Unlike the friends' tab, it lists members who are offline.
    EXPECT_EQ(names(InviteToPartyUI::InviteTab::Corps), (std::vector<std::string>{"M7", "M8", "M5"}));
    Engine::GameObject& first = invite->Grid(InviteToPartyUI::InviteTab::Corps)->GetChild(0)->GetGameObject();
    EXPECT_EQ(Text(first, "Level"), "30");
    EXPECT_EQ(Text(first, "PowerNumber"), "1200");
    RunFrames(1);
    Recorder().Clear();
    Click(first, "InviteButton");
    const auto sent = Recorder().Of(LogicTopics::GePinviteTeamByGuid);
    ASSERT_EQ(sent.size(), 1u);
    // A corps member is invited through the same topic as a friend, by guid.
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(0), 7u);

    // Choosing the tab again shows the last entries until the next answer;
    // an answer without members changes nothing.
    Click(root, "Tabs/FriendTab");
    EXPECT_EQ(depthGap(), -15);
    EXPECT_EQ(names(InviteToPartyUI::InviteTab::Friend), std::vector<std::string>{"Wren"});
    Click(root, "Tabs/CorpsTab");
    EXPECT_EQ(names(InviteToPartyUI::InviteTab::Corps), (std::vector<std::string>{"M7", "M8", "M5"}));
    // An empty answer must not be taken for an empty corps, or the three entries would vanish
    // here.
    answer({});
    EXPECT_EQ(names(InviteToPartyUI::InviteTab::Corps), (std::vector<std::string>{"M7", "M8", "M5"}));
    // An answer with members replaces the old entries and is not added to them: three become one.
    answer({{8, 0}});
    EXPECT_EQ(names(InviteToPartyUI::InviteTab::Corps), std::vector<std::string>{"M8"});

    // The refresh asks for the members again and lists the friends again.
    Recorder().Clear();
    // The corps tab is the chosen one at this point, yet the refresh has to deal with both lists.
    invite->RefleshList();
    ASSERT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsMemberInfo).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsMemberInfo)[0]->Arg<std::int32_t>(0), 1);
    EXPECT_EQ(names(InviteToPartyUI::InviteTab::Friend), std::vector<std::string>{"Wren"});
}

TEST_F(TeamHallWindowsTest, MainCityPanelFollowsTheTeamAndLightsOnlyForUnseenRequests)
{
    EnterRoleWithTeam(GroupInfo());
    MainCityTeamUI* panel = Open<MainCityTeamUI>(MainCityTeamUI::c_WindowName);
    ASSERT_NE(panel, nullptr);
    Engine::GameObject& root = panel->GetGameObject();
    EXPECT_TRUE(At(root, "NoTeam")->ActiveSelf());
    Recorder().Clear();
    Click(root, "NoTeam/CreateTeam");
    const auto create = Recorder().Of(LogicTopics::GeCreateGroup);
    ASSERT_EQ(create.size(), 1u);
    EXPECT_EQ(create[0]->Arg<std::int32_t>(0), 3);
    EXPECT_EQ(create[0]->Arg<GroupType>(1), GroupType::UNKNOWN);
    EXPECT_TRUE(create[0]->Arg<bool>(4));

    // A count of 0 is no team, whatever the members list holds.
    GroupInfo zero = Team(1, {Member(1, "Ann")});
    // The members list still holds Ann, so the two fields disagree and the test shows which of
    // them the panel goes by.
    zero.Count = 0;
    EnterRoleWithTeam(zero);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupInfo, zero);
    EXPECT_TRUE(At(root, "NoTeam")->ActiveSelf());

    // SeenFirst says whether the player opened the request list before the group arrives; Lit is
    // the state the light must have afterwards.
    struct Case {
        const char* Name;
        std::vector<GroupMemberInfo> Confirms;
        bool SeenFirst;
        bool Lit;
    };
    const Case cases[] = {
        {"a new request", {Member(7, "Eve")}, false, true},
        {"the same requests after the list was opened", {Member(7, "Eve")}, true, false},
        {"one more after the list was opened", {Member(7, "Eve"), Member(8, "Fay")}, true, true},
        {"no requests", {}, false, false},
    };
    // The panel is the same one for all cases, so what it has noted as seen carries over from one
    // to the next. The case with a new request stands first, before any request counts as seen.
    for (const Case& c : cases) {
        GroupInfo group = Team(1, {Member(1, "Ann"), Member(2, "[ff0000]Bob")}, c.Confirms);
        EnterRoleWithTeam(group);
        // Gives the role a team with Eve's request alone and sends the event that opening the list
        // sends, so that Eve counts as seen. The case's own group then follows: Eve again leaves
        // the light out, while Eve and Fay light it, because Fay is new.
        if (c.SeenFirst) {
            EnterRoleWithTeam(Team(1, {Member(1, "Ann"), Member(2, "[ff0000]Bob")}, {Member(7, "Eve")}));
            LogicSystem::EventChannelForGfx().Publish(GfxTopics::HideRequestHint);
            EnterRoleWithTeam(group);
        }
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupInfo, group);
        EXPECT_EQ(At(root, "RequestHint")->ActiveSelf(), c.Lit) << c.Name;
    }
    EXPECT_TRUE(At(root, "HadTeam")->ActiveSelf());
    // The rows are those of the last case, whose team has Ann as captain and Bob as member.
    const std::vector<Engine::GameObject*> rows = panel->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(*rows[1], "name"), "[ff0000]Bob");
    EXPECT_TRUE(At(*rows[0], "leaderIcon")->ActiveSelf());
    EXPECT_FALSE(At(*rows[1], "leaderIcon")->ActiveSelf());

    // Invitations and leave tips are the team panel's.
    Recorder().Clear();
    // The main-city panel is the only window this test opened, so a dialog or tip recorded after
    // these two events would have to come from it.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePinviteTeamMessage, std::string("Cid"), std::string("Cid"));
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeLeaveGroupResult, std::string("Bob"),
                                              TeamOperateResult::OR_Notice);
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeShowDialog).empty());
    EXPECT_TRUE(Tips().empty());
}

TEST_F(TeamHallWindowsTest, TheTeamHallOpensByTheSecondTeamTabClickAndOnlyBesideAMainCity)
{
    // Sets the table again with a row for MainCityUI added, built on a plain fixture template, so
    // that this test can choose when a main city exists.
    UseRows(std::string(c_HallRows) + "3251\tMainCityUI\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t0\t1\t\n");
    EnterRoleWithTeam(GroupInfo());
    MainCityTeamUI* panel = Open<MainCityTeamUI>(MainCityTeamUI::c_WindowName);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(Windows().GetWindowGoByName("MainCityUI"), nullptr);
    Click(panel->GetGameObject(), "NoTeam/TeamHall");
    // 20 frames of 0.05 s are one second. Waiting that long shows that the hall stays closed and
    // is not merely late; the same wait is used below.
    RunFrames(20, 0.05f);
    EXPECT_FALSE(Windows().IsWindowVisible("TeamHallUI")) << "no main city loaded";

    Windows().ShowWindowByName("MainCityUI");
    Engine::GameObject* city = Windows().GetWindowGoByName("MainCityUI");
    ASSERT_NE(city, nullptr);
    // The plain template stands in for the main city, so the component that moves the bars is
    // added by hand.
    city->AddComponent<MainCityTopTween>();
    Click(panel->GetGameObject(), "Tabs/Team");
    RunFrames(20, 0.05f);
    EXPECT_FALSE(Windows().IsWindowVisible("TeamHallUI")) << "the first click only switches the tab";
    Click(panel->GetGameObject(), "Tabs/Team");
    // Checked before a frame has passed: the second click must not open the hall at once, but only
    // after the bars have moved, within the second that follows.
    EXPECT_FALSE(Windows().IsWindowVisible("TeamHallUI")) << "the bars move out first";
    RunFrames(20, 0.05f);
    EXPECT_TRUE(Windows().IsWindowVisible("TeamHallUI"));
}

}
}
