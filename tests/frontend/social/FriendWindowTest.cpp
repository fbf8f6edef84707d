// The friend window "Friend" and its name pop-up: the templates; the lists
// of each tab and the counters (the player's own entry neither counted nor
// listed, n/30); the vigor button's modes and the daily limit of 12; the
// offline checks; the search (blank texts send nothing) and its result; the
// private chat with the chosen partner only (the echo of the player's own
// message adds no second row); the results that redraw a tab; and the
// pop-up's add, delete and team buttons.

#include <gtest/gtest.h>

#include <functional>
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
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/social/ChatSystem.h"
#include "frontend/social/NewFriendUI.h"
#include "frontend/social/PlayerNameClickInfoUI2.h"
#include "frontend/social/SocialComponents.h"

namespace FrontendTests {
namespace {

// Tests the friend window and its name pop-up by playing both neighbours of the user interface.
// Role data is written straight into LobbyClient, lobby answers are published on the gfx event
// channel, and clicks go to the objects of the opened window. The outcome is read from labels,
// active flags and the events kept by the recorder. The helpers that edit the role publish nothing
// themselves, so a tab is clicked afterwards to have its rows drawn. The recorder is cleared just
// before a step whose events are counted.
constexpr const char* c_Rows = "3213\tFriend\tUI/Friend/NewFriendUI\t\t\t\t\t\ttrue\t\t0\t1\t\n";

// Level and fighting score are derived from the guid, so a row can be checked against its entry:
// guid 6 gives level 6 and score 60. An entry is online unless the caller says otherwise.
FriendInfo Friend(std::uint64_t guid, std::string nick, FriendType type, bool online = true)
{
    FriendInfo info;
    info.Guid = guid;
    info.Nickname = std::move(nick);
    info.FriendType = type;
    info.IsOnline = online;
    info.Level = static_cast<int>(guid);
    info.FightingScore = static_cast<int>(guid) * 10;
    return info;
}

// Gives each test fresh tables and a role with guid 1 named Ann; that guid marks the player's own
// entry and the player's side of a conversation.
class FriendWindowTest : public ToolkitFixture {
protected:
    // The base set-up runs first. Tables are emptied before the texts and window rows are loaded,
    // since emptying them later would drop those rows again.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterSocialComponents();
        ResetAllDataTables();
        // Each text is the letter T, its id and an open placeholder. A tip of T4007 {0} therefore
        // shows both which text was used and that nothing was filled in, while T574 Dee shows a
        // filled one.
        std::string rows = "Id\tString\n";
        for (int id : {560, 574, 575, 577, 4005, 4006, 4007, 4008, 4009, 4010})
            rows += std::to_string(id) + "\tT" + std::to_string(id) + " {0}\n";
        std::istringstream texts(rows);
        StrDictionaryProvider::Instance().Load(&texts);
        UseRows(c_Rows);
        LobbyClient::Instance().Reset();
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = 1;
        role->m_Nickname = "Ann";
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // Runs the edit while the write lock is held; the lock is released when the function returns.
    // It needs a current role, which the set-up provides.
    template <class F>
    void EditRole(F&& edit)
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        edit(*LobbyClient::Instance().CurrentRole());
    }
    // Replaces the whole friend list, keyed by guid, rather than adding to it. Click a tab
    // afterwards to have its rows follow.
    void SetFriends(const std::vector<FriendInfo>& friends)
    {
        EditRole([&](RoleInfo& role) {
            role.Social().m_Friends.Clear();
            for (const FriendInfo& info : friends)
                role.Social().m_Friends.Set(info.Guid, info);
        });
    }
    // Returns null when the window manager has no object of that name, so callers assert on the
    // result before use.
    NewFriendUI* Open()
    {
        Windows().ShowWindowByName(NewFriendUI::c_WindowName);
        Engine::GameObject* object = Windows().GetWindowGoByName(NewFriendUI::c_WindowName);
        return object ? object->GetComponent<NewFriendUI>() : nullptr;
    }
    static std::vector<std::string> Names(const std::vector<Engine::GameObject*>& rows)
    {
        std::vector<std::string> names;
        for (Engine::GameObject* row : rows)
            names.push_back(Text(*row, "Name"));
        return names;
    }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(tip->Arg<std::string>(0));
        return texts;
    }
    void Type(NewFriendUI& window, const std::string& path, const std::string& text)
    {
        At(window.GetGameObject(), path)->GetComponent<Ui::UIInput>()->SetValue(text);
    }
    // Finds the first row whose label equals the name exactly, colour codes included, so a
    // coloured Bob must be asked for as [ff0000]Bob. Returns null when the tab has no such row.
    Engine::GameObject* RowOf(NewFriendUI& window, int tab, const std::string& name)
    {
        for (Engine::GameObject* row : window.ListRows(tab))
            if (Text(*row, "Name") == name)
                return row;
        return nullptr;
    }
};

