// Names and texts that other players wrote reach the windows' labels through
// the lobby's answers: each case sends a lobby frame through the lobby
// client's own dispatcher and handler, lets the window take the topic, and
// reads the label back.  Whatever markup the text holds prints as typed:
// friends, mails, chat lines, corps names, leaders and notices, the team,
// the rankings, the joined corps' tip and the dare result's dialog.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/ObjectPaths.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/JsonMessage.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UITable.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/corps/CorpsManager.h"
#include "frontend/corps/NewCorpsBaseManager.h"
#include "frontend/corps/NewCorpsEventListner.h"
#include "frontend/hallui/UIGlobalEventManager.h"
#include "frontend/shops/RankingListManager.h"
#include "frontend/shops/ShopsComponents.h"
#include "frontend/social/ChatSystem.h"
#include "frontend/social/MailManage.h"
#include "frontend/social/NewChatMainPanelUI.h"
#include "frontend/social/NewFriendUI.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/social/TeamManager.h"
#include "frontend/toolkitui/Dialog.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

namespace Msg = MerrowgateMessage;

// Runs each row of one case table with each typed text, all inside a single test, so windows,
// singletons and the lobby client's state carry over from pass to pass. A row pairs a message
// builder with a function that opens a window and one that reads a label; the builders put the
// typed text into one field and fixed values into the rest. Delivery goes through the dispatcher,
// the logic queue, the topic tick and one frame, in that order. Because rows may pile up between
// passes, most readers search the shown rows for the typed text instead of trusting a position.
constexpr const char* c_Rows = "3213\tFriend\tUI/Friend/NewFriendUI\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "3214\tMail\tUI/Mail/Mail\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "3210\tNewChatMainPanelUI\tUI/Chat/NewChatMainPanelUI\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "3361\tCorpsUI\tUI/Corps/CorpsUI\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "3306\tNewCorpsBaseUI\tUI/Corps/NewCorpsBaseUI\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "3304\tNewCorpsEventListner\tUI/Corps/NewCorpsEventListner\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "27\tTeam\tUI/Team/Team\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "3402\tRankingList\tUI/Rank/RankingList\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "4\tDialog\tUI/Common/Dialog\t\t\t\t\t\ttrue\t\t-1\t\t\n";
// The guid given to the player's role. The team and ranking builders use it for the player's own
// entry, so the ids made up for others (5, 9, 201 and up, 300) have to stay different from it.
constexpr std::uint64_t c_Own = 1;

// Texts as another player might type them: colour codes and their end, a
// style left open, a link, the literal bracket and codes that are no codes.
const std::vector<std::string> c_Typed = {
    "[ff0000]Bob[-]", "[b][i]Bob", "[url=x]Bob[/url]", "[[]Bob[c]", "Bob[-][sub]", "[FF00FF80]B[u]o[s]b",
};

