// The older corps window: the pages of the corps list and what each asks,
// the leader's and the member's controls, the operation notices (kick-outs,
// settled applicants named before they leave, a claim in confirmation), a
// corps record while hidden, subscribing again after "ge_ui_unsubscribe";
// the applicant list; and the templates.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/corps/Claimer.h"
#include "frontend/corps/CorpItem.h"
#include "frontend/corps/CorpsClaimerUI.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/corps/CorpsManager.h"
#include "frontend/corps/CorpsMember.h"

namespace FrontendTests {
namespace {

// Each row pairs a window's name with the path of its template. SetUp asks for both windows by
// these names, so a name changed here must be changed in its loop too.
constexpr const char* c_WindowRows = "3361\tCorpsUI\tUI/Corps/CorpsUI\t\t\t\t\t\t\t\t-1\t\t\n"
                                     "3300\tVerification\tUI/Corps/Verification\t\t\t\t\t\t\t\t0\t1\t\n";
// The guid of the role that SetUp makes. Corps() enters its first member under the same guid,
// which is how the record comes to hold the player's own title.
constexpr std::uint64_t c_Self = 1;
// A name that begins with a colour tag. The rows must print the tag as typed, and the tips must
// carry it escaped, so a name that reached a label or a tip as live markup would fail the
// comparisons.
constexpr const char* c_Rust = "[ff0000]Rust";

// Drives the window from both its ends: clicks on its buttons, and events published as the logic
// side would send them. What the window asks or announces is read back from the recorder, which
// keeps events until it is cleared, so the tests call Clear just before the step they count.
class CorpsWindowTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterCorpsComponents();
        ResetAllDataTables();
        // The tips are compared with these texts, with {0} replaced by a name in quotes: "Joining
        // {0}" for Oak would become Joining "Oak".
        std::istringstream texts("Id\tString\n1703\tCreated\n1704\tDissolved\n1705\tJoining {0}\n1707\tTook {0}\n"
                                 "1708\tRefused {0}\n1710\tNo applicants\n1711\tIn confirmation\n1714\tLeft\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // The capacities behind the printed member counts: a corps of level 1 with 3 members shows
        // 3/20, and one of level 2 with 12 members shows 12/30.
        std::istringstream levels("Id\tLevel\tCapacity\n1\t1\t20\n2\t2\t30\n");
        CorpsLevelConfigProvider::Instance().Load(&levels);
        // The rows must be in place before the loop below looks the windows up by name.
        UseRows(c_WindowRows);
        // Loaded hidden, as a scene loads its windows.
        for (const char* name : {"CorpsUI", "Verification"})
            Windows().TryGetWindowGameObject(name);
        LobbyClient::Instance().Reset();
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = c_Self;
        role->m_Nickname = "Ann";
        // The same corps guid as in Corps() and Applicant(), so that the role, the record and the
        // applicants all speak of one corps. It is also the second value expected from an
        // applicant's Yes button.
        role->Social().m_Corps.Guid = 77;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // Shows the window and returns its component, or null if there is no window object. Calling it
    // again after a hide shows the window anew, which the tests on subscriptions and on the wait
    // hint rely on.
    CorpsManager* Open()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(CorpsManager::c_WindowName);
        Windows().ShowWindowByName(CorpsManager::c_WindowName);
        // It starts in its first frame shown.
        RunFrames(1);
        return object ? object->GetComponent<CorpsManager>() : nullptr;
    }
    // Handlers run inside Publish on this channel, so a test may check the window on the very next
    // line. What goes through GfxSystem::PublishGfxEvent is queued instead and needs a
    // GfxSystem::Tick first.
    GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }
    static Engine::Transform* At(WindowBase& window, const std::string& path)
    {
        return window.GetGameObject().GetTransform().Find(path);
    }
    // Reads the node's own active flag. A path that leads nowhere also gives false, so
    // EXPECT_FALSE alone does not prove that the node exists; the template test at the end looks
    // the paths up.
    static bool Shown(WindowBase& window, const std::string& path)
    {
        Engine::Transform* node = At(window, path);
        return node && node->GetGameObject().ActiveSelf();
    }
    static std::string Printed(Engine::Transform& root, const std::string& path)
    {
        Engine::Transform* node = root.Find(path);
        auto* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->PrintedText() : "<none>";
    }
    // Calls the button's handler directly, with no pointer input in between. The path must lead to
    // a node that carries a UIButton.
    static void Click(WindowBase& window, const std::string& path)
    {
        At(window, path)->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    }
    // The waiting hints raised (true) and taken down (false), in order.
    std::vector<bool> Hints()
    {
        std::vector<bool> hints;
        for (const RecordedEvent* hint : Recorder().Of(GfxTopics::GeWaitHint))
            hints.push_back(hint->Arg<bool>(0));
        return hints;
    }
    // The first argument of each tip recorded since the last Clear, in the order they came.
    // Comparing the whole list also catches a tip too many.
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(tip->Arg<std::string>(0));
        return texts;
    }
    static CorpsMemberInfo Member(std::uint64_t guid, const std::string& name, LegionTitle title)
    {
        CorpsMemberInfo member;
        member.Guid = guid;
        member.Nickname = name;
        member.Title = title;
        member.Level = 10;
        member.FightScore = 500;
        return member;
    }
    static CorpsClaimerInfo Applicant(std::uint64_t guid, const std::string& name)
    {
        CorpsClaimerInfo info;
        info.Guid = guid;
        info.Nickname = name;
        info.CorpsId = 77;
        return info;
    }
    // A record with three members. The player takes myTitle while Bob is a leader regardless, so
    // with LegionTitle::Leader the record has two leaders, and the rows must go by each member's
    // title rather than by who is looking. The rows are expected in the order of the entries here:
    // Ann, Bob, Cid.
    static CorpsInfo Corps(LegionTitle myTitle, std::vector<CorpsClaimerInfo> confirms = {})
    {
        CorpsInfo info;
        info.Guid = 77;
        info.Name = c_Rust;
        info.Level = 1;
        info.Score = 1234;
        info.Members.Set(c_Self, Member(c_Self, "Ann", myTitle));
        info.Members.Set(2, Member(2, "Bob", LegionTitle::Leader));
        info.Members.Set(3, Member(3, "Cid", LegionTitle::Member));
        info.Confirms = std::move(confirms);
        return info;
    }
    // Level 2 and 12 members are what the list prints as "Lv.2" and "12/30", the 30 coming from
    // the level table.
    static CorpsBrief Brief(std::uint64_t guid, const std::string& name)
    {
        CorpsBrief brief;
        brief.m_Guid = guid;
        brief.m_Name = name;
        brief.m_Level = 2;
        brief.m_MemberNum = 12;
        brief.m_ChiefName = "Chief";
        brief.m_FightScore = 999;
        return brief;
    }
    // The type says which operation was answered, and result 0 means it succeeded. As the tests
    // use them, 1 is creating, 5 a kick-out, 6 taking an applicant, 7 refusing one, 8 leaving, and
    // 3, 4 and 10 the upgrade, the contribution and the appointment. The target is the guid of the
    // member or applicant concerned, and 0 where none is.
    static CorpsOpResult Notice(int type, int result, std::uint64_t target)
    {
        CorpsOpResult notice;
        notice.m_Type = type;
        notice.m_Result = result;
        notice.m_Targetid = target;
        return notice;
    }
    Engine::Transform& CorpsGrid(CorpsManager& window) { return *At(window, "ViewAllCorps/ScrollView/Grid"); }
    Engine::Transform& MemberGrid(CorpsManager& window) { return *At(window, "ViewMyCorps/ScrollView/Grid"); }
};

