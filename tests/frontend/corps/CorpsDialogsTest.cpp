// The corps' three small dialogs: the templates; the typed confirmation's
// five questions (what each panel shows, what each confirmation sends or
// refuses with which tip, the corps name rule, cancel keeping the typed
// text); the key confirmation (the exact key, one action per opening); and
// the notice and declaration editor (what each text sends, as typed); and
// the listener of corps pushes (invitations asked one at a time, news tips).

#include <gtest/gtest.h>

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/corps/CorpsNameRule.h"
#include "frontend/corps/NewCorpsChangeDialogManager.h"
#include "frontend/corps/NewCorpsDialogManager.h"
#include "frontend/corps/NewCorpsEventListner.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "frontend/corps/UIVerification.h"

namespace FrontendTests {
namespace {

// Drives the corps dialogs and the push listener through their windows: a test opens a window by
// name, fills its input, clicks its buttons by child path and reads back what the recorder caught.
// Events on LogicTopics are what the dialogs send; events on GfxTopics are the tips and questions
// they raise. The fixture starts a test with fresh tables, one role, one friend and one corps,
// held in singletons that it empties again afterwards. The recorder keeps events until it is
// cleared, so the order matters: open and fill, clear, click, then count. The rows below give the
// window system the names and template paths it opens.
constexpr const char* c_DialogRows = "3304\tNewCorpsEventListner\tUI/Corps/NewCorpsEventListner\t\t\t\t\t\t\t\t1\t1\t\n"
                                     "3300\tVerification\tUI/Corps/Verification\t\t\t\t\t\t\t\t0\t1\t\n"
                                     "3301\tNewCorpsDialog\tUI/Corps/NewCorpsDialog\t\t\t\t\t\t\t\t0\t1\t\n"
                                     "3302\tNewCorpsChangeDialog\tUI/Corps/NewCorpsChangeDialog\t\t\t\t\t\t\t\t0\t1\t\n";

// Must not be 0, since a Guid of 0 means "no corps" both to EnterRole and to the dialog's check
// before it sends.
constexpr std::uint64_t c_Corps = 77;

// Has no fields: the state lives in the lobby client, the string dictionary, the window system and
// the recorder. The static helpers work on a root object passed in; the others need Windows() or
// Recorder() from the base fixture.
class CorpsDialogsTest : public ToolkitFixture {
protected:
    // The order counts. The tables are reset before the texts and window rows are loaded, or the
    // reset would drop them, and the lobby is reset before EnterRole, so that the role is made
    // anew and not taken over from an earlier test.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterCorpsComponents();
        ResetAllDataTables();
        // A tab-separated table with a header line. A plain row's text is "T" and its id, so an
        // expected tip names its row: row 552 reads "T552".
        std::string rows = "Id\tString\n";
        for (int id : {550, 551, 552, 556, 1700, 1701, 1712, 1713})
            rows += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
        // These rows carry placeholders or line breaks because their filled-in form is checked.
        // The file text holds a backslash and an n, which comes out as a real line break: row
        // 17294 with "Wren" and "Gold" becomes "Wren asks", a break, then "you to Gold".
        rows += "1715\tT1715 {0}\n1706\tJoined {0}\\nwelcome\n17294\t{0} asks\\nyou to {1}\n17295\tLeft\n4\tYes\n9\tNo\n";
        std::istringstream texts(rows);
        StrDictionaryProvider::Instance().Load(&texts);
        UseRows(c_DialogRows);
        LobbyClient::Instance().Reset();
        EnterRole(c_Corps);
    }
    void TearDown() override
    {
        // The lobby client and the tables outlive a test in the same process, so both are emptied
        // here for whichever test runs next.
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // The player "Ann" with the friend "Bob", in the corps (0: none).
    static void EnterRole(std::uint64_t corps)
    {
        // May be called again within a test. ReadRole returns false when there is no role, and
        // only then is one made; a later call keeps the role and rewrites the friend and the corps
        // Guid. EnterRole(0) after the set-up thus takes the player out of the corps and changes
        // nothing else.
        LobbyClient& lobby = LobbyClient::Instance();
        if (!lobby.ReadRole([](const RoleInfo&) {})) {
            auto role = std::make_unique<RoleInfo>();
            role->m_Guid = 1;
            role->m_Nickname = "Ann";
            lobby.SetCurrentRole(std::move(role));
        }
        // Taken after the role is in place and held to the end of the function, so the friend and
        // the corps change under one lock.
        auto lock = lobby.LockForWrite();
        FriendInfo bob;
        bob.Guid = 5;
        bob.Nickname = "Bob";
        lobby.CurrentRole()->Social().m_Friends.Set(5, bob);
        lobby.CurrentRole()->Social().m_Corps.Guid = corps;
    }
    template <class W>
    W* Open(const char* name)
    {
        // Fetched first (loaded hidden when it is not yet), then shown.
        Engine::GameObject* object = Windows().TryGetWindowGameObject(name);
        Windows().ShowWindowByName(name);
        // Null when the window or its component is missing, so callers assert on the result before
        // they use it. The pointer stays good while the window is hidden and shown again, which
        // several tests rely on.
        return object ? object->GetComponent<W>() : nullptr;
    }
    static Engine::GameObject* At(Engine::GameObject& root, const std::string& path)
    {
        Engine::Transform* found = root.GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    static std::string Printed(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        Ui::UILabel* label = object ? object->GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->PrintedText() : "<none>";
    }
    // Reads the child's own active flag, not whether its window is visible. A missing path also
    // counts as not shown, so a passing "not shown" check does not prove that the child exists;
    // the template test covers that.
    static bool Shown(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        return object && object->ActiveSelf();
    }
    static Ui::UIInput* Input(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        return object ? object->GetComponent<Ui::UIInput>() : nullptr;
    }
    // Calls the button's click handler directly, with no pointer involved. The assertion leaves
    // this helper alone on failure, so the calling test carries on with its next line.
    static void Click(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Ui::UIButton>()->OnClick();
    }
    // Argument 0 of a tip is its text. The texts are copied out in the order they were recorded,
    // so a whole list can be compared at once and an unexpected extra tip fails the test.
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(tip->Arg<std::string>(0));
        return texts;
    }
    // Opens the typed dialog on the type, types the text and confirms.
    UIVerification* AskTyped(UIVerification::OpenType type, const std::string& typed)
    {
        UIVerification* dialog = Open<UIVerification>(UIVerification::c_WindowName);
        if (!dialog)
            return nullptr;
        // Sets the panel up for its question before anything is typed, in the same order in which
        // a player meets it.
        dialog->InitOpenType(type);
        // Also runs for the yes-or-no questions, which pass an empty text: their input is hidden
        // but is still found by its path.
        Input(dialog->GetGameObject(), "InputField")->SetValue(typed);
        // Cleared after the opening and the typing, so that what is recorded afterwards comes from
        // the confirmation alone. A caller that wants to keep earlier events must read them before
        // calling this.
        Recorder().Clear();
        Click(dialog->GetGameObject(), "Confirm");
        return dialog;
    }
    // Opens the key dialog as an opener does, with an action that counts.
    NewCorpsDialogManager* AskKey(const std::string& key, std::function<void()> action)
    {
        // Hides a dialog that an earlier step may have left open, so that this call is a new
        // opening with its own key and action.
        Windows().HideWindowByName(NewCorpsDialogManager::c_WindowName);
        // The action is moved into the dialog, which holds it until it is confirmed, cancelled or
        // hidden.
        return NewCorpsDialogManager::Open("question", key, std::move(action));
    }
};

TEST_F(CorpsDialogsTest, TemplatesHoldEveryPathTheDialogsLookUp)
{
    // An empty list means that the check found nothing wrong. Comparing with an empty vector,
    // where empty() would do, makes a failure print the entries.
    EXPECT_EQ(CheckWindowTemplate<UIVerification>("UI/Corps/Verification"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<NewCorpsDialogManager>("UI/Corps/NewCorpsDialog"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<NewCorpsChangeDialogManager>("UI/Corps/NewCorpsChangeDialog"),
              std::vector<std::string>());
    // The children the typed dialog's panels show, hide and fill by path.
    Engine::GameObject* copy = LoadTemplate("UI/Corps/Verification");
    ASSERT_NE(copy, nullptr);
    for (const char* child : {"Submit", "Confirm", "Cancel", "Label", "InputField", "InputField/Label", "Hint",
                              "HintLabel"})
        EXPECT_NE(At(*copy, child), nullptr) << child;
}

TEST_F(CorpsDialogsTest, TypedFriendNamesAreCheckedBeforeTheyAreSent)
{
    struct Case {
        const char* Typed;
        // A null Tip means that no tip may appear, and a null Sent that nothing may go out. A case
        // sets one of the two.
        const char* Tip;
        const char* Sent;
    };
    // The text is trimmed before it is judged. Three spaces leave nothing and give T552, "Ann" is
    // the player's own name and gives T550, and " Bob " trims to the friend and gives T556. The
    // comparison respects case, so "bob" is no friend and is sent, and " Cid" with a tab goes out
    // as "Cid".
    const Case cases[] = {
        {"   ", "T552", nullptr},
        {"Ann", "T550", nullptr},
        {" Bob ", "T556", nullptr},
        {"bob", nullptr, "bob"},
        {" Cid\t", nullptr, "Cid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        UIVerification* dialog = AskTyped(UIVerification::OpenType::AddFriend, c.Typed);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Tips(), c.Tip ? std::vector<std::string>{c.Tip} : std::vector<std::string>());
        const auto sent = Recorder().Of(LogicTopics::GeAddFriend);
        // An assertion and not an expectation, because the next lines read sent[0].
        ASSERT_EQ(sent.size(), c.Sent ? 1u : 0u);
        if (c.Sent) {
            EXPECT_EQ(sent[0]->Arg<std::string>(0), c.Sent);
        }
        // Whatever happened, the dialog closes with its input emptied.
        EXPECT_FALSE(Windows().IsWindowVisible(UIVerification::c_WindowName));
        EXPECT_EQ(Input(dialog->GetGameObject(), "InputField")->Value(), "");
    }
    // With no friends at all another name is sent.
    {
        // The braces release the lock before the dialog is used again, so the confirmation does
        // not run while this test holds it.
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->Social().m_Friends.Clear();
    }
    AskTyped(UIVerification::OpenType::AddFriend, "Bob");
    // The same name was refused with T556 above; with the friend list empty it goes through, which
    // also shows that an empty list is handled.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeAddFriend).size(), 1u);
}

// Each name is put to the rule directly and then typed into the dialog, so the two cannot drift
// apart. The three broken names at the end go to the rule alone.
TEST_F(CorpsDialogsTest, ACorpsNameMustPassTheNameRuleAndGoesWithAnEmptyNoticeAndIconOne)
{
    struct Case {
        std::string Name;
        bool Passes;
    };
    // The length is counted in characters and not in bytes: one is too short, two pass, fourteen
    // Chinese characters pass although they take 42 bytes in UTF-8, and fifteen fail. A space,
    // "#", "/" and square brackets are refused. The dot in "1.5" passes while the one in "a.b"
    // does not.
    const Case cases[] = {
        {"A", false},
        {"AB", true},
        {"一二三四五六七八九十一二三四", true},
        {"一二三四五六七八九十一二三四五", false},
        {"Iron hold", false},
        {"Iron#", false},
        {"Iron/hold", false},
        {"1.5", true},
        {"a.b", false},
        {"[ff0000]X", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CorpsNameRule::Passes(c.Name), c.Passes);
        AskTyped(UIVerification::OpenType::AddCorps, c.Name);
        const auto sent = Recorder().Of(LogicTopics::GeCreateCorps);
        ASSERT_EQ(sent.size(), c.Passes ? 1u : 0u);
        // A refused name gives the one tip T1700, whatever the reason for the refusal; an accepted
        // one gives no tip.
        EXPECT_EQ(Tips(), c.Passes ? std::vector<std::string>() : std::vector<std::string>{"T1700"});
        if (c.Passes) {
            // The name goes out unchanged, followed by an empty notice and icon 1, which the
            // player is not asked for here.
            EXPECT_EQ(sent[0]->Arg<std::string>(0), c.Name);
            EXPECT_EQ(sent[0]->Arg<std::string>(1), "");
            EXPECT_EQ(sent[0]->Arg<std::int32_t>(2), 1);
        }
        EXPECT_FALSE(Windows().IsWindowVisible(UIVerification::c_WindowName));
    }
    // Bytes that are not UTF-8 never pass: the lobby could not carry them.
    for (const char* name : {"Iron\xFF", "\xC3Iron", "Ir\xED\xA0\x80on"})
        EXPECT_FALSE(CorpsNameRule::Passes(name)) << name;
}

TEST_F(CorpsDialogsTest, YesOrNoQuestionsSendWhatTheyConfirm)
{
    CorpsMemberInfo member;
    member.Guid = 9;
    // Looks like a colour code, so the kick question shows whether the nickname is printed as
    // plain text or read as markup.
    member.Nickname = "[ff0000]X";
    UIVerification* dialog = Open<UIVerification>(UIVerification::c_WindowName);
    ASSERT_NE(dialog, nullptr);
    // Set once, ahead of the three questions. The kick comes last and still needs it, so neither
    // InitOpenType nor a confirmation of another question may clear the member.
    dialog->setCorpsMemberInfo(member);

    // Quit, then dissolve, then kick: each hides the input and names its question.
    using T = UIVerification::OpenType;
    struct Case {
        T Type;
        const char* Hint;
    };
    // The kick's text is row 1715, "T1715 {0}", with the nickname put in quotes in place of {0},
    // which gives T1715 "[ff0000]X".
    const Case cases[] = {
        {T::QuitCorps, "T1712"},
        {T::DissloveCorps, "T1713"},
        {T::KickoutCorpsMember, "T1715 \"[ff0000]X\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        // The confirmation of the previous case hid the window, so it is shown again before the
        // next question is set up.
        Windows().ShowWindowByName(UIVerification::c_WindowName);
        dialog->InitOpenType(c.Type);
        Engine::GameObject& root = dialog->GetGameObject();
        // A yes-or-no panel leaves the question and its two buttons; everything that belongs to
        // typing is off.
        EXPECT_FALSE(Shown(root, "Submit"));
        EXPECT_TRUE(Shown(root, "Confirm"));
        EXPECT_TRUE(Shown(root, "Cancel"));
        EXPECT_FALSE(Shown(root, "Label"));
        EXPECT_FALSE(Shown(root, "InputField"));
        EXPECT_FALSE(Shown(root, "Hint"));
        EXPECT_TRUE(Shown(root, "HintLabel"));
        // The nickname prints as typed, inside the quotes.
        EXPECT_EQ(Printed(root, "HintLabel"), c.Hint);
        Recorder().Clear();
        Click(root, "Confirm");
        EXPECT_FALSE(Windows().IsWindowVisible(UIVerification::c_WindowName));
    }
    // (Each case cleared the recorder: check the last send, then the others by a second round.)
    const auto kick = Recorder().Of(LogicTopics::GeKickoutCorpsMember);
    ASSERT_EQ(kick.size(), 1u);
    // The member's Guid goes first and the corps' Guid second. Both are 64-bit numbers, so
    // swapping them would still compile.
    EXPECT_EQ(kick[0]->Arg<std::uint64_t>(0), 9u);
    EXPECT_EQ(kick[0]->Arg<std::uint64_t>(1), c_Corps);
    // AskTyped clears the recorder, so the check below that nothing was dissolved covers this
    // confirmation alone. The dissolve after it is checked the same way the other way round.
    AskTyped(T::QuitCorps, "");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeQuitCorps).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQuitCorps)[0]->Arg<std::uint64_t>(0), c_Corps);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeDissolveCorps).empty());
    AskTyped(T::DissloveCorps, "");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeDissolveCorps).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeDissolveCorps)[0]->Arg<std::uint64_t>(0), c_Corps);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeQuitCorps).empty());

    // A typed question after them has its input back.
    Windows().ShowWindowByName(UIVerification::c_WindowName);
    // The same dialog object goes from a yes-or-no question back to a typed one, so InitOpenType
    // has to turn children on as well as off; otherwise the input would stay hidden after a kick.
    dialog->InitOpenType(T::AddCorps);
    EXPECT_TRUE(Shown(dialog->GetGameObject(), "InputField"));
    EXPECT_TRUE(Shown(dialog->GetGameObject(), "Label"));
    EXPECT_FALSE(Shown(dialog->GetGameObject(), "HintLabel"));
    EXPECT_EQ(Printed(dialog->GetGameObject(), "Label"), "T1701");

    // Without a corps nothing is sent, and the log says so.
    EnterRole(0);
    AskTyped(T::QuitCorps, "");
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeQuitCorps).empty());
    // Nothing appears on the screen in this case as far as this test looks, so the log line is
    // what tells a refused send from a click that did nothing.
    EXPECT_FALSE(LogLinesWith("has no corps").empty());
}