// Owns the logic queue and, once a case asks for it, the window root. The helpers under public are
// called by the case table's lambdas through a reference to this class; the test body belongs to a
// derived class, which may not reach protected members through a base reference.
class OutsideTextFromTheLobbyTest : public ToolkitFixture {
protected:
    // Builds the state the cases share: component types, small config tables, the window rows,
    // then the client singletons and a logged-in role. The singletons are reset here as well as in
    // TearDown, so a case does not depend on what ran before it.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterSocialComponents();
        RegisterCorpsComponents();
        RegisterShopsComponents();
        std::string texts = "Id\tString\n4\tOK\n";
        // Each text prints its own id followed by its argument, so a result tells which text was
        // used and what was put in: 1202 with "Bob" gives "T1202 Bob". The quotes expected around
        // the name for 1706 are not in this table; they have to arrive with the argument.
        for (int id : {560, 574, 575, 577, 1202, 1706, 4005, 4006, 4007, 4008, 4009, 4010, 4103})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + " {0}\n";
        std::istringstream stream(texts);
        StrDictionaryProvider::Instance().Load(&stream);
        UseRows(c_Rows);
        // One level row and one icon row, both with id 1. The corps builders below use level 1 and
        // icon 1 for that reason; another value would have no row here.
        std::istringstream levels("Id\tLevel\tLevelupCost\tCapacity\tViceChiefNum\tMagic\tAltar\tTrain\tShop\n"
                                  "1\t1\t100\t20\t1\t0\t0\t0\t0\n");
        CorpsLevelConfigProvider::Instance().Load(&levels);
        std::istringstream icons("Id\tImageAtlasName\tImageName\n1\tA\ticon_one\n");
        CorpsIconConfigProvider::Instance().Load(&icons);
        TeamManager::ResetCurrTable();
        // From here logic work queues in m_Logic and waits until Deliver or TearDown handles it.
        // The lobby system is initialised with the same queue, so both sides share one order of
        // work.
        GfxSystem::SetLogicInvoker(&m_Logic);
        WorldSystem::Instance().ResetForTests();
        LobbyClient::Instance().Reset();
        Lobby().Init(m_Logic);
        Lobby().Reset();
        // The role goes to the lobby client, which owns it after the move. Its guid has to be
        // c_Own, or the team and ranking entries built with that id would not be the player's.
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = c_Own;
        role->m_Nickname = "Ann";
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0);
    }
    void TearDown() override
    {
        // The global events are subscribed only in Root(), so there is something to unsubscribe
        // only if a root was made. Dialogs still waiting are dropped here too, so that none opens
        // in a later test.
        if (m_Root) {
            UIGlobalEventManager::Instance().UnSubscribeUIGlobalEvent();
            Dialog::ClearQueue();
        }
        TeamManager::ResetCurrTable();
        ChatSystem::Instance().SetCurPrivateTarget(0);
        Lobby().Reset();
        // Handles what is still queued while the role and the world still exist; the two resets
        // come after it.
        m_Logic.HandleActions(100000);
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        // m_Logic is a member and dies with the fixture, so the invoker is pointed back at the
        // recorder before that.
        GfxSystem::SetLogicInvoker(&Recorder());
        ToolkitFixture::TearDown();
    }
    static LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }

    // The frame as the lobby sends it, through the client's dispatcher; then
    // the windows take what the handlers published.
    void Deliver(const JsonMessage& msg)
    {
        // The message is first built into the form the lobby sends and then handled from that
        // form, so a case covers the encoding and decoding of the text as well as the handler.
        JsonMessageDispatcher::Instance().HandleNodeMessage(JsonMessageDispatcher::BuildNodeMessage(msg));
        // The order matters: the queued handler work has to run before the tick, which passes the
        // published topics on, and the frame comes last so that the windows can update their
        // labels before they are read.
        m_Logic.HandleActions(100000);
        GfxSystem::Tick();
        RunFrames(1);
    }

public:
    // Shows the window and hands back its component without playing a frame. Null means that there
    // is no such window object or that it carries no W; the callers pass the null on and the
    // test's assertion stops there.
    template <class W>
    W* Open(const char* name)
    {
        Windows().ShowWindowByName(name);
        Engine::GameObject* object = Windows().GetWindowGoByName(name);
        return object ? object->GetComponent<W>() : nullptr;
    }

    // Shows the window and plays frames (some windows subscribe in their first one).
    Engine::GameObject* ShowWindow(const char* name, int frames)
    {
        Windows().ShowWindowByName(name);
        RunFrames(frames);
        // A listener hides itself in its first frame and listens hidden.
        return Windows().TryGetWindowGameObject(name);
    }
    // The window root, made when a case first needs it: the dialogs the
    // root opens for the lobby's answers.
    QORUiRoot* Root()
    {
        // The first call makes the root and subscribes the global events; later calls return the
        // same one, so neither happens twice. The remaining typed texts of the dialog case rely on
        // this.
        if (m_Root)
            return m_Root;
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/QORUiRoot");
        // Null when the template does not load. Nothing is cached or subscribed then, and the case
        // fails on its window assertion.
        if (!original)
            return nullptr;
        Engine::GameObject* object = Engine::Instantiate(*original, &UIRoot()->GetTransform());
        RunFrames(1);
        m_Root = object->GetComponent<QORUiRoot>();
        UIGlobalEventManager::Instance().InitUIGlobalEvent();
        return m_Root;
    }
    // The texts of the screen tips asked for since the last call.
    std::vector<std::string> TakeTips()
    {
        // The strings are copied out before the recorder is cleared, since the events belong to
        // it. Clear drops all recorded events, not just the tips, so anything else a case wants
        // from the recorder has to be read before this call.
        std::vector<std::string> tips;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeScreenTipAligned))
            tips.push_back(event->Arg<std::string>(0));
        Recorder().Clear();
        return tips;
    }

    ClientAsyncActionProcessor m_Logic;
    // Null until Root() has run; TearDown takes it as the sign that global events are subscribed.
    QORUiRoot* m_Root = nullptr;
};

