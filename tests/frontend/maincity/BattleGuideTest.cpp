// The first battle's guide and its placer over the battle HUD: the scale
// factor and the placements, the skill steps as the scene's stories drive
// them (through the graphics messages a story sends), the skill bar's
// handlers and the joystick hook taken over and given back (only its own),
// the frozen time given back on destruction, operations with values of the
// wrong kind refused, and the ex-skill dialog and the corps triggers.

#include <gtest/gtest.h>

#include <cmath>

#include <any>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../../GfxLogicBridge/Support/BridgeFixture.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "../hud/BattleHudFixture.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/SkillPress.h"
#include "GuideTestSupport.h"
#include "MainCityTestSupport.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITweener.h"
#include "Platform/Ui/UIWidget.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/binding/BindingComponents.h"
#include "frontend/input/binding/ScreenJoyStick.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/NewCorpsCreateGuide.h"
#include "frontend/maincity/NewCorpsGuides.h"
#include "frontend/maincity/NewCorpsJoinGuide.h"
#include "frontend/maincity/NewbieGuide.h"
#include "frontend/maincity/UIBeginnerGuide.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/maincity/UIExFinger_jianshi.h"
#include "frontend/maincity/UIExGuideDlg.h"
#include "frontend/maincity/UIGuideStartGame.h"
#include "frontend/toolkitui/QORUtils.h"
#include "frontend/toolkitui/UIGuideDlg.h"
#include "frontend/toolkitui/UIManager.h"

namespace FrontendTests {
namespace {

// Runs the first battle's guide on a real battle HUD with the engine, the input and the logic
// thread replaced by test drivers. These rows name the windows and their templates, so that the
// window manager can load them by name. A test builds the HUD with Battle(), creates the guide
// with StartGuide() and drives it with Story() messages, finger plans and frames of a chosen
// length. What the guide asks of the logic thread ends up as text lines in m_Queue, and its effect
// on the game is read from the time scale, window visibility and the joystick switch. Much of this
// state is static or held by singletons, so SetUp and TearDown must reset it around each test.
constexpr const char* c_BattleRows = "10\tFightUI\tUI/Battle/FightUI\t\t\t\t\t\t\t\t1\t3,4,5,6,7,10,13,14\t4\n"
                                     "16\tGuideHand\tUI/Guide/GuideHand\t\t\t\t\t\t\t\t-1\t\t\n"
                                     "18\tGuideDlg\tUI/Guide/GuideDlg\t\t\t\t\t\t\t\t-1\t\t\n"
                                     "19\tGuideDlgRight\tUI/Guide/GuideDlgRight\t\t\t\t\t\t\t\t-1\t\t\n"
                                     "42\tJoyStickPanel\tUI/Battle/Joystick\t\t\t\t\t\t\t\t-1\t\t\n"
                                     "661\tExGuideDlg\tUI/Guide/ExGuideDlg\t\t\t\t\t\t\t\t-1\t\t\n"
                                     "662\tExFinger_jianshi\tUI/Guide/ExFinger_jianshi\t\t\t\t\t\t\t\t-1\t\t\n"
                                     "663\tReturnToMaincity\tUI/Guide/ReturnToMaincity\t\t\t\t\t\t\t\t-1\t\t\n"
                                     "669\tGuideStartGame\tUI/Guide/GuideStartGame\t\t\t\t\t\t\t\t-1\t\t\tPopUp\n";

// The logic thread's queue: the story messages, casts and world calls the
// guide queued, as lines ("story reachenemy", "cast 2", "guidemoved").
class QueuedCalls final : public IActionQueue {
public:
    using IActionQueue::QueueActionWithDelegation;
    // Tells the calls apart by a piece of the delegate's method text and records them without
    // running them, so tests see the request and not its effect. A null action gives an empty
    // text, which matches nothing, and calls of other methods are dropped silently. The argument
    // casts are strict: a story message must carry a std::string first and a skill press a
    // SkillPress, otherwise std::any_cast throws and the test fails.
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override
    {
        const std::string method = action ? action->MethodText() : std::string();
        if (method.find("OnGfxSendStoryMessage") != std::string::npos)
            Lines.push_back("story " + std::any_cast<std::string>(args.at(0)));
        else if (method.find("OnGfxSkillPress") != std::string::npos)
            Lines.push_back("cast " + std::to_string(static_cast<int>(std::any_cast<SkillPress>(args.at(0)).Category)));
        else if (method.find("GuideMoved") != std::string::npos)
            Lines.push_back("guidemoved");
        else if (method.find("GuideAttacked") != std::string::npos)
            Lines.push_back("guideattacked");
    }
    // Plain actions without a delegate are dropped, so nothing queued this way shows up in Lines
    // or runs.
    void QueueAction(MyAction<> action) override { (void)action; }
    // In order of arrival. Tests compare the whole list, so a second, unwanted call fails them
    // too; they clear it between steps.
    std::vector<std::string> Lines;
};

// Adds the guide, a logic queue that records and a scripted finger to the HUD fixture. A test that
// destroys the guide itself must set m_Guide to null, because TearDown destroys whatever it still
// points to.
class BattleGuideTest : public BattleHudFixture {
protected:
    // The base fixture comes first, since everything here builds on it. The components and window
    // rows are registered before a test loads its first window, and the guide manager is reset
    // because, as a singleton, it outlives the test before.
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        RegisterMainCityComponents();
        RegisterBindingComponents();
        UseRows(c_BattleRows);
        UIBeginnerGuideManager::Instance().Reset();
        // Both are pointers to members of this fixture, so TearDown has to take them back before
        // the fixture goes away.
        GfxSystem::SetGameLogicNotification(&m_Notification);
        GfxSystem::SetLogicInvoker(&m_Queue);
        // A toolkit camera of one unit per pixel on a 1280 by 720 screen.
        SetUpDriverCamera(*UICameraObject());
        Engine::Screen::SetResolution(1280, 720, false);
        // The orthographic size is half the visible height: 2 * 360 = 720 units for 720 pixels.
        // The placement tests rely on this when they compare pixels.
        UICameraObject()->GetComponent<Engine::Camera>()->SetOrthographicSize(360.0f);
    }
    void TearDown() override
    {
        // The guide goes first, while the queue and the notification are still attached, because
        // its destruction gives back time, handlers and the joystick hook.
        if (m_Guide)
            Engine::DestroyNow(m_Guide);
        GfxSystem::SetLogicInvoker(nullptr);
        GfxSystem::SetGameLogicNotification(nullptr);
        UIBeginnerGuideManager::Instance().Reset();
        // The start-game test sets a callback that captures a local by reference, so it must not
        // outlive that test.
        UIBeginnerGuide::Instance().onGuideGameStart = {};
        // The joystick switch is static and a starting guide turns it off; without this the next
        // test would begin with a dead joystick.
        JoyStickInputProvider::SetJoyStickEnable(true);
        LobbyClient::Instance().Reset();
        BattleHudFixture::TearDown();
    }
    // A first-battle role (no scene record) with n skills, the player and the HUD.
    SkillBar* Battle(int skills = 3, int hero = 1)
    {
        RoleInfo& role = MakeGuideRole(1, {}, {}, hero);
        // The skills get the ids 100, 101, 102 and so on, so Battle(2) gives a role with 100 and
        // 101. How many there are limits what the skill steps can hand over.
        for (int i = 0; i < skills; ++i)
            role.Skills().m_SkillInfos.push_back(std::make_shared<SkillInfo>(100 + i, 1));
        PlayerRecord();
        SkillBar* bar = OpenFightUI();
        Windows().LoadWindowByName("JoyStickPanel", UICameraObject()->GetComponent<Engine::Camera>());
        // One frame passes before the bar is handed out, so tests meet the windows after their
        // first update and not just loaded.
        RunFrames(1);
        return bar;
    }
    NewbieGuide* StartGuide()
    {
        // The object's name is part of the contract: Story() addresses its messages to
        // "NewbieGuide", and under another name they would not reach the guide.
        m_Guide = Engine::CreateGameObject("NewbieGuide");
        auto* guide = m_Guide->AddComponent<NewbieGuide>();
        // The guide takes over the bar and the joystick as it starts, so a frame must run before a
        // test can check either.
        RunFrames(1);
        return guide;
    }
    // What a story's "sendgfxmessage" does: the message to the guide's object.
    void Story(const std::string& operation, std::any arg = ObjectArray{})
    {
        GfxSystem::Instance().Objects().SendMessage("NewbieGuide", operation, std::move(arg));
        // Ticking at once delivers the message within this call, which lets tests check the
        // outcome right after Story() without running a frame.
        GfxSystem::Tick();
    }
    // Packs integers as a story does: a single value travels bare, several travel as an array.
    // Ints({1, 1}) becomes an ObjectArray of two int32 values, while Ints({1}) would be a plain
    // int32; an empty list gives an empty array.
    static std::any Ints(std::vector<std::int32_t> values)
    {
        if (values.size() == 1)
            return values[0];
        ObjectArray array;
        for (std::int32_t v : values)
            array.emplace_back(v);
        return array;
    }
    // A finger put down on the control at the path, or lifted where it is
    // (one frame).
    void Press(const std::string& path, bool pressed)
    {
        Engine::GameObject* object = InFightUI(path);
        // A fatal assertion leaves only this helper and not the calling test, so the path is
        // streamed to show which control was missing.
        ASSERT_NE(object, nullptr) << path;
        if (pressed)
            m_Finger.Press(DriverPath(*object));
        else
            m_Finger.Release();
        ASSERT_TRUE(RunPlan(m_Finger));
    }
    // A full tap in two separate plans, so the bar sees the press and the release as two events.
    // Handlers that react to the press have already run when the finger lifts.
    void PressSkill(const std::string& path)
    {
        Press(path, true);
        Press(path, false);
    }