// Guards paths that are looked up by string, where a renamed child would show up only at run time.
// An empty result from the check means nothing is missing.
TEST_F(FriendWindowTest, TemplatesHoldEveryPathTheWindowAndItsRowsLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<NewFriendUI>("UI/Friend/NewFriendUI"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<PlayerNameClickInfoUI2>("UI/Friend/NewFriendUI", "NamePopup"),
              std::vector<std::string>());
    Engine::GameObject* row = LoadTemplate(NewFriendUI::c_ItemPath);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->GetComponent<NewFriendItem>(), nullptr);
    for (const char* child :
         {"Icon", "Level", "Name", "FightScore", "OnLine", "CaoZuoButton", "GotButton", "GotButton/Label",
          "TongYiButton/Label", "JuJueButton/Label", "YichuButton", "YiTianJiaLabel", "MoShengRenLabel"})
        EXPECT_NE(At(*row, child), nullptr) << child;
    for (const char* path : NewFriendItem::c_ButtonPaths)
        EXPECT_NE(At(*row, path)->GetComponent<Ui::UIButton>(), nullptr) << path;
    // Chat rows are checked by child position: the first two children must be labels. The count is
    // asserted first to keep GetChild within range.
    for (const char* path : {NewFriendUI::c_MyChatItemPath, NewFriendUI::c_ChatItemPath}) {
        Engine::GameObject* chat = LoadTemplate(path);
        ASSERT_NE(chat, nullptr) << path;
        ASSERT_GE(chat->GetTransform().ChildCount(), 2) << path;
        for (int i = 0; i < 2; ++i)
            EXPECT_NE(chat->GetTransform().GetChild(i)->GetGameObject().GetComponent<Ui::UILabel>(), nullptr) << path;
    }
}

