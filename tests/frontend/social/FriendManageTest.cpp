// The older friend window "FriendManage": the templates; the rebuild from
// the friend table (every type, online first, then the higher score; n/40);
// the swipe threshold and the tap that hides every delete button; the
// confirmed delete and the results that remove a row; the team checks; the
// topics that ask the lobby again; the add button's typed question; and the
// window after "ge_ui_unsubscribe" (rows kept, nothing followed, subscribed
// again at the next showing).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/ObjectPaths.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/Interfaces/IVerificationDialog.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/social/FriendManage.h"
#include "frontend/social/SocialComponents.h"

namespace FrontendTests {
namespace {

// Tab-separated window rows, one for the window under test and one for the dialog its add button
// opens. The runs of tabs are empty columns, so dropping one tab shifts the later values into the
// wrong column.
constexpr const char* c_Rows = "3215\tFriendManage\tUI/Friend/FriendManage\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "3300\tVerification\tUI/Corps/Verification\t\t\t\t\t\ttrue\t\t0\t1\t\n";

// Takes what the ordering and the row's buttons depend on. The level is copied from the guid, so a
// row built with guid 6 must read "Lv.6"; changing that derivation breaks the label check in the
// list test.
FriendInfo Friend(std::uint64_t guid, std::string nick, bool online, int score,
                  FriendType type = FriendType::FRIEND)
{
    FriendInfo info;
    info.Guid = guid;
    info.Nickname = std::move(nick);
    info.IsOnline = online;
    info.FightingScore = score;
    info.Level = static_cast<int>(guid);
    info.FriendType = type;
    return info;
}

// Records the windows the add button hands over.
class RecordingVerification : public IVerificationDialog {
public:
    bool InitAddFriend(Engine::GameObject& window) override
    {
        Windows.push_back(&window);
        return true;
    }
    // Non-owning, in call order. A test compares the whole vector, so a second call for the same
    // window would show up as an extra entry.
    std::vector<Engine::GameObject*> Windows;
};

// Builds a fresh lobby and fresh data tables around every test, because both live in singletons
// that would otherwise carry rows and roles from one test into the next.
class FriendManageTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterSocialComponents();
        // The typed confirmation the add button opens.
        RegisterCorpsComponents();
        ResetAllDataTables();
        // Each text is "T" plus its id and keeps a "{0}" slot. The expectations can then tell
        // which text was picked and whether a name was filled in: "T559 {0}" was used as it
        // stands, while "T574 " followed by a name was formatted.
        std::string rows = "Id\tString\n";
        for (int id : {4, 9, 559, 560, 574, 575, 577})
            rows += std::to_string(id) + "\tT" + std::to_string(id) + " {0}\n";
        std::istringstream texts(rows);
        StrDictionaryProvider::Instance().Load(&texts);
        UseRows(c_Rows);
        LobbyClient::Instance().Reset();
        auto role = std::make_unique<RoleInfo>();
        // The player is guid 1 named "Ann". The team cases rely on it: a creator of 1 means the
        // player leads, and an invitation must carry "Ann" as its sender.
        role->m_Guid = 1;
        role->m_Nickname = "Ann";
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    void TearDown() override
    {
        // The add button test wires the address of a local object, which is gone once the test
        // body ends. Unwiring here keeps the environment from holding that pointer into the next
        // test, even when an assertion ends the body early.
        Environment::Instance().VerificationDialog.Unwire();
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // Shows the window and returns its component, or null when the window object or the component
    // is absent, so callers assert on the result first. It also serves to show the window a second
    // time after it was hidden.
    FriendManage* Open()
    {
        Windows().ShowWindowByName(FriendManage::c_WindowName);
        Engine::GameObject* object = Windows().GetWindowGoByName(FriendManage::c_WindowName);
        return object ? object->GetComponent<FriendManage>() : nullptr;
    }
    // The map keeps insertion order, so a test chooses the order in which entries arrive. Entries
    // handed over unsorted prove that the window does the sorting.
    static InsertionOrderedMap<std::uint64_t, FriendInfo> Table(const std::vector<FriendInfo>& friends)
    {
        InsertionOrderedMap<std::uint64_t, FriendInfo> table;
        for (const FriendInfo& info : friends)
            table.Set(info.Guid, info);
        return table;
    }
    static void Publish(const InsertionOrderedMap<std::uint64_t, FriendInfo>& table)
    {
        // The tests read the rows straight after this call, so they rely on the window's handler
        // having run before Publish returns.
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeClientFriends, table);
    }
    // Reads the object's own active flag and not its parents' state, so the answer concerns just
    // that button. The path must exist in the row, since the result of the lookup is dereferenced
    // unchecked.
    static bool Shown(Engine::GameObject& row, const std::string& path) { return At(row, path)->ActiveSelf(); }
    static std::vector<std::string> Names(const std::vector<Engine::GameObject*>& rows)
    {
        std::vector<std::string> names;
        for (Engine::GameObject* row : rows)
            names.push_back(Text(*row, "name"));
        return names;
    }
    // Finds a row by the name its label shows, taking the first match, or null when there is none.
    // Rows are replaced when a new table arrives, so look the row up again after publishing one.
    static Engine::GameObject* RowOf(FriendManage& window, const std::string& shownName)
    {
        for (Engine::GameObject* row : window.Rows())
            if (Text(*row, "name") == shownName)
                return row;
        return nullptr;
    }
    static void Drag(Engine::GameObject& row, float x, float y)
    {
        // Calls the row's drag handler directly with the movement. Negative x is to the left and
        // negative y is down.
        Ui::UIEventListener::Get(row)->onDrag.Execute(&row, Engine::Vector2(x, y));
    }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(tip->Arg<std::string>(0));
        return texts;
    }
};