    BridgeTests::RecordingNotification m_Notification;
    // One finger for the whole test: it stays down between plans, which is how Press(path, true)
    // and a later Press(path, false) form one touch.
    UiDriver m_Finger;
    QueuedCalls m_Queue;
    // The running guide's object, or null when none was started or the test has already destroyed
    // it.
    Engine::GameObject* m_Guide = nullptr;
    FreshDataTables m_Tables;
};

// The expected factors follow two reference heights: below 640 the factor is height / 640 (600 /
// 640 = 0.9375), above 768 it is height / 768 (1080 / 768 = 1.40625), and from 640 to 768 it stays
// 1. Both ends of the flat range are checked, since that is where an off-by-one comparison would
// show.
TEST_F(BattleGuideTest, TheScaleFactorFollowsTheScreenHeight)
{
    struct Case {
        int Height;
        float Factor;
    };
    for (Case c : {Case{600, 0.9375f}, Case{640, 1.0f}, Case{720, 1.0f}, Case{768, 1.0f}, Case{1080, 1.40625f}})
        EXPECT_FLOAT_EQ(UIBeginnerGuide::ScaleFactor(c.Height), c.Factor) << c.Height;
}

// Measures each placement as a shift in screen pixels from the button's own point, so the result
// doesn't depend on where the HUD template puts the button.
TEST_F(BattleGuideTest, PlacementsMoveTheControlsScreenPointByItsHalvedSprite)
{
    SkillBar* bar = Battle();
    ASSERT_NE(bar, nullptr);
    Ui::UIButton* common = bar->CommonSkillGo.Resolve(*bar);
    ASSERT_NE(common, nullptr);
    auto* sprite = common->GetGameObject().GetComponent<Ui::UISprite>();
    ASSERT_NE(sprite, nullptr);
    // Odd sizes on purpose: halved as integers they give 50 and 25, not 50.5 and 25.5, and the
    // tolerance of 0.01 tells the two apart.
    sprite->SetDimensions(101, 51);
    const Engine::Camera* camera = Ui::UICamera::MainCamera();
    ASSERT_NE(camera, nullptr);
    const Engine::Vector3 s = camera->WorldToScreenPoint(common->GetGameObject().GetTransform().Position());
    struct Case {
        UIBeginnerGuide::Placement Placement;
        float Dx, Dy;
    };
    // The hand moves half the sprite left and up, (-50, 25). The dialog above the common button
    // has the sum of the other two shifts: -50 + 45 = -5 and 25 + 51 = 76.
    for (Case c : {Case{UIBeginnerGuide::Placement::HandOnCommon, -50.0f, 25.0f},
                   Case{UIBeginnerGuide::Placement::DialogAboveCommon, -5.0f, 76.0f},
                   Case{UIBeginnerGuide::Placement::DialogAboveButton, 45.0f, 51.0f}}) {
        const Engine::Vector3 placed =
            camera->WorldToScreenPoint(UIBeginnerGuide::PlaceOver(common->GetGameObject().GetTransform(), c.Placement));
        EXPECT_NEAR(placed.x - s.x, c.Dx, 0.01f) << static_cast<int>(c.Placement);
        EXPECT_NEAR(placed.y - s.y, c.Dy, 0.01f) << static_cast<int>(c.Placement);
    }
}

// Battle() isn't called here, so there is no HUD and no button to stand beside. The step's index
// picks the text: 1 shows entry 502, 2 shows entry 505, and 3 leaves the text as it was.
TEST_F(BattleGuideTest, WithoutTheHudTheDialogStandsAtItsFixedPlaceWithItsStepsText)
{
    std::istringstream texts("Id\tString\n502\tAttack!\n505\tAgain!\n");
    StrDictionaryProvider::Instance().Load(&texts);
    UIBeginnerGuide::Instance().ShowGuideDlgAboveCommon(1);
    Engine::GameObject* dialog = Windows().TryGetWindowGameObject("GuideDlgRight");
    ASSERT_NE(dialog, nullptr);
    // Where a window of the same parent stands at the fixed world point.
    Engine::GameObject* probe = Engine::CreateGameObject("Probe");
    // The probe shares the dialog's parent and is given the same world position, so both go
    // through the same parent transform before their positions are compared.
    probe->GetTransform().SetParent(dialog->GetTransform().Parent());
    probe->GetTransform().SetPosition(UIBeginnerGuide::c_FallbackDialogPos);
    const Engine::Vector3 at = dialog->GetTransform().Position();
    const Engine::Vector3 expected = probe->GetTransform().Position();
    EXPECT_NEAR(at.x, expected.x, 0.01f);
    EXPECT_NEAR(at.y, expected.y, 0.01f);
    auto* dlg = dialog->GetComponent<UIGuideDlg>();
    EXPECT_EQ(dlg->lblDesc.Resolve(*dlg)->Text(), "Attack!");
    UIBeginnerGuide::Instance().ShowGuideDlgAboveCommon(3);
    EXPECT_EQ(dlg->lblDesc.Resolve(*dlg)->Text(), "Attack!") << "index 3 keeps the text";
    // Going on to index 2 after the unchanged text proves that the label can still change and that
    // index 3 was ignored on purpose.
    UIBeginnerGuide::Instance().ShowGuideDlgAboveCommon(2);
    EXPECT_EQ(dlg->lblDesc.Resolve(*dlg)->Text(), "Again!");
}

// The number handed over is the smaller of the number asked for and the number the role has:
// min(3, 2) = 2, then min(1, 2) = 1. The second call also shows that the list is rebuilt, since
// appending would have left three entries.
TEST_F(BattleGuideTest, TheFirstSkillStepHandsTheRolesFirstSkillsOver)
{
    Battle(2);
    Windows().LoadWindowByName("GuideHand", nullptr);
    UIBeginnerGuide::Instance().TransHandInFirstSkill("Skill0/skill0", 3);
    EXPECT_EQ(UIBeginnerGuide::Instance().Infos().size(), 2u) << "a role with two skills hands two";
    UIBeginnerGuide::Instance().TransHandInFirstSkill("Skill0/skill0", 1);
    EXPECT_EQ(UIBeginnerGuide::Instance().Infos().size(), 1u);
    EXPECT_TRUE(Windows().IsWindowVisible("GuideHand"));
}

// The joystick hint: the hand on the stick, the dialog half the stick's
// height above it with the joystick's text; the ex hint: the ex button's
// grey overlay shown and the hand on it.
TEST_F(BattleGuideTest, TheJoystickAndExHandsStandOnTheirControls)
{
    std::istringstream texts("Id\tString\n501\tDrag to move\n");
    StrDictionaryProvider::Instance().Load(&texts);
    SkillBar* bar = Battle();
    ASSERT_NE(bar, nullptr);
    Engine::GameObject* panel = Windows().GetWindowGoByName("JoyStickPanel");
    ASSERT_NE(panel, nullptr);
    auto* joystick = panel->GetComponentInChildren<ScreenJoyStick>(true);
    ASSERT_NE(joystick, nullptr);
    // The stick is found the way the joystick itself names it, by its first image path, relative
    // to the joystick component's own object.
    Engine::Transform* stick = joystick->GetGameObject().GetTransform().Find(joystick->ImagePaths()[0]);
    ASSERT_NE(stick, nullptr);
    // Compares each axis within a hundredth of a unit, because the positions come out of float
    // transforms.
    auto near = [](const Engine::Vector3& a, const Engine::Vector3& b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
    };
    UIBeginnerGuide::Instance().ShowGuideDlgInControl();
    Engine::GameObject* hand = Windows().TryGetWindowGameObject("GuideHand");
    Engine::GameObject* dialog = Windows().TryGetWindowGameObject("GuideDlg");
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Windows().IsWindowVisible("GuideHand"));
    EXPECT_TRUE(Windows().IsWindowVisible("GuideDlg"));
    EXPECT_TRUE(near(hand->GetTransform().Position(), stick->Position()));
    const auto* widget = stick->GetGameObject().GetComponent<Ui::UIWidget>();
    Engine::Vector3 above = stick->LocalPosition();
    // The height is halved as an integer, so a stick 101 high would raise the dialog by 50. A
    // stick without a widget raises it by nothing.
    above.y += static_cast<float>(widget ? widget->Height() / 2 : 0);
    EXPECT_TRUE(near(dialog->GetTransform().Position(), stick->TransformPoint(above)));
    auto* dlg = dialog->GetComponent<UIGuideDlg>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->lblDesc.Resolve(*dlg)->Text(), "Drag to move");

    Ui::UISprite* ash = bar->spAshEx.Resolve(*bar);
    ASSERT_NE(ash, nullptr);
    // The overlay and the hand are switched off first; otherwise the checks below would pass on
    // what the joystick hint had left visible.
    ash->GetGameObject().SetActive(false);
    Windows().HideWindowByName("GuideHand");
    UIBeginnerGuide::Instance().TransHandInExAttact();
    EXPECT_TRUE(ash->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Windows().IsWindowVisible("GuideHand"));
    EXPECT_TRUE(near(hand->GetTransform().Position(), ash->GetGameObject().GetTransform().Position()));
}