TEST_F(FriendWindowTest, TabsListTheirEntriesAndTheCounterLeavesThePlayersOwnEntryOut)
{
    NewFriendUI* window = Open();
    ASSERT_NE(window, nullptr);
    Engine::GameObject& root = window->GetGameObject();
    for (int tab = 1; tab < 4; ++tab) {
        window->OnTabButtonClick(tab);
        EXPECT_TRUE(window->ListRows(tab).empty()) << tab;
    }
    EXPECT_EQ(Text(root, "FriendNumber"), "0/30");

    // The player's own guid 1 is passed twice among six entries. Of the rest, two are friends, so
    // the counter must read 2/30; the offline Cid counts, the request and the black-list entry do
    // not.
    SetFriends({Friend(1, "Ann", FriendType::FRIEND), Friend(5, "[ff0000]Bob", FriendType::FRIEND),
                Friend(6, "Cid", FriendType::FRIEND, false), Friend(7, "Dee", FriendType::REQUEST),
                Friend(8, "Eve", FriendType::BLACK), Friend(1, "Ann", FriendType::FRIEND)});
    // Guid 99 has no friend entry and must be skipped. The remaining order 6, 5 is the order of
    // the recent tab: Cid, then Bob.
    EditRole([](RoleInfo& role) {
        role.Social().m_RecentChatGuid = {6, 99, 5};
        role.m_TodayReceiveVigorTimes = 3;
    });
    struct Case {
        int Tab;
        std::vector<std::string> Names;
    };
    const Case cases[] = {
        {0, {"Cid", "[ff0000]Bob"}},
        {1, {"[ff0000]Bob", "Cid"}},
        {2, {"Dee"}},
        {3, {"Eve"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tab);
        Click(root, "Tabs/Tab" + std::to_string(c.Tab));
        EXPECT_EQ(Names(window->ListRows(c.Tab)), c.Names);
        EXPECT_TRUE(At(root, "Tabs/Tab" + std::to_string(c.Tab) + "/Selected")->ActiveSelf());
    }
    EXPECT_EQ(Text(root, "FriendNumber"), "2/30");
    EXPECT_EQ(Text(root, "PresentNumber"), "3/12");
    Engine::GameObject* cid = RowOf(*window, 1, "Cid");
    ASSERT_NE(cid, nullptr);
    // The OnLine object works as the offline mark: it is active for Cid, who is offline, and
    // inactive for Bob, who is online.
    EXPECT_TRUE(At(*cid, "OnLine")->ActiveSelf());
    EXPECT_EQ(Text(*cid, "Level"), "6");
    EXPECT_EQ(Text(*cid, "FightScore"), "60");
    EXPECT_FALSE(At(*RowOf(*window, 1, "[ff0000]Bob"), "OnLine")->ActiveSelf());

    // Clearing the recent list leaves the role's list: it comes back.
    Click(root, "Tabs/Tab0");
    // Empties the rows on screen, not m_RecentChatGuid. The next click on tab 0 rebuilds the same
    // two rows from 6, 99 and 5.
    Click(root, "Actions/Clear");
    EXPECT_TRUE(window->ListRows(0).empty());
    Click(root, "Tabs/Tab0");
    EXPECT_EQ(Names(window->ListRows(0)), (std::vector<std::string>{"Cid", "[ff0000]Bob"}));
}

// One button serves both directions of a vigor gift. A waiting gift makes it receive, otherwise it
// presents; the daily limit applies to receiving and the offline check to presenting.
TEST_F(FriendWindowTest, VigorButtonModesTheDailyLimitAndTheOfflineChecks)
{
    // Bob has a waiting gift and was also presented to today. The label must still be 领取, which
    // shows that the waiting gift takes precedence.
    FriendInfo both = Friend(5, "Bob", FriendType::FRIEND);
    both.PresentVigor = true;
    both.TodayPresentState = true;
    FriendInfo presented = Friend(6, "Cid", FriendType::FRIEND);
    presented.TodayPresentState = true;
    FriendInfo offlineGift = Friend(7, "Dee", FriendType::FRIEND, false);
    offlineGift.PresentVigor = true;
    SetFriends({both, presented, offlineGift, Friend(8, "Eve", FriendType::FRIEND, false)});

    struct Case {
        const char* Name;
        const char* Friend;
        int Receipts;
        const char* Label;
        std::vector<std::string> Tips;
        std::size_t Receives;
        std::size_t Presents;
    };
    // With 11 receipts the twelfth is still allowed and one receive event goes out; with 12 the
    // click stops at tip 4007. Cid's button still sends a present although it reads as already
    // presented. Dee's gift can be taken while Dee is offline, but presenting to Eve gives tip
    // 4010 and sends nothing.
    const Case cases[] = {
        {"a gift waits, 11 receipts", "Bob", 11, "领取", {}, 1, 0},
        {"a gift waits, 12 receipts", "Bob", 12, "领取", {"T4007 {0}"}, 0, 0},
        {"presented today, online", "Cid", 0, "已赠送", {}, 0, 1},
        {"a gift from an offline friend", "Dee", 0, "领取", {}, 1, 0},
        {"presenting to an offline friend", "Eve", 0, "赠送", {"T4010 {0}"}, 0, 0},
    };
    NewFriendUI* window = Open();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EditRole([&](RoleInfo& role) { role.m_TodayReceiveVigorTimes = c.Receipts; });
        window->OnTabButtonClick(1);
        Engine::GameObject* row = RowOf(*window, 1, c.Friend);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Text(*row, "GotButton/Label"), c.Label);
        // Drops whatever the tab click recorded, leaving the button's own events to be counted.
        Recorder().Clear();
        Click(*row, "GotButton");
        EXPECT_EQ(Tips(), c.Tips);
        const auto receives = Recorder().Of(LogicTopics::GeReceiveFriendVigor);
        const auto presents = Recorder().Of(LogicTopics::GePresentFriendVigor);
        ASSERT_EQ(receives.size(), c.Receives);
        ASSERT_EQ(presents.size(), c.Presents);
        for (const RecordedEvent* sent : receives)
            EXPECT_EQ(sent->Arg<PresentOrReceiveVigorType>(1), PresentOrReceiveVigorType::SINGLE);
        // Cid's case is the single one that expects a present, hence the fixed guid 6.
        for (const RecordedEvent* sent : presents)
            EXPECT_EQ(sent->Arg<std::uint64_t>(0), 6u);
    }

    // The all-at-once buttons send guid 1 at any count of receipts.
    Recorder().Clear();
    Engine::GameObject& root = window->GetGameObject();
    Click(root, "Actions/ReceiveAll");
    Click(root, "Actions/PresentAll");
    const auto all = Recorder().Of(LogicTopics::GeReceiveFriendVigor);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Arg<std::uint64_t>(0), 1u);
    EXPECT_EQ(all[0]->Arg<PresentOrReceiveVigorType>(1), PresentOrReceiveVigorType::ALL);
    ASSERT_EQ(Recorder().Of(LogicTopics::GePresentFriendVigor).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GePresentFriendVigor)[0]->Arg<std::uint64_t>(0), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GePresentFriendVigor)[0]->Arg<PresentOrReceiveVigorType>(1),
              PresentOrReceiveVigorType::ALL);

    // The operation button of an offline friend only tips.
    Recorder().Clear();
    // Uses the rows of the last tab click. The pop-up instance exists all along, so the check is
    // that it stays inactive, not that it is absent.
    Click(*RowOf(*window, 1, "Eve"), "CaoZuoButton");
    EXPECT_EQ(Tips(), std::vector<std::string>{"T4010 {0}"});
    EXPECT_FALSE(PlayerNameClickInfoUI2::Instance()->GetGameObject().ActiveSelf());
}