TEST_F(FriendManageTest, TemplatesHoldEveryPathTheWindowAndItsRowsLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<FriendManage>("UI/Friend/FriendManage"), std::vector<std::string>());
    Engine::GameObject* row = LoadTemplate(FriendManage::c_RowTemplate);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->GetComponent<FriendItem>(), nullptr);
    EXPECT_NE(row->GetComponent<Ui::UIButton>(), nullptr);
    for (const char* label : {"name", "lv", "zhanli"})
        EXPECT_NE(At(*row, label)->GetComponent<Ui::UILabel>(), nullptr) << label;
    for (const char* sprite : {"head", "DI2"})
        EXPECT_NE(At(*row, sprite)->GetComponent<Ui::UISprite>(), nullptr) << sprite;
    for (const char* button : {"liaotian", "zudui", "AddFriend", "CorpsInvite"})
        EXPECT_NE(At(*row, button)->GetComponent<Ui::UIButton>(), nullptr) << button;
}

TEST_F(FriendManageTest, TheListHoldsEveryEntryOnlineFirstThenByScoreAndCountsThemAgainstForty)
{
    FriendManage* window = Open();
    ASSERT_NE(window, nullptr);
    Engine::GameObject& root = window->GetGameObject();
    // Opening asks the lobby once for the friends. No table has arrived yet, so the counter starts
    // at zero.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestFriends).size(), 1u);
    EXPECT_EQ(Text(root, "shangxian/Label"), "0/40");

    // Requests, black-list entries and the player's own entry are rows too.
    Publish(Table({Friend(5, "[ff0000]Bob", false, 900), Friend(6, "Cid", true, 100),
                   Friend(7, "Dee", true, 300, FriendType::REQUEST), Friend(8, "Eve", false, 50, FriendType::BLACK),
                   Friend(1, "Ann", true, 200)}));
    // Shown as typed: the markup reaches the label escaped.
    const std::string bob = "[ff0000]Bob";
    // Dee (300), Ann (200) and Cid (100) are online and come first by score. Bob has the highest
    // score, 900, but is offline, so he follows Cid and stays ahead of Eve with 50.
    EXPECT_EQ(Names(window->Rows()), (std::vector<std::string>{"Dee", "Ann", "Cid", bob, "Eve"}));
    EXPECT_EQ(Text(root, "shangxian/Label"), "5/40");
    // Guid 8 is the black-list entry, so the lookup covers every type and not just plain friends.
    EXPECT_TRUE(window->HaveThisFriend(8));
    EXPECT_FALSE(window->HaveThisFriend(9));

    Engine::GameObject* cid = RowOf(*window, "Cid");
    Engine::GameObject* bobRow = RowOf(*window, bob);
    ASSERT_NE(cid, nullptr);
    ASSERT_NE(bobRow, nullptr);
    EXPECT_EQ(Text(*cid, "lv"), "Lv.6");
    EXPECT_EQ(Text(*cid, "zhanli"), "100");
    // The background follows the online state: Cid is online, Bob is not. The sprite names are
    // compared letter by letter, so they must stay spelled exactly as here.
    EXPECT_EQ(At(*cid, "DI2")->GetComponent<Ui::UISprite>()->SpriteName(), "backgroud");
    EXPECT_EQ(At(*bobRow, "DI2")->GetComponent<Ui::UISprite>()->SpriteName(), "bg_2");
    EXPECT_TRUE(Shown(*cid, "liaotian"));
    EXPECT_TRUE(Shown(*cid, "zudui"));
    EXPECT_FALSE(Shown(*bobRow, "liaotian"));
    EXPECT_FALSE(Shown(*bobRow, "AddFriend"));
    EXPECT_EQ(cid->GetComponent<FriendItem>()->friendInfo.Guid, 6u);

    // A new table replaces every row.
    Publish(Table({Friend(6, "Cid", true, 100)}));
    EXPECT_EQ(Names(window->Rows()), (std::vector<std::string>{"Cid"}));
    EXPECT_EQ(Text(root, "shangxian/Label"), "1/40");
    // Counting the grid's children checks that the five old row objects left the grid, which the
    // window's own list could not show.
    EXPECT_EQ(root.GetTransform().Find("sp_heikuang/ScrollView/Grid")->ChildCount(), 1);
}