// Of the labels shown, the one that prints the typed text if any does, else
// all of them (what the failure shows).
std::string Pick(const std::vector<std::string>& shown, const std::string& typed)
{
    // With "Ann" and "Bob" shown, typed "Bob" gives "Bob", while typed "[[]Bob[c]" gives "2 shown:
    // <Ann> <Bob>". That summary equals none of the typed texts, so a miss fails the comparison
    // and prints what was there. An empty list gives "0 shown:".
    for (const std::string& text : shown)
        if (text == typed)
            return text;
    std::string all = std::to_string(shown.size()) + " shown:";
    for (const std::string& text : shown)
        all += " <" + text + ">";
    return all;
}

// The printed texts of the labels of that name on the rows under a parent.
std::vector<std::string> RowLabels(Engine::Transform* rows, const std::string& label)
{
    // Hidden rows are passed over, and so are rows without that child or without a label on it;
    // they show only as a lower count in Pick's summary. A null parent gives an empty list, so
    // callers need not check for a missing table.
    std::vector<std::string> shown;
    if (!rows)
        return shown;
    for (Engine::Transform* row : rows->Children()) {
        if (!row->GetGameObject().ActiveSelf())
            continue;
        Engine::Transform* found = row->Find(label);
        Ui::UILabel* widget = found ? found->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        if (widget)
            shown.push_back(widget->PrintedText());
    }
    return shown;
}

std::string Printed(Ui::WidgetRef<Ui::UILabel>& label, const Engine::Component& owner)
{
    Ui::UILabel* widget = label.Resolve(owner);
    return widget ? widget->PrintedText() : "<none>";
}

// A chat line breaks long words over lines; the breaks are the row's own.
std::string WithoutLineBreaks(std::string text)
{
    // Removes each newline, which loses nothing here because none of the typed texts contains one.
    std::erase(text, '\n');
    return text;
}

// The guid is 5 in each call, so successive lists name one and the same friend with a new
// nickname. The case relies on that when it demands exactly one row.
JsonMessage FriendList(const std::string& nickname)
{
    auto body = std::make_unique<Msg::Msg_LC_SyncFriendList>();
    Msg::FriendInfoForMsg& entry = body->m_FriendInfo().emplace_back();
    entry.set_Guid(5);
    entry.set_Nickname(nickname);
    entry.set_HeroId(1);
    entry.set_Level(9);
    entry.set_FightingScore(90);
    entry.set_IsOnline(true);
    entry.set_IsBlack(false);
    entry.set_FriendType(static_cast<int>(FriendType::FRIEND));
    entry.set_PresentVigor(false);
    entry.set_ToDayPresentState(false);
    JsonMessage msg(JsonMessageID::SyncFriendList);
    msg.m_ProtoData = std::move(body);
    return msg;
}