// Walks one guide through its steps in story order: joystick, common attack, first skill, dodge,
// ex skill, then destruction. Each step depends on the state left by the one before, and the queue
// is cleared in between so that each list holds one step's calls. In the cast lines, the button
// SkillN has category N + 2: Skill0 casts 2 and Skill3 casts 5.
TEST_F(BattleGuideTest, TheFirstBattleAsItsStoriesDriveIt)
{
    SkillBar* bar = Battle();
    ASSERT_NE(bar, nullptr);
    // Another owner's handlers on the bar, which the guide must leave alone.
    std::vector<std::string> other;
    // Registered before the guide starts, and the returned handle is kept, because RemoveOverride
    // takes off exactly the handler the handle stands for.
    const auto otherButtons = SkillBar::AddOnButtonClickedHandler(
        MyAction<SkillCategory>([&other](SkillCategory c) { other.push_back(std::to_string(static_cast<int>(c))); }));
    const auto otherCommon =
        SkillBar::AddOnCommomButtonClickHandler(MyAction<>([&other] { other.push_back("common"); }));
    NewbieGuide* guide = StartGuide();
    ASSERT_TRUE(guide->IsActiveGuide());
    // The joystick is off from the guide's start until a story asks for the joystick step.
    EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());

    // The joystick hint freezes; the first drag thaws and queues "guidemoved".
    Story("OnStartGuide", std::int32_t{1});
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Windows().IsWindowVisible("GuideDlg"));
    EXPECT_TRUE(guide->JoystickHooked());
    Engine::GameObject* joystick = Windows().GetWindowGoByName("JoyStickPanel");
    ASSERT_NE(joystick, nullptr);
    Engine::Transform* stick = joystick->GetTransform().Find("Stick");
    ASSERT_NE(stick, nullptr);
    // The finger isn't lifted in this plan: time must run again during the drag, not at its end.
    m_Finger.Press(DriverPath(stick->GetGameObject()));
    m_Finger.MoveBy({20.0f, 0.0f}, 2);
    ASSERT_TRUE(RunPlan(m_Finger));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(guide->JoystickHooked());
    // The same drag goes on after the hook is gone. Had the guide stayed hooked, this second move
    // would queue another "guidemoved" and the exact list below would fail.
    m_Finger.MoveBy({20.0f, 0.0f}, 2);
    m_Finger.Release();
    ASSERT_TRUE(RunPlan(m_Finger));
    EXPECT_EQ(m_Queue.Lines, std::vector<std::string>{"guidemoved"});

    // The common attack: frozen, then one "guideattacked" for a press and a release.
    m_Queue.Lines.clear();
    // The common attack takes an array of two integers; the refusal test shows what happens with
    // other shapes.
    Story("OnCommonAttack", Ints({1, 1}));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Press("CommonSkill", true);
    Press("CommonSkill", false);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(m_Queue.Lines, std::vector<std::string>{"guideattacked"});

    // The first skill casts once; presses within the lock delay cast nothing;
    // the first press after it ends the step.
    m_Queue.Lines.clear();
    Story("OnSkillAAttack", Ints({1, 1}));
    PressSkill("SkillBarView/Skill0/skill0");
    EXPECT_EQ(m_Queue.Lines, std::vector<std::string>{"cast 2"});
    // 50 frames of 0.02 s make 1 s, still inside the lock of 1.8 s, so the press that follows must
    // do nothing.
    RunFrames(50, 0.02f);  // 1 s
    PressSkill("SkillBarView/Skill0/skill0");
    EXPECT_EQ(m_Queue.Lines, std::vector<std::string>{"cast 2"});
    EXPECT_FALSE(guide->HasSkillTeached());
    // 45 more frames add 0.9 s, 1.9 s in all, which is past the lock.
    RunFrames(45, 0.02f);  // past 1.8 s
    PressSkill("SkillBarView/Skill0/skill0");
    EXPECT_TRUE(guide->HasSkillTeached());
    // The press that ends the step is used up by the guide, so the list still holds just the first
    // cast.
    EXPECT_EQ(m_Queue.Lines, std::vector<std::string>{"cast 2"});
    // After the step a press casts like any other.
    PressSkill("SkillBarView/Skill0/skill0");
    EXPECT_EQ(m_Queue.Lines, (std::vector<std::string>{"cast 2", "cast 2"}));

    // The dodge step completes at once, with a cast; the ex step only thaws.
    m_Queue.Lines.clear();
    Story("OnSkillShanBi", Ints({1, 1}));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    PressSkill("SkillBarView/Skill3/skill0");
    EXPECT_TRUE(guide->HasSkillBTeached());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Story("OnExAttack");
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // The handler is called directly here, with no finger on the ex button. The first ex press
    // ends the step and casts nothing, so the list keeps only the dodge's "cast 5".
    guide->HandleSkillBarClicked(SkillCategory::kEx);
    EXPECT_TRUE(guide->HasSkillExTeached());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(m_Queue.Lines, std::vector<std::string>{"cast 5"});
    guide->HandleSkillBarClicked(SkillCategory::kEx);
    EXPECT_EQ(m_Queue.Lines, (std::vector<std::string>{"cast 5", "cast 10"})) << "a later ex press casts";
    EXPECT_FALSE(other.empty()) << "the other owner's handlers ran beside the guide's";

    // The scene ends: the guide goes with its own handlers only.
    Engine::DestroyNow(m_Guide);
    // Without this TearDown would destroy the same object a second time.
    m_Guide = nullptr;
    // Both flags stay true because of the other owner's handlers. That the guide's are gone is
    // shown by the press below, which queues no cast.
    EXPECT_TRUE(SkillBar::HasOnButtonClickedHandler());
    EXPECT_TRUE(SkillBar::HasOnCommomButtonClickHandler());
    other.clear();
    m_Queue.Lines.clear();
    PressSkill("SkillBarView/Skill0/skill0");
    // One tap on Skill0 reaches the other owner's button handler once, with category 2; the common
    // handler stays silent.
    EXPECT_EQ(other, std::vector<std::string>{"2"});
    EXPECT_TRUE(m_Queue.Lines.empty()) << "the guide casts nothing any more";
    // With the other owner gone too, the bar casts on its own.
    SkillBar::RemoveOverride(otherButtons);
    SkillBar::RemoveOverride(otherCommon);
    // With no override left, the bar's own handling turns the press into "push 2" and the release
    // into "break 2" on the fixture's request recorder, not on the guide's queue.
    m_Requests.Calls.clear();
    PressSkill("SkillBarView/Skill0/skill0");
    EXPECT_EQ(m_Requests.Calls, (std::vector<std::string>{"push 2", "break 2"}));
}