TEST_F(FriendManageTest, ASwipeLeftRevealsTheDeleteButtonAndATapHidesEveryOne)
{
    FriendManage* window = Open();
    ASSERT_NE(window, nullptr);
    Publish(Table({Friend(5, "Bob", true, 10), Friend(6, "Cid", false, 5)}));
    struct Case {
        const char* Name;
        float X, Y;
        bool Swipe;
    };
    // The cases pin both limits. Leftward movement must exceed 15, so -15 fails and -16 passes;
    // vertical drift must stay below 6, so 5.9 passes and 6 fails. Movement to the right never
    // counts, however far.
    const Case cases[] = {
        {"15 to the left", -15.0f, 0.0f, false},
        {"16 to the left", -16.0f, 0.0f, true},
        {"16 to the left, drifting 5.9 down", -16.0f, -5.9f, true},
        {"16 to the left, drifting 6 up", -16.0f, 6.0f, false},
        {"to the right", 40.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::GameObject* bob = RowOf(*window, "Bob");
        ASSERT_NE(bob, nullptr);
        // Resets the row before each drag. Otherwise the delete button revealed by one case would
        // still be showing in the next, and the cases that expect no swipe would fail.
        window->ClickItem(bob);
        Drag(*bob, c.X, c.Y);
        EXPECT_EQ(Shown(*bob, "AddFriend"), c.Swipe);
        EXPECT_EQ(Shown(*bob, "liaotian"), !c.Swipe);
        EXPECT_EQ(Shown(*bob, "zudui"), !c.Swipe);
    }

    // A tap on any row, even another one, hides the revealed delete button.
    Engine::GameObject* bob = RowOf(*window, "Bob");
    Engine::GameObject* cid = RowOf(*window, "Cid");
    ASSERT_NE(bob, nullptr);
    ASSERT_NE(cid, nullptr);
    Drag(*bob, -30.0f, 0.0f);
    ASSERT_TRUE(Shown(*bob, "AddFriend"));
    cid->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_FALSE(Shown(*bob, "AddFriend"));
    EXPECT_TRUE(Shown(*bob, "liaotian"));
    EXPECT_TRUE(Shown(*bob, "zudui"));
    // Cid is offline, so hiding the delete buttons must not bring up a chat button on that row.
    // The restored buttons depend on the online state of each row.
    EXPECT_FALSE(Shown(*cid, "liaotian"));
}

TEST_F(FriendManageTest, OnlyTheConfirmButtonDeletesAndASuccessRemovesTheRowItNames)
{
    FriendManage* window = Open();
    ASSERT_NE(window, nullptr);
    Engine::GameObject& root = window->GetGameObject();
    Publish(Table({Friend(5, "Bob", true, 10), Friend(6, "Cid", true, 5), Friend(7, "Dee", true, 1)}));
    Engine::GameObject* bob = RowOf(*window, "Bob");
    ASSERT_NE(bob, nullptr);
    Drag(*bob, -20.0f, 0.0f);
    Click(*bob, "AddFriend");
    auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "T559 {0}");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(1), "");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(2), "T9 {0}");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(3), "T4 {0}");
    EXPECT_FALSE(dialogs[0]->Arg<bool>(5));
    // A copy of the dialog's callback, kept because it is called several times below, the last
    // time after the row it asks about has been removed.
    const MyAction<std::int32_t> answer = dialogs[0]->Arg<MyAction<std::int32_t>>(4);
    // Answers 0 and 1 must send nothing; only 2 confirms the deletion.
    for (std::int32_t button : {0, 1})
        answer(button);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeDeleteFriend).empty());
    answer(2);
    const auto sent = Recorder().Of(LogicTopics::GeDeleteFriend);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(0), 5u);

    struct Case {
        const char* Name;
        std::uint64_t Guid;
        std::int32_t Result;
        std::vector<std::string> Rows;
    };
    // The cases run in order on one list, each starting from the rows the previous one left.
    // Result 0 is a success. The second case names guid 7 although the dialog asked about 5, which
    // shows that the row is found by the guid in the result. The counter goes 3, 2, 2, 1.
    const Case cases[] = {
        {"a failure keeps the row", 5, 2, {"Bob", "Cid", "Dee"}},
        {"a success naming another friend removes that friend's row", 7, 0, {"Bob", "Cid"}},
        {"a success for an unknown guid removes nothing", 99, 0, {"Bob", "Cid"}},
        {"the success for the asked row removes it", 5, 0, {"Cid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeDelFriend, c.Guid, c.Result);
        EXPECT_EQ(Names(window->Rows()), c.Rows);
        EXPECT_EQ(Text(root, "shangxian/Label"), std::to_string(c.Rows.size()) + "/40");
    }
    // The asked row is gone: a late answer to its dialog sends nothing.
    answer(2);
    // The one request is the confirmed answer from before the row was removed.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeDeleteFriend).size(), 1u);
}

TEST_F(FriendManageTest, TheTeamButtonChecksTheTeamBeforeInviting)
{
    struct Case {
        const char* Name;
        int Count;
        std::uint64_t Creator;
        std::vector<std::uint64_t> Members;
        std::string Tip;
        bool Sent;
    };
    const std::string bob = "[ff0000]Bob";
    // The same name takes two forms: the tip carries it escaped, while the invitation further down
    // must carry the raw name.
    const std::string escaped = Ui::Markup::Escape(bob);
    // The player is guid 1 and the friend is 5. Creator 3 means another leads, so nothing is sent.
    // With creator 1, member 5 is already a mate and nothing is sent, but members 1 and 3 leave
    // room to invite. A count of 0 means no team, and the invitation still goes out. A tip appears
    // in every case.
    const Case cases[] = {
        {"in a team led by another", 2, 3, {3, 1}, "T574 " + escaped, false},
        {"the friend is already a mate", 2, 1, {1, 5}, "T575 " + escaped, false},
        {"leading a team", 2, 1, {1, 3}, "T560 " + escaped, true},
        {"in no team", 0, 0, {}, "T577 " + escaped, true},
    };
    FriendManage* window = Open();
    ASSERT_NE(window, nullptr);
    Publish(Table({Friend(5, "[ff0000]Bob", true, 10)}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            // The inner block releases the write lock before the click, so the button's handler
            // does not run while the test holds it.
            auto lock = LobbyClient::Instance().LockForWrite();
            GroupInfo& group = LobbyClient::Instance().CurrentRole()->Social().m_Group;
            group.Count = c.Count;
            group.CreatorGuid = c.Creator;
            // The group belongs to the role and outlives a case, so members of the previous case
            // must go before the new ones are added.
            group.Members.clear();
            for (std::uint64_t guid : c.Members) {
                GroupMemberInfo member;
                member.Guid = guid;
                group.Members.push_back(member);
            }
        }
        // Drops the events of the previous case, so the tips and invitations counted below belong
        // to this click alone.
        Recorder().Clear();
        Engine::GameObject* row = RowOf(*window, bob);
        ASSERT_NE(row, nullptr) << "no row shows " << bob;
        Click(*row, "zudui");
        EXPECT_EQ(Tips(), (std::vector<std::string>{c.Tip}));
        const auto invites = Recorder().Of(LogicTopics::GePinviteTeam);
        ASSERT_EQ(invites.size(), c.Sent ? 1u : 0u);
        if (c.Sent) {
            EXPECT_EQ(invites[0]->Arg<std::string>(0), "Ann");
            EXPECT_EQ(invites[0]->Arg<std::string>(1), "[ff0000]Bob");
        }
    }
    // The corps button invites by guid; the chat button does nothing more.
    Recorder().Clear();
    Engine::GameObject* row = RowOf(*window, bob);
    ASSERT_NE(row, nullptr) << "no row shows " << bob;
    Click(*row, "CorpsInvite");
    Click(*row, "liaotian");
    const auto corps = Recorder().Of(LogicTopics::GeCorpsInviteOthers);
    ASSERT_EQ(corps.size(), 1u);
    EXPECT_EQ(corps[0]->Arg<std::uint64_t>(0), 5u);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(FriendManageTest, SyncsOnlineChangesAndAnAddedFriendAskForTheTableAgain)
{
    FriendManage* window = Open();
    ASSERT_NE(window, nullptr);
    auto& gfx = LogicSystem::EventChannelForGfx();
    gfx.Publish(GfxTopics::GeSyncFriendList);
    gfx.Publish(GfxTopics::GeFriendOnline, std::uint64_t(5));
    gfx.Publish(GfxTopics::GeFriendOffline, std::uint64_t(5));
    gfx.Publish(GfxTopics::GeAddFriend, std::uint64_t(6), std::string("Cid"), AddFriendResult::ADD_OWN_ERROR);
    // Three requests come from the sync, the online and the offline topics. The failed add asks
    // for nothing; the successful one below brings the count to four.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestClientFriends).size(), 3u);
    gfx.Publish(GfxTopics::GeAddFriend, std::uint64_t(6), std::string("Cid"), AddFriendResult::ADD_SUCCESS);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestClientFriends).size(), 4u);
    // No table was published in answer, so the list stays empty: these topics only ask for data
    // and do not change rows themselves.
    EXPECT_EQ(Text(window->GetGameObject(), "shangxian/Label"), "0/40");
}

