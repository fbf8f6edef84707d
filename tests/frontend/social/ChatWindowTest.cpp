// The chat window, its rows and the player-name pop-up: the templates, the
// channel checks, the lists of 20, the cooldown that the own echo starts,
// the refused long text, the line breaks of list and strip rows, the team
// checks of the pop-up, and outside names shown as typed.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Native/VoiceCapture.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIWidget.h"
#include "frontend/windows/UiDriver.h"
#include "frontend/social/ChatMainPanel.h"
#include "frontend/social/ChatNameItem.h"
#include "frontend/social/ChatSystem.h"
#include "frontend/social/ChatVoiceManager.h"
#include "frontend/social/ContactManItem.h"
#include "frontend/social/NewChatMainPanelUI.h"
#include "frontend/social/PlayerNameClickInfoUI.h"
#include "frontend/social/SocialComponents.h"

namespace FrontendTests {
namespace {

// Guid of the current role, which UseRole puts into the lobby client. A message received with this
// sender counts as the player's own echo, while 7 and 8 are the two friends every role of this
// fixture has.
constexpr std::uint64_t c_Me = 100;
constexpr std::uint64_t c_Ann = 7;
constexpr std::uint64_t c_Bob = 8;
// The name holds something that looks like a colour tag. A label that read it as markup would
// print only "Bob", so comparing the printed text with the whole string shows that an outside name
// is displayed as typed.
constexpr const char* c_BobName = "[ff0000]Bob";

// What a test may vary in the current role, in guids. A zero Corps or Leader means that the role
// has none; a Leader with an empty member list already counts as a team, which the "team" channel
// case relies on.
struct RoleSetup {
    std::uint64_t Corps = 0;
    std::uint64_t Leader = 0;
    std::vector<std::uint64_t> Members;
    std::vector<std::uint64_t> Recent;
};

// The arguments follow the field order of RoleSetup. Calling it with none gives a role without
// corps, team or recent partners, which is what SetUp starts from.
RoleSetup MakeRole(std::uint64_t corps = 0, std::uint64_t leader = 0, std::vector<std::uint64_t> members = {},
               std::vector<std::uint64_t> recent = {})
{
    return {corps, leader, std::move(members), std::move(recent)};
}

class ChatWindowTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        // The base goes first, because the layer and the recorder used below come from it.
        ToolkitFixture::SetUp();
        RegisterSocialComponents();
        // A small text table, tab-separated with a header line. Each tip has its own short
        // wording, so a compared string tells which id was used; {0} is where the player's name
        // goes.
        std::istringstream texts("Id\tString\n560\tsent {0}\n574\tleader only {0}\n575\tmember {0}\n"
                                 "577\tnew team {0}\n4000\tno corps\n4001\tno team\n4002\tno partner\n"
                                 "4003\ttoo long\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // The role is in place before the two windows are created, so neither is made without a
        // current role.
        UseRole(MakeRole());
        Engine::Transform* layer = &Layer("Normal")->GetTransform();
        m_Chat = NewChatMainPanelUI::Create(layer);
        m_Popup = PlayerNameClickInfoUI::Create(layer);
        ASSERT_NE(m_Chat, nullptr);
        ASSERT_NE(m_Popup, nullptr);
        // One frame lets the new windows settle. Clearing the recorder afterwards keeps events of
        // their creation out of what Tips and Sends return to a test.
        RunFrames(1);
        Recorder().Clear();
    }
    void TearDown() override
    {
        // The private partner lives in a singleton and would outlast the window. Left set, it
        // would make the next test's private channel open where a refusal is expected.
        ChatSystem::Instance().SetCurPrivateTarget(0);
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }

    // Builds a complete role and replaces the current one, so a test can call it again halfway
    // through. Nothing of the former role is carried over, and Ann and Bob are friends whatever
    // the setup says.
    static void UseRole(const RoleSetup& setup)
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = c_Me;
        role->m_Nickname = "Me";
        role->Social().m_Corps.Guid = setup.Corps;
        role->Social().m_Group.CreatorGuid = setup.Leader;
        // The group keeps a count beside its member list. Both are filled from the same vector, so
        // they agree.
        role->Social().m_Group.Count = static_cast<int>(setup.Members.size());
        for (std::uint64_t guid : setup.Members) {
            GroupMemberInfo member;
            member.Guid = guid;
            role->Social().m_Group.Members.push_back(member);
        }
        // These two are the whole friend list. Guid 55, which some tests put among the recent
        // partners, is therefore a stranger.
        FriendInfo ann;
        ann.Guid = c_Ann;
        ann.Nickname = "Ann";
        role->Social().m_Friends.Set(c_Ann, ann);
        FriendInfo bob;
        bob.Guid = c_Bob;
        bob.Nickname = c_BobName;
        role->Social().m_Friends.Set(c_Bob, bob);
        // The order matters: the front is the most recent partner. With {c_Bob, c_Ann} the private
        // tab picks Bob.
        role->Social().m_RecentChatGuid.assign(setup.Recent.begin(), setup.Recent.end());
        // Ownership passes to the lobby client here, so the local pointer is empty afterwards and
        // the role must be complete by now.
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }

    // Collects the text of each aligned screen tip recorded since the last Clear. Tests clear
    // right before the action under test, so an empty result means that this action gave no tip.
    std::vector<std::string> Tips()
    {
        std::vector<std::string> tips;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeScreenTipAligned))
            tips.push_back(event->Arg<std::string>(0));
        return tips;
    }
    // One send request as the window published it. Type is the message type and not the tab index:
    // the world tab 0 sends 1, the corps tab 1 sends 4 and the private tab 3 sends 2. The
    // defaulted comparison lets whole lists be compared in one expectation.
    struct Sent {
        std::int32_t Type;
        std::uint64_t Target;
        std::string Text;
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> Sends()
    {
        std::vector<Sent> sent;
        for (const RecordedEvent* event : Recorder().Of(LogicTopics::GeSendChat))
            sent.push_back({event->Arg<std::int32_t>(0), event->Arg<std::uint64_t>(1), event->Arg<std::string>(2)});
        return sent;
    }
    // Plays the logic side delivering a chat message. The type decides the list it lands in, and
    // the name shown comes from the message, so it may differ from the friend entry of the same
    // guid. The zero is spelled as a 64-bit value to keep it from being published as an int.
    void Receive(std::int32_t type, std::uint64_t sender, const std::string& text, const std::string& name = "Ann")
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeChatAddMsg, type, sender, std::uint64_t{0}, text, name);
    }
    // The handler takes the clicked object and finds the channel from it, so the tab's own object
    // is handed over.
    void ClickTab(int channel) { m_Chat->OnTabButtonClick(&m_Chat->Tab(channel)->GetGameObject()); }
    // Fills the input without sending. A send needs EnterButtonClick afterwards.
    void Type(const std::string& text) { m_Chat->input.Resolve(*m_Chat)->SetValue(text); }
    int Rows(int channel) { return m_Chat->Table(channel)->GetTransform().ChildCount(); }
    // Index 0 is the oldest row and the last index the newest. The index must lie inside the
    // table; a child without the component gives null.
    ChatNameItem* Row(Ui::UITable* table, int index)
    {
        return table->GetTransform().GetChild(index)->GetGameObject().GetComponent<ChatNameItem>();
    }
    static std::string Printed(Ui::WidgetRef<Ui::UILabel>& label, const Engine::Component& owner)
    {
        Ui::UILabel* resolved = label.Resolve(owner);
        return resolved ? resolved->PrintedText() : "<none>";
    }
    // A row of the given template, filled by the caller.
    ChatNameItem* NewRow(const char* path)
    {
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>(path);
        // An ASSERT can't be used in a function that returns a value, so the failure is noted here
        // and null is returned for the caller to handle.
        EXPECT_NE(original, nullptr) << path;
        if (!original)
            return nullptr;
        // The copy joins the scene under the same layer as the windows. A test that counts scene
        // objects must destroy it first.
        Engine::GameObject* copy = Engine::Instantiate(*original, &Layer("Normal")->GetTransform());
        return copy->GetComponent<ChatNameItem>();
    }

    // As a member it is built before SetUp loads the texts and destroyed after TearDown has run.
    FreshDataTables m_Tables;
    // Neither window pointer owns its object. Tests that destroy the windows give these pointers
    // the new objects or set null.
    NewChatMainPanelUI* m_Chat = nullptr;
    PlayerNameClickInfoUI* m_Popup = nullptr;
};

TEST_F(ChatWindowTest, TheTemplatesHoldEveryPathTheCodeLooksUp)
{
    // The check returns the list of problems it found, so comparing with an empty list prints the
    // offending paths when it fails.
    EXPECT_EQ(CheckWindowTemplate<NewChatMainPanelUI>(NewChatMainPanelUI::c_TemplatePath), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<PlayerNameClickInfoUI>(PlayerNameClickInfoUI::c_TemplatePath),
              std::vector<std::string>{});
    // The same question put to the live windows that SetUp created, not to the bare templates.
    EXPECT_EQ(m_Chat->MissingRequiredCount(), 0);
    EXPECT_EQ(m_Popup->MissingRequiredCount(), 0);
    // The rows: what ChatNameItem and ContactManItem look up under their root.
    struct Row {
        const char* Path;
        std::vector<std::string> Children;
    };
    // An empty child list marks the contact row, which is checked for ContactManItem instead of
    // ChatNameItem. The own row has no "Type" child but has "Hui", so code that handles both kinds
    // of row can't count on either one.
    const Row rows[] = {
        {NewChatMainPanelUI::c_ChatItemPath, {"Type", "Name", "Words"}},
        {NewChatMainPanelUI::c_MyChatItemPath, {"Name", "Words", "Hui"}},
        {NewChatMainPanelUI::c_ShowOutItemPath, {"Type", "Name", "Words"}},
        {NewChatMainPanelUI::c_ContactManItemPath, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Path);
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>(row.Path);
        // Stops here on a missing template, since the next line dereferences it.
        ASSERT_NE(original, nullptr);
        Engine::GameObject* copy = Engine::Instantiate(*original, &Layer("Normal")->GetTransform());
        EXPECT_NE(copy->GetComponent<Ui::UIWidget>(), nullptr);
        if (row.Children.empty()) {
            EXPECT_NE(copy->GetComponent<ContactManItem>(), nullptr);
        } else {
            EXPECT_NE(copy->GetComponent<ChatNameItem>(), nullptr);
        }
        for (const std::string& child : row.Children)
            EXPECT_NE(copy->GetTransform().Find(child), nullptr) << child;
    }
}

TEST_F(ChatWindowTest, AtCreationTheWorldChannelIsCurrentAndTheWindowSitsOutOfView)
{
    EXPECT_EQ(NewChatMainPanelUI::Instance(), m_Chat);
    EXPECT_EQ(m_Chat->CurrentChannel(), 0);
    EXPECT_EQ(m_Chat->ChannelLabel.Resolve(*m_Chat)->Text(), "[世界]");
    EXPECT_EQ(m_Chat->Tab(0)->ColdTime.Resolve(*m_Chat->Tab(0))->Text(), "发送");
    EXPECT_FALSE(m_Chat->IsOpen());
    m_Chat->OutShowChtGoClick();
    EXPECT_TRUE(m_Chat->IsOpen());
    // The window was created straight under the layer, so its open height is the plain offset of
    // -360. The next test measures the same offset from the middle of a camera's view.
    EXPECT_FLOAT_EQ(m_Chat->GetTransform().LocalPosition().y, -360.0f);
    m_Chat->CloseMe();
    EXPECT_FALSE(m_Chat->IsOpen());
    // The pop-up hid itself.
    EXPECT_FALSE(m_Popup->GetGameObject().ActiveSelf());
}

