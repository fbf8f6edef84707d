// The role scene: its template, the slots for 1, 3 and 5 roles (the
// nickname escaped on the card), the weapon moves and their cancelling, the
// finger turn, the role-enter answers, deleting the right role and the
// reload after it; and creation mode: the nickname tests as the create
// button runs them, the dice and an exhausted batch, the create hint's ends,
// back without roles and hero 0 never sent.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyClient.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/WordFilter.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/input/touch/FingerEvent.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/UIChangeHero.h"

namespace FrontendTests {
namespace {

// Drives the real UIChangeHero window without a server. A test puts roles into the shared
// LobbyClient, shows the window through the window manager, then calls the scene's button methods
// or publishes the answers on the gfx channel that a server or a timer would cause. Results are
// read from two places: the node tree, through Find, Active and Text, and the recorded events,
// through Dialogs, Hints and Recorder().Of. The record grows until it is cleared, so a test clears
// it just before the action it wants to count. Table-driven tests call Restart before a case that
// needs a new scene.
constexpr const char* c_Rows = "60\tSelectCreateHero\tUI/SelectCreateHero\t\t\t\t\t\ttrue\t\t-1\t\t\n";

// One entry of the account's role list. HeroId is 1 to 3, to match the hero rows that SetUp loads.
// Nickname is a bare pointer, so it must point to text that outlives the list; the tests pass
// string literals.
struct Role {
    std::uint64_t Guid;
    const char* Nickname;
    int HeroId;
    int Level;
};

// Holds the tables and helpers that the tests share. The lobby client, the dictionary, the hero
// table and the word filter are single instances, so SetUp fills them before a window is shown and
// TearDown sets the client and the filter back for the tests that follow.
class RoleSceneTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterMainCityComponents();
        UseRows(c_Rows);
        LobbyClient::Instance().Reset();
        // No two rows share a text, so a hint or label read from the wrong id shows up as a wrong
        // string. Row 169 is not a message: it lists the characters a nickname may not hold, which
        // is why "bad#badword" is answered with row 168.
        std::istringstream texts("Id\tString\n4\tOK\n9\tCancel\n42\tEnter failed\n127\tCreate failed\n"
                                 "128\tSensitive\n129\tEnter a name\n130\tBack\n131\tReturn\n132\tEnter\n"
                                 "133\tCreate\n168\tForbidden\n169\t#@\n174\tToo short\n215\tEnter timed out\n"
                                 "362\tToo long\n4004\tDelete?\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // In the first row the break is a backslash and an n, two characters, since a table row
        // can't span lines. The slot test expects a real line break in the label, so the
        // conversion is covered too.
        std::istringstream heroes("Id\tPortraitForCell\tHeroIntroduce1\tHeroIntroduce2\n"
                                  "1\tkuang-zhan-shi-tou-xiang2\tWarrior\\nfront\tW2\n"
                                  "2\tci-ke-tou-xiang2\tAssassin\tA2\n"
                                  "3\tfa-shi-tou-xiang2\tMage\tM2\n");
        PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
        WordFilter::Instance().LoadFromText("badword\r\n");
    }
    void TearDown() override
    {
        WordFilter::Instance().LoadFromText("\n");
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }

    // Replaces the whole list: without the clear a second call in one test would append to the
    // first. The lock is a named variable, so it is held until the function returns and covers the
    // clear and each AddPlayer. The scene isn't told; a test publishes the topic that makes it
    // read the list again.
    void SetRoles(const std::vector<Role>& roles)
    {
        LobbyClient& client = LobbyClient::Instance();
        auto lock = client.LockForWrite();
        client.GetAccountInfo().Players.clear();
        for (const Role& role : roles)
            client.GetAccountInfo().AddPlayer(role.Guid, role.Nickname, role.HeroId, role.Level);
    }
    // A fresh window manager, the scene of a case before destroyed.
    void Restart()
    {
        // The old window is looked up by name in the manager, so this must come before Reset. A
        // scene left alive would still hear what the next case publishes, and its answers would be
        // counted in Hints and Dialogs.
        if (Engine::GameObject* object = Windows().GetWindowGoByName(UIChangeHero::c_WindowName))
            Engine::DestroyNow(object);
        Windows().Reset();
        UseRows(c_Rows);
    }
    // Shows the scene as the login screen does.
    UIChangeHero* Open(const std::vector<Role>& roles)
    {
        // The roles go in before the window is shown and before the topic is published, because
        // the scene fills its slots from the account list. With an empty list it opens in creation
        // mode instead of role selection.
        SetRoles(roles);
        Windows().ShowWindowByName(UIChangeHero::c_WindowName);
        Engine::GameObject* object = Windows().GetWindowGoByName(UIChangeHero::c_WindowName);
        // Null when the window or its component is missing; the topic is then not published, and
        // callers check the result with ASSERT_NE before they use it.
        UIChangeHero* scene = object ? object->GetComponent<UIChangeHero>() : nullptr;
        if (scene)
            GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeCreateHeroScene, true);
        return scene;
    }
    static Engine::Transform* Find(UIChangeHero& scene, const std::string& path)
    {
        return scene.GetGameObject().GetTransform().Find(path);
    }
    // Reads the node's own flag and not its parents', so a button inside a hidden panel can still
    // count as active. A missing node gives false, just as an inactive one does.
    static bool Active(UIChangeHero& scene, const std::string& path)
    {
        Engine::Transform* node = Find(scene, path);
        return node && node->GetGameObject().ActiveSelf();
    }
    // A missing node or label gives "(no label)" and not an empty string, so a wrong path can't
    // pass for a label that was cleared.
    static std::string Text(UIChangeHero& scene, const std::string& path)
    {
        Engine::Transform* node = Find(scene, path);
        Ui::UILabel* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->Text() : "(no label)";
    }
    static std::string Slot(int i) { return "UIRoot/SelectHeroPanel/SelectHero" + std::to_string(i); }
    static std::string Hint(UIChangeHero& scene) { return Text(scene, "UIRoot/IntroducePanelCopy/Container/Label"); }
    // Sets the value of the input field directly, with no key events. The node and its UIInput are
    // used unchecked, so the path must exist in the template.
    static void TypeName(UIChangeHero& scene, const std::string& name)
    {
        Find(scene, "UIRoot/IntroducePanelCopy/Container/ChatInput/Back")
            ->GetGameObject()
            .GetComponent<Ui::UIInput>()
            ->SetValue(name);
    }
    // Joins the first two arguments of each dialog, the message and the text of its single button,
    // as in "Enter failed|OK". A dialog with two buttons carries its texts in later arguments, so
    // the delete test reads the event itself.
    std::vector<std::string> Dialogs()
    {
        std::vector<std::string> shown;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeShowDialog))
            shown.push_back(e->Arg<std::string>(0) + "|" + e->Arg<std::string>(1));
        return shown;
    }
    // The wait hints in the order they were published: true puts one up, false takes it down.
    // {true, false} therefore means raised once and ended once; a second end would show as an
    // extra false.
    std::vector<bool> Hints()
    {
        std::vector<bool> hints;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeWaitHint))
            hints.push_back(e->Arg<bool>(0));
        return hints;
    }

    // A member and not a local of SetUp, so that it lives from before SetUp until after TearDown,
    // as gtest builds and destroys the fixture around both.
    FreshDataTables m_Tables;
};

TEST_F(RoleSceneTest, TheTemplateHoldsEveryPathTheSceneLooksUp)
{
    // The check returns a list of strings that must be empty. Comparing it with an empty vector
    // makes a failure print the entries themselves, and not just that there were some.
    EXPECT_EQ(CheckWindowTemplate<UIChangeHero>("UI/SelectCreateHero"), std::vector<std::string>{});
    Engine::GameObject* copy = LoadTemplate("UI/SelectCreateHero");
    ASSERT_NE(copy, nullptr);
    // These paths come from a list of the scene's own and are looked up one by one, with the path
    // in the message so that a failure names the node.
    for (const std::string& path : UIChangeHero::RepeatedPaths())
        EXPECT_NE(copy->GetTransform().Find(path), nullptr) << path;
}