TEST_F(FriendWindowTest, SearchTrimsItsTextAndShowsTheResultAsStrangerOrAdded)
{
    NewFriendUI* window = Open();
    ASSERT_NE(window, nullptr);
    Engine::GameObject& root = window->GetGameObject();
    struct Case {
        const char* Typed;
        std::vector<std::string> Sent;
    };
    // Empty text and three spaces both trim to nothing and send no event; spaces around the name
    // are cut, so the third case sends Wrenfield alone.
    const Case cases[] = {{"", {}}, {"   ", {}}, {"  Wrenfield ", {"Wrenfield"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Type(*window, "Panels/Requests/Search", c.Typed);
        Recorder().Clear();
        Click(root, "Actions/Search");
        std::vector<std::string> sent;
        for (const RecordedEvent* search : Recorder().Of(LogicTopics::GeSearchFriends))
            sent.push_back(search->Arg<std::string>(0));
        EXPECT_EQ(sent, c.Sent);
    }

    Recorder().Clear();
    // A FriendInfo with no field set by the test plays the search without a match and gives tip
    // 4009.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSearchFriendResult, FriendInfo());
    EXPECT_EQ(Tips(), std::vector<std::string>{"T4009 {0}"});

    // A request or a black-list entry counts as added; a stranger offers "添加".
    SetFriends({Friend(7, "Dee", FriendType::REQUEST), Friend(8, "Eve", FriendType::BLACK)});
    Engine::GameObject* result = At(root, "Panels/Requests/SearchResult");
    for (std::uint64_t guid : {7u, 8u}) {
        // The published type is REQUEST for both, although guid 8 is on the black list. Type 4 has
        // to come from finding the guid in the role's list: guid 40 below is sent with the same
        // type, is not in the list and is offered for adding.
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSearchFriendResult,
                                                  Friend(guid, "X", FriendType::REQUEST));
        EXPECT_EQ(result->GetComponent<NewFriendItem>()->CurrType(), 4) << guid;
        EXPECT_TRUE(At(*result, "YiTianJiaLabel")->ActiveSelf());
    }
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSearchFriendResult,
                                              Friend(40, "[ff0000]Wren", FriendType::REQUEST));
    EXPECT_TRUE(result->ActiveSelf());
    EXPECT_EQ(Text(*result, "Name"), "[ff0000]Wren");
    EXPECT_EQ(Text(*result, "TongYiButton/Label"), "添加");
    EXPECT_EQ(Text(*result, "JuJueButton/Label"), "查看");
    Recorder().Clear();
    Click(*result, "JuJueButton");
    EXPECT_TRUE(Recorder().Events().empty());
    Click(*result, "TongYiButton");
    EXPECT_EQ(Tips(), std::vector<std::string>{"T4008 {0}"});
    // A stranger is added by name, whereas a request is answered by guid further down.
    ASSERT_EQ(Recorder().Of(LogicTopics::GeAddFriend).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeAddFriend)[0]->Arg<std::string>(0), "[ff0000]Wren");

    // New recommendations hide the search result and list strangers and friends.
    LogicSystem::EventChannelForGfx().Publish(
        GfxTopics::GeSyncRecommendFriendList,
        std::vector<FriendInfo>{Friend(41, "Fay", FriendType::REQUEST), Friend(7, "Dee", FriendType::REQUEST)});
    EXPECT_FALSE(result->ActiveSelf());
    const auto rows = window->TuiJianRows();
    ASSERT_EQ(rows.size(), 2u);
    // Guid 41 is unknown to the role and gets type 3; guid 7 is in its list and gets type 4, by
    // the same rule as the search result.
    EXPECT_EQ(rows[0]->GetComponent<NewFriendItem>()->CurrType(), 3);
    EXPECT_EQ(rows[1]->GetComponent<NewFriendItem>()->CurrType(), 4);

    // A request row answers by guid.
    Recorder().Clear();
    window->OnTabButtonClick(2);
    Engine::GameObject* request = RowOf(*window, 2, "Dee");
    ASSERT_NE(request, nullptr);
    // Both clicks use the same row, so the first answer must leave it in place. Accepting sends
    // true, refusing sends false, both with guid 7.
    Click(*request, "TongYiButton");
    Click(*request, "JuJueButton");
    const auto answers = Recorder().Of(LogicTopics::GeConfirmFriend);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]->Arg<std::uint64_t>(0), 7u);
    EXPECT_TRUE(answers[0]->Arg<bool>(1));
    EXPECT_FALSE(answers[1]->Arg<bool>(1));
}