TEST_F(ChatWindowTest, TheMainCityMakesTheChatWindowAndItsPopupAndTheWindowStartsOutOfView)
{
    // As the main city's rows make them: the manager places the chat window
    // in the middle of its camera's view after it closed itself; the pop-up
    // is made hidden, as it hides itself.
    Engine::DestroyNow(&m_Chat->GetGameObject());
    // Destroyed at once and not at the end of the frame, so that the assertion below can already
    // see the empty instance. The manager's windows then can't be confused with those of SetUp.
    Engine::DestroyNow(&m_Popup->GetGameObject());
    ASSERT_EQ(NewChatMainPanelUI::Instance(), nullptr);
    UseRows("3210\tNewChatMainPanelUI\tUI/Chat/NewChatMainPanelUI\t\t\t\t\t\t\t\t1\t1\t\n"
            "3211\tPlayerNameClickInfoUI\tUI/Chat/PlayerNameClickInfoUI\t\t\t\t\t\t\t\t0\t1\t\n");
    Engine::Camera* camera = UICameraObject()->GetComponent<Engine::Camera>();
    // Neither window is asked for by name: loading the scene's windows has to make both from the
    // rows above.
    Windows().LoadAllWindows(UISceneType::MainCityScene, camera);
    RunFrames(1);
    NewChatMainPanelUI* chat = NewChatMainPanelUI::Instance();
    PlayerNameClickInfoUI* popup = PlayerNameClickInfoUI::Instance();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    EXPECT_FALSE(chat->IsOpen());
    Engine::Transform* parent = chat->GetTransform().Parent();
    ASSERT_NE(parent, nullptr);
    // The camera's height expressed in the parent's local space, because that is where the
    // window's own position is measured. Closed, the window sits 600 above it, and open 360 below
    // it, so a middle of 0 would give 600 and -360.
    const float middle = parent->InverseTransformPoint(camera->GetTransform().Position()).y;
    EXPECT_FLOAT_EQ(chat->GetTransform().LocalPosition().y, middle + 600.0f);
    chat->OutShowChtGoClick();
    EXPECT_TRUE(chat->IsOpen());
    EXPECT_FLOAT_EQ(chat->GetTransform().LocalPosition().y, middle - 360.0f);
    // An open window has to stay open over later frames, so whatever placed it at loading must not
    // move it out of view again.
    RunFrames(2);
    EXPECT_TRUE(chat->IsOpen());
    chat->CloseMe();
    EXPECT_FALSE(chat->IsOpen());
    // A row of another player opens the pop-up made with it.
    Receive(1, c_Ann, "hello");
    // m_Chat still points at the destroyed window here, so the row is taken from the new one.
    Row(chat->Table(0), 0)->OnClick();
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    // The fixture's pointers are moved from the destroyed windows to the live ones.
    m_Chat = chat;
    m_Popup = popup;
}

// The input area's switch: keyboard first, the talk button in voice mode
// with its prompt while held; the headless recorder says once that it
// records nothing.  The two panel marks sit on the window and its strip.
TEST_F(ChatWindowTest, TheSwitchTurnsTheKeyboardIntoTheHoldToTalkButtonAndBack)
{
    EXPECT_NE(m_Chat->GetGameObject().GetComponent<ChatMainPanel>(), nullptr);
    EXPECT_NE(m_Chat->GetTransform().Find("OutShow")->GetGameObject().GetComponent<ChatMiniPanel>(), nullptr);
    auto* voice = m_Chat->GetGameObject().GetComponent<ChatVoiceManager>();
    ASSERT_NE(voice, nullptr);
    // The recorder's notice appears once, so the capture state and the console are both reset.
    // Otherwise an earlier notice could use up or add to the single line counted below.
    Native::VoiceCapture::Reset();
    Engine::Console::Clear();
    // The driver acts on the window through the UI camera, and the chat window starts out of view.
    // It is therefore opened and given one frame before the first click.
    SetUpDriverCamera(*UICameraObject());
    m_Chat->OutShowChtGoClick();
    RunFrames(1);
    // Reads the object's own active flag, so it tells how the switch set this part, whatever the
    // state of its parents.
    auto shown = [&](const char* path) { return m_Chat->GetTransform().Find(path)->GetGameObject().ActiveSelf(); };
    auto prompt = [&] {
        return m_Chat->GetTransform().Find("VoiceButton/Label")->GetGameObject().GetComponent<Ui::UILabel>()->Text();
    };
    auto* change = m_Chat->GetTransform().Find("ChangeButton")->GetGameObject().GetComponent<Ui::UISprite>();
    EXPECT_TRUE(voice->IsInput());
    EXPECT_TRUE(shown("Input"));
    EXPECT_TRUE(shown("EnterButton"));
    EXPECT_FALSE(shown("VoiceButton"));

    // An instantiated copy carries "(Clone)" in its name, and the path has to include it.
    const std::string root = "UIRoot/Normal/NewChatMainPanelUI(Clone)/";
    // The calls below put together a plan, and RunPlan carries it out. The lambdas and strings
    // they refer to must therefore live until then.
    UiDriver toVoice;
    toVoice.Click(root + "ChangeButton");
    toVoice.Frames(1);
    toVoice.Press(root + "VoiceButton");
    // An empty string means the step passed and other text is the reason for failing. The prompt
    // has to be read between press and release, because after the release it is back to the other
    // wording.
    toVoice.Then([&] {
        return prompt() == ChatVoiceManager::c_PressedPrompt ? std::string() : "held, the prompt is " + prompt();
    });
    toVoice.Release();
    // The second press is there for the log count further down: it must not write the notice
    // again.
    toVoice.Press(root + "VoiceButton");
    toVoice.Release();
    ASSERT_TRUE(RunPlan(toVoice));
    EXPECT_FALSE(voice->IsInput());
    EXPECT_EQ(change->SpriteName(), ChatVoiceManager::c_VoiceSprite);
    EXPECT_FALSE(shown("Input"));
    EXPECT_FALSE(shown("EnterButton"));
    EXPECT_TRUE(shown("VoiceButton"));
    EXPECT_EQ(prompt(), ChatVoiceManager::c_ReleasedPrompt);
    EXPECT_FALSE(Native::VoiceCapture::Recording());
    // Counts the log lines that contain the notice, so unrelated lines don't disturb the result.
    int lines = 0;
    for (const std::string& line : Engine::Console::Texts(Engine::ConsoleLevel::Log))
        lines += line.find(Native::VoiceCapture::c_NoRecorderLine) != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1) << "two presses, one line";

    // A separate plan, because the state in voice mode had to be checked before switching back.
    UiDriver back;
    back.Click(root + "ChangeButton");
    back.Frames(1);
    ASSERT_TRUE(RunPlan(back));
    EXPECT_TRUE(voice->IsInput());
    EXPECT_EQ(change->SpriteName(), ChatVoiceManager::c_KeyboardSprite);
    EXPECT_TRUE(shown("Input"));
    EXPECT_TRUE(shown("EnterButton"));
    EXPECT_FALSE(shown("VoiceButton"));
}