TEST_F(RoleSceneTest, TheSlotsShowTheFirstThreeRolesAndTheFirstEmptySlot)
{
    const std::vector<Role> five = {
        {11, "[ff0000]Ann", 1, 3}, {12, "Bo", 2, 7}, {13, "Cy", 3, 9}, {14, "Di", 1, 1}, {15, "Ed", 2, 1}};
    struct Case {
        std::size_t Roles;
        // Per slot: card shown, empty mark shown, slot shown.
        std::vector<std::vector<bool>> Slots;
    };
    // With one role both free slots stay visible and carry the empty mark. With five the slots
    // look just as with three: the fourth and fifth roles get no card, and HeroIds() stops at
    // min(5, 3) = 3.
    const Case cases[] = {
        {1, {{true, false, true}, {false, true, true}, {false, true, true}}},
        {3, {{true, false, true}, {true, false, true}, {true, false, true}}},
        {5, {{true, false, true}, {true, false, true}, {true, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Roles);
        Restart();
        // The case takes the first c.Roles entries of the one list, so Ann is in slot 0 each time
        // and the checks on her card hold for every case.
        UIChangeHero* scene = Open(std::vector<Role>(five.begin(), five.begin() + static_cast<long>(c.Roles)));
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(scene->IsCreating());
        EXPECT_EQ(scene->HeroIds().size(), std::min<std::size_t>(c.Roles, 3));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Active(*scene, Slot(i) + "/Back"), c.Slots[static_cast<std::size_t>(i)][0]);
            EXPECT_EQ(Active(*scene, Slot(i) + "/Sprite"), c.Slots[static_cast<std::size_t>(i)][1]);
            EXPECT_EQ(Active(*scene, Slot(i)), c.Slots[static_cast<std::size_t>(i)][2]);
        }
        // The player's name prints as typed: its markup is escaped.
        const std::string card = Text(*scene, Slot(0) + "/Back/Label");
        EXPECT_EQ(card, "[i]Lv.3\n" + Ui::Markup::Escape("[ff0000]Ann") + "[-]");
        // The card's head is not the PortraitForCell text of the table: hero 1 has
        // "kuang-zhan-shi-tou-xiang2" there, while the card must show "jianshi".
        EXPECT_EQ(Find(*scene, Slot(0) + "/Back/Head")->GetGameObject().GetComponent<Ui::UISprite>()->SpriteName(),
                  "jianshi");
        EXPECT_EQ(Text(*scene, "UIRoot/IntroducePanelCopy/Container/Introduce"), "Warrior\nfront");
        EXPECT_EQ(scene->CurHeroId(), 1);
        // 512 is the width of the marked slot; a slot without the mark is 400 wide, as the next
        // test checks. Opening the scene must mark slot 0 without a click.
        EXPECT_EQ(Find(*scene, Slot(0))->GetGameObject().GetComponent<Ui::UISprite>()->Width(), 512);
        Recorder().Clear();
        // A slot past the roles starts creation mode.
        if (c.Roles == 1) {
            scene->SelectHero(1);
            EXPECT_TRUE(scene->IsCreating());
            EXPECT_EQ(Recorder().Of(LogicTopics::GeCreateNickname).size(), 1u);
            EXPECT_FALSE(Active(*scene, "UIRoot/SelectHeroPanel"));
        }
    }
}

// Slots 3 and 4, reached by name as a layout of five binds them: the
// three-slot scene lists no role there, so each starts creation mode; the
// mark moves to the slot, the enter button shows, and no delete button is
// touched.
TEST_F(RoleSceneTest, SlotsThreeAndFourStartCreationAndLeaveTheDeleteButtons)
{
    const std::vector<Role> five = {
        {11, "Ann", 1, 3}, {12, "Bo", 2, 7}, {13, "Cy", 3, 9}, {14, "Di", 1, 1}, {15, "Ed", 2, 1}};
    for (const char* method : {"SelectHero3", "SelectHero4"}) {
        SCOPED_TRACE(method);
        Restart();
        UIChangeHero* scene = Open(five);
        ASSERT_NE(scene, nullptr);
        scene->SelectHero(1);
        ASSERT_TRUE(Active(*scene, "UIRoot/SelectHeroPanel/DeleteButton1"));
        Recorder().Clear();
        // Goes by method name, the way a button binding does, so renaming SelectHero3 or
        // SelectHero4 in the scene breaks this call at run time and not at compile time. The
        // ASSERT catches a name that no component answers.
        ASSERT_TRUE(scene->GetGameObject().SendMessage(method));
        EXPECT_TRUE(scene->IsCreating());
        EXPECT_EQ(Recorder().Of(LogicTopics::GeCreateNickname).size(), 1u);
        // The std::string makes this a comparison of characters; two const char pointers would
        // compare addresses.
        EXPECT_EQ(scene->SelectedSlot(), method == std::string("SelectHero3") ? 3 : 4);
        EXPECT_EQ(Find(*scene, Slot(1))->GetGameObject().GetComponent<Ui::UISprite>()->Width(), 400)
            << "the slot marked before lets its mark go";
        EXPECT_FALSE(Active(*scene, Slot(1) + "/Back/Frame"));
        EXPECT_TRUE(Active(*scene, "UIRoot/ScenePanel/EnterGame"));
        // Creation mode hides the panel around this button, yet the check still holds, because
        // Active looks at the button's own flag alone.
        EXPECT_TRUE(Active(*scene, "UIRoot/SelectHeroPanel/DeleteButton1")) << "no delete button is touched";
        // Back from creation lands on a slot that holds a role.
        scene->ReturnLogin();
        EXPECT_FALSE(scene->IsCreating());
        EXPECT_EQ(scene->SelectedSlot(), 1);
    }
}