// Each mail a new one: the window lists a mail once.
JsonMessage MailList(const std::string& title, const std::string& sender)
{
    // Kept across calls and raised before use, so the first mail gets 101. With a repeated guid
    // the window would keep the earlier mail and the new text would not appear.
    static std::uint64_t guid = 100;
    JsonMessage msg(JsonMessageID::SyncMailList);
    // The mails travel in the JSON part of the message, not in a protobuf body. The explicit array
    // call fixes the outer level as an array; the list inside becomes an object because each of
    // its elements is a pair that starts with a string.
    msg.m_JsonData["m_Mails"] = nlohmann::json::array({{{"m_MailGuid", ++guid},
                                                        {"m_Title", title},
                                                        {"m_Sender", sender},
                                                        {"m_Text", "text"},
                                                        {"m_RemainingTime", 7200},
                                                        {"m_SendTime", "2026-12-29 18:05:09"}}});
    return msg;
}

// Takes over the body and joins it to its id. Nothing here checks that the two belong together, so
// each builder has to name the id that matches its own body type.
JsonMessage WithBody(JsonMessageID id, std::unique_ptr<IExtensible> body)
{
    JsonMessage msg(id);
    msg.m_ProtoData = std::move(body);
    return msg;
}

// A line in the world channel, whose table the channel cases read. The sender's guid 9 is not the
// player's, so the line counts as another player's.
JsonMessage WorldChat(const std::string& sender, const std::string& content)
{
    auto body = std::make_unique<Msg::Msg_LC_ChatResult>();
    body->set_m_Type(static_cast<std::int32_t>(ChatType::CT_WORLD));
    body->set_m_SenderGuid(9);
    body->set_m_SenderName(sender);
    body->set_m_TargetGuid(0);
    body->set_m_Content(content);
    return WithBody(JsonMessageID::ChatResult, std::move(body));
}

// A page with a single corps: the total and the start and end positions are all 1, in keeping with
// the one brief added. Change them together if more briefs are added.
JsonMessage CorpsList(const std::string& name, const std::string& chief)
{
    auto body = std::make_unique<Msg::Msg_LC_SyncCorpsList>();
    Msg::Msg_LC_CorpsBrief& brief = body->corpsList().emplace_back();
    brief.set_m_Guid(70);
    brief.set_m_Name(name);
    brief.set_m_Level(1);
    brief.set_m_ChiefName(chief);
    brief.set_m_Rank(1);
    brief.set_m_FightScore(500);
    brief.set_m_Status(0);
    brief.set_m_ChiefOnline(1);
    brief.set_m_Notice("notice");
    brief.set_m_IconIdex(1);
    body->set_m_CorpsNumber(1);
    body->set_m_Start(1);
    body->set_m_End(1);
    return WithBody(JsonMessageID::SyncCorpsList, std::move(body));
}

// The player's own corps. It is guid 70 in each call, so only the name differs between passes;
// level and icon point at the single rows loaded in SetUp.
JsonMessage OwnCorps(const std::string& name)
{
    auto body = std::make_unique<Msg::Msg_LC_SyncCorpsInfo>();
    body->set_m_Guid(70);
    body->set_m_Name(name);
    body->set_m_CorpsLeaderName("Lead");
    body->set_m_Level(1);
    body->set_m_Experience(0);
    body->set_m_Score(500);
    body->set_m_CorpsRank(1);
    body->set_m_MagicLevel(1);
    body->set_m_AltarLevel(1);
    body->set_m_TrainLevel(1);
    body->set_m_ShopLevel(1);
    body->set_m_Notice("notice");
    body->set_m_Declaration("declaration");
    body->set_m_IconIndex(1);
    return WithBody(JsonMessageID::SyncCorpsInfo, std::move(body));
}

// The defaults let a case name just the text it is about: {.Notice = text} keeps "Iron", "Lead"
// and "declaration", so a failure points at one label.
struct CorpsTexts {
    std::string Name = "Iron", Leader = "Lead", Notice = "notice", Declaration = "declaration";
};