TEST_F(FriendManageTest, TheAddButtonAsksTheTypedConfirmationForAName)
{
    FriendManage* window = Open();
    ASSERT_NE(window, nullptr);
    // Unwired, the question cannot be asked: an error line says so.
    Click(window->GetGameObject(), "AddButton");
    EXPECT_FALSE(LogLinesWith("cannot ask for a friend's name").empty());

    RecordingVerification verification;
    Environment::Instance().VerificationDialog.Wire(&verification);
    Click(window->GetGameObject(), "AddButton");
    Engine::GameObject* dialog = Windows().GetWindowGoByName(FriendManage::c_Verification);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->ActiveInHierarchy());
    // Exactly one entry, the same object the window manager shows. The earlier click, made before
    // wiring, left no trace here.
    EXPECT_EQ(verification.Windows, (std::vector<Engine::GameObject*>{dialog}));

    // The close button destroys the rows and hides the window.
    Publish(Table({Friend(5, "Bob", true, 10)}));
    Click(window->GetGameObject(), "CloseButton");
    EXPECT_TRUE(window->Rows().empty());
    EXPECT_FALSE(window->GetGameObject().ActiveInHierarchy());
}

TEST_F(FriendManageTest, AfterUnsubscribeTheRowsStayUntouchedUntilTheWindowIsShownAgain)
{
    FriendManage* window = Open();
    ASSERT_NE(window, nullptr);
    Publish(Table({Friend(5, "Bob", true, 10), Friend(6, "Cid", true, 5)}));
    Engine::GameObject* bob = RowOf(*window, "Bob");
    ASSERT_NE(bob, nullptr);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    // The window forgets its rows, so its lookups find nothing, while the row objects themselves
    // stay in the grid, as the child count below shows.
    EXPECT_TRUE(window->Rows().empty());
    EXPECT_FALSE(window->HaveThisFriend(5));
    Engine::GameObject& grid = *At(window->GetGameObject(), "sp_heikuang/ScrollView/Grid");
    EXPECT_EQ(grid.GetTransform().ChildCount(), 2);

    // Swipes, delete presses and new tables go unheard.
    Drag(*bob, -30.0f, 0.0f);
    EXPECT_FALSE(Shown(*bob, "AddFriend"));
    // The delete button is still hidden at this point; the click is sent to it all the same, to
    // show that its handler no longer answers.
    Click(*bob, "AddFriend");
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeShowDialog).empty());
    Publish(Table({Friend(7, "Dee", true, 1)}));
    // A table that was heard would have replaced both rows with Dee's single one.
    EXPECT_EQ(grid.GetTransform().ChildCount(), 2);

    // Shown again, the window listens again.
    Windows().HideWindowByName(FriendManage::c_WindowName);
    window = Open();
    ASSERT_NE(window, nullptr);
    Publish(Table({Friend(7, "Dee", true, 1)}));
    EXPECT_EQ(Names(window->Rows()), (std::vector<std::string>{"Dee"}));
}

}  // namespace
}  // namespace FrontendTests
