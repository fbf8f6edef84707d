// Names and texts that other players wrote reach the windows' labels through
// the lobby's answers: each case sends a lobby frame through the lobby
// client's own dispatcher and handler, lets the window take the topic, and
// reads the label back.  Whatever markup the text holds prints as typed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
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
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/social/MailManage.h"
#include "frontend/social/NewFriendUI.h"
#include "frontend/social/SocialComponents.h"

namespace FrontendTests {
namespace {

namespace Msg = MerrowgateMessage;

constexpr const char* c_Rows = "3213\tFriend\tUI/Friend/NewFriendUI\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "3214\tMail\tUI/Mail/Mail\t\t\t\t\t\ttrue\t\t0\t1\t\n";

// Texts as another player might type them: colour codes and their end, a
// style left open, a link, the literal bracket and codes that are no codes.
const std::vector<std::string> c_Typed = {
    "[ff0000]Bob[-]", "[b][i]Bob", "[url=x]Bob[/url]", "[[]Bob[c]", "Bob[-][sub]", "[FF00FF80]B[u]o[s]b",
};

class OutsideTextFromTheLobbyTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterSocialComponents();
        std::string texts = "Id\tString\n";
        for (int id : {560, 574, 575, 577, 4005, 4006, 4007, 4008, 4009, 4010, 4103})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + " {0}\n";
        std::istringstream stream(texts);
        StrDictionaryProvider::Instance().Load(&stream);
        UseRows(c_Rows);
        GfxSystem::SetLogicInvoker(&m_Logic);
        WorldSystem::Instance().ResetForTests();
        LobbyClient::Instance().Reset();
        Lobby().Init(m_Logic);
        Lobby().Reset();
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = 1;
        role->m_Nickname = "Ann";
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    void TearDown() override
    {
        Lobby().Reset();
        m_Logic.HandleActions(100000);
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        GfxSystem::SetLogicInvoker(&Recorder());
        ToolkitFixture::TearDown();
    }
    static LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }

    // The frame as the lobby sends it, through the client's dispatcher; then
    // the windows take what the handlers published.
    void Deliver(const JsonMessage& msg)
    {
        JsonMessageDispatcher::Instance().HandleNodeMessage(JsonMessageDispatcher::BuildNodeMessage(msg));
        m_Logic.HandleActions(100000);
        GfxSystem::Tick();
        RunFrames(1);
    }
public:
    template <class W>
    W* Open(const char* name)
    {
        Windows().ShowWindowByName(name);
        Engine::GameObject* object = Windows().GetWindowGoByName(name);
        return object ? object->GetComponent<W>() : nullptr;
    }

    ClientAsyncActionProcessor m_Logic;
};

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
    static std::uint64_t guid = 100;
    JsonMessage msg(JsonMessageID::SyncMailList);
    msg.m_JsonData["m_Mails"] = nlohmann::json::array({{{"m_MailGuid", ++guid},
                                                        {"m_Title", title},
                                                        {"m_Sender", sender},
                                                        {"m_Text", "text"},
                                                        {"m_RemainingTime", 7200},
                                                        {"m_SendTime", "2026-12-29 18:05:09"}}});
    return msg;
}

struct LabelCase {
    const char* Label;
    const char* Name;  // the window's
    // The answer comes before the window opens (the window reads the role
    // then), or while it is open (it takes the answer's topic).
    bool AnswerFirst;
    // Opens the window the label is on.
    std::function<Engine::GameObject*(OutsideTextFromTheLobbyTest&)> Window;
    std::function<JsonMessage(const std::string&)> Frame;
    // The label's printed text on the opened window.
    std::function<std::string(Engine::GameObject&, const std::string& typed)> Printed;
};

TEST_F(OutsideTextFromTheLobbyTest, ANameOrTextWithMarkupPrintsAsTypedOnEveryLabelThatShowsIt)
{
    auto friendWindow = [](OutsideTextFromTheLobbyTest& test) -> Engine::GameObject* {
        NewFriendUI* window = test.Open<NewFriendUI>(NewFriendUI::c_WindowName);
        if (!window)
            return nullptr;
        window->OnTabButtonClick(1);
        return &window->GetGameObject();
    };
    auto mailWindow = [](OutsideTextFromTheLobbyTest& test) -> Engine::GameObject* {
        MailManage* window = test.Open<MailManage>(MailManage::c_WindowName);
        return window ? &window->GetGameObject() : nullptr;
    };
    // The mails pile up: the row of the latest one prints the text, if any does.
    auto mailRow = [](const char* label) {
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
    const LabelCase cases[] = {
        {"a friend's nickname in the friend list", NewFriendUI::c_WindowName, true, friendWindow, FriendList,
         [](Engine::GameObject& root, const std::string&) {
             const auto rows = root.GetComponent<NewFriendUI>()->ListRows(1);
             return rows.size() == 1 ? Text(*rows[0], "Name") : std::to_string(rows.size()) + " rows";
         }},
        {"a mail's title", MailManage::c_WindowName, false, mailWindow, [](const std::string& text) { return MailList(text, "Ops"); }, mailRow("Name")},
        {"a mail's sender", MailManage::c_WindowName, false, mailWindow, [](const std::string& text) { return MailList("Title", text); },
         mailRow("Sender")},
    };
    for (const LabelCase& c : cases) {
        for (const std::string& typed : c_Typed) {
            SCOPED_TRACE(std::string(c.Label) + ": " + typed);
            if (c.AnswerFirst)
                Deliver(c.Frame(typed));
            Engine::GameObject* root = c.Window(*this);
            ASSERT_NE(root, nullptr);
            if (!c.AnswerFirst)
                Deliver(c.Frame(typed));
            EXPECT_EQ(c.Printed(*root, typed), typed);
            Windows().HideWindowByName(c.Name);
            RunFrames(1);
        }
    }
}

}
}