// No NewbieGuide is started here: the placer opens the window and the window's button sends the
// story message on its own.
TEST_F(BattleGuideTest, TheReturnButtonAsksTheScenesStoryForTheWayBack)
{
    Battle();
    UIBeginnerGuide::Instance().ShowReturnButton();
    RunFrames(1);
    Engine::GameObject* window = Windows().GetWindowGoByName("ReturnToMaincity");
    ASSERT_NE(window, nullptr);
    Engine::Transform* button = window->GetTransform().Find("Button");
    ASSERT_NE(button, nullptr);
    m_Finger.Click(DriverPath(button->GetGameObject()));
    ASSERT_TRUE(RunPlan(m_Finger));
    EXPECT_EQ(m_Queue.Lines, std::vector<std::string>{"story returntomaincity"});
}

// The start-game prompt keeps the joystick off while shown; its button
// hides it, shows the HUD's hero panel, hides the skill bar and hands the
// start to the guide's callback, when one is set; without the HUD or a
// callback the click only hides the prompt and keeps the joystick off.
TEST_F(BattleGuideTest, TheStartGamePromptHandsTheBattleOverToTheHeroPanel)
{
    struct Case {
        const char* Name;
        bool Hud;
        bool Callback;
    };
    // The HUD, once loaded, stays: the case without it comes first.
    for (Case c : {Case{"no HUD and no callback", false, false},
                   Case{"the battle's HUD and the guide's callback", true, true}}) {
        SCOPED_TRACE(c.Name);
        int starts = 0;
        // The callback lives in a singleton, so the one from the round before is cleared; it
        // captured that round's counter, which no longer exists.
        UIBeginnerGuide::Instance().onGuideGameStart = {};
        if (c.Callback)
            UIBeginnerGuide::Instance().onGuideGameStart = MyAction<>([&starts] { ++starts; });
        Engine::GameObject* heroView = nullptr;
        Engine::GameObject* skills = nullptr;
        if (c.Hud) {
            SkillBar* bar = Battle();
            ASSERT_NE(bar, nullptr);
            heroView = InFightUI("HeroView");
            skills = InFightUI("SkillBarView");
            ASSERT_NE(heroView, nullptr);
            ASSERT_NE(skills, nullptr);
            // Both panels start in the state opposite to the one expected, so the checks after the
            // click show that the button switched them.
            heroView->SetActive(false);
            bar->SetActive(true);
        } else {
            ASSERT_EQ(Windows().GetWindowGoByName("FightUI"), nullptr);
        }
        // The window is fetched first, which creates it hidden, and then shown, so that showing is
        // a step of its own.
        Windows().TryGetWindowGameObject(UIGuideStartGame::c_WindowName);
        Windows().ShowWindowByName(UIGuideStartGame::c_WindowName);
        RunFrames(1);
        Engine::GameObject* prompt = Windows().GetWindowGoByName(UIGuideStartGame::c_WindowName);
        ASSERT_NE(prompt, nullptr);
        ASSERT_TRUE(prompt->ActiveInHierarchy());
        EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable()) << "off while the prompt is shown";
        // Switched on from outside while the prompt is up: after one more frame it must be off
        // again, so turning it off once when the prompt opens wouldn't be enough.
        JoyStickInputProvider::SetJoyStickEnable(true);
        RunFrames(1);
        EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable()) << "and kept off each frame";

        Engine::Transform* button = prompt->GetTransform().Find("Button");
        ASSERT_NE(button, nullptr);
        m_Finger.Click(DriverPath(button->GetGameObject()));
        ASSERT_TRUE(RunPlan(m_Finger));
        EXPECT_FALSE(prompt->ActiveInHierarchy());
        EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
        // Exactly one call per click; without a callback the click must still work and the counter
        // stays at 0.
        EXPECT_EQ(starts, c.Callback ? 1 : 0);
        if (c.Hud) {
            EXPECT_TRUE(heroView->ActiveSelf());
            EXPECT_FALSE(skills->ActiveSelf());
        }
        // Hidden, the prompt no longer holds the joystick.
        JoyStickInputProvider::SetJoyStickEnable(true);
        RunFrames(1);
        EXPECT_TRUE(JoyStickInputProvider::JoyStickEnable());
    }
}