TEST_F(RoleSceneTest, ASecondHeroWithinTheDelayCancelsTheFirstsWeaponMove)
{
    UIChangeHero* scene = Open({{11, "Ann", 1, 3}, {12, "Bo", 2, 7}, {13, "Cy", 3, 9}});
    ASSERT_NE(scene, nullptr);
    // Hero takes the hero id and SelectHero takes the slot. The roles here hold heroes 1, 2 and 3
    // in slots 0, 1 and 2, so SelectHero(1) shows Hero(2), the assassin.
    UIChangeHero::HeroParts& warrior = scene->Hero(1);
    UIChangeHero::HeroParts& assassin = scene->Hero(2);
    UIChangeHero::HeroParts& mage = scene->Hero(3);
    ASSERT_NE(warrior.Weapons[0].Get(), nullptr);
    // A frame lasts 0.016 s by default, so 60 frames are 0.96 s. The weapon is still in the hand,
    // and the next selection falls inside the 2 s delay.
    RunFrames(60);  // about 1 s of the warrior's 2 s
    EXPECT_EQ(warrior.Weapons[0]->Parent(), warrior.Hands[0].Get());
    scene->SelectHero(1);
    EXPECT_TRUE(assassin.Model->GetGameObject().ActiveSelf());
    EXPECT_FALSE(warrior.Model->GetGameObject().ActiveSelf());
    // The warrior has now had 0.96 + 1.6 = 2.56 s, so a move that had not been cancelled would
    // have put his weapon on his back. The assassin has had 1.6 s, and her own move is still to
    // come.
    RunFrames(100);  // past the warrior's delay, not yet the assassin's
    EXPECT_EQ(warrior.Weapons[0]->Parent(), warrior.Hands[0].Get());
    EXPECT_EQ(assassin.Weapons[0]->Parent(), assassin.Hands[0].Get());
    // Brings the assassin to 140 frames, or 2.24 s, past the delay. Both of her weapons must have
    // moved, each to the back node with its own index.
    RunFrames(40);
    EXPECT_EQ(assassin.Weapons[0]->Parent(), assassin.Backs[0].Get());
    EXPECT_EQ(assassin.Weapons[1]->Parent(), assassin.Backs[1].Get());

    // The mage: weapon in the hand, then on the back, facing its own start.
    mage.Model->Rotate(Engine::Vector3(0.0f, 90.0f, 0.0f));
    scene->SelectHero(2);
    EXPECT_EQ(mage.Weapons[0]->Parent(), mage.Hands[0].Get());
    EXPECT_NEAR(mage.Model->Forward().z, (mage.InitRotation * Engine::Vector3::Forward()).z, 1e-4f);
    RunFrames(130);
    EXPECT_EQ(mage.Weapons[0]->Parent(), mage.Backs[0].Get());
    EXPECT_FALSE(assassin.Model->GetGameObject().ActiveSelf());
}