TEST_F(CorpsDialogsTest, CancelKeepsTheTypedTextAndSendsNothing)
{
    UIVerification* dialog = Open<UIVerification>(UIVerification::c_WindowName);
    ASSERT_NE(dialog, nullptr);
    dialog->InitOpenType(UIVerification::OpenType::AddCorps);
    EXPECT_EQ(dialog->PanelType(), UIVerification::OpenType::AddCorps);
    Input(dialog->GetGameObject(), "InputField")->SetValue("Ironhold");
    Recorder().Clear();
    Click(dialog->GetGameObject(), "Cancel");
    EXPECT_FALSE(Windows().IsWindowVisible(UIVerification::c_WindowName));
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeCreateCorps).empty());
    // Confirming empties the input, as the friend test checks, while cancelling leaves it. A
    // change that shares one closing path between the two buttons would break one of the tests.
    EXPECT_EQ(Input(dialog->GetGameObject(), "InputField")->Value(), "Ironhold");
}

TEST_F(CorpsDialogsTest, TheKeyDialogRunsOnlyTheActionOfTheOpeningItConfirms)
{
    // The actions capture these counters by reference, so no stored action may run once the test
    // has ended. Each one has been run or dropped before the last line.
    int handOvers = 0;
    int dissolves = 0;
    NewCorpsDialogManager* dialog = AskKey("KEY", [&] { ++handOvers; });
    ASSERT_NE(dialog, nullptr);
    Engine::GameObject& root = dialog->GetGameObject();
    EXPECT_EQ(Printed(root, "Content"), "question");
    EXPECT_EQ(Printed(root, "Hint"), "请在输入框内输入\"KEY\"后，点击确定键");
    // The raw text wraps the key in a colour code, which the printed text above leaves out. Both
    // are checked, because the printed form alone would not show that the key is highlighted.
    EXPECT_EQ(At(root, "Hint")->GetComponent<Ui::UILabel>()->Text(), "请在输入框内输入\"[f8983a]KEY[-]\"后，点击确定键");

    // Only the whole key, exactly, confirms; a wrong key keeps the dialog open.
    for (const char* wrong : {"KEY ", "key", " KEY", "KE", ""}) {
        SCOPED_TRACE(wrong);
        // The key is compared without trimming or folding case, unlike a friend's name, which is
        // trimmed: "KEY " and "key" both fail, and so does the prefix "KE".
        Input(root, "Input")->SetValue(wrong);
        Click(root, "Confirm");
        EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsDialogManager::c_WindowName));
        EXPECT_EQ(handOvers, 0);
    }

    // A cancelled hand-over does not run on a later dissolve.
    Click(root, "Cancel");
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsDialogManager::c_WindowName));
    EXPECT_EQ(handOvers, 0);
    // A new opening brings a new key and a new action. The counters below show that the hand-over
    // from the cancelled opening is not left behind.
    dialog = AskKey("DISSOLVE", [&] { ++dissolves; });
    ASSERT_NE(dialog, nullptr);
    Input(dialog->GetGameObject(), "Input")->SetValue("DISSOLVE");
    Click(dialog->GetGameObject(), "Confirm");
    EXPECT_EQ(dissolves, 1);
    EXPECT_EQ(handOvers, 0);
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsDialogManager::c_WindowName));

    // A confirmed action runs once: a second confirmation has none.
    Windows().ShowWindowByName(NewCorpsDialogManager::c_WindowName);
    Click(dialog->GetGameObject(), "Confirm");
    EXPECT_EQ(dissolves, 1);
    // The count alone would also hold if the input no longer held the key. This shows that the
    // action itself is gone after its one run.
    EXPECT_FALSE(dialog->HasConfirmAction());

    // Hiding the window by another way forgets the action too.
    dialog = AskKey("KEY", [&] { ++handOvers; });
    Windows().HideWindowByName(NewCorpsDialogManager::c_WindowName);
    Windows().ShowWindowByName(NewCorpsDialogManager::c_WindowName);
    Input(dialog->GetGameObject(), "Input")->SetValue("KEY");
    // The key is right this time, so the missing action is what stops the hand-over. Showing the
    // window by name, without Open, gives it no new one.
    Click(dialog->GetGameObject(), "Confirm");
    EXPECT_EQ(handOvers, 0);
}