// The guide is destroyed in the middle of its joystick step, when it holds the frozen time, the
// bar's handlers and the joystick hook all at once.
TEST_F(BattleGuideTest, TeardownTakesOnlyItsOwnAndGivesTheFrozenTimeBack)
{
    Battle();
    std::vector<int> seen;
    // Registered for the skill buttons only and not for the common attack. After teardown the
    // first flag must therefore stay true and the second turn false, which separates the guide's
    // handlers from the other owner's.
    const auto other = SkillBar::AddOnButtonClickedHandler(
        MyAction<SkillCategory>([&seen](SkillCategory c) { seen.push_back(int(c)); }));
    NewbieGuide* guide = StartGuide();
    Story("OnStartGuide", std::int32_t{1});
    ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(guide->JoystickHooked());
    Engine::DestroyNow(m_Guide);
    m_Guide = nullptr;
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(SkillBar::HasOnButtonClickedHandler());
    EXPECT_FALSE(SkillBar::HasOnCommomButtonClickHandler());
    // The guide's start hid the bar; the scene shows it again.
    UIBeginnerGuide::FightSkillBar()->SetActive(true);
    PressSkill("SkillBarView/Skill1/skill0");
    // Skill1 has category 3, and the one entry shows that the remaining handler ran once.
    EXPECT_EQ(seen, std::vector<int>{3});
    // The joystick hook went with the guide: a move now reaches nothing of it.
    ScreenJoyStick::CreateJoystickEvent(ScreenJoyStickEvent::OnJoystickMove, 10.0f, 0.0f);
    EXPECT_TRUE(m_Queue.Lines.empty());
    SkillBar::RemoveOverride(other);
}

// One scene record is enough to make the guide inert: it leaves the joystick on, registers no
// handlers and ignores the stories' hints.
TEST_F(BattleGuideTest, ARoleThatPlayedAnySceneKeepsTheBarsOwnHandling)
{
    Battle();
    // The record must be there before StartGuide(), since the guide is already expected to be
    // inert after its first frame.
    LobbyClient::Instance().CurrentRole()->Progress().m_SceneInfo[1001] = 3;
    NewbieGuide* guide = StartGuide();
    EXPECT_FALSE(guide->IsActiveGuide());
    EXPECT_TRUE(JoyStickInputProvider::JoyStickEnable());
    EXPECT_FALSE(SkillBar::HasOnButtonClickedHandler());
    // The stories' hints reach an inert guide too: it ignores them, and the
    // battle neither freezes nor loses its skill bar.
    ClearLog();
    Story("OnStartGuide", std::int32_t{1});
    Story("OnCommonAttack", Ints({1, 1}));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(guide->JoystickHooked());
    EXPECT_FALSE(Windows().IsWindowVisible("GuideDlg"));
    EXPECT_TRUE(InFightUI("SkillBarView")->ActiveSelf());
    EXPECT_EQ(LogLinesWith("NewbieGuide: OnStartGuide ignored: the guide is inert").size(), 1u);
}

