// The member options pop-up: the template; which actions each title may
// take on each member (rows granting all four rights: the rank rule, make
// leader never on the leader); what each action sends (expel at once, make
// leader only after the typed key, with the nickname as typed in the
// question); the four placements of the frame beside the tap; and the
// member list that opens it (status texts, rows rebuilt from each answer,
// appointments and expulsions kept in step, the own row not tappable).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsMemberConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/corps/NewCorpsDialogManager.h"
#include "frontend/corps/NewCorpsMemberOptionManager.h"
#include "frontend/corps/NewCorpsMembersManager.h"

namespace FrontendTests {
namespace {

// Both rows give a window id, its name and its template path. The "Memeber" spelling is part of
// the data and has to stay, since the window is found by that name. The test of the lighter pop-up
// swaps the 3303 row for one with the same name and another template.
constexpr const char* c_OptionRows =
    "3301\tNewCorpsDialog\tUI/Corps/NewCorpsDialog\t\t\t\t\t\t\t\t0\t1\t\n"
    "3303\tNewCorpsMemeberOption\tUI/Corps/NewCorpsMemeberOption\t\t\t\t\t\t\t\t0\t1\t\n";

// The player's corps in these tests. It has to come back as the last argument of the kick-out and
// appoint requests, which shows that the pop-up takes the corps from the role and not from the
// member.
constexpr std::uint64_t c_OptionCorps = 78;

// Fixture for the pop-up tests. A test first calls EnterRole to fix the player's title, then
// OpenOn to show the pop-up on a member built by Member, and then reads or clicks the buttons by
// their path under the pop-up's root. EnterRole comes first because the actions shown depend on
// the title the role has when the pop-up is filled.
class CorpsMemberOptionTest : public ToolkitFixture {
protected:
    // The base fixture goes first. The tables and the lobby are singletons that outlive a test, so
    // they are emptied before the new rows go in, and the test starts without a role.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterCorpsComponents();
        ResetAllDataTables();
        // 1724 is the question with {0} for the nickname, 1725 the key to type, and 1721 to 1723
        // the labels of titles 1 to 3. A result code finds its tip at 4100 plus the code, so the
        // failure 110 used below reads 4210, "E110".
        std::istringstream texts(
            "Id\tString\n1724\tHand over to {0}?\n1725\tYES\n1721\tLead\n1722\tVice\n1723\tRank\n4210\tE110\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // Titles 1 to 3 are granted all four rights, so a button that stays hidden for them is
        // hidden by a rule in the code and not by this table. Title 4 has no row on purpose; one
        // of the rank cases needs that.
        std::istringstream titles("Id\tTitle\tAppointLeader\tAppointViceLeader\tAppointMember\tKickout\n"
                                  "1\tLeader\ttrue\ttrue\ttrue\ttrue\n2\tVice\ttrue\ttrue\ttrue\ttrue\n"
                                  "3\tMember\ttrue\ttrue\ttrue\ttrue\n");
        CorpsMemberConfigProvider::Instance().Load(&titles);
        UseRows(c_OptionRows);
        LobbyClient::Instance().Reset();
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // Creates the role on the first call and afterwards changes only the corps and the title, so a
    // test can switch titles in a loop. Guid 1 is what marks a member as the player; the member
    // list test gives its own row the same guid.
    static void EnterRole(int myTitle)
    {
        LobbyClient& lobby = LobbyClient::Instance();
        if (!lobby.ReadRole([](const RoleInfo&) {})) {
            auto role = std::make_unique<RoleInfo>();
            role->m_Guid = 1;
            role->m_Nickname = "Ann";
            lobby.SetCurrentRole(std::move(role));
        }
        auto lock = lobby.LockForWrite();
        lobby.CurrentRole()->Social().m_Corps.Guid = c_OptionCorps;
        lobby.CurrentRole()->Social().m_Corps.MyTitle = myTitle;
    }
    // Guid 9 differs from the player's 1, so the member is someone else unless the test overwrites
    // it. Fields not set here keep their defaults.
    static CorpsMemberInfo Member(LegionTitle title, std::string nick = "Bob")
    {
        CorpsMemberInfo info;
        info.Guid = 9;
        info.Nickname = std::move(nick);
        info.Title = title;
        return info;
    }
    // Shows the window before Init hands it the member. The tap point passed is the window's own
    // origin in world space, so the frame's place is of no interest to callers. Gives null when
    // the window or its component is missing, and shows the same window object again on later
    // calls.
    NewCorpsMemberOptionManager* OpenOn(const CorpsMemberInfo& member)
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(NewCorpsMemberOptionManager::c_WindowName);
        Windows().ShowWindowByName(NewCorpsMemberOptionManager::c_WindowName);
        NewCorpsMemberOptionManager* options = object ? object->GetComponent<NewCorpsMemberOptionManager>() : nullptr;
        if (options)
            options->Init(object->GetTransform().TransformPoint(Engine::Vector3()), member);
        return options;
    }
    // Looks a path up relative to the root and gives null when nothing is found, so a caller can
    // report the path instead of crashing.
    static Engine::GameObject* At(Engine::GameObject& root, const std::string& path)
    {
        Engine::Transform* found = root.GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    // Joins the names of the active buttons in the fixed order of the list, parted by one space:
    // with SetLeader and QuitCorps active the result is "SetLeader QuitCorps", with none it is
    // empty. ActiveSelf reads the button's own flag, whatever its parents are. A missing button
    // counts as hidden here.
    static std::string ShownActions(Engine::GameObject& root)
    {
        std::string shown;
        for (const char* name : {"SetLeader", "SetViceLeader", "SetNormal", "QuitCorps"}) {
            Engine::GameObject* button = At(root, std::string("Window/Grid/") + name);
            if (button && button->ActiveSelf())
                shown += std::string(shown.empty() ? "" : " ") + name;
        }
        return shown;
    }
    // Calls the button's handler directly, without any pointer input, and does not look at whether
    // the object is active. The ASSERT leaves this helper alone and not the calling test, and
    // needs the void return type.
    static void Click(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Ui::UIButton>()->OnClick();
    }
};

TEST_F(CorpsMemberOptionTest, TemplateHoldsEveryPathThePopUpLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<NewCorpsMemberOptionManager>("UI/Corps/NewCorpsMemeberOption"),
              std::vector<std::string>());
    Engine::GameObject* copy = LoadTemplate("UI/Corps/NewCorpsMemeberOption");
    ASSERT_NE(copy, nullptr);
    // ShownActions leaves these two grid entries out, so their presence is checked by name.
    for (const char* child : {"Window/Grid/SetChat", "Window/Grid/AddFriend"})
        EXPECT_NE(At(*copy, child), nullptr) << child;
}

TEST_F(CorpsMemberOptionTest, ActionsFollowTheRankOfThePlayerOverTheMember)
{
    struct Case {
        int Mine;
        LegionTitle Theirs;
        const char* Shown;
    };
    // Title numbers grow as rank falls. Changing a member to vice leader or normal, or expelling,
    // needs a lower number than the member's: 1 on 2 may, while 2 on 2 and 3 on 3 may not. The
    // title a member already has is not offered. Make leader skips the rank comparison, which is
    // why 3 on a Member still shows it, but it is gone when the member is the leader.
    const Case cases[] = {
        {1, LegionTitle::Member, "SetLeader SetViceLeader QuitCorps"},
        {2, LegionTitle::Member, "SetLeader SetViceLeader QuitCorps"},
        {1, LegionTitle::ViceLeader, "SetLeader SetNormal QuitCorps"},
        {2, LegionTitle::ViceLeader, "SetLeader"},
        {3, LegionTitle::Member, "SetLeader"},
        {1, LegionTitle::Leader, ""},
        {2, LegionTitle::Leader, ""},
        {3, LegionTitle::Leader, ""},
        // A title without a row of rights sees nothing.
        {4, LegionTitle::Member, ""},
    };
    // The same pop-up serves all cases in turn, so a button left active by one case would show up
    // as a failure in the next. That also tests that Init hides as well as shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Mine) + " on " + std::to_string(static_cast<int>(c.Theirs)));
        EnterRole(c.Mine);
        NewCorpsMemberOptionManager* options = OpenOn(Member(c.Theirs));
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(ShownActions(options->GetGameObject()), c.Shown);
    }
}

TEST_F(CorpsMemberOptionTest, ActionsSendAtOnceAndMakeLeaderOnlyAfterTheKey)
{
    EnterRole(1);
    NewCorpsMemberOptionManager* options = OpenOn(Member(LegionTitle::Member));
    ASSERT_NE(options, nullptr);
    // Cleared after opening, so that the counts below hold just what the click sent.
    Recorder().Clear();
    Click(options->GetGameObject(), "Window/Grid/QuitCorps");
    // The request carries the member first and the corps second. No dialog comes between the click
    // and the request, and the pop-up closes behind it.
    ASSERT_EQ(Recorder().Of(LogicTopics::GeKickoutCorpsMember).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeKickoutCorpsMember)[0]->Arg<std::uint64_t>(0), 9u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeKickoutCorpsMember)[0]->Arg<std::uint64_t>(1), c_OptionCorps);
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsMemberOptionManager::c_WindowName));

    // The expulsion closed the pop-up, so it has to be opened anew before the next click.
    options = OpenOn(Member(LegionTitle::Member));
    Recorder().Clear();
    Click(options->GetGameObject(), "Window/Grid/SetViceLeader");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeAppointCorpsMember).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeAppointCorpsMember)[0]->Arg<LegionTitle>(1), LegionTitle::ViceLeader);

    // Make leader asks first; the nickname prints as typed in the question.
    options = OpenOn(Member(LegionTitle::Member, "[ff0000]X"));
    Recorder().Clear();
    Click(options->GetGameObject(), "Window/Grid/SetLeader");
    // Nothing may go out yet: the click just trades the pop-up for the dialog. The appointment
    // waits for the typed key and Confirm.
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeAppointCorpsMember).empty());
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsMemberOptionManager::c_WindowName));
    ASSERT_TRUE(Windows().IsWindowVisible(NewCorpsDialogManager::c_WindowName));
    Engine::GameObject& dialog = *Windows().GetWindowGoByName(NewCorpsDialogManager::c_WindowName);
    // The nickname looks like a colour tag. If it reached the label as markup, the brackets would
    // vanish from the printed text; seeing them proves that the name was made literal before it
    // was put in for {0}.
    EXPECT_EQ(At(dialog, "Content")->GetComponent<Ui::UILabel>()->PrintedText(), "Hand over to [ff0000]X?");
    // The value must equal text 1725 and be in the field before Confirm is clicked.
    At(dialog, "Input")->GetComponent<Ui::UIInput>()->SetValue("YES");
    Click(dialog, "Confirm");
    // After the key, exactly one appointment goes out: member 9, the title Leader, corps 78. The
    // dialog must therefore have kept the member although the pop-up is already hidden.
    const auto sent = Recorder().Of(LogicTopics::GeAppointCorpsMember);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(0), 9u);
    EXPECT_EQ(sent[0]->Arg<LegionTitle>(1), LegionTitle::Leader);
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(2), c_OptionCorps);

    // The background closes the pop-up.
    options = OpenOn(Member(LegionTitle::Member));
    Click(options->GetGameObject(), "Background");
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsMemberOptionManager::c_WindowName));
}