TEST_F(FriendWindowTest, PrivateChatShowsTheChosenPartnerOnceAndAsTyped)
{
    SetFriends({Friend(5, "[ff0000]Bob", FriendType::FRIEND), Friend(6, "Cid", FriendType::FRIEND)});
    // The record is stored under the partner's guid 5. In each ChatMsg the second field is the
    // sender and the third the receiver, so the first line is Bob's and the second Ann's.
    EditRole([](RoleInfo& role) {
        role.Social().m_ChatRecord[5] = {ChatMsg{0, 5, 1, "hi [00ff00]Ann"}, ChatMsg{0, 1, 5, "hello"}};
    });
    NewFriendUI* window = Open();
    ASSERT_NE(window, nullptr);
    Engine::GameObject& root = window->GetGameObject();

    // No partner chosen yet: the message goes to guid 0, spaces and all.
    Type(*window, "ChatPanel/Input", "  ");
    Recorder().Clear();
    Click(root, "ChatPanel/Send");
    auto sent = Recorder().Of(LogicTopics::GeSendChat);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Arg<std::int32_t>(0), 2);
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(1), 0u);
    EXPECT_EQ(sent[0]->Arg<std::string>(2), "  ");
    // Spaces are sent as they are, but an empty text sends nothing. Unlike the search, the chat
    // does not trim.
    Type(*window, "ChatPanel/Input", "");
    Recorder().Clear();
    Click(root, "ChatPanel/Send");
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeSendChat).empty());

    // Choosing Bob lists his stored conversation.
    window->OnTabButtonClick(1);
    RowOf(*window, 1, "[ff0000]Bob")->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_EQ(window->CurPrivateTarget(), 5u);
    auto rows = window->ChatRows();
    // Both rows come from the record; the earlier message to guid 0 must not show up in this
    // conversation.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(*rows[0], "Name"), "[ff0000]Bob");
    EXPECT_EQ(Text(*rows[0], "Text"), "hi [00ff00]Ann");
    EXPECT_EQ(Text(*rows[1], "Name"), "Ann");

    // Sending adds one row; the lobby's echo of it adds none; Cid's message
    // to the player stays out of Bob's conversation; Bob's comes in.
    Type(*window, "ChatPanel/Input", "[ff0000]hi");
    Click(root, "ChatPanel/Send");
    EXPECT_EQ(ChatSystem::Instance().CurPrivateTarget(), 5u);
    auto& chat = LogicSystem::EventChannelForGfx();
    // Arguments are channel, sender, receiver, text and sender name. This one goes from the player
    // to Bob, and its row was already added when Send was clicked.
    chat.Publish(GfxTopics::GeChatAddMsg, 2, std::uint64_t{1}, std::uint64_t{5}, std::string("[ff0000]hi"),
                 std::string("Ann"));
    chat.Publish(GfxTopics::GeChatAddMsg, 2, std::uint64_t{6}, std::uint64_t{1}, std::string("psst"),
                 std::string("Cid"));
    chat.Publish(GfxTopics::GeChatAddMsg, 1, std::uint64_t{5}, std::uint64_t{0}, std::string("world"),
                 std::string("[ff0000]Bob"));
    chat.Publish(GfxTopics::GeChatAddMsg, 2, std::uint64_t{5}, std::uint64_t{1}, std::string("yo"),
                 std::string("[ff0000]Bob"));
    rows = window->ChatRows();
    // Two stored rows, the sent one and Bob's last message make 4. The echo adds none, Cid's
    // message has the wrong sender, and the message on channel 1 is not private although Bob sent
    // it.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Text(*rows[2], "Text"), "[ff0000]hi");
    EXPECT_EQ(Text(*rows[3], "Text"), "yo");
    EXPECT_EQ(Text(*rows[3], "Name"), "[ff0000]Bob");
}