// Answers the corps hall's request. All four hall cases use this builder and differ only in which
// of the CorpsTexts holds the typed text.
JsonMessage CorpsGeneralInfo(const CorpsTexts& texts)
{
    auto body = std::make_unique<Msg::Msg_LC_RequestCorpsGeneralInfoResult>();
    body->set_m_CorpsGuid(70);
    body->set_m_Name(texts.Name);
    body->set_m_Level(1);
    body->set_m_Experience(10);
    body->set_m_Score(500);
    body->set_m_Notice(texts.Notice);
    body->set_m_Declaration(texts.Declaration);
    body->set_m_IconIndex(1);
    body->set_m_Title(3);
    body->set_m_Contribution(0);
    body->set_m_LeaderName(texts.Leader);
    body->set_m_MemberCount(2);
    return WithBody(JsonMessageID::RequestCorpsGeneralInfoResult, std::move(body));
}

JsonMessage JoinedCorps(const std::string& name)
{
    auto body = std::make_unique<Msg::Msg_LC_UserJoinCorps>();
    body->set_m_CorpsGuid(70);
    body->set_m_CorpsName(name);
    body->set_m_CorpsIconIndex(1);
    body->set_m_CorpsLevel(1);
    return WithBody(JsonMessageID::UserJoinCorps, std::move(body));
}

// The team the player leads, with one mate; each mate new, so that the list is built again.
JsonMessage TeamOf(const std::string& mate)
{
    // Kept across calls and raised before use, so the first mate is 201. Creator c_Own makes the
    // player the leader, and the count of 2 has to match the two entries below.
    static std::uint64_t guid = 200;
    auto body = std::make_unique<Msg::Msg_LC_SyncGroupUsers>();
    body->set_m_Creator(c_Own);
    body->set_m_Count(2);
    body->set_m_GroupType(1);
    body->set_m_AutoMatch(false);
    const std::pair<std::uint64_t, std::string> members[] = {{c_Own, "Ann"}, {++guid, mate}};
    for (const auto& [id, nick] : members) {
        auto& member = body->m_Members().emplace_back();
        member.set_m_Guid(id);
        member.set_m_HeroId(1);
        member.set_m_Nick(nick);
        member.set_m_Level(10);
        member.set_m_FightingScore(100);
        member.set_m_Status(0);
    }
    return WithBody(JsonMessageID::SyncGroupUsers, std::move(body));
}

// The fighting-score board: the player's own entry first, then the board's.
JsonMessage FightScoreRanking(const std::string& nickname)
{
    auto body = std::make_unique<Msg::Msg_LC_RequestRankListResult>();
    body->set_m_Type(static_cast<std::int32_t>(RankListType::FightScoreRank));
    body->set_m_Start(1);
    body->set_m_End(10);
    // The player stands at rank 9 and the typed name at rank 1. "Ann" equals none of the typed
    // texts, so the reader cannot take the player's own entry for a match.
    const std::tuple<int, std::uint64_t, std::string> entries[] = {{9, c_Own, "Ann"}, {1, 300, nickname}};
    for (const auto& [rank, guid, nick] : entries) {
        auto& entry = body->m_FightScoreList().emplace_back();
        entry.set_m_Rank(rank);
        entry.set_m_UserGuid(guid);
        entry.set_m_NickName(nick);
        entry.set_m_HeroId(1);
        entry.set_m_FightScore(1000);
    }
    return WithBody(JsonMessageID::RequestRankListResult, std::move(body));
}

// A challenged player is busy.
JsonMessage DareRefused(const std::string& nickname)
{
    auto body = std::make_unique<Msg::Msg_LC_RequestDareResult>();
    body->set_m_Nickname(nickname);
    body->set_m_Result(21);
    return WithBody(JsonMessageID::RequestDareResult, std::move(body));
}

// The loop calls these functions once for each typed text. The object that Window returns is
// handed to Printed, though the tip and dialog cases ignore it, since their text appears
// elsewhere.
struct LabelCase {
    const char* Label;
    const char* Name;  // the window's
    // The answer comes before the window opens (the window reads the role
    // then), or while it is open (it takes the answer's topic).
    bool AnswerFirst;
    // Opens the window the label is on.
    std::function<Engine::GameObject*(OutsideTextFromTheLobbyTest&)> Window;
    // Builds the lobby's message with the typed text in the field under test.
    std::function<JsonMessage(const std::string&)> Frame;
    // The label's printed text on the opened window.
    std::function<std::string(Engine::GameObject&, const std::string& typed)> Printed;
    // What it prints around the typed text; the typed text alone when none.
    std::function<std::string(const std::string& typed)> Expected = {};
};