TEST_F(CorpsMemberOptionTest, TheFrameStaysOnTheScreenBesideTheTap)
{
    EnterRole(1);
    NewCorpsMemberOptionManager* options = OpenOn(Member(LegionTitle::Member));
    ASSERT_NE(options, nullptr);
    // The frame is 200 by 340 (halves 100 and 170), offsets 0 and 70, the
    // screen 1280 by 720 (halves 640 and 360).
    const NewCorpsMemberOptionManager::ScreenSize screen{1280, 720};
    struct Case {
        const char* Name;
        Engine::Vector3 Tap;
        Engine::Vector3 Centre;
    };
    // Left and above is the first choice: x = 0 - 100 = -100 and y = 0 + 170 - 70 = 100. At y 300
    // the top edge would reach 300 + 340 - 70 = 570, past 360, so the frame goes below: 300 - 170
    // + 70 = 200. At x -500 the left edge would reach -700, past -640, so it goes right: -500 +
    // 100 = -400. The two axes are decided apart from each other.
    const Case cases[] = {
        {"middle: left and above", {0, 0, 0}, {-100, 100, 0}},
        {"near the top: left and below", {0, 300, 0}, {-100, 200, 0}},
        {"near the left edge: right and above", {-500, 0, 0}, {-400, 100, 0}},
        {"near the left edge and the top: right and below", {-500, 300, 0}, {-400, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Tap and screen are arguments, so the point at which OpenOn showed the pop-up has no
        // influence on these results.
        const Engine::Vector3 centre = options->GetWindowPosition(c.Tap, screen);
        EXPECT_FLOAT_EQ(centre.x, c.Centre.x);
        EXPECT_FLOAT_EQ(centre.y, c.Centre.y);
        EXPECT_FLOAT_EQ(centre.z, c.Tap.z);
    }
}

// The lighter option component on the same pop-up: the background hides
// it; make leader shows the key dialog as it stands and hides the pop-up,
// sending nothing; the other buttons stay unbound; the frame is placed as
// the full component places it.
TEST_F(CorpsMemberOptionTest, TheLighterPopUpOnlyClosesOrShowsTheKeyDialog)
{
    // Replaces the rows from SetUp, so the same window name now loads the lighter template. This
    // has to happen before the window is first looked up.
    UseRows("3301\tNewCorpsDialog\tUI/Corps/NewCorpsDialog\t\t\t\t\t\t\t\t0\t1\t\n"
            "3303\tNewCorpsMemeberOption\tUI/Fixture/CorpsLightOptionFixture\t\t\t\t\t\t\t\t0\t1\t\n");
    EXPECT_EQ(CheckWindowTemplate<NewCorpsMemeberOptionManager>("UI/Fixture/CorpsLightOptionFixture"),
              std::vector<std::string>());
    EnterRole(1);
    // Differs from OpenOn: this component gets no Init call, and one frame runs after showing
    // before it is used.
    auto open = [this]() -> NewCorpsMemeberOptionManager* {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(NewCorpsMemberOptionManager::c_WindowName);
        Windows().ShowWindowByName(NewCorpsMemberOptionManager::c_WindowName);
        RunFrames(1);
        return object ? object->GetComponent<NewCorpsMemeberOptionManager>() : nullptr;
    };
    NewCorpsMemeberOptionManager* options = open();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->offsetHeight, 70);
    Recorder().Clear();
    Click(options->GetGameObject(), "Background");
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsMemberOptionManager::c_WindowName));
    // Closing by the background must not bring up the key dialog, which the make leader button
    // does.
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsDialogManager::c_WindowName));

    options = open();
    ASSERT_TRUE(Windows().IsWindowVisible(NewCorpsMemberOptionManager::c_WindowName));
    for (const char* unbound : {"Window/Grid/SetViceLeader", "Window/Grid/SetNormal", "Window/Grid/QuitCorps"}) {
        SCOPED_TRACE(unbound);
        // Switched on by hand, so the check does not depend on how the template leaves the button.
        // The pop-up staying visible shows that the click had no effect on it.
        At(options->GetGameObject(), unbound)->SetActive(true);
        Click(options->GetGameObject(), unbound);
        EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsMemberOptionManager::c_WindowName));
    }
    At(options->GetGameObject(), "Window/Grid/SetLeader")->SetActive(true);
    Click(options->GetGameObject(), "Window/Grid/SetLeader");
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsMemberOptionManager::c_WindowName));
    EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsDialogManager::c_WindowName));
    // The recorder was last cleared before the first background click, so these two checks cover
    // the unbound buttons as well as make leader.
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeAppointCorpsMember).empty());
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeKickoutCorpsMember).empty());

    // The same frame, offsets and screen as the full pop-up's placements.
    const NewCorpsMemeberOptionManager::ScreenSize screen{1280, 720};
    for (const Engine::Vector3& tap : {Engine::Vector3(0, 0, 0), Engine::Vector3(0, 300, 0),
                                       Engine::Vector3(-500, 0, 0), Engine::Vector3(-500, 300, 0)}) {
        const Engine::Vector3 centre = options->GetWindowPosition(tap, screen);
        // Compared with the full component's own calculation, given halves 100 and 170 and offsets
        // 0 and 70. A change to the placement has to reach both components, or this fails.
        const Engine::Vector3 expected = NewCorpsMemberOptionManager::PlaceFrame(tap, 100, 170, screen, 0, 70);
        EXPECT_FLOAT_EQ(centre.x, expected.x) << tap.x << "," << tap.y;
        EXPECT_FLOAT_EQ(centre.y, expected.y) << tap.x << "," << tap.y;
    }
}