TEST_F(CorpsWindowTest, PagesAskTheirRangeAndStayWithinTheTotal)
{
    // Cleared before the window opens, so that the single query counted below is the one the
    // opening itself sends.
    Recorder().Clear();
    CorpsManager* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsInfo).size(), 1u);
    EXPECT_TRUE(Shown(*window, "ViewMyCorps"));

    Recorder().Clear();
    Click(*window, "TitleAllCorps");
    EXPECT_TRUE(Shown(*window, "ViewAllCorps"));
    EXPECT_FALSE(Shown(*window, "ViewMyCorps"));
    auto asked = Recorder().Of(LogicTopics::GeRequestAllCorps);
    ASSERT_EQ(asked.size(), 1u);
    // Page p asks from 6p + 1 to 6p + 7, so the second number is where the next page starts. Page
    // 0 gives 1 and 7 here, and page 2 gives 13 and 19 further down.
    EXPECT_EQ(asked[0]->Arg<std::int32_t>(0), 1);
    EXPECT_EQ(asked[0]->Arg<std::int32_t>(1), 7);
    Click(*window, "TitleAllCorps");
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestAllCorps).size(), 1u) << "the same tab again does nothing";

    // No page -1.
    Click(*window, "ViewAllCorps/PrePage");
    EXPECT_EQ(window->PageNumber(), 0);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestAllCorps).size(), 1u);

    // The first value is the total number of corps, which bounds the paging; the vector holds just
    // the rows to show. Here 14 corps at six a page make pages 0, 1 and 2.
    Channel().Publish(GfxTopics::GeSyncAllCorps, std::int32_t(14),
                      std::vector<CorpsBrief>{Brief(5, c_Rust), Brief(6, "Oak")});
    Recorder().Clear();
    // Two clicks with no answer between them: each turns one page and sends its own request, so
    // the second request is the one for page 2.
    Click(*window, "ViewAllCorps/NextPage");
    Click(*window, "ViewAllCorps/NextPage");
    asked = Recorder().Of(LogicTopics::GeRequestAllCorps);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1]->Arg<std::int32_t>(0), 13);
    EXPECT_EQ(asked[1]->Arg<std::int32_t>(1), 19);
    EXPECT_EQ(window->PageNumber(), 2);
    // Page 3 would start at 19, past the total of 14, so the number stays where it is.
    Click(*window, "ViewAllCorps/NextPage");
    EXPECT_EQ(window->PageNumber(), 2) << "14 corps make three pages";

    Channel().Publish(GfxTopics::GeSyncAllCorps, std::int32_t(14),
                      std::vector<CorpsBrief>{Brief(5, c_Rust), Brief(6, "Oak")});
    Engine::Transform& grid = CorpsGrid(*window);
    // Two rows and not four: those of the earlier answer are gone.
    ASSERT_EQ(grid.ChildCount(), 2);
    // The number is the row's place in the whole list, not on the page: 2 * 6 + 0 + 1 = 13 for the
    // first row and 14 for the second.
    EXPECT_EQ(Printed(*grid.GetChild(0), "number"), "13");
    EXPECT_EQ(Printed(*grid.GetChild(1), "number"), "14");
    EXPECT_EQ(Printed(*grid.GetChild(0), "name"), c_Rust) << "as typed";
    EXPECT_EQ(Printed(*grid.GetChild(0), "lv"), "Lv.2");
    EXPECT_EQ(Printed(*grid.GetChild(0), "chapacy"), "12/30");
    // Names are found by corps guid among the entries received, and an unknown guid gives nullopt
    // rather than an empty name.
    EXPECT_EQ(window->getCorpsName(5), std::optional<std::string>(c_Rust));
    EXPECT_EQ(window->getCorpsName(99), std::nullopt);

    Recorder().Clear();
    // The button clicked here sits on the row's root. It sends the guid of the corps, 5, and not
    // the row's number, 13.
    grid.GetChild(0)->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Joining \"" + Ui::Markup::Escape(c_Rust) + "\""}));
    const auto joins = Recorder().Of(LogicTopics::GeJoinCorps);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0]->Arg<std::uint64_t>(0), 5u);

    // A corps record while the list is shown empties it.
    Channel().Publish(GfxTopics::GeSyncMyCorpsInfo, Corps(LegionTitle::Member));
    EXPECT_EQ(grid.ChildCount(), 0);
    EXPECT_EQ(window->CorpsRowCount(), 0u);
}