// Each row breaks one rule: a string or an empty array where an integer belongs, a double for an
// id, a string as second element, three integers where two are expected, and a value for an
// operation that takes none. A refusal must write one line and leave time and the joystick alone.
TEST_F(BattleGuideTest, OperationsWithValuesOfTheWrongKindAreRefusedWithOneLine)
{
    Battle();
    NewbieGuide* guide = StartGuide();
    struct Case {
        const char* Operation;
        std::any Arg;
    };
    const std::vector<Case> cases = {
        {"OnStartGuide", std::string("1")},
        {"OnStartGuide", ObjectArray{}},
        {"OnStoryEnd", 1.5},
        {"OnCommonAttack", ObjectArray{std::any(std::int32_t{1}), std::any(std::string("x"))}},
        {"OnSkillAAttack", ObjectArray{std::any(1), std::any(1), std::any(1)}},
        {"OnExAttack", std::int32_t{3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Operation);
        // Cleared per row, because OnStartGuide appears twice and its earlier line would be
        // counted again.
        ClearLog();
        Story(c.Operation, c.Arg);
        EXPECT_EQ(LogLinesWith(std::string("NewbieGuide: ") + c.Operation + " refused").size(), 1u);
    }
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(guide->JoystickHooked());
    // A 64-bit story integer is an integer.
    ClearLog();
    // Stories may send 64-bit integers. Both checks are needed: no refusal in the log, and the
    // hook set, which proves that the operation really ran.
    Story("OnStartGuide", std::int64_t{0});
    EXPECT_TRUE(LogLinesWith("refused").empty());
    EXPECT_TRUE(guide->JoystickHooked());
}

// A story's end gives the skill buttons back; the end's id picks what follows:
// the joystick hint again after 0.2 s, the first three skills with the hand,
// the way back to the city after 1.5 s, or nothing more.
TEST_F(BattleGuideTest, AStorysEndGivesTheButtonsBackAndItsIdPicksWhatFollows)
{
    struct Case {
        std::int32_t Id;
        // What should be visible for this id: the dialog once 0.2 s have passed, the hand at once,
        // the return window once 1.5 s have passed.
        bool HintLater, Hand, ReturnLater;
    };
    for (Case c : {Case{1, true, false, false}, Case{2, false, false, false}, Case{3, false, true, false},
                   Case{4, false, false, true}}) {
        SCOPED_TRACE(c.Id);
        Battle();
        NewbieGuide* guide = StartGuide();
        // An empty hint effect keeps the reach check from starting on id 1, which would otherwise
        // queue a story message of its own.
        guide->m_HintEffect.clear();
        Ui::UIButton* skill = InFightUI("SkillBarView/Skill0/skill0")->GetComponent<Ui::UIButton>();
        ASSERT_NE(skill, nullptr);
        // The buttons are disabled first, so that finding them enabled after the end means that
        // the end did it.
        Story("OnStoryStart");
        EXPECT_FALSE(skill->IsEnabled());
        Story("OnStoryEnd", c.Id);
        EXPECT_TRUE(skill->IsEnabled());
        EXPECT_EQ(Windows().IsWindowVisible("GuideHand"), c.Hand);
        EXPECT_FALSE(Windows().IsWindowVisible("GuideDlg")) << "the hint waits its delay";
        EXPECT_FALSE(Windows().IsWindowVisible("ReturnToMaincity")) << "the way back waits its delay";
        // 5 * 0.05 = 0.25 s is past the hint's 0.2 s and well short of the 1.5 s for the way back.
        RunFrames(5, 0.05f);  // 0.25 s
        EXPECT_EQ(Windows().IsWindowVisible("GuideDlg"), c.HintLater);
        EXPECT_FALSE(Windows().IsWindowVisible("ReturnToMaincity"));
        // 30 more frames bring the total to 1.75 s.
        RunFrames(30, 0.05f);  // past 1.5 s
        EXPECT_EQ(Windows().IsWindowVisible("ReturnToMaincity"), c.ReturnLater);
        Engine::DestroyNow(m_Guide);
        m_Guide = nullptr;
        // The windows belong to the window manager and stay after the guide is destroyed. One left
        // visible would spoil the next id's checks.
        for (const char* name : {"GuideHand", "GuideDlg", "ReturnToMaincity"})
            Windows().HideWindowByName(name);
        RunFrames(1);
    }
}

// An end of id 1 with a hint effect starts a check that compares the player's place with m_NpcPos.
// Once the player is near, it sends "reachenemy" and switches itself off, so the story gets the
// message once.
TEST_F(BattleGuideTest, TheReachCheckSendsReachEnemyOnceThePlayerIsNear)
{
    Battle();
    NewbieGuide* guide = StartGuide();
    guide->m_HintEffect = "UI/Guide/Pointing";
    // One unit from the origin on the x axis, inside the reach of 2.0 for the player as this
    // fixture places it.
    guide->m_NpcPos = {1.0f, 0.0f, 0.0f};
    Story("OnStoryEnd", std::int32_t{1});
    EXPECT_TRUE(guide->IsDetecting());
    RunFrames(1);
    EXPECT_FALSE(guide->IsDetecting()) << "the player stands within 2.0";
    EXPECT_EQ(m_Queue.Lines, std::vector<std::string>{"story reachenemy"});
    // Without a hint effect the check never starts.
    guide->m_HintEffect.clear();
    Story("OnStoryEnd", std::int32_t{1});
    EXPECT_FALSE(guide->IsDetecting());
}

// Button numbers count from 1 here, so number 2 is Skill1 and number 3 is Skill2. A range that
// runs past the last button is refused as a whole: HideSkillIcon(2, 6) doesn't hide even the valid
// ones.
TEST_F(BattleGuideTest, SkillEffectsStayWithinTheBarsButtons)
{
    Battle();
    NewbieGuide* guide = StartGuide();
    guide->ShowSkillEffects(6, 0.0f, 0.7f);
    guide->HideSkillIcon(2, 6);
    EXPECT_TRUE(InFightUI("SkillBarView/Skill1")->ActiveSelf()) << "beyond the buttons: nothing";
    guide->HideSkillIcon(2, 3);
    EXPECT_FALSE(InFightUI("SkillBarView/Skill1")->ActiveSelf());
    EXPECT_FALSE(InFightUI("SkillBarView/Skill2")->ActiveSelf());
    guide->ShowSkillEffects(2, 0.1f, 0.7f);
    // 10 * 0.02 = 0.2 s, twice the delay of 0.1 s given above.
    RunFrames(10, 0.02f);
    EXPECT_TRUE(InFightUI("SkillBarView/Skill1")->ActiveSelf()) << "the icon is back after its delay";
}

// How the dialog goes on depends on the role's hero: 1 opens a finger window and waits for its
// tween, 2 moves the hand over three points while time already runs, and 3 has no finger step and
// closes at once. In each case time must run again and the dialog must be hidden at the end.
TEST_F(BattleGuideTest, TheExDialogUnlocksWhenItsFingerStepEnds)
{
    Battle(3, 2);
    struct Case {
        int Hero;
        const char* Name;
    };
    for (Case c : {Case{1, "swordsman"}, Case{2, "assassin"}, Case{3, "mage"}}) {
        SCOPED_TRACE(c.Name);
        LobbyClient::Instance().CurrentRole()->m_HeroId = c.Hero;
        // The dialog freezes time on its first frame when the bar asks for the lock. Here the test
        // sets the lock by hand, in place of the bar's own ex guide.
        UIBeginnerGuide::FightSkillBar()->SetLockFrame(true);
        Engine::GameObject* window = Windows().LoadWindowByName("ExGuideDlg", nullptr);
        ASSERT_NE(window, nullptr);
        auto* dialog = window->GetComponent<UIExGuideDlg>();
        dialog->SetTeachWords("Draw the sign");
        EXPECT_EQ(dialog->lblTeachWords.Resolve(*dialog)->Text(), "Draw the sign");
        dialog->SetTweenAlphaDelay(UIHeroType::Jianshi);
        EXPECT_FLOAT_EQ(window->GetComponent<Ui::UITweener>()->Delay(), 5.0f);
        RunFrames(1);
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
        // Called directly, so the test needn't sit through the fade and its delay of 5 s.
        dialog->OnTweenFinished();
        if (c.Hero == 1) {
            EXPECT_TRUE(Windows().IsWindowVisible("ExFinger_jianshi"));
            Windows()
                .TryGetWindowGameObject("ExFinger_jianshi")
                ->GetComponent<UIExFinger_jianshi>()
                ->OnTweenFingerFinished();
            EXPECT_FALSE(Windows().IsWindowVisible("ExFinger_jianshi"));
        } else if (c.Hero == 2) {
            EXPECT_EQ(dialog->FingerPoint(), 0);
            EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
            // The points are counted from 0, so FingerPoint() 2 is the third and last one.
            RunFrames(45, 0.05f);  // 2.25 s: on the third point
            EXPECT_EQ(dialog->FingerPoint(), 2);
            // 25 * 0.05 = 1.25 s more, 3.5 s since the first point, which is past the end of the
            // third.
            RunFrames(25, 0.05f);
            EXPECT_FALSE(Windows().IsWindowVisible("GuideHand"));
            RunFrames(2);
        }
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        EXPECT_FALSE(Windows().IsWindowVisible("ExGuideDlg")) << "the dialog closes with its finger step";
        // Takes the HUD down with the dialogs, which is why Battle() is called again below before
        // the next hero needs a skill bar.
        Windows().UnLoadAllWindow();
        RunFrames(1);
        Battle(3, c.Hero);
    }
    // Destroyed while frozen: the time comes back.
    UIBeginnerGuide::FightSkillBar()->SetLockFrame(true);
    Engine::GameObject* window = Windows().LoadWindowByName("ExGuideDlg", nullptr);
    RunFrames(1);
    Engine::DestroyNow(window);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// The assassin's finger: each point is a fraction of the screen, its z
// unused; the hand stands under it for the rest time of game time.
TEST_F(BattleGuideTest, TheAssassinsHandStandsUnderEachScreenPointInTurn)
{
    Battle(3, 2);
    Engine::GameObject* window = Windows().LoadWindowByName("ExGuideDlg", nullptr);
    ASSERT_NE(window, nullptr);
    auto* dialog = window->GetComponent<UIExGuideDlg>();
    // Set explicitly, because the frame counts below are worked out for exactly 1 s on each point.
    dialog->duration_cike_finger = 1.0f;
    // The z values 7 and -3 are there to be ignored; used as a depth, they would move the expected
    // world point.
    dialog->CikeFingerPos = {Engine::Vector3(0.5f, 0.5f, 7.0f), Engine::Vector3(0.25f, 0.75f, 0.0f),
                             Engine::Vector3(1.0f, 0.0f, -3.0f)};
    const Engine::Camera* camera = Ui::UICamera::MainCamera();
    ASSERT_NE(camera, nullptr);
    // Turns a fraction into pixels of the 1280 by 720 screen: (0.25, 0.75) becomes (320, 540). The
    // depth is 0 for each point.
    auto under = [&](float x, float y) { return camera->ScreenToWorldPoint({x * 1280.0f, y * 720.0f, 0.0f}); };
    dialog->ShowFinger_cike();
    Engine::GameObject* hand = Windows().TryGetWindowGameObject("GuideHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(Windows().IsWindowVisible("GuideHand"));
    struct Stand {
        float X, Y;
    };
    for (Stand at : {Stand{0.5f, 0.5f}, Stand{0.25f, 0.75f}, Stand{1.0f, 0.0f}}) {
        SCOPED_TRACE(at.X);
        // Each round lasts 18 + 2 frames, so the checks fall at about 0.9, 1.9 and 2.9 s, shortly
        // before the hand moves on.
        RunFrames(18, 0.05f);  // 0.9 s: still on this point
        const Engine::Vector3 expected = under(at.X, at.Y);
        EXPECT_NEAR(hand->GetTransform().Position().x, expected.x, 1e-3f);
        EXPECT_NEAR(hand->GetTransform().Position().y, expected.y, 1e-3f);
        EXPECT_NEAR(hand->GetTransform().Position().z, expected.z, 1e-3f);
        RunFrames(2, 0.05f);
    }
    // 0.2 s more, about 3.2 s in all, leaves room for rounding in the summed frame times.
    RunFrames(4, 0.05f);
    EXPECT_FALSE(Windows().IsWindowVisible("GuideHand")) << "gone about 3 s after the start";
}

// The skill bar's ex guide: after its delay of game time the game freezes
// and the dialog opens with the hero's words and fade delay.
TEST_F(BattleGuideTest, TheSkillBarOpensTheExGuideAfterItsDelayWithTheHerosWords)
{
    std::istringstream texts("Id\tString\n506\tSlash twice\n507\tStab thrice\n");
    StrDictionaryProvider::Instance().Load(&texts);
    struct Case {
        int Hero;
        const char* Words;
        float Delay;
    };
    // Heroes 1 and 2 get the entries 506 and 507. Hero 3 has no words, and its -1 marks that no
    // fade delay is checked.
    for (const Case c : {Case{1, "Slash twice", 5.0f}, Case{2, "Stab thrice", 5.0f}, Case{3, "", -1.0f}}) {
        SCOPED_TRACE(c.Hero);
        SkillBar* bar = Battle(3, c.Hero);
        ASSERT_NE(bar, nullptr);
        bar->m_DelayForExGuideDlg = 1.0f;
        bar->ShowExGuideDlg();
        // 8 * 0.1 = 0.8 s, still short of the 1 s delay; the four frames below bring it to 1.2 s.
        // Time has to keep running during the wait, as the delay is counted in game time.
        RunFrames(8, 0.1f);
        EXPECT_FALSE(Windows().IsWindowVisible("ExGuideDlg")) << "still waiting";
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        RunFrames(4, 0.1f);
        EXPECT_FALSE(bar->IsExGuideDlgPending());
        EXPECT_TRUE(Windows().IsWindowVisible("ExGuideDlg"));
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
        EXPECT_TRUE(bar->IsNeedLockGameFrame());
        Engine::GameObject* window = Windows().GetWindowGoByName("ExGuideDlg");
        ASSERT_NE(window, nullptr);
        auto* dialog = window->GetComponent<UIExGuideDlg>();
        EXPECT_EQ(dialog->lblTeachWords.Resolve(*dialog)->Text(), c.Words);
        if (c.Delay >= 0.0f) {
            EXPECT_FLOAT_EQ(window->GetComponent<Ui::UITweener>()->Delay(), c.Delay);
        }
        // The lock is released before the windows go, so the next hero's round starts with running
        // time, which its first check expects.
        bar->SetLockFrame(false);
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
}

// Counts scene objects after the first opening and after nineteen more. The windows may be created
// once and kept, but anything that grows with each opening would raise the count.
TEST_F(BattleGuideTest, TwentyExDialogsToTheirFingersEndLeaveWhatOneLeaves)
{
    Battle(3, 1);
    auto cycle = [&] {
        // Made once (hidden), shown again for every opening.
        Engine::GameObject* window = Windows().TryGetWindowGameObject("ExGuideDlg");
        ASSERT_NE(window, nullptr);
        // Set anew for each opening, because the end of the finger step releases the lock.
        UIBeginnerGuide::FightSkillBar()->SetLockFrame(true);
        Windows().ShowWindowByName("ExGuideDlg");
        auto* dialog = window->GetComponent<UIExGuideDlg>();
        dialog->SetTweenAlphaDelay(UIHeroType::Jianshi);
        RunFrames(1);
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
        dialog->OnTweenFinished();
        Engine::GameObject* finger = Windows().TryGetWindowGameObject("ExFinger_jianshi");
        ASSERT_NE(finger, nullptr);
        finger->GetComponent<UIExFinger_jianshi>()->OnTweenFingerFinished();
        RunFrames(2);
        EXPECT_FALSE(Windows().IsWindowVisible("ExGuideDlg"));
        EXPECT_FALSE(Windows().IsWindowVisible("ExFinger_jianshi"));
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    };
    cycle();
    // Extra frames on both sides of the comparison let delayed destruction finish, so that objects
    // about to go aren't counted.
    RunFrames(2);
    const std::size_t once = Engine::SceneObjectCount();
    for (int i = 1; i < 20; ++i)
        cycle();
    RunFrames(2);
    EXPECT_EQ(Engine::SceneObjectCount(), once);
}

TEST_F(BattleGuideTest, StoryStartsAndEndsSwitchTheSkillButtonsAndTheSmallOperationsDoTheirOneThing)
{
    Battle();
    NewbieGuide* guide = StartGuide();
    ASSERT_TRUE(guide->IsActiveGuide());
    Engine::GameObject* view = InFightUI("SkillBarView");
    ASSERT_NE(view, nullptr);
    // Gathered once, before the stories run, so the number of enabled buttons can be compared with
    // the same full set each time.
    const auto buttons = QORUtils::GetComponentsInAllChildren<Ui::UIButton>(view->GetTransform());
    ASSERT_FALSE(buttons.empty());
    auto enabled = [&buttons] {
        int count = 0;
        for (const Ui::UIButton* button : buttons)
            count += button->IsEnabled() ? 1 : 0;
        return count;
    };

    // A story's start disables every skill button; an end of id 2 only
    // gives them back.
    Story("OnStoryStart");
    EXPECT_EQ(enabled(), 0);
    Story("OnStoryEnd", std::int32_t{2});
    EXPECT_EQ(enabled(), static_cast<int>(buttons.size()));
    // 100 * 0.02 = 2 s is longer than both the hint's and the way back's delay, so neither can
    // still be pending.
    RunFrames(100, 0.02f);
    EXPECT_FALSE(guide->IsDetecting());
    EXPECT_FALSE(Windows().IsWindowVisible("GuideDlg"));
    // Not even created: the manager has no such window yet, which is stronger than finding it
    // hidden.
    EXPECT_EQ(Windows().GetWindowGoByName("ReturnToMaincity"), nullptr);

    // An end of id 4 opens the way back after 1.5 s.
    Story("OnStoryEnd", std::int32_t{4});
    RunFrames(70, 0.02f);  // 1.4 s
    EXPECT_EQ(Windows().GetWindowGoByName("ReturnToMaincity"), nullptr);
    // 0.2 s more makes 1.6 s, just past the delay.
    RunFrames(10, 0.02f);
    EXPECT_TRUE(Windows().IsWindowVisible("ReturnToMaincity"));

    // The partner summon waits for window guide 29, then triggers its guides on the HUD.
    auto provider = std::make_unique<NewbieGuideProvider>();
    LoadGuideRows(*provider, {{.Id = 40, .Trigger = 12, .Path = "SkillBarView/Skill0/skill0"}});
    UIBeginnerGuideManager& manager = UIBeginnerGuideManager::Instance();
    manager.InitNewbieGuideData(*provider);
    Story("OnSummonPartner");
    // With guide 29 still open the summon does nothing; once its state is 1, the same message
    // starts guide 40.
    EXPECT_NE(manager.CurrentGuideId(), 40);
    manager.SetGuideState(29, 1);
    Story("OnSummonPartner");
    EXPECT_EQ(manager.CurrentGuideId(), 40);

    // Closing the controller switches the joystick off.
    JoyStickInputProvider::SetJoyStickEnable(true);
    Story("OnCloseController");
    EXPECT_FALSE(JoyStickInputProvider::JoyStickEnable());
}

TEST_F(BattleGuideTest, TheCorpsTriggersFireWhileAnyOfTheirGuidesIsUnfinished)
{
    auto provider = std::make_unique<NewbieGuideProvider>();
    LoadGuideRows(*provider,
                  {{.Id = 55, .Trigger = 20, .Path = "Button"}, {.Id = 53, .Trigger = 19, .Path = "Button"}});
    UIBeginnerGuideManager::Instance().InitNewbieGuideData(*provider);
    // The listed ids are the guides this role has finished. Of the two rows above 53 is among them
    // and 55 is not, so the creation trigger has something to start and the list trigger hasn't.
    MakeGuideRole(10, {56, 57, 58, 59, 60, 53, 54});
    struct Case {
        const char* Name;
        bool Create;
        int Expected;
    };
    for (Case c : {Case{"creation: 55 unfinished", true, 55}, Case{"list: all finished", false, -1}}) {
        SCOPED_TRACE(c.Name);
        // The round before may have left a guide running, so the manager is emptied and the rows
        // are loaded again.
        UIBeginnerGuideManager::Instance().Reset();
        UIBeginnerGuideManager::Instance().InitNewbieGuideData(*provider);
        Engine::GameObject* window = Engine::CreateGameObject("CorpsWindow");
        // Kept inactive while it is put together, so that the trigger first runs when the button
        // its guide points to is already in place.
        window->SetActive(false);
        Engine::GameObject* button = Engine::CreateGameObject("Button");
        button->GetTransform().SetParent(&window->GetTransform());
        if (c.Create)
            window->AddComponent<NewCorpsCreateGuide>();
        else
            window->AddComponent<NewCorpsJoinGuide>();
        window->SetActive(true);
        RunFrames(1);
        EXPECT_EQ(UIBeginnerGuideManager::Instance().CurrentGuideId() == c.Expected, c.Expected != -1);
        // -1 marks the case in which no guide should start; the missing guide hand shows it.
        if (c.Expected == -1) {
            EXPECT_EQ(UIBeginnerGuideManager::Instance().CurrentGuideHand(), nullptr);
        }
        Engine::DestroyNow(window);
    }
}

// Lookups by path fail at run time and not at compile time, so the templates are checked against
// the code here. A control renamed or moved in a template then fails in this place and not in the
// middle of a battle.
TEST_F(BattleGuideTest, TheGuideTemplatesHoldEveryPathTheirCodeLooksUp)
{
    // The check returns the problems it found as text, so a failure prints them; an empty list
    // means that each path was found.
    EXPECT_EQ(CheckWindowTemplate<UIExGuideDlg>("UI/Guide/ExGuideDlg"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UIGuideStartGame>("UI/Guide/GuideStartGame"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<SkillBar>("UI/Battle/FightUI"), std::vector<std::string>{});
    for (const char* path : {"UI/Guide/ExGuideDlg", "UI/Guide/ExFinger_jianshi", "UI/Guide/ReturnToMaincity",
                             "UI/Guide/Pointing", "UI/Fixture/GuideCityFixture"}) {
        SCOPED_TRACE(path);
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>(path);
        ASSERT_NE(original, nullptr);
    }
    // The fade-in of the dialog and the finger animation are tweens of their windows.
    Engine::GameObject* dialog = LoadTemplate("UI/Guide/ExGuideDlg");
    EXPECT_NE(dialog->GetComponent<Ui::UITweener>(), nullptr);
    EXPECT_TRUE(dialog->GetComponent<Ui::UITweener>()->IgnoreTimeScale()) << "it fades in while the battle is frozen";
    Engine::GameObject* finger = LoadTemplate("UI/Guide/ExFinger_jianshi");
    EXPECT_NE(finger->GetComponentInChildren<Ui::UITweener>(true), nullptr);
    // The placer's paths in the battle HUD and the joystick's stick.
    Engine::GameObject* fight = LoadTemplate("UI/Battle/FightUI");
    // The skill buttons and the common attack are the same paths that the finger presses in the
    // tests above.
    for (const char* path : {"SkillBarView/Skill0/skill0", "SkillBarView/Skill3/skill0", "CommonSkill", "ExSkill"})
        EXPECT_NE(fight->GetTransform().Find(path), nullptr) << path;
    Engine::GameObject* joystick = LoadTemplate("UI/Battle/Joystick");
    auto* stick = joystick->GetComponentInChildren<ScreenJoyStick>(true);
    ASSERT_NE(stick, nullptr);
    // Looked up as in the joystick hint: from the component's own object, by its first image path.
    EXPECT_NE(stick->GetGameObject().GetTransform().Find(stick->ImagePaths()[0]), nullptr);
    // The markers the chains and the guide's target window use.
    Engine::GameObject* city = LoadTemplate("UI/Fixture/GuideCityFixture");
    for (const char* path : {"Entrance/Bag", "Entrance/Hidden", "List/A", "Skills/Grid", "Sibling/Two"})
        EXPECT_NE(city->GetTransform().Find(path), nullptr) << path;
}

}
}