TEST_F(CorpsMemberOptionTest, StatusTellsHowLongAMemberHasBeenOffLine)
{
    // Minutes off line, shown in the largest unit that fits and rounded down: 1439 / 60 gives 23
    // hours, 2879 / 1440 gives 1 day. The pairs 59 and 60, 1439 and 1440 sit on either side of a
    // change of unit. Zero and negative values read as on line.
    const std::pair<int, const char*> cases[] = {
        {0, "在线"},          {1, "离线1分钟"},  {59, "离线59分钟"}, {60, "离线1小时"}, {120, "离线2小时"},
        {1439, "离线23小时"}, {1440, "离线1天"}, {2879, "离线1天"},  {-5, "在线"},
    };
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(NewCorpsMemberListManager::StatusText(minutes), text) << minutes;
}

TEST_F(CorpsMemberOptionTest, MemberRowsFollowTheAnswersAppointmentsAndExpulsions)
{
    EXPECT_EQ(CheckWindowTemplate<NewCorpsMembersManager>("UI/Corps/NewCorpsBaseUI", "Members"),
              std::vector<std::string>());
    Engine::GameObject* row = LoadTemplate(NewCorpsMembersManager::c_RowTemplate);
    ASSERT_NE(row, nullptr);
    // The names are the template's own, "postionLabel" included; the row lookups below use the
    // same spelling.
    for (const char* label : {"nameLabel", "levelLabel", "professionLabel", "fightLabel", "postionLabel",
                              "contributionLabel", "statusLabel"})
        EXPECT_NE(At(*row, label), nullptr) << label;

    EnterRole(1);
    Recorder().Clear();
    // The members tab of the base window.
    Engine::GameObject* host = LoadTemplate("UI/Corps/NewCorpsBaseUI");
    ASSERT_NE(host, nullptr);
    // Loading the base window alone must not ask for the list. The question belongs to the showing
    // of the members tab, which the click on the next line brings about.
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeQueryCorpsMemberInfo).empty());
    At(*host, "Tabs/Members")->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_FALSE(At(*host, "Base")->ActiveSelf());
    NewCorpsMembersManager* members = At(*host, "Members")->GetComponent<NewCorpsMembersManager>();
    ASSERT_NE(members, nullptr);
    // Shown: one question for the list.
    ASSERT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsMemberInfo).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsMemberInfo)[0]->Arg<std::int32_t>(0), 0);

    CorpsInfo corps;
    CorpsMemberInfo own = Member(LegionTitle::Leader, "Ann");
    // Overwrites the 9 from Member with the role's guid, which turns this entry into the player's
    // own row.
    own.Guid = 1;
    CorpsMemberInfo other = Member(LegionTitle::Member, "[ff0000]X");
    other.Level = 12;
    other.Status = 120;
    CorpsMemberInfo third = Member(LegionTitle::Member, "Cid");
    third.Guid = 10;
    // The rows come out in the order 1, 9, 10, and the indexes 0, 1 and 2 used below rely on it.
    corps.Members.Set(1, own);
    corps.Members.Set(9, other);
    corps.Members.Set(10, third);
    // Two answers give one set of rows.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncCorpsMemberInfo, corps);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncCorpsMemberInfo, corps);
    // Three rows and not six: the second answer replaces the rows of the first.
    ASSERT_EQ(members->Rows().size(), 3u);
    // This reference is used up to the failed expulsion. The successful one removes the row, and
    // nothing reads it afterwards.
    Engine::GameObject& otherRow = members->Rows()[1]->GetGameObject();
    auto printed = [](Engine::GameObject& r, const char* path) {
        return At(r, path)->GetComponent<Ui::UILabel>()->PrintedText();
    };
    EXPECT_EQ(printed(otherRow, "nameLabel"), "[ff0000]X");
    EXPECT_EQ(printed(otherRow, "levelLabel"), "12");
    EXPECT_EQ(printed(otherRow, "postionLabel"), "Rank");
    EXPECT_EQ(printed(otherRow, "statusLabel"), "离线2小时");

    // The own row opens nothing; another's opens the options on that member.
    members->Rows()[0]->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsMemberOptionManager::c_WindowName));
    otherRow.GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsMemberOptionManager::c_WindowName));
    Engine::GameObject* options = Windows().GetWindowGoByName(NewCorpsMemberOptionManager::c_WindowName);
    // The pop-up must hold the member of the row that was clicked, not just be open.
    EXPECT_EQ(options->GetComponent<NewCorpsMemberOptionManager>()->MemberInfo().Guid, 9u);

    // A hand-over of the lead relabels the new leader and the player.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeAppointCorpsMemeberResult, 0, std::uint64_t{9}, 1);
    // The result carries code 0, member 9 and title 1. One message changes two rows: member 9
    // becomes "Lead" and the player, until now the leader, drops to "Rank". The third row keeps
    // its label.
    EXPECT_EQ(printed(otherRow, "postionLabel"), "Lead");
    EXPECT_EQ(printed(members->Rows()[0]->GetGameObject(), "postionLabel"), "Rank");
    EXPECT_EQ(printed(members->Rows()[2]->GetGameObject(), "postionLabel"), "Rank");

    // A failed expulsion keeps the rows and tells why; a good one removes one row.
    Recorder().Clear();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeKickoutCorpsMemberResult, 110, std::uint64_t{9});
    EXPECT_EQ(members->Rows().size(), 3u);
    ASSERT_EQ(Recorder().Of(GfxTopics::GeScreenTipAligned).size(), 1u);
    EXPECT_EQ(Recorder().Of(GfxTopics::GeScreenTipAligned)[0]->Arg<std::string>(0), "E110");
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeKickoutCorpsMemberResult, 0, std::uint64_t{9});
    ASSERT_EQ(members->Rows().size(), 2u);
    // Cid moved up from index 2 to 1, so it was the row of member 9 that went and not the last
    // one.
    EXPECT_EQ(members->Rows()[1]->MemberInfo().Guid, 10u);
    // A good result for a member without a row must leave the list as it is.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeKickoutCorpsMemberResult, 0, std::uint64_t{99});
    EXPECT_EQ(members->Rows().size(), 2u);

    // Hidden, the rows go; shown again, a fresh question.
    Recorder().Clear();
    At(*host, "Members")->SetActive(false);
    EXPECT_TRUE(members->Rows().empty());
    At(*host, "Members")->SetActive(true);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsMemberInfo).size(), 1u);
}

}
}