TEST_F(RoleSceneTest, AFingerTurnsTheHeroOnlyOverItsArea)
{
    struct Case {
        const char* Name;
        float FromX;
        float ToX;
        bool Over;
        int Sign;  // of the angle about the up axis
    };
    const Case cases[] = {
        {"to the right", 100.0f, 140.0f, true, -1},
        {"to the left", 140.0f, 100.0f, true, 1},
        {"outside the area", 100.0f, 140.0f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        UIChangeHero* scene = Open({{11, "Ann", 1, 3}});
        ASSERT_NE(scene, nullptr);
        // One frame of 0.02 s fixes the DeltaTime that the turn is worked out from. The model is
        // then set to the identity, so Forward().x is the sine of the angle turned.
        RunFrames(1, 0.02f);
        Engine::Transform* model = scene->Hero(1).Model.Get();
        model->SetRotation(Engine::Quaternion::Identity());
        FingerMotionEvent motion;
        motion.SetPhase(FingerMotionPhase::Started);
        motion.SetPosition(Engine::Vector2(c.FromX, 50.0f));
        scene->OnFingerMotion(motion, c.Over);
        motion.SetPhase(FingerMotionPhase::Updated);
        motion.SetPosition(Engine::Vector2(c.ToX, 50.0f));
        scene->OnFingerMotion(motion, c.Over);
        // About 229 degrees a second.
        const float degrees = static_cast<float>(c.Sign) * Engine::Time::DeltaTime() * 4.0f * 180.0f / 3.14159265f;
        const float radians = degrees * 3.14159265f / 180.0f;
        EXPECT_NEAR(model->Forward().x, std::sin(radians), 1e-4f);
        EXPECT_NEAR(std::fabs(degrees), c.Sign == 0 ? 0.0f : 0.02f * 229.18f, 0.01f);
    }
}

TEST_F(RoleSceneTest, TheRoleEnterAnswersEndTheWaitAndShowTheirTexts)
{
    struct Case {
        const char* Name;
        int Answer;  // -1: the time-out
        std::vector<std::string> Dialogs;
        // True when the answer must close the window. Just answer 0 does so; the others leave the
        // scene open, so the player can try again.
        bool Hidden;
    };
    const Case cases[] = {
        {"entered", 0, {}, true},
        {"wait", 1, {}, false},
        {"unknown error", 2, {"Enter failed|OK"}, false},
        {"time-out", -1, {"Enter timed out|OK"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        UIChangeHero* scene = Open({{11, "Ann", 1, 3}, {12, "Bo", 2, 7}});
        ASSERT_NE(scene, nullptr);
        scene->SelectHero(1);
        Recorder().Clear();
        scene->EnterGame();
        auto enters = Recorder().Of(LogicTopics::GeRoleEnter);
        ASSERT_EQ(enters.size(), 1u);
        // The request carries the slot index, 1 for Bo, and not his hero id 2 or his guid 12.
        EXPECT_EQ(enters[0]->Arg<std::int32_t>(0), 1);
        EXPECT_EQ(Hints(), std::vector<bool>{true});
        EXPECT_FALSE(scene->Hero(2).Model->GetGameObject().ActiveSelf());
        auto& channel = GfxSystem::Instance().EventChannelForGfx();
        if (c.Answer < 0)
            channel.Publish(GfxTopics::GeRoleenterTimeout);
        else
            channel.Publish(GfxTopics::GeEnterResult, c.Answer);
        // Every answer has to end the wait, even answer 1, which shows no dialog and keeps the
        // window open.
        EXPECT_EQ(Hints(), (std::vector<bool>{true, false}));
        EXPECT_EQ(Dialogs(), c.Dialogs);
        EXPECT_EQ(Windows().IsWindowVisible(UIChangeHero::c_WindowName), !c.Hidden);
        if (c.Hidden) {
            // Gone for good: a later answer reaches nothing.
            Recorder().Clear();
            channel.Publish(GfxTopics::GeEnterResult, 2);
            EXPECT_TRUE(Dialogs().empty());
            EXPECT_TRUE(Hints().empty());
        }
    }
}

TEST_F(RoleSceneTest, TheDeleteDialogDeletesTheRoleItOpenedForAndTheSlotsReload)
{
    UIChangeHero* scene = Open({{11, "Ann", 1, 3}, {12, "Bo", 2, 7}});
    ASSERT_NE(scene, nullptr);
    scene->SelectHero(1);
    EXPECT_TRUE(Active(*scene, "UIRoot/SelectHeroPanel/DeleteButton1"));
    EXPECT_FALSE(Active(*scene, "UIRoot/SelectHeroPanel/DeleteButton0"));
    Recorder().Clear();
    scene->DeleteButtonClick(1);
    auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "Delete?");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(1), "");
    EXPECT_EQ(std::any_cast<std::string>(dialogs[0]->Args.at(2)), "OK");
    EXPECT_EQ(std::any_cast<std::string>(dialogs[0]->Args.at(3)), "Cancel");
    // The fifth argument is the callback that the dialog calls with the button pressed: 1
    // confirms, 2 cancels. The test plays the dialog's part and calls it directly.
    auto answer = dialogs[0]->Arg<MyAction<std::int32_t>>(4);
    // The list changes under the open dialog: the answer still names Bo.
    SetRoles({{12, "Bo", 2, 7}, {11, "Ann", 1, 3}});
    answer(2);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeDeleteRole).empty());
    answer(1);
    auto deletes = Recorder().Of(LogicTopics::GeDeleteRole);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0]->Arg<std::int32_t>(0), 2);
    EXPECT_EQ(deletes[0]->Arg<std::string>(1), "Bo");

    // The list that answers the new request reloads the slots.
    SetRoles({{11, "Ann", 1, 3}});
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeRolelistResult, true);
    EXPECT_EQ(scene->RoleGuids(), std::vector<std::uint64_t>{11});
    EXPECT_FALSE(Active(*scene, Slot(1) + "/Back"));
    EXPECT_TRUE(Active(*scene, Slot(1) + "/Sprite"));
    // A list nobody asked for changes nothing.
    SetRoles({});
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeRolelistResult, true);
    EXPECT_EQ(scene->RoleGuids(), std::vector<std::uint64_t>{11});
}