// One title and whether it brings the leader's controls. A vice leader is expected to see just
// what a member sees.
struct ControlCase {
    const char* Name;
    LegionTitle Title;
    bool Leader;
};

TEST_F(CorpsWindowTest, TheLeaderAndAMemberSeeTheirOwnControls)
{
    const ControlCase cases[] = {
        {"leader", LegionTitle::Leader, true},
        {"vice leader", LegionTitle::ViceLeader, false},
        {"member", LegionTitle::Member, false},
    };
    CorpsManager* window = Open();
    ASSERT_NE(window, nullptr);
    // One window serves all the cases, so each record must replace what the one before it left: a
    // grid that only added rows would hold 6 on the second pass instead of 3, and a control
    // switched on for the leader must go off again for the vice leader.
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Channel().Publish(GfxTopics::GeSyncMyCorpsInfo, Corps(c.Title, {Applicant(40, "Eve")}));
        for (const char* control : {"Claimer", "Disslove", "Notice"})
            EXPECT_EQ(Shown(*window, std::string("ViewMyCorps/BottomLeft/") + control), c.Leader) << control;
        EXPECT_TRUE(Shown(*window, "ViewMyCorps/BottomLeft/Mail"));
        // Quit is the reverse of the leader's controls: a leader can dissolve the corps, and the
        // others can leave it.
        EXPECT_EQ(Shown(*window, "ViewMyCorps/BottomLeft/Quit"), !c.Leader);
        Engine::Transform& grid = MemberGrid(*window);
        ASSERT_EQ(grid.ChildCount(), 3);
        // Kick-out controls: the leader's, on every row but a leader's.
        EXPECT_FALSE(grid.GetChild(0)->Find("kickout")->GetGameObject().ActiveSelf());
        EXPECT_FALSE(grid.GetChild(1)->Find("kickout")->GetGameObject().ActiveSelf()) << "Bob leads too";
        // Cid is a plain member, so this is the one row whose control depends on the player's own
        // title.
        EXPECT_EQ(grid.GetChild(2)->Find("kickout")->GetGameObject().ActiveSelf(), c.Leader);
        EXPECT_EQ(Printed(*At(*window, "ViewMyCorps/TopLeft"), "CorpsNameValue"), c_Rust);
        EXPECT_EQ(Printed(*At(*window, "ViewMyCorps/TopLeft"), "CorpsMemberValue"), "3/20");
        // The count is filled in for members too, although the button around it is hidden from
        // them.
        EXPECT_EQ(Printed(*At(*window, "ViewMyCorps/BottomLeft"), "Claimer/ClaimerCount"), "1");
    }
}