TEST_F(CorpsDialogsTest, TheEditorSendsTheEditedTextAsTypedAndTheOtherAsGiven)
{
    using Type = CorpsChangeDialogType;
    struct Case {
        Type Opened;
        // Null and "" are different cases: null leaves the loaded text alone, while "" empties the
        // entry and must be sent as an empty text.
        const char* Typed;  // null: left as loaded
        const char* Title;
        const char* Notice;
        const char* Declaration;
    };
    // Manifesto edits the notice and Declaration the declaration; the other text goes back as it
    // was given. Nothing is trimmed or stripped, so "  New words " keeps its spaces and "[00ff00]"
    // stays in the notice.
    const Case cases[] = {
        {Type::Manifesto, nullptr, "军团公告", "[00ff00]Old notice", "Old words"},
        {Type::Manifesto, "[00ff00]Muster at 8", "军团公告", "[00ff00]Muster at 8", "Old words"},
        {Type::Declaration, "  New words ", "军团宣言", "[00ff00]Old notice", "  New words "},
        {Type::Declaration, "", "军团宣言", "[00ff00]Old notice", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed ? c.Typed : "<unchanged>");
        NewCorpsChangeDialogManager* editor = Open<NewCorpsChangeDialogManager>(
            NewCorpsChangeDialogManager::c_WindowName);
        ASSERT_NE(editor, nullptr);
        // Init takes the declaration before the notice, while the message sent carries the notice
        // before the declaration. Both are strings, so a mix-up compiles; the different texts here
        // make it show.
        editor->Init(c_Corps, "Old words", "[00ff00]Old notice", c.Opened);
        Engine::GameObject& root = editor->GetGameObject();
        EXPECT_EQ(Printed(root, "Title"), c.Title);
        Ui::UIInput* content = Input(root, "Content");
        // The entry holds the raw text and prints it as typed.
        EXPECT_EQ(content->Value(), c.Opened == Type::Manifesto ? "[00ff00]Old notice" : "Old words");
        if (c.Typed)
            content->SetValue(c.Typed);
        // The label inside the entry prints the colour code literally, so the player sees exactly
        // what will be sent.
        EXPECT_EQ(Printed(root, "Content/Label"), content->Value());
        Recorder().Clear();
        Click(root, "Confirm");
        const auto sent = Recorder().Of(LogicTopics::GeUpdateCorpsNoticeAndDeclaration);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->Arg<std::uint64_t>(0), c_Corps);
        EXPECT_EQ(sent[0]->Arg<std::string>(1), c.Notice);
        EXPECT_EQ(sent[0]->Arg<std::string>(2), c.Declaration);
        EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsChangeDialogManager::c_WindowName));
    }
}