TEST_F(RoleSceneTest, TheCreateButtonTestsTheNicknameAndSendsOnlyAGoodOne)
{
    struct Case {
        const char* Name;
        std::string Typed;
        std::string Hint;  // "" when sent
    };
    // The bounds accept three letters and seven ideographs, and refuse two letters and eight
    // ideographs. The other cases fix the order of the tests: three blanks give "Enter a name" and
    // not "Too short", so emptiness comes before length, and "bad#badword" gives "Forbidden" and
    // not "Sensitive", so characters come before words.
    const Case cases[] = {
        {"two ASCII letters", "ab", "Too short"},
        {"three ASCII letters", "abc", ""},
        {"seven CJK ideographs", "七七七七七七七", ""},
        {"eight CJK ideographs", "七七七七七七七七", "Too long"},
        {"U+4E00 U+4E8C U+4E09 (length 5)", "一二三", ""},
        {"blanks", "   ", "Enter a name"},
        {"the placeholder", "请输入昵称", "Enter a name"},
        {"a forbidden character beside a sensitive word", "bad#badword", "Forbidden"},
        {"a sensitive word", "mybadword", "Sensitive"},
        {"trimmed", "  Cyd  ", ""},
    };
    UIChangeHero* scene = Open({});
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->IsCreating());
    EXPECT_EQ(Text(*scene, "UIRoot/ScenePanel/EnterGame/Label"), "Create");
    // The button index counts from 0 and the hero id from 1, so button 1 must send hero 2 in each
    // accepted case.
    scene->ButtonCreateHero(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        scene->CreateHeroResult(false);  // ends the hint of the case before
        scene->ChooseYesOrNoVisible("", true);
        // Comes after the two calls that end the last case, so the false they may publish isn't
        // recorded. An accepted name must leave {true} alone: the wait is up and not yet answered.
        Recorder().Clear();
        TypeName(*scene, c.Typed);
        scene->EnterGame();
        auto creates = Recorder().Of(LogicTopics::GeCreateRole);
        if (c.Hint.empty()) {
            ASSERT_EQ(creates.size(), 1u);
            EXPECT_EQ(creates[0]->Arg<std::int32_t>(0), 2);
            std::string trimmed = c.Typed;
            // The names that are sent hold at least one character that isn't a blank, so both
            // searches find a position. For "  Cyd  " the first erase leaves "Cyd  ", and the
            // second cuts from index 3.
            trimmed.erase(0, trimmed.find_first_not_of(' '));
            trimmed.erase(trimmed.find_last_not_of(' ') + 1);
            EXPECT_EQ(creates[0]->Arg<std::string>(1), trimmed);
            EXPECT_EQ(Hints(), std::vector<bool>{true});
        } else {
            EXPECT_TRUE(creates.empty());
            EXPECT_EQ(Hint(*scene), c.Hint);
        }
    }
}