TEST_F(CorpsWindowTest, NoticesKickRowsOutNameSettledApplicantsAndTip)
{
    {
        // The braces end the lock before the window opens and handles events, so the test does not
        // hold it while they run. The applicants put into the role are the same two that the
        // record below carries.
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->Social().m_Corps.Confirms = {Applicant(40, "[ff0000]Eve"), Applicant(41, "Fay")};
    }
    CorpsManager* window = Open();
    ASSERT_NE(window, nullptr);
    Channel().Publish(GfxTopics::GeSyncMyCorpsInfo,
                      Corps(LegionTitle::Leader, {Applicant(40, "[ff0000]Eve"), Applicant(41, "Fay")}));
    Engine::Transform& members = MemberGrid(*window);
    ASSERT_EQ(members.ChildCount(), 3);

    // A failed kick removes nothing; a kick removes that member's row and entry.
    Channel().Publish(GfxTopics::GeCorpsOpResult, Notice(5, 3, 3));
    EXPECT_EQ(members.ChildCount(), 3);
    Channel().Publish(GfxTopics::GeCorpsOpResult, Notice(5, 0, 3));
    EXPECT_EQ(members.ChildCount(), 2);
    EXPECT_EQ(window->MemberRowCount(), 2u);

    // The applicant view and its list.
    Click(*window, "ViewMyCorps/BottomLeft/Claimer");
    EXPECT_TRUE(Shown(*window, "ViewClaimer"));
    // The list gets a frame to start in, as the window does in Open, before its rows are counted.
    RunFrames(1);
    auto* list = At(*window, "ViewClaimer")->GetGameObject().GetComponent<CorpsClaimerUI>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->RowCount(), 2u);
    // The contribution tab works from the applicant view.
    Click(*window, "TitleCorpsContribution");
    EXPECT_TRUE(Shown(*window, "ViewCorpsContribution"));
    EXPECT_FALSE(Shown(*window, "ViewClaimer"));

    Recorder().Clear();
    Channel().Publish(GfxTopics::GeCorpsOpResult, Notice(6, 0, 40));
    // The notice carries only a guid, so the tip has to look the name up in the applicant list.
    // That is why it must be made before the delete is handled.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Took \"" + Ui::Markup::Escape("[ff0000]Eve") + "\""}))
        << "named before the row goes, as typed";
    // Queued to the main thread's next drain.
    GfxSystem::Tick();
    ASSERT_EQ(Recorder().Of(GfxTopics::GeCorpsClaimerDelete).size(), 1u);
    EXPECT_EQ(list->RowCount(), 1u);
    EXPECT_EQ(list->getClaimerName(40), std::optional<std::string>("[ff0000]Eve")) << "the entry outlives its row";
    // A second delete of the same applicant changes nothing.
    GfxSystem::PublishGfxEvent(GfxTopics::GeCorpsClaimerDelete, std::uint64_t{40});
    GfxSystem::Tick();
    EXPECT_EQ(list->RowCount(), 1u);
    EXPECT_EQ(list->getClaimerName(41), std::optional<std::string>("Fay"));

    // The fields share the names of the fixture's helpers. Inside the struct they are members,
    // while the initialisers below still call the fixture's Notice(). Tips holds the texts
    // expected, and an empty list means that the notice must pass without a tip.
    struct {
        CorpsOpResult Notice;
        std::vector<std::string> Tips;
    } cases[] = {
        {Notice(7, 0, 99), {"Refused \"\""}},
        {Notice(9, 107, 0), {"In confirmation"}},
        {Notice(9, 3, 0), {}},
        {Notice(1, 0, 0), {"Created"}},
        {Notice(8, 0, 0), {"Left"}},
        {Notice(12, 0, 0), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Notice.m_Type);
        Recorder().Clear();
        Channel().Publish(GfxTopics::GeCorpsOpResult, c.Notice);
        EXPECT_EQ(Tips(), c.Tips);
    }
    // The upgrade, contribution and appointment go on to listeners.
    Recorder().Clear();
    Channel().Publish(GfxTopics::GeCorpsOpResult, Notice(3, 0, 0));
    Channel().Publish(GfxTopics::GeCorpsOpResult, Notice(4, 0, 0));
    Channel().Publish(GfxTopics::GeCorpsOpResult, Notice(10, 0, 0));
    // The three notices are passed on through the queue, so one Tick after the last delivers them
    // all.
    GfxSystem::Tick();
    EXPECT_EQ(Recorder().Of(GfxTopics::GeCorpsUpgradeResult).size(), 1u);
    EXPECT_EQ(Recorder().Of(GfxTopics::GeCorpsContributeResult).size(), 1u);
    EXPECT_EQ(Recorder().Of(GfxTopics::GeCorpsAppointResult).size(), 1u);

    // An applicant's buttons send their guid, then the corps'.
    Click(*window, "ViewMyCorps/BottomLeft/Claimer");
    ASSERT_TRUE(Shown(*window, "ViewClaimer"));
    Recorder().Clear();
    // Eve's row went with the notice above, so the first child is now Fay's, and both buttons must
    // send 41.
    Engine::Transform* row = At(*window, "ViewClaimer/ScrollView/Grid")->GetChild(0);
    ASSERT_NE(row, nullptr);
    row->Find("Yes")->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    row->Find("No")->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    const auto agree = Recorder().Of(LogicTopics::GeAgreeCorpsClaimer);
    const auto refuse = Recorder().Of(LogicTopics::GeRefuseCorpsClaimer);
    ASSERT_EQ(agree.size(), 1u);
    ASSERT_EQ(refuse.size(), 1u);
    EXPECT_EQ(agree[0]->Arg<std::uint64_t>(0), 41u);
    EXPECT_EQ(agree[0]->Arg<std::uint64_t>(1), 77u);
    EXPECT_EQ(refuse[0]->Arg<std::uint64_t>(0), 41u);
}