TEST_F(CorpsDialogsTest, TheEditorsReturnSendsNothingAndAnUnknownTypeChangesNothing)
{
    NewCorpsChangeDialogManager* editor = Open<NewCorpsChangeDialogManager>(NewCorpsChangeDialogManager::c_WindowName);
    ASSERT_NE(editor, nullptr);
    Recorder().Clear();
    // Confirmed before any opening: nothing to send.
    Click(editor->GetGameObject(), "Confirm");
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeUpdateCorpsNoticeAndDeclaration).empty());

    editor->Init(c_Corps, "Words", "Notice", CorpsChangeDialogType::Manifesto);
    // A type that is neither of the two must leave the whole call without effect, not just the
    // title. If the Guid or the texts were stored before the type was checked, the confirmation at
    // the end would send corps 78 and "Other".
    editor->Init(c_Corps + 1, "Other", "Other", static_cast<CorpsChangeDialogType>(7));
    EXPECT_EQ(Printed(editor->GetGameObject(), "Title"), "军团公告");
    EXPECT_EQ(Input(editor->GetGameObject(), "Content")->Value(), "Notice");
    Click(editor->GetGameObject(), "Return");
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsChangeDialogManager::c_WindowName));
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeUpdateCorpsNoticeAndDeclaration).empty());
    // Shown again without Init, so the editor still holds what the first Init gave it. Return
    // hides the window but does not forget the corps or the texts.
    Windows().ShowWindowByName(NewCorpsChangeDialogManager::c_WindowName);
    Click(editor->GetGameObject(), "Confirm");
    const auto sent = Recorder().Of(LogicTopics::GeUpdateCorpsNoticeAndDeclaration);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(0), c_Corps);
    EXPECT_EQ(sent[0]->Arg<std::string>(1), "Notice");
    EXPECT_EQ(sent[0]->Arg<std::string>(2), "Words");
}