TEST_F(RoleSceneTest, TheCreateHintEndsOnEveryAnswerAndAfterTwentySeconds)
{
    struct Case {
        const char* Name;
        int Answer;  // 0 failed create, 1 role entered, 2 role-enter time-out, 3 nothing, 4 not sent
        std::string Hint;
    };
    const Case cases[] = {
        {"create refused", 0, "Create failed"},
        {"the request could not be sent", 4, "Create failed"},
        {"role entered", 1, ""},
        {"role enter timed out", 2, ""},
        {"no answer in 20 s", 3, "Create failed"},
    };
    // Needs a new scene each time, because an answer of 0 to the role enter closes the window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        UIChangeHero* scene = Open({});
        ASSERT_NE(scene, nullptr);
        TypeName(*scene, "Cyd");
        Recorder().Clear();
        scene->EnterGame();
        ASSERT_TRUE(scene->IsAwaitingCreate());
        auto& channel = GfxSystem::Instance().EventChannelForGfx();
        if (c.Answer == 0)
            channel.Publish(GfxTopics::GeCreateheroResult, false);
        else if (c.Answer == 1)
            channel.Publish(GfxTopics::GeEnterResult, 0);
        else if (c.Answer == 2)
            channel.Publish(GfxTopics::GeRoleenterTimeout);
        else if (c.Answer == 4)
            channel.Publish(GfxTopics::GeLobbyRequestFailed, static_cast<std::int32_t>(JsonMessageID::CreateRole));
        else
            RunFrames(1150);  // 18.4 s
        // At 0.016 s a frame, 1150 frames are 18.4 s and the wait must still be on; 150 more make
        // 20.8 s. The two checks hold the limit between those times, so a shorter or longer
        // time-out fails here.
        if (c.Answer == 3) {
            EXPECT_TRUE(scene->IsAwaitingCreate());
            RunFrames(150);
        }
        EXPECT_FALSE(scene->IsAwaitingCreate());
        // Raised once, ended once.
        EXPECT_EQ(Hints(), (std::vector<bool>{true, false}));
        // An empty Hint means that the text is not checked in this case, not that the label must
        // be empty.
        if (!c.Hint.empty()) {
            EXPECT_EQ(Hint(*scene), c.Hint);
        }
    }
}

TEST_F(RoleSceneTest, TheDiceTakesTheBatchInOrderAndAsksAgainWhenItIsExhausted)
{
    UIChangeHero* scene = Open({});
    ASSERT_NE(scene, nullptr);
    const auto nickname = [&] {
        return Find(*scene, "UIRoot/IntroducePanelCopy/Container/ChatInput/Back")
            ->GetGameObject()
            .GetComponent<Ui::UIInput>()
            ->Value();
    };
    auto& channel = GfxSystem::Instance().EventChannelForGfx();
    channel.Publish(GfxTopics::GeNicknameResult, std::vector<std::string>{"Ash", "Birch"});
    // Cleared after the batch has arrived, so the counts below hold just the requests that the
    // dice itself makes.
    Recorder().Clear();
    scene->ButtonForNickName();
    EXPECT_EQ(nickname(), "Ash");
    scene->ButtonForNickName();
    EXPECT_EQ(nickname(), "Birch");
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeCreateNickname).empty());
    // With both names used up, the button keeps "Birch" in the field and sends one request for
    // more. The name changes at the next press after the new batch, not when the batch arrives.
    scene->ButtonForNickName();
    EXPECT_EQ(nickname(), "Birch");
    EXPECT_EQ(Recorder().Of(LogicTopics::GeCreateNickname).size(), 1u);
    channel.Publish(GfxTopics::GeNicknameResult, std::vector<std::string>{"Cedar"});
    scene->ButtonForNickName();
    EXPECT_EQ(nickname(), "Cedar");
}