TEST_F(CorpsWindowTest, ARecordWhileHiddenFillsTheLabelsOnlyAndUnsubscribingIsNotForever)
{
    CorpsManager* window = Open();
    ASSERT_NE(window, nullptr);
    Recorder().Clear();
    // The window has been opened but no corps record has arrived, so there is no applicant to list
    // and the click ends in a tip.
    Click(*window, "ViewMyCorps/BottomLeft/Claimer");
    EXPECT_EQ(Tips(), (std::vector<std::string>{"No applicants"})) << "no record came while shown";
    Windows().HideWindowByName(CorpsManager::c_WindowName);

    Recorder().Clear();
    // The window still listens while hidden. The labels, the mark for a waiting applicant and the
    // wait hint are handled at once, but the rows are not built until a record arrives with the
    // window shown.
    Channel().Publish(GfxTopics::GeSyncMyCorpsInfo, Corps(LegionTitle::Leader, {Applicant(40, "Eve")}));
    EXPECT_EQ(Printed(*At(*window, "ViewMyCorps/TopLeft"), "CorpsFightScoreValue"), "1234");
    EXPECT_EQ(MemberGrid(*window).ChildCount(), 0) << "no rows while hidden";
    const auto marks = Recorder().Of(GfxTopics::GeSystemNewTipStateChange);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_TRUE(marks[0]->Arg<bool>(1));
    EXPECT_EQ(Recorder().Of(GfxTopics::GeWaitHint).size(), 1u);

    // Drops every subscription the window holds. Showing it again must take all four anew and
    // repeat the query, and the record published afterwards proves that they are heard, since it
    // builds the three rows.
    Channel().Publish(GfxTopics::GeUiUnsubscribe);
    EXPECT_EQ(window->ReceiptCount(), 0u);
    Recorder().Clear();
    Open();
    EXPECT_EQ(window->ReceiptCount(), 4u) << "heard again once shown";
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsInfo).size(), 1u);
    Channel().Publish(GfxTopics::GeSyncMyCorpsInfo, Corps(LegionTitle::Member));
    EXPECT_EQ(MemberGrid(*window).ChildCount(), 3);

    // Ten showings keep the same receipts.
    for (int i = 0; i < 10; ++i) {
        Windows().HideWindowByName(CorpsManager::c_WindowName);
        Open();
    }
    EXPECT_EQ(window->ReceiptCount(), 4u);
    Click(*window, "Close");
    EXPECT_FALSE(Windows().IsWindowVisible(CorpsManager::c_WindowName));
    EXPECT_EQ(MemberGrid(*window).ChildCount(), 0);
}