TEST_F(OutsideTextFromTheLobbyTest, ANameOrTextWithMarkupPrintsAsTypedOnEveryLabelThatShowsIt)
{
    auto friendWindow = [](OutsideTextFromTheLobbyTest& test) -> Engine::GameObject* {
        NewFriendUI* window = test.Open<NewFriendUI>(NewFriendUI::c_WindowName);
        if (!window)
            return nullptr;
        // Selects the tab whose rows the case later reads with ListRows(1); the two indexes have
        // to agree.
        window->OnTabButtonClick(1);
        return &window->GetGameObject();
    };
    auto mailWindow = [](OutsideTextFromTheLobbyTest& test) -> Engine::GameObject* {
        MailManage* window = test.Open<MailManage>(MailManage::c_WindowName);
        return window ? &window->GetGameObject() : nullptr;
    };
    // The mails pile up: the row of the latest one prints the text, if any does.
    auto mailRow = [](const char* label) {
        // Unlike Pick, a miss returns the last row's text, which is then what the failure prints.
        // The label pointer is captured by value because the outer call has returned by the time
        // this runs; it points at a string literal, so it stays valid.
        return [label](Engine::GameObject& root, const std::string& typed) {
            std::vector<std::string> shown;
            for (Engine::GameObject* row : root.GetComponent<MailManage>()->Rows())
                shown.push_back(Text(*row, label));
            for (const std::string& text : shown)
                if (text == typed)
                    return text;
            return shown.empty() ? std::string("<no row>") : shown.back();
        };
    };
    // The frames are played before the message is delivered, so a window that subscribes in its
    // first frame is already listening. The corps list and the team ask for 2 frames, the others
    // for 1.
    auto open = [](const char* name, int frames = 1) {
        return [name, frames](OutsideTextFromTheLobbyTest& test) { return test.ShowWindow(name, frames); };
    };
    // The rows of the world channel's list, or of the strip under the chat button.
    auto chatRow = [](bool strip, const char* label) {
        return [strip, label](Engine::GameObject& root, const std::string& typed) {
            NewChatMainPanelUI* chat = root.GetComponent<NewChatMainPanelUI>();
            Ui::UITable* table = strip ? chat->StripTable() : chat->Table(ChatChannel::c_World);
            // A missing table becomes a null parent, so the case fails with "0 shown:" instead of
            // stopping the whole run.
            std::vector<std::string> shown = RowLabels(table ? &table->GetTransform() : nullptr, label);
            for (std::string& text : shown)
                text = WithoutLineBreaks(text);
            return Pick(shown, typed);
        };
    };
    auto corpsRow = [](const char* label) {
        return [label](Engine::GameObject& root, const std::string& typed) {
            return Pick(RowLabels(root.GetTransform().Find("ViewAllCorps/ScrollView/Grid"), label), typed);
        };
    };
    // Takes a pointer to one of the window's label members, so a single reader serves the hall's
    // name, leader, notice and declaration. The member is looked up on the window of the current
    // pass, not when the table is built.
    auto corpsBase = [](Ui::WidgetRef<Ui::UILabel> NewCorpsBaseManager::*label) {
        return [label](Engine::GameObject& root, const std::string&) {
            NewCorpsBaseManager* window = root.GetComponent<NewCorpsBaseManager>();
            return Printed(window->*label, *window);
        };
    };
    auto teamRow = [](Engine::GameObject& root, const std::string& typed) {
        TeamManager* window = root.GetComponent<TeamManager>();
        Ui::UIGrid* grid = window->grid.Resolve(*window);
        return Pick(RowLabels(grid ? &grid->GetTransform() : nullptr, "name"), typed);
    };
    // A builder that takes just the typed text stands in the table directly; one that takes more
    // is wrapped in a lambda that fixes the other argument. Only the friend list has its answer
    // first.
    const LabelCase cases[] = {
        {"a friend's nickname in the friend list", NewFriendUI::c_WindowName, true, friendWindow, FriendList,
         [](Engine::GameObject& root, const std::string&) {
             // The count is checked before the first row is read, so an empty or doubled list
             // fails as "0 rows" or "2 rows" without indexing past the end.
             const auto rows = root.GetComponent<NewFriendUI>()->ListRows(1);
             return rows.size() == 1 ? Text(*rows[0], "Name") : std::to_string(rows.size()) + " rows";
         }},
        {"a mail's title", MailManage::c_WindowName, false, mailWindow,
         [](const std::string& text) { return MailList(text, "Ops"); }, mailRow("Name")},
        {"a mail's sender", MailManage::c_WindowName, false, mailWindow,
         [](const std::string& text) { return MailList("Title", text); }, mailRow("Sender")},
        {"a chat line's sender in the channel", "NewChatMainPanelUI", false, open("NewChatMainPanelUI"),
         [](const std::string& text) { return WorldChat(text, "hello"); }, chatRow(false, "Name")},
        {"a chat line's words in the channel", "NewChatMainPanelUI", false, open("NewChatMainPanelUI"),
         [](const std::string& text) { return WorldChat("Bob", text); }, chatRow(false, "Words")},
        {"a chat line's sender in the strip", "NewChatMainPanelUI", false, open("NewChatMainPanelUI"),
         [](const std::string& text) { return WorldChat(text, "hello"); }, chatRow(true, "Name")},
        {"a chat line's words in the strip", "NewChatMainPanelUI", false, open("NewChatMainPanelUI"),
         [](const std::string& text) { return WorldChat("Bob", text); }, chatRow(true, "Words")},
        {"a corps' name in the corps list", CorpsManager::c_WindowName, false, open(CorpsManager::c_WindowName, 2),
         [](const std::string& text) { return CorpsList(text, "Chief"); }, corpsRow("name")},
        {"a corps' leader in the corps list", CorpsManager::c_WindowName, false, open(CorpsManager::c_WindowName, 2),
         [](const std::string& text) { return CorpsList("Iron", text); }, corpsRow("chief")},
        {"the own corps' name", CorpsManager::c_WindowName, false, open(CorpsManager::c_WindowName, 2), OwnCorps,
         [](Engine::GameObject& root, const std::string&) { return Text(root, "ViewMyCorps/TopLeft/CorpsNameValue"); }},
        {"the corps' name in its hall", NewCorpsBaseManager::c_WindowName, false,
         open(NewCorpsBaseManager::c_WindowName),
         [](const std::string& text) { return CorpsGeneralInfo({.Name = text}); },
         corpsBase(&NewCorpsBaseManager::nameLabel)},
        {"the corps' leader in its hall", NewCorpsBaseManager::c_WindowName, false,
         open(NewCorpsBaseManager::c_WindowName),
         [](const std::string& text) { return CorpsGeneralInfo({.Leader = text}); },
         corpsBase(&NewCorpsBaseManager::leaderLabel)},
        {"the corps' notice in its hall", NewCorpsBaseManager::c_WindowName, false,
         open(NewCorpsBaseManager::c_WindowName),
         [](const std::string& text) { return CorpsGeneralInfo({.Notice = text}); },
         corpsBase(&NewCorpsBaseManager::manifestoLabel)},
        {"the corps' declaration in its hall", NewCorpsBaseManager::c_WindowName, false,
         open(NewCorpsBaseManager::c_WindowName),
         [](const std::string& text) { return CorpsGeneralInfo({.Declaration = text}); },
         corpsBase(&NewCorpsBaseManager::declarationLabel)},
        {"the tip of a corps joined", NewCorpsEventListner::c_WindowName, false,
         [](OutsideTextFromTheLobbyTest& test) {
             // The tips asked for so far are thrown away once the window is open, so the reader
             // counts only what this delivery caused. Without it, a tip from an earlier case could
             // make the count 2.
             Engine::GameObject* window = test.ShowWindow(NewCorpsEventListner::c_WindowName, 1);
             test.TakeTips();
             return window;
         },
         JoinedCorps,
         // The root's tip label prints the asked text as markup.
         [this](Engine::GameObject&, const std::string&) {
             // Exactly one tip is expected. It is parsed as the tip label would do it, so a name
             // put in without escaping loses its codes: "[b][i]Bob" would no longer print as typed
             // and the comparison would fail.
             const std::vector<std::string> tips = TakeTips();
             return tips.size() == 1 ? Ui::Markup::Parse(tips[0]).Printed : std::to_string(tips.size()) + " tips";
         },
         [](const std::string& typed) { return "T1706 \"" + typed + "\""; }},
        {"a team mate's name", TeamManager::c_WindowName, false, open(TeamManager::c_WindowName, 2), TeamOf, teamRow},
        {"a name on the fighting-score board", RankingListManager::c_WindowName, false,
         open(RankingListManager::c_WindowName), FightScoreRanking,
         [](Engine::GameObject& root, const std::string& typed) {
             RankingListManager* window = root.GetComponent<RankingListManager>();
             std::vector<std::string> shown;
             // Children without a RankItem are passed over. Label 1 of an item is the one compared
             // with the nickname, so the index has to follow the order that Labels() returns.
             for (Engine::Transform* child : window->Table(0)->GetTransform().Children())
                 if (auto* item = child->GetGameObject().GetComponent<RankItem>())
                     shown.push_back(item->Labels()[1]->PrintedText());
             return Pick(shown, typed);
         }},
        // Last: the root, once made, is every later window's parent.
        {"the name in the dare result's dialog", "Dialog", false,
         [](OutsideTextFromTheLobbyTest& test) -> Engine::GameObject* {
             // The root has to exist before the answer is delivered, because it is what opens the
             // dialog.
             QORUiRoot* root = test.Root();
             return root ? &root->GetGameObject() : nullptr;
         },
         DareRefused,
         [this](Engine::GameObject&, const std::string&) {
             // The dialog is a window of its own, so it is looked up by name and not under the
             // root object passed in.
             Engine::GameObject* dialog = Windows().GetWindowGoByName("Dialog");
             if (!dialog)
                 return std::string("<no dialog>");
             // The text is copied before the button is pressed, as the dialog may close or change
             // after that. Pressing the button and playing a frame answers this dialog, so the
             // next typed text is not read from it.
             const std::string printed = Text(*dialog, "Sprite/Label");
             if (Engine::Transform* button = dialog->GetTransform().Find("Sprite/Button0"))
                 button->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
             RunFrames(1);
             return printed;
         },
         [](const std::string& typed) { return "T1202 " + typed; }},
    };
    for (const LabelCase& c : cases) {
        for (const std::string& typed : c_Typed) {
            // Names the case and the typed text in each failure, which is needed because all the
            // passes share the same few check lines.
            SCOPED_TRACE(std::string(c.Label) + ": " + typed);
            if (c.AnswerFirst)
                Deliver(c.Frame(typed));
            Engine::GameObject* root = c.Window(*this);
            // A window that does not open ends the whole test, so the cases after it do not run. A
            // wrong label below is only recorded and the loop goes on.
            ASSERT_NE(root, nullptr);
            if (!c.AnswerFirst)
                Deliver(c.Frame(typed));
            // An empty Expected means that the label prints the typed text alone. The dare dialog
            // has one: for "[b][i]Bob" it asks for "T1202 [b][i]Bob".
            EXPECT_EQ(c.Printed(*root, typed), c.Expected ? c.Expected(typed) : typed);
            // Hidden so that the next pass goes through showing the window again; the frame after
            // it lets the hiding take effect.
            Windows().HideWindowByName(c.Name);
            RunFrames(1);
        }
    }
}

}
}