TEST_F(RoleSceneTest, BackWithoutRolesLeavesAnEmptySelectionAndHeroZeroIsNeverSent)
{
    UIChangeHero* scene = Open({});
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->IsCreating());
    // The colour-scale button and the arrows keep the hero one of the three.
    for (int newnum : {0, 4, -1, 8})
        scene->ButtonCreateHeroColourScale(newnum);
    EXPECT_EQ(scene->Num(), 1);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        scene->LeftButtonClick();
        seen.push_back(scene->Num());
    }
    for (int i = 0; i < 4; ++i) {
        scene->RightButtonClick();
        seen.push_back(scene->Num());
    }
    // The arrows wrap around. Left from 1 gives 3, 2, 1, 3; right then goes on from 3 with 1, 2,
    // 3, 1.
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 3, 1, 2, 3, 1}));
    EXPECT_EQ(scene->CurHeroId(), 1);

    scene->ReturnLogin();
    EXPECT_FALSE(scene->IsCreating());
    EXPECT_FALSE(Active(*scene, "UIRoot/ScenePanel/EnterGame"));
    EXPECT_TRUE(Active(*scene, "UIRoot/SelectHeroPanel"));
    EXPECT_EQ(Text(*scene, "UIRoot/ScenePanel/EnterGame/Label"), "Enter");
    // With no role to fall back on, no hero may stay on show and the enter button is gone, so
    // nothing can be entered from here. A click on slot 0 leads back to creation and asks for
    // names once more.
    for (int id = 1; id <= 3; ++id)
        EXPECT_FALSE(scene->Hero(id).Model->GetGameObject().ActiveSelf()) << id;
    Recorder().Clear();
    scene->SelectHero(0);
    EXPECT_TRUE(scene->IsCreating());
    EXPECT_EQ(Recorder().Of(LogicTopics::GeCreateNickname).size(), 1u);
}

TEST_F(RoleSceneTest, TwentyShowingsOfTheSceneLeaveWhatOneLeaves)
{
    const std::vector<Role> three = {{11, "Ann", 1, 3}, {12, "Bo", 2, 7}, {13, "Cy", 3, 9}};
    const struct {
        const char* Name;
        std::vector<Role> Roles;
        std::function<void(UIChangeHero&)> Act;
    } cases[] = {
        // Each hero shown in turn starts its weapon move and sounds.
        {"selection", three,
         [](UIChangeHero& scene) {
             // Slot 0 is already selected when the scene opens, so it comes last; that way each
             // call changes the hero and starts a new weapon move.
             for (int slot : {1, 2, 0})
                 scene.SelectHero(slot);
         }},
        // Creation mode: a hero chosen, a name drawn, a create sent.
        {"creation",
         {},
         [](UIChangeHero& scene) {
             scene.ButtonCreateHero(1);
             GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeNicknameResult,
                                                                std::vector<std::string>{"Gauge100"});
             scene.ButtonForNickName();
             // No answer to this create is ever published, so the scene is hidden while its wait
             // hint is still up.
             scene.EnterGame();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        const auto cycle = [&] {
            UIChangeHero* scene = Open(c.Roles);
            // ASSERT returns from the lambda only, not from the test, and it needs a function
            // without a return value.
            ASSERT_NE(scene, nullptr);
            c.Act(*scene);
            // Only 0.3 s pass before the window is hidden, well inside the 2 s weapon delay, so
            // each showing is closed with work still pending.
            RunFrames(3, 0.1f);
            Windows().HideWindowByName(UIChangeHero::c_WindowName);
            RunFrames(1);
        };
        // The first showing sets the baseline, so objects that are made once and then kept don't
        // count as growth. The 3 s that follow outlast the weapon delay; the same pause comes
        // before the second count, so both are taken at rest.
        cycle();
        RunFrames(30, 0.1f);
        const std::size_t once = Engine::SceneObjectCount();
        for (int i = 1; i < 20; ++i)
            cycle();
        RunFrames(30, 0.1f);
        EXPECT_EQ(Engine::SceneObjectCount(), once);
        // Every hint a showing put up came down with it.
        const std::vector<bool> hints = Hints();
        EXPECT_EQ(std::count(hints.begin(), hints.end(), true), std::count(hints.begin(), hints.end(), false));
    }
}

}
}