TEST_F(CorpsWindowTest, TheWaitForTheOwnCorpsEndsWithItsAnswerTheCloseOrTheQuerysLoss)
{
    // Act is what happens during the wait, and Hints is what it must add to the record: {false}
    // for a hint taken down exactly once, and an empty list for one that stays up.
    struct Case {
        const char* Name;
        std::function<void(CorpsManager&)> Act;
        std::vector<bool> Hints;
    };
    // Reports a request as failed, by its id as a number. The window must compare that id with its
    // own query, or the loss of an unrelated request would end the wait. The cases below hold this
    // lambda by reference, so it has to be declared before them in the same scope.
    auto lost = [this](JsonMessageID request) {
        Channel().Publish(GfxTopics::GeLobbyRequestFailed, static_cast<std::int32_t>(request));
    };
    const std::vector<Case> cases = {
        {"its answer", [this](CorpsManager&) { Channel().Publish(GfxTopics::GeSyncMyCorpsInfo, Corps(LegionTitle::Member)); },
         {false}},
        {"the window's close", [this](CorpsManager&) { Windows().HideWindowByName(CorpsManager::c_WindowName); },
         {false}},
        {"the query lost with the link", [&](CorpsManager&) { lost(JsonMessageID::QueryCorpsInfo); }, {false}},
        {"another request lost: still waiting", [&](CorpsManager&) { lost(JsonMessageID::RequestUserInfo); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CorpsManager* window = Open();
        ASSERT_NE(window, nullptr);
        // Opening the window already records events of its own. Clearing them leaves ShowMyCorps
        // with exactly one hint raised, and the second Clear leaves just what Act causes.
        Recorder().Clear();
        window->ShowMyCorps();
        ASSERT_EQ(Hints(), std::vector<bool>{true});
        Recorder().Clear();
        c.Act(*window);
        EXPECT_EQ(Hints(), c.Hints);
        // Whatever was left comes down with the close.
        Windows().HideWindowByName(CorpsManager::c_WindowName);
        Recorder().Clear();
    }
}

TEST_F(CorpsWindowTest, EveryPathTheOlderWindowLooksUpExists)
{
    Engine::GameObject* object = LoadTemplate("UI/Corps/CorpsUI");
    ASSERT_NE(object, nullptr);
    Engine::Transform& root = object->GetTransform();
    // The window finds its nodes by these strings, so a node renamed in the template would
    // otherwise show up only as a failed lookup at run time. The spelling is the template's,
    // "Disslove" and "chapacy" included, and must match it exactly.
    for (const char* path : {"TitleAllCorps",
                             "TitleMyCorps",
                             "TitleCorpsContribution",
                             "ViewAllCorps",
                             "ViewMyCorpsEmpty",
                             "ViewMyCorps",
                             "ViewCorpsContribution",
                             "ViewClaimer",
                             "Close",
                             "ViewAllCorps/Num",
                             "ViewAllCorps/Title",
                             "ViewAllCorps/PrePage",
                             "ViewAllCorps/NextPage",
                             "ViewAllCorps/ScrollView/Grid",
                             "ViewMyCorpsEmpty/Create",
                             "ViewMyCorps/TopLeft/CorpsNameValue",
                             "ViewMyCorps/TopLeft/CorpsLevelValue",
                             "ViewMyCorps/TopLeft/CorpsMemberValue",
                             "ViewMyCorps/TopLeft/CorpsFightScoreValue",
                             "ViewMyCorps/BottomLeft/Claimer",
                             "ViewMyCorps/BottomLeft/Claimer/ClaimerCount",
                             "ViewMyCorps/BottomLeft/Disslove",
                             "ViewMyCorps/BottomLeft/Notice",
                             "ViewMyCorps/BottomLeft/Mail",
                             "ViewMyCorps/BottomLeft/Quit",
                             "ViewMyCorps/ScrollView/Grid",
                             "ViewClaimer/ScrollView/Grid"})
        EXPECT_NE(root.Find(path), nullptr) << path;
    EXPECT_NE(root.Find("ViewClaimer")->GetGameObject().GetComponent<CorpsClaimerUI>(), nullptr);
    // The same check for the three row templates, each with the children its row looks up.
    const struct {
        const char* Path;
        std::vector<const char*> Children;
    } rows[] = {
        {CorpItem::c_TemplatePath, {"number", "name", "lv", "chief", "chapacy", "zhanli", "join"}},
        {CorpsMember::c_TemplatePath, {"name", "lv", "head", "zhanli", "kickout"}},
        {Claimer::c_TemplatePath, {"name", "lv", "head", "zhanli", "Yes", "No"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Path);
        Engine::GameObject* copy = LoadTemplate(row.Path);
        ASSERT_NE(copy, nullptr);
        for (const char* child : row.Children)
            EXPECT_NE(copy->GetTransform().Find(child), nullptr) << child;
    }
}

}
}