TEST_F(FriendWindowTest, PrivateChatKeepsTheLatestRowsOfALongConversation)
{
    // Expected values are computed from the window's constant, so they follow when the cap
    // changes; the short case needs it to be at least 3.
    constexpr std::size_t cap = NewFriendUI::c_MaxChatRows;
    struct Case {
        const char* Name;
        std::size_t Stored;    // lines of the stored conversation, "line 0" first
        std::size_t Incoming;  // Bob's new lines, "new 0" first
        std::size_t Rows;
        std::string First;
        std::string Last;
    };
    const Case cases[] = {
        {"a short conversation", 3, 0, 3, "line 0", "line 2"},
        {"a long stored one shows its latest lines", cap + 5, 0, cap, "line 5", "line " + std::to_string(cap + 4)},
        {"new lines push the oldest out", cap, 2, cap, "line 2", "new 1"},
    };
    SetFriends({Friend(5, "Bob", FriendType::FRIEND)});
    NewFriendUI* window = Open();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EditRole([&](RoleInfo& role) {
            std::vector<ChatMsg>& record = role.Social().m_ChatRecord[5];
            record.clear();
            for (std::size_t i = 0; i < c.Stored; ++i)
                record.push_back(ChatMsg{0, 5, 1, "line " + std::to_string(i)});
        });
        window->OnTabButtonClick(1);
        // Choosing Bob again rebuilds the chat rows from the new record, so the cases do not mix.
        RowOf(*window, 1, "Bob")->GetComponent<Ui::UIButton>()->OnClick();
        for (std::size_t i = 0; i < c.Incoming; ++i)
            LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeChatAddMsg, 2, std::uint64_t{5}, std::uint64_t{1},
                                                      "new " + std::to_string(i), std::string("Bob"));
        const auto rows = window->ChatRows();
        ASSERT_EQ(rows.size(), c.Rows);
        EXPECT_EQ(Text(*rows.front(), "Text"), c.First);
        EXPECT_EQ(Text(*rows.back(), "Text"), c.Last);
    }
}