TEST_F(ChatWindowTest, ChannelChecksRefuseWithTheirTipAndLeaveTheChannel)
{
    // Tab is the one clicked and Channel the one expected to be current afterwards. They differ
    // where the click is refused, and then the channel is still 0, the world.
    struct Case {
        const char* Name;
        RoleSetup Role;
        std::uint64_t EarlierPartner;
        int Tab;
        std::vector<std::string> Tips;
        int Channel;
        std::string Label;
    };
    // Stranger 55 among the recents doesn't count as a partner, so the tip appears. With Bob
    // before Ann, Bob is taken. In the last case Ann was chosen earlier and stays the partner,
    // although the recents name nobody usable.
    const Case cases[] = {
        {"no corps", MakeRole(), 0, 1, {"no corps"}, 0, "[世界]"},
        {"no team", MakeRole(), 0, 2, {"no team"}, 0, "[世界]"},
        {"no partner", MakeRole(), 0, 3, {"no partner"}, 0, "[世界]"},
        {"recent stranger", MakeRole(0, 0, {}, {55}), 0, 3, {"no partner"}, 0, "[世界]"},
        {"corps", MakeRole(9), 0, 1, {}, 1, "[军团]"},
        {"team", MakeRole(0, 3), 0, 2, {}, 2, "[队伍]"},
        {"recent friend", MakeRole(0, 0, {}, {c_Bob, c_Ann}), 0, 3, {}, 3, c_BobName},
        {"earlier partner stays", MakeRole(0, 0, {}, {55}), c_Ann, 3, {}, 3, "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UseRole(c.Role);
        // The partner set by an earlier case would otherwise decide this one.
        ChatSystem::Instance().SetCurPrivateTarget(0);
        if (c.EarlierPartner != 0)
            m_Chat->PrivateChat(c.EarlierPartner, "Ann");
        // PrivateChat switches to the private channel itself. Going back to the world first gives
        // each case the same start, so a refused click visibly leaves channel 0.
        ClickTab(0);
        Recorder().Clear();
        ClickTab(c.Tab);
        EXPECT_EQ(Tips(), c.Tips);
        EXPECT_EQ(m_Chat->CurrentChannel(), c.Channel);
        EXPECT_EQ(m_Chat->ChannelLabel.Resolve(*m_Chat)->PrintedText(), c.Label);
        // The marks of all four tabs are checked, so a tab left marked from before is noticed as
        // well as one that isn't marked.
        for (int tab = 0; tab < 4; ++tab)
            EXPECT_EQ(m_Chat->Tab(tab)->showMe, tab == c.Channel);
    }
}

TEST_F(ChatWindowTest, EachListKeepsItsNewestTwentyAndTheStripToo)
{
    UseRole(MakeRole(9));
    Receive(4, 7, "corps message");
    // One message more than the list holds: m1 goes and m2 becomes the first row. The strip takes
    // the messages of both channels, 1 + 21 = 22, and keeps 20.
    for (int i = 1; i <= 21; ++i)
        Receive(1, 7, "m" + std::to_string(i));
    EXPECT_EQ(Rows(0), 20);
    EXPECT_EQ(Printed(Row(m_Chat->Table(0), 0)->words, *Row(m_Chat->Table(0), 0)), "m2");
    EXPECT_EQ(Rows(1), 1);
    EXPECT_EQ(m_Chat->StripTable()->GetTransform().ChildCount(), 20);

    // Type 5 and above show in the world channel; type 0 is dropped.
    Receive(5, 7, "system");
    // Index 19 is the last of the 20 rows, where the newest message belongs.
    EXPECT_EQ(Printed(Row(m_Chat->Table(0), 19)->words, *Row(m_Chat->Table(0), 19)), "system");
    const int strip = m_Chat->StripTable()->GetTransform().ChildCount();
    Receive(0, 7, "nothing");
    EXPECT_EQ(Rows(0), 20);
    EXPECT_EQ(m_Chat->StripTable()->GetTransform().ChildCount(), strip);
    // Neither the team list nor the private list received anything, since row counts can't be
    // negative and the sum is 0.
    EXPECT_EQ(Rows(2) + Rows(3), 0);
}

TEST_F(ChatWindowTest, AFullListReusesItsOldestRowsAsTheirTemplatesMadeThem)
{
    // Long names and texts move the words and make strip rows taller: a row
    // reused for a short message must look like a fresh one.
    const std::string longText = "abcdefghijklmnopqrstuvw";
    // Fills the list and the strip with rows in their most altered state: a seven-letter name
    // moves the words and 23 characters are broken over several lines.
    for (int i = 0; i < NewChatMainPanelUI::c_MaxRows; ++i)
        Receive(1, c_Ann, longText, "Annabel");
    Ui::UITable* world = m_Chat->Table(0);
    Ui::UITable* strip = m_Chat->StripTable();
    // Two untouched copies supply the reference values, so the test doesn't repeat numbers from
    // the templates. They are destroyed again before the objects are counted.
    ChatNameItem* fresh = NewRow(NewChatMainPanelUI::c_ShowOutItemPath);
    ChatNameItem* freshList = NewRow(NewChatMainPanelUI::c_ChatItemPath);
    const float stripWordsX = fresh->words.Resolve(*fresh)->GetTransform().LocalPosition().x;
    const int stripHeight = fresh->GetGameObject().GetComponent<Ui::UIWidget>()->Height();
    const float listWordsX = freshList->words.Resolve(*freshList)->GetTransform().LocalPosition().x;
    Engine::DestroyNow(&fresh->GetGameObject());
    Engine::DestroyNow(&freshList->GetGameObject());
    RunFrames(1);
    // The baseline is taken with the list and the strip already full. From here on an unchanged
    // count means that rows are being reused and none pile up.
    const std::size_t objects = Engine::SceneObjectCount();
    Engine::GameObject* oldest = &world->GetTransform().GetChild(0)->GetGameObject();

    // Sixty messages for 20 places, so the rows go round three times. "Al" and "hi" are short
    // enough to cause no shift and no break, and each reused row must therefore match the
    // untouched copy.
    for (int i = 0; i < 3 * NewChatMainPanelUI::c_MaxRows; ++i)
        Receive(1, c_Bob, "hi", "Al");
    RunFrames(1);
    EXPECT_EQ(Engine::SceneObjectCount(), objects);
    EXPECT_EQ(Rows(0), NewChatMainPanelUI::c_MaxRows);
    // The first row made is reused, not replaced.
    bool kept = false;
    // Reuse changes a row's place in the table, so the object is looked for at every index.
    for (int i = 0; i < Rows(0); ++i)
        kept = kept || &world->GetTransform().GetChild(i)->GetGameObject() == oldest;
    EXPECT_TRUE(kept);
    ChatNameItem* newest = Row(world, Rows(0) - 1);
    EXPECT_EQ(Printed(newest->words, *newest), "hi");
    // The sender has to change with the text, or a click on the reused row would open the pop-up
    // for Ann.
    EXPECT_EQ(newest->pid, c_Bob);
    EXPECT_FLOAT_EQ(newest->words.Resolve(*newest)->GetTransform().LocalPosition().x, listWordsX);
    ChatNameItem* stripRow = Row(strip, strip->GetTransform().ChildCount() - 1);
    EXPECT_TRUE(stripRow->WordShow);
    EXPECT_FLOAT_EQ(stripRow->words.Resolve(*stripRow)->GetTransform().LocalPosition().x, stripWordsX);
    EXPECT_EQ(stripRow->GetGameObject().GetComponent<Ui::UIWidget>()->Height(), stripHeight);

    // A row of another kind is made, the oldest goes: still 20, in order.
    Receive(1, c_Me, "mine", "Me");
    EXPECT_EQ(Rows(0), NewChatMainPanelUI::c_MaxRows);
    // Own messages use another template, so none of the existing rows of the other kind can serve.
    ChatNameItem* own = Row(world, Rows(0) - 1);
    EXPECT_EQ(own->GetGameObject().Name(), "MyChatWordsItem(Clone)");
    EXPECT_EQ(Printed(own->words, *own), "mine");
    // Own private rows move their words on every showing: a reused one
    // sits where a fresh one does.
    ChatNameItem* freshOwn = NewRow(NewChatMainPanelUI::c_MyChatItemPath);
    // The reference has to be an own row of the private channel with the same partner name,
    // because both the name's length and the type move the words.
    freshOwn->setMe("Ann", "p", 3);
    const float ownWordsX = freshOwn->words.Resolve(*freshOwn)->GetTransform().LocalPosition().x;
    Engine::DestroyNow(&freshOwn->GetGameObject());
    // Ann is the most recent partner and a friend, so clicking the private tab below is accepted
    // and makes her the target.
    UseRole(MakeRole(0, 0, {}, {c_Ann}));
    ClickTab(3);
    // Runs from 0 to 20, which is 21 messages, one above the limit, so the last one needs a reused
    // row. No echo arrives in between, so no cooldown blocks the sends.
    for (int i = 0; i <= NewChatMainPanelUI::c_MaxRows; ++i) {
        Type("p" + std::to_string(i));
        m_Chat->EnterButtonClick();
    }
    Ui::UITable* privateRows = m_Chat->Table(3);
    ChatNameItem* reusedOwn = Row(privateRows, privateRows->GetTransform().ChildCount() - 1);
    EXPECT_EQ(Printed(reusedOwn->words, *reusedOwn), "p20");
    EXPECT_TRUE(reusedOwn->hui.Resolve(*reusedOwn)->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(reusedOwn->words.Resolve(*reusedOwn)->GetTransform().LocalPosition().x, ownWordsX);
    EXPECT_EQ(privateRows->GetTransform().ChildCount(), NewChatMainPanelUI::c_MaxRows);
}

TEST_F(ChatWindowTest, TheOwnEchoStartsTheCooldownAndOtherChannelsStillSend)
{
    // The corps is needed later, when the test changes to the corps tab during the world tab's
    // cooldown.
    UseRole(MakeRole(9));
    Type("hello");
    m_Chat->EnterButtonClick();
    EXPECT_EQ(Sends(), (std::vector<Sent>{{1, 0, "hello"}}));
    EXPECT_EQ(m_Chat->input.Resolve(*m_Chat)->Value(), "");
    // The send itself lists nothing and starts no cooldown: the echo does.
    EXPECT_EQ(Rows(0), 0);
    EXPECT_EQ(m_Chat->Tab(0)->currTime, 0);
    // The player's own guid as sender is what makes this an echo.
    Receive(1, c_Me, "hello", "Me");
    EXPECT_EQ(Rows(0), 1);
    EXPECT_EQ(m_Chat->Tab(0)->currTime, m_Chat->Tab(0)->ChatCD);
    ASSERT_GT(m_Chat->Tab(0)->ChatCD, 0);
    // The tab's label changes with the frame. The expected text is built from the current counter,
    // so it holds however much of the cooldown that frame used up.
    RunFrames(1);
    EXPECT_EQ(m_Chat->Tab(0)->ColdTime.Resolve(*m_Chat->Tab(0))->Text(),
              std::to_string(m_Chat->Tab(0)->currTime) + "秒");

    Recorder().Clear();
    Type("again");
    m_Chat->EnterButtonClick();
    EXPECT_TRUE(Sends().empty());
    // A send refused by the cooldown keeps the typed text, and the next lines use that same text
    // in another channel.
    EXPECT_EQ(m_Chat->input.Resolve(*m_Chat)->Value(), "again");
    ClickTab(1);
    m_Chat->EnterButtonClick();
    EXPECT_EQ(Sends(), (std::vector<Sent>{{4, 0, "again"}}));

    // The world tab counts down while another channel is current.
    RunFrames(static_cast<int>(m_Chat->Tab(0)->ChatCD / 0.1f) + 20, 0.1f);
    EXPECT_EQ(m_Chat->Tab(0)->currTime, 0);
    ClickTab(0);
    RunFrames(1);
    EXPECT_EQ(m_Chat->Tab(0)->ColdTime.Resolve(*m_Chat->Tab(0))->Text(), "发送");
}

TEST_F(ChatWindowTest, TextsOverTwentyFiveCharactersAreRefusedAndStayTyped)
{
    struct Case {
        std::string Text;
        bool Sent;
    };
    // The limit counts characters and not bytes. The Chinese text has 26 characters and is refused
    // like the 26 letters, while exactly 25 letters pass. An empty text is neither sent nor
    // answered with a tip.
    const Case cases[] = {
        {std::string(26, 'a'), false},
        {"一二三四五六七八九十一二三四五六七八九十一二三四五六", false},
        {std::string(25, 'b'), true},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Recorder().Clear();
        Type(c.Text);
        m_Chat->EnterButtonClick();
        EXPECT_EQ(Sends().size(), c.Sent ? 1u : 0u);
        EXPECT_EQ(Tips(),
                  (c.Sent || c.Text.empty()) ? std::vector<std::string>{} : std::vector<std::string>{"too long"});
        // A refused text must still be there for the player to shorten; a sent one is cleared.
        EXPECT_EQ(m_Chat->input.Resolve(*m_Chat)->Value(), c.Sent ? "" : c.Text);
    }
}

TEST_F(ChatWindowTest, APrivateMessageIsListedOnceUnderThePartnersName)
{
    m_Chat->PrivateChat(c_Bob, c_BobName);
    EXPECT_EQ(m_Chat->CurrentChannel(), 3);
    Type("hi");
    m_Chat->EnterButtonClick();
    // Unlike the other channels, a private send names its target.
    EXPECT_EQ(Sends(), (std::vector<Sent>{{2, c_Bob, "hi"}}));
    // Here the send itself adds the row, before any echo. In the world channel the row comes with
    // the echo.
    ASSERT_EQ(Rows(3), 1);
    ChatNameItem* row = Row(m_Chat->Table(3), 0);
    EXPECT_EQ(Printed(row->uiname, *row), c_BobName);
    EXPECT_TRUE(row->hui.Resolve(*row)->GetGameObject().ActiveSelf());
    // The echo starts the cooldown and adds no second row; the strip repeats it.
    Receive(2, c_Me, "hi", "Me");
    // Listing the echo too would show the message twice. The strip, in contrast, takes it from the
    // echo, so it holds one row afterwards.
    EXPECT_EQ(Rows(3), 1);
    EXPECT_EQ(m_Chat->Tab(3)->currTime, m_Chat->Tab(3)->ChatCD);
    EXPECT_EQ(m_Chat->StripTable()->GetTransform().ChildCount(), 1);
}

TEST_F(ChatWindowTest, RowsBreakTextsByTypedCharactersAndShowNamesAsTyped)
{
    // WordsDx and Grows are changes against the untouched template, in position and height. Own
    // picks the method that fills the row, setMe or SetProperty, and Strip is passed on to the
    // latter.
    struct Case {
        const char* Template;
        bool Own;
        bool Strip;
        int Type;
        std::string Name;
        std::string Text;
        std::string Words;
        float WordsDx;
        int Grows;
    };
    // The lengths are 16, 23 and 30: one over the 15 of a list line, enough for three strip lines
    // of 10, and beyond the 25 characters a broken strip text keeps.
    const std::string t16 = "abcdefghijklmnop";
    const std::string t23 = "abcdefghijklmnopqrstuvw";
    const std::string t30 = "abcdefghijklmnopqrstuvwxyz0123";
    // The words move by the name's characters beyond two. In a list row that is 20 each: "Ann"
    // gives 20, and the 11 typed characters of Bob's name give 9 * 20 = 180. A strip row moves 15
    // each and grows 20 for each break, so 23 characters in three lines grow it by 40. Own rows
    // move the other way, and private ones by 40 more.
    const Case cases[] = {
        {NewChatMainPanelUI::c_MyChatItemPath, true, false, 0, "Al", "hey", "hey", 0.0f, 0},
        {NewChatMainPanelUI::c_MyChatItemPath, true, false, 0, "Alan", "hey", "hey", -40.0f, 0},
        {NewChatMainPanelUI::c_MyChatItemPath, true, false, 3, "Al", "hey", "hey", -40.0f, 0},
        {NewChatMainPanelUI::c_ChatItemPath, false, false, 0, "Ann", t16, "abcdefghijklmno\np", 20.0f, 0},
        {NewChatMainPanelUI::c_ChatItemPath, false, false, 0, "Al", t16, t16, 0.0f, 0},
        {NewChatMainPanelUI::c_ShowOutItemPath, false, true, 0, "Ann", t23, "abcdefghij\nklmnopqrst\nuvw", 15.0f, 40},
        {NewChatMainPanelUI::c_ShowOutItemPath, false, true, 0, "Ann", t30, "abcdefghij\nklmnopqrst\nuvwxy", 15.0f, 40},
        {NewChatMainPanelUI::c_ShowOutItemPath, false, true, 0, "Ann", "abcdefghijkl", "abcdefghij\nkl", 15.0f, 20},
        {NewChatMainPanelUI::c_ShowOutItemPath, false, true, 0, "Al", t30, t30, 0.0f, 0},
        {NewChatMainPanelUI::c_ChatItemPath, false, false, 3, c_BobName, "[b]x[/b]", "[b]x[/b]", 180.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name + " / " + c.Text);
        ChatNameItem* row = NewRow(c.Template);
        ASSERT_NE(row, nullptr);
        // Read before the row is filled, because the filling is what moves the words.
        const float before = row->words.Resolve(*row)->GetTransform().LocalPosition().x;
        const int height = row->GetGameObject().GetComponent<Ui::UIWidget>()->Height();
        if (c.Own)
            row->setMe(c.Name, c.Text, c.Type);
        else
            row->SetProperty(c.Type, 5, c.Name, c.Text, c.Strip);
        EXPECT_EQ(Printed(row->words, *row), c.Words);
        EXPECT_EQ(Printed(row->uiname, *row), c.Name);
        EXPECT_FLOAT_EQ(row->words.Resolve(*row)->GetTransform().LocalPosition().x - before, c.WordsDx);
        EXPECT_EQ(row->GetGameObject().GetComponent<Ui::UIWidget>()->Height() - height, c.Grows);
        // The own row's template has no "Type" child, so there is no mark to compare.
        if (!c.Own) {
            EXPECT_EQ(Printed(row->_type, *row), std::string(ChatChannel::Mark(c.Type)));
        }
    }
    // An own row over 15 characters is broken and 60 high.
    ChatNameItem* own = NewRow(NewChatMainPanelUI::c_MyChatItemPath);
    // The two-letter name shows a difference from the list rows: those leave 16 characters
    // unbroken beside "Al", whereas an own row breaks after 15 regardless.
    own->setMe("Al", t16, 0);
    EXPECT_EQ(Printed(own->words, *own), "abcdefghijklmno\np");
    EXPECT_EQ(own->GetGameObject().GetComponent<Ui::UIWidget>()->Height(), 60);
}

TEST_F(ChatWindowTest, ClickingAListRowOpensThePopupAndAStripRowOpensTheWindow)
{
    Receive(1, c_Bob, "hello", c_BobName);
    ChatNameItem* row = Row(m_Chat->Table(0), 0);
    EXPECT_EQ(Printed(row->uiname, *row), c_BobName);
    // The same message produced both rows. WordShow is what tells the strip's copy from the
    // list's, and with it what a click does.
    ChatNameItem* strip = Row(m_Chat->StripTable(), 0);
    EXPECT_EQ(Printed(strip->uiname, *strip), c_BobName);
    EXPECT_TRUE(strip->WordShow);

    row->OnClick();
    EXPECT_TRUE(m_Popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(m_Popup->CurrPlayerID(), c_Bob);
    EXPECT_EQ(m_Popup->PnameLabel.Resolve(*m_Popup)->PrintedText(), c_BobName);

    EXPECT_FALSE(m_Chat->IsOpen());
    strip->OnClick();
    EXPECT_TRUE(m_Chat->IsOpen());

    // An own row (no channel mark) does nothing.
    m_Popup->CloseMe();
    Receive(1, c_Me, "mine", "Me");
    Row(m_Chat->Table(0), 1)->OnClick();
    EXPECT_FALSE(m_Popup->GetGameObject().ActiveSelf());
}

TEST_F(ChatWindowTest, PopupButtonsActAndCloseWithTheTeamChecks)
{
    // Button is the index into the array of resolved buttons below: 0 closes, 1 starts a private
    // chat, 2 invites to the team and 3 to the corps.
    struct Case {
        const char* Name;
        RoleSetup Role;
        int Button;
        std::vector<std::string> Tips;
        bool Invites;
        bool InvitesCorps;
        bool Private;
    };
    // Tips can hold markup, so the name's opening bracket is escaped: "[ff0000]Bob" becomes
    // "[[]ff0000]Bob" and is displayed as typed. Without a team the invitation is still sent, with
    // a tip of its own.
    const Case cases[] = {
        {"close only", MakeRole(), 0, {}, false, false, false},
        {"not leader", MakeRole(0, 3, {3, c_Me}), 2, {"leader only [[]ff0000]Bob"}, false, false, false},
        {"already member", MakeRole(0, c_Me, {c_Me, c_Bob}), 2, {"member [[]ff0000]Bob"}, false, false, false},
        {"leader invites", MakeRole(0, c_Me, {c_Me}), 2, {"sent [[]ff0000]Bob"}, true, false, false},
        {"no team", MakeRole(), 2, {"new team [[]ff0000]Bob"}, true, false, false},
        {"corps", MakeRole(), 3, {}, false, true, false},
        {"private chat", MakeRole(), 1, {}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UseRole(c.Role);
        ChatSystem::Instance().SetCurPrivateTarget(0);
        ClickTab(0);
        m_Popup->ShowMe(c_Bob, c_BobName);
        // Cleared after the pop-up is shown, so what is recorded belongs to the button alone.
        Recorder().Clear();
        Engine::Transform* buttons[] = {m_Popup->Button0.Resolve(*m_Popup), m_Popup->Button1.Resolve(*m_Popup),
                                        m_Popup->Button2.Resolve(*m_Popup), m_Popup->Button3.Resolve(*m_Popup)};
        m_Popup->OnButtonClick(&buttons[c.Button]->GetGameObject());
        EXPECT_EQ(Tips(), c.Tips);
        const auto invites = Recorder().Of(LogicTopics::GePinviteTeam);
        // Asserted and not just expected, because the next lines read the first entry.
        ASSERT_EQ(invites.size(), c.Invites ? 1u : 0u);
        if (c.Invites) {
            EXPECT_EQ(invites[0]->Arg<std::string>(0), "Me");
            // The request carries the raw name. Escaping belongs to the displayed tip, and an
            // escaped name would not match the player.
            EXPECT_EQ(invites[0]->Arg<std::string>(1), c_BobName);
        }
        const auto corps = Recorder().Of(LogicTopics::GeCorpsInviteOthers);
        ASSERT_EQ(corps.size(), c.InvitesCorps ? 1u : 0u);
        if (c.InvitesCorps) {
            EXPECT_EQ(corps[0]->Arg<std::uint64_t>(0), c_Bob);
        }
        EXPECT_EQ(m_Chat->CurrentChannel(), c.Private ? 3 : 0);
        if (c.Private) {
            EXPECT_EQ(ChatSystem::Instance().CurPrivateTarget(), c_Bob);
            EXPECT_EQ(m_Chat->ChannelLabel.Resolve(*m_Chat)->PrintedText(), c_BobName);
        }
        EXPECT_FALSE(m_Popup->GetGameObject().ActiveSelf());
        // Closing resets the id, whichever button did it, but the name stays.
        EXPECT_EQ(m_Popup->CurrPlayerID(), 0u);
        EXPECT_EQ(m_Popup->CurrPlayerName(), c_BobName);
    }
}

TEST_F(ChatWindowTest, ThePartnerListShowsRecentFriendsOnlyAndStaysShutWithoutRecents)
{
    Engine::GameObject& contacts = m_Chat->ContactGo.Resolve(*m_Chat)->GetGameObject();
    // The role from SetUp has no recent partners, so there is nothing to open.
    m_Chat->OnChannelButtonClick();
    EXPECT_FALSE(contacts.ActiveSelf());

    // The stranger between the two friends must be left out without disturbing their order: Ann
    // first, then Bob.
    UseRole(MakeRole(0, 0, {}, {c_Ann, 55, c_Bob}));
    // Opened twice, because the second opening must not add to the rows of the first; two are
    // expected both times.
    for (int pass = 0; pass < 2; ++pass) {
        m_Chat->OnChannelButtonClick();
        ASSERT_TRUE(contacts.ActiveSelf());
        Engine::Transform& rows = m_Chat->ContactTable()->GetTransform();
        ASSERT_EQ(rows.ChildCount(), 2);
        EXPECT_EQ(rows.GetChild(0)->GetGameObject().GetComponent<ContactManItem>()->Info()->Guid, c_Ann);
        EXPECT_EQ(rows.GetChild(1)->GetGameObject().GetComponent<Ui::UILabel>()->PrintedText(), c_BobName);
        // Only the first pass shuts the list again. The second leaves it open for the click on
        // Bob.
        if (pass == 0) {
            m_Chat->OnChannelButtonClick();
            EXPECT_FALSE(contacts.ActiveSelf());
        }
    }
    // Choosing Bob makes him the partner although Ann is the most recent.
    m_Chat->ContactTable()->GetTransform().GetChild(1)->GetGameObject().GetComponent<ContactManItem>()->OnClick();
    EXPECT_FALSE(contacts.ActiveSelf());
    EXPECT_EQ(m_Chat->CurrentChannel(), 3);
    EXPECT_EQ(ChatSystem::Instance().CurPrivateTarget(), c_Bob);
}

TEST_F(ChatWindowTest, AfterUnsubscribeAndDestructionNoMessageReachesTheWindow)
{
    // The window gives up its subscriptions on this message, though it still exists and could be
    // shown.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    Receive(1, 7, "lost");
    EXPECT_EQ(Rows(0), 0);
    // Its receipts went with "ge_ui_unsubscribe": shown again, it stays deaf.
    m_Chat->GetGameObject().SetActive(false);
    m_Chat->GetGameObject().SetActive(true);
    Receive(1, 7, "back");
    EXPECT_EQ(Rows(0), 0);
    Engine::DestroyNow(&m_Chat->GetGameObject());
    EXPECT_EQ(NewChatMainPanelUI::Instance(), nullptr);
    // Publishing after the destruction checks that no handler is left that would reach into the
    // destroyed window.
    Receive(1, 7, "gone");
    m_Chat = nullptr;
}

}
}