TEST_F(CorpsDialogsTest, InvitationsAreAskedOneAtATimeAndNewsBecomesTips)
{
    EXPECT_EQ(CheckWindowTemplate<NewCorpsEventListner>("UI/Corps/NewCorpsEventListner"), std::vector<std::string>());
    // Fetching by name loads the window when needed, so a missing template fails here and not
    // later as a null component.
    Engine::GameObject* object = Windows().TryGetWindowGameObject(NewCorpsEventListner::c_WindowName);
    ASSERT_NE(object, nullptr);
    Windows().ShowWindowByName(NewCorpsEventListner::c_WindowName);
    NewCorpsEventListner* listener = object->GetComponent<NewCorpsEventListner>();
    ASSERT_NE(listener, nullptr);
    // It hides itself at its first frame, and hears the pushes hidden.
    RunFrames(1);
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsEventListner::c_WindowName));

    // The pushes are published on this channel while the window is hidden, so the listener must
    // not depend on being visible to hear them.
    auto& gfx = LogicSystem::EventChannelForGfx();
    // Reads the recorder anew at every call, so the count grows as the listener asks. Argument 0
    // is the question's text and argument 4 the callback that answers it: 1 accepts and 2 refuses.
    auto questions = [&] { return Recorder().Of(GfxTopics::GeShowDialog); };
    Recorder().Clear();
    // The arguments are the corps' Guid, the inviter's Guid, the inviter's name and the corps'
    // name. The second push names corps 100 again with another inviter and is dropped, so corps
    // 100, 200 and 300 remain.
    gfx.Publish(GfxTopics::GeCorpsBeingInvited, std::uint64_t{100}, std::uint64_t{7}, std::string("[ff0000]X"),
                std::string("Iron"));
    gfx.Publish(GfxTopics::GeCorpsBeingInvited, std::uint64_t{100}, std::uint64_t{8}, std::string("Dup"),
                std::string("Iron"));
    gfx.Publish(GfxTopics::GeCorpsBeingInvited, std::uint64_t{200}, std::uint64_t{9}, std::string("Wren"),
                std::string("Gold"));
    gfx.Publish(GfxTopics::GeCorpsBeingInvited, std::uint64_t{300}, std::uint64_t{10}, std::string("Ola"),
                std::string("Sea"));
    // One question for the head; the same corps again is dropped.
    ASSERT_EQ(questions().size(), 1u);
    // The invitation being asked stays in the queue until it is answered, so the count is three
    // and not two.
    EXPECT_EQ(listener->QueuedInvitations(), 3u);
    // The inviter's name is escaped because the question's text is read as markup; unescaped,
    // "[ff0000]" would be taken for a colour.
    EXPECT_EQ(questions()[0]->Arg<std::string>(0), Ui::Markup::Escape("[ff0000]X") + " asks\nyou to Iron");

    // Refusing asks about the next, with its names; nothing goes to the lobby.
    questions()[0]->Arg<MyAction<std::int32_t>>(4)(2);
    ASSERT_EQ(questions().size(), 2u);
    EXPECT_EQ(questions()[1]->Arg<std::string>(0), "Wren asks\nyou to Gold");
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeAnswerCorpsInvite).empty());

    // Accepting answers the head once and drops the rest unasked.
    questions()[1]->Arg<MyAction<std::int32_t>>(4)(1);
    const auto answers = Recorder().Of(LogicTopics::GeAnswerCorpsInvite);
    ASSERT_EQ(answers.size(), 1u);
    // Corps 200 and inviter 9 are those of the question that was accepted. Corps 100 had left the
    // queue when it was refused.
    EXPECT_EQ(answers[0]->Arg<std::uint64_t>(0), 200u);
    EXPECT_EQ(answers[0]->Arg<std::uint64_t>(1), 9u);
    EXPECT_EQ(answers[0]->Arg<std::int32_t>(2), 0);
    EXPECT_EQ(listener->QueuedInvitations(), 0u);
    // Still two: the invitation to "Sea" was dropped with the queue and never asked.
    EXPECT_EQ(questions().size(), 2u);

    Recorder().Clear();
    gfx.Publish(GfxTopics::GePlayerJoinCoprsResult, std::string("Iron"));
    gfx.Publish(GfxTopics::GePlayerLeaveCoprsResult);
    // The joined corps' name is put in quotes before it fills {0} of row 1706, and the break in
    // that row becomes a real one.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Joined \"Iron\"\nwelcome", "Left"}));
}

}
}