TEST_F(FriendWindowTest, ResultsRedrawTheirTabAndOnlySuccessfulVigorTips)
{
    NewFriendUI* window = Open();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* Name;
        std::function<void()> Publish;
        std::vector<std::string> Tips;
        bool Redrawn;
    };
    auto& gfx = LogicSystem::EventChannelForGfx();
    // Result 0 of presenting or receiving tips and redraws, while the refused present does
    // neither. The delete and the add redraw without a tip, even though the add is refused and
    // guid 9 is not in the list.
    const Case cases[] = {
        {"present 0",
         [&] {
             gfx.Publish(GfxTopics::GePresentFriendVigorResult, 0, PresentOrReceiveVigorType::SINGLE, std::uint64_t{5});
         },
         {"T4006 {0}"},
         true},
        {"present refused",
         [&] {
             gfx.Publish(GfxTopics::GePresentFriendVigorResult, 3, PresentOrReceiveVigorType::SINGLE, std::uint64_t{5});
         },
         {},
         false},
        {"receive 0",
         [&] {
             gfx.Publish(GfxTopics::GeReceiveFriendVigorResult, 0, PresentOrReceiveVigorType::ALL, std::uint64_t{0});
         },
         {"T4005 {0}"},
         true},
        {"delete of another friend", [&] { gfx.Publish(GfxTopics::GeDelFriend, std::uint64_t{9}, 0); }, {}, true},
        {"add refused",
         [&] {
             gfx.Publish(GfxTopics::GeAddFriend, std::uint64_t{0}, std::string("Zed"),
                         AddFriendResult::ADD_NONENTITY_ERROR);
         },
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Recorder().Clear();
        c.Publish();
        EXPECT_EQ(Tips(), c.Tips);
        // A redraw is recognised by its request for the friend list, sent exactly once.
        EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestFriends).size(), c.Redrawn ? 1u : 0u);
    }

    // Hidden, the window follows nothing.
    Windows().HideWindowByName(NewFriendUI::c_WindowName);
    Recorder().Clear();
    // The same event as in the first case, which tipped while the window was shown.
    gfx.Publish(GfxTopics::GePresentFriendVigorResult, 0, PresentOrReceiveVigorType::SINGLE, std::uint64_t{5});
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(window->ReceiptCount(), 9u) << "made in the set-up and kept";
}

// The pop-up is shown once through a friend's row and then directly with ShowMe, whose third
// argument decides what button 1 does.
TEST_F(FriendWindowTest, NamePopupAddsOrDeletesByTheRelationItWasShownWith)
{
    SetFriends({Friend(5, "[ff0000]Bob", FriendType::FRIEND)});
    NewFriendUI* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnTabButtonClick(1);
    Click(*RowOf(*window, 1, "[ff0000]Bob"), "CaoZuoButton");
    PlayerNameClickInfoUI2* popup = PlayerNameClickInfoUI2::Instance();
    ASSERT_NE(popup, nullptr);
    Engine::GameObject& pop = popup->GetGameObject();
    EXPECT_TRUE(pop.ActiveSelf());
    EXPECT_EQ(Text(pop, "PnameLabel"), "[ff0000]Bob");
    EXPECT_EQ(Text(pop, "Buttons/Button1/Label"), "删除好友");
    auto press = [&](int index) {
        Engine::GameObject* button = At(pop, "Buttons/Button" + std::to_string(index));
        Ui::UIEventListener::Get(*button)->OnClick();
    };
    Recorder().Clear();
    press(1);
    // Deleting goes by guid. The pop-up then closes and its player id falls back to 0, so the old
    // target does not linger.
    ASSERT_EQ(Recorder().Of(LogicTopics::GeDeleteFriend).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeDeleteFriend)[0]->Arg<std::uint64_t>(0), 5u);
    EXPECT_FALSE(pop.ActiveSelf());
    EXPECT_EQ(popup->CurrPlayerID(), 0u);

    // Relation 0 turns button 1 into the add button, which sends the name rather than the guid.
    popup->ShowMe(7, "Dee", 0);
    EXPECT_EQ(Text(pop, "Buttons/Button1/Label"), "加为好友");
    Recorder().Clear();
    press(1);
    ASSERT_EQ(Recorder().Of(LogicTopics::GeAddFriend).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeAddFriend)[0]->Arg<std::string>(0), "Dee");

    // Button 0 only closes; the team button runs the team checks.
    popup->ShowMe(7, "Dee", 1);
    Recorder().Clear();
    press(0);
    EXPECT_TRUE(Recorder().Events().empty());
    EXPECT_FALSE(pop.ActiveSelf());
    // A team of 2 created by guid 9, while the player is guid 1. Inviting then ends in text 574
    // with the name filled in, and no invitation is sent.
    EditRole([](RoleInfo& role) {
        role.Social().m_Group.Count = 2;
        role.Social().m_Group.CreatorGuid = 9;
    });
    popup->ShowMe(7, "Dee", 1);
    Recorder().Clear();
    press(2);
    EXPECT_EQ(Tips(), std::vector<std::string>{"T574 Dee"});
    EXPECT_TRUE(Recorder().Of(LogicTopics::GePinviteTeam).empty());
}

}
}
