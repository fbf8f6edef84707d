// The battle input binding in a small scene (the terrain under a camera
// looking straight down, the player's character at (-10, 0, 0)): gestures,
// hints, finger events and joystick moves in; skill casts, attack stops,
// the logic's gesture and joystick records and the feedback topics out.
// The four commands scene stories publish by name are checked for their
// values.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../../Common/Support/LogCapture.h"
#include "../HandOverFixture.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/binding/ReceiveInput.h"
#include "frontend/input/binding/ScreenJoyStick.h"
#include "frontend/input/binding/SkillInputSink.h"
#include "frontend/input/touch/Gesture.h"
#include "frontend/input/touch/TapRecognizer.h"
#include "frontend/toolkitui/QORUiRoot.h"

using namespace TouchTests;

namespace {

// Input enters the binding by four roads: gestures handed straight to its methods, topics
// published on the graphic side's channel, touches played through frames, and the joystick's
// static events. Results are read from the recorded skill calls, the recorded topics, the joystick
// record in GfxSystem and, once RunLogic has run, the logic's records. The skill sink, the input
// mode and the touch and joystick switches are shared static state, so SetUp puts them in a known
// state and TearDown resets them. Coordinates are rounded to whole numbers before they go into
// strings, which keeps small projection errors out of the comparisons.
std::string Num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// Calls of different kinds go into one list, so a test checks their order as well as their number.
// The character's object is left out of the text, so these strings do not show who cast.
class RecordedSkills final : public SkillInputSink {
public:
    void PushSkill(Engine::GameObject*, SkillCategory category, const Engine::Vector3& target) override
    {
        // Height is left out here, while StartAttack writes it: category 2 at (5, 0, 3) becomes
        // "push 2 5,3".
        Calls.push_back("push " + std::to_string(static_cast<int>(category)) + " " + Num(target.x) + "," +
                        Num(target.z));
    }
    void BreakSkill(Engine::GameObject*, SkillCategory) override { Calls.push_back("break"); }
    void StartAttack(Engine::GameObject*, const Engine::Vector3& target) override
    {
        Calls.push_back("attack " + Num(target.x) + "," + Num(target.y) + "," + Num(target.z));
    }
    void StopAttack(Engine::GameObject*) override { Calls.push_back("stop"); }
    void PushEquipSkill(Engine::GameObject*, int) override { Calls.push_back("equip"); }
    void BreakEquipSkill(Engine::GameObject*, int) override { Calls.push_back("unequip"); }
    void ChangeSkillControlMode(Engine::GameObject*, bool) override { Calls.push_back("mode"); }
    std::vector<std::string> Calls;
};

class ReceiveInputTest : public HandOverFixture {
protected:
    void SetUp() override
    {
        HandOverFixture::SetUp();
        // Installed before the binding is created, so the recorder is there from the binding's
        // first call.
        SkillInputSink::SetCurrent(&m_Skills);
        m_SavedMode = QORUiRoot::InputMode();
        QORUiRoot::SetInputMode(InputType::Touch);
        TouchManager::SetTouchEnable(true);
        MakeGround();
        MakePlayer();
        Engine::GameObject* holder = Engine::CreateGameObject("Binding");
        m_Input = holder->AddComponent<ReceiveInput>();
        // Named before the first frame; the hint test expects the tip object to exist, hidden,
        // once SetUp is over.
        m_Input->SetSkillTipTemplate("Effect/Indicator/ring");
        Frame();
        auto& channel = LogicSystem::EventChannelForGfx();
        m_Receipts.Add(channel,
                       channel.Subscribe(GfxTopics::GeUiAngle, [this](Engine::Vector2 at, SkillCategory c, bool cd) {
                           // The suffix appears when the flag is true. The expected strings have
                           // no suffix, so they also require the flag to be false.
                           m_Topics.push_back("ge_ui_angle " + Num(at.x) + "," + Num(at.y) + " " +
                                              std::to_string(static_cast<int>(c)) + (cd ? " cd" : ""));
                       }));
        m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeFingerEvent, [this](Engine::Vector2 at, bool down) {
            m_Topics.push_back("ge_finger_event " + Num(at.x) + "," + Num(at.y) + (down ? " down" : " up"));
        }));
    }
    void TearDown() override
    {
        // The handlers capture this fixture and the channel is reached through a static call, so
        // they are unsubscribed while the fixture is still whole.
        m_Receipts.Clear();
        // The sink points at a member of this fixture and must not stay installed after it is
        // gone.
        SkillInputSink::SetCurrent(nullptr);
        QORUiRoot::SetInputMode(m_SavedMode);
        // The story command test leaves these switches off after an accepted false, so they are
        // turned on again for the next test.
        TouchManager::SetTouchEnable(true);
        JoyStickInputProvider::SetJoyStickEnable(true);
        HandOverFixture::TearDown();
    }
    // The screen pixel over a ground point.
    static Engine::Vector2 ScreenOf(const Engine::Vector3& ground)
    {
        const Engine::Vector3 s = Engine::Camera::Main()->WorldToScreenPoint(ground);
        return {s.x, s.y};
    }
    // Start and current position are the same screen pixel. The binding is given no ground point,
    // so an expected "5,3" also proves that it found its way back from the pixel to the ground.
    std::unique_ptr<Gesture> Stroke(SkillCategory category, int section, Engine::Vector3 at = {5, 0, 3})
    {
        auto gesture = std::make_unique<Gesture>();
        gesture->SetSkillTags(category);
        gesture->SetSectionNum(section);
        gesture->SetStartPosition(ScreenOf(at));
        gesture->SetPosition(ScreenOf(at));
        return gesture;
    }
    // Shown instances of the ring template at the top of the scene.
    static int ShownRings()
    {
        int count = 0;
        // Just the active top-level objects are counted, so a hidden skill tip made from the same
        // template does not add to the result.
        for (Engine::GameObject* root : Engine::SceneRoots())
            count += root->ActiveSelf() && root->Name().starts_with("ring") ? 1 : 0;
        return count;
    }
    void Publish(const char* name, ObjectArray values)
    {
        // The values travel as an untyped array under a plain name, which lets a test send a wrong
        // type or a wrong number of values.
        LogicSystem::EventChannelForGfx().Publish(name, "Input", values);
    }

    RecordedSkills m_Skills;
    // Owned by the "Binding" object in the scene; once that object is destroyed the pointer must
    // not be used.
    ReceiveInput* m_Input = nullptr;
    InputType m_SavedMode = InputType::Touch;
    ScopedReceipts m_Receipts;
    std::vector<std::string> m_Topics;
};

TEST_F(ReceiveInputTest, StrokesCastTheirSkillsInDrawingOrder)
{
    // With Flush set, the step publishes the command and its category and section are ignored.
    struct Step {
        SkillCategory Category;
        int Section;
        bool Flush = false;
    };
    // In the third case each stroke stops the attack at once, giving three "stop" entries, while
    // A, B and C wait. The flush then casts 2, 3 and 4 in that order. A first section keeps its
    // start point (5,3); later sections are cast at 0,0. A first section also sends one record to
    // the logic, so that case ends with one record and the case with two first sections ends with
    // two.
    const struct {
        const char* Name;
        std::vector<Step> Steps;
        std::vector<std::string> Calls;
        std::size_t Waiting;
        std::size_t LogicRecords;
    } cases[] = {
        {"a first section waits with its start point and goes to the logic",
         {{SkillCategory::kSkillA, 0}},
         {"stop"},
         1,
         1},
        {"a second section without a waiting skill is cast at once",
         {{SkillCategory::kSkillB, 1}},
         {"stop", "push 3 0,0"},
         0,
         0},
        {"later sections wait behind the first, one flush casts them in order",
         {{SkillCategory::kSkillA, 0}, {SkillCategory::kSkillB, 1}, {SkillCategory::kSkillC, 2}, {{}, 0, true}},
         {"stop", "stop", "stop", "push 2 5,3", "push 3 0,0", "push 4 0,0"},
         0,
         1},
        {"a new first section drops what was waiting",
         {{SkillCategory::kSkillA, 0}, {SkillCategory::kSkillB, 1}, {SkillCategory::kSkillD, 0}, {{}, 0, true}},
         {"stop", "stop", "stop", "push 5 5,3"},
         0,
         2},
        {"a flush with nothing waiting casts nothing", {{{}, 0, true}}, {}, 0, 0},
        {"kNone, kAttack and categories above kSkillE cast nothing and keep the buffer",
         {{SkillCategory::kSkillE, 0},
          {SkillCategory::kNone, 1},
          {SkillCategory::kAttack, 0},
          {SkillCategory::kRoll, 1},
          {SkillCategory::kEx, 0}},
         {"stop"},
         1,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Skills.Calls.clear();
        m_Records.clear();
        // A case can end with a skill still waiting, as the first one does. This flush empties the
        // buffer, and the calls it causes are cleared below so that they do not count for the next
        // case.
        Publish("Ai_InputSkillCmd", MakeArgs(0));
        m_Skills.Calls.clear();
        for (const Step& step : c.Steps) {
            if (step.Flush) {
                // The 7 appears in no expected call: what is cast comes from the waiting strokes,
                // and with none waiting nothing is cast.
                Publish("Ai_InputSkillCmd", MakeArgs(7));
                continue;
            }
            auto gesture = Stroke(step.Category, step.Section);
            m_Input->OnGestureEvent(gesture.get());
        }
        // The logic's records arrive on its own turn, so it must run before they are counted.
        RunLogic();
        EXPECT_EQ(m_Skills.Calls, c.Calls);
        EXPECT_EQ(m_Input->WaitingSkills().size(), c.Waiting);
        EXPECT_EQ(m_Records.size(), c.LogicRecords);
    }
}

TEST_F(ReceiveInputTest, ADoubleTapOnOpenGroundStopsTheAttack)
{
    Engine::GameObject* holder = Engine::CreateGameObject("Taps");
    auto* recognizer = holder->AddComponent<TapRecognizer>();
    // The stroke has category kNone and section 0; what marks it as a double tap is this message
    // name on its recognizer.
    recognizer->SetEventMessageName("OnDoubleTap");
    const struct {
        const char* Name;
        Engine::Vector3 At;
        // An id of 0 is a picked enemy and -1 means nothing is picked, so zero must not be treated
        // as empty.
        int Selected;
        bool Stops;
    } cases[] = {
        {"on open ground with nothing picked", {5, 0, 3}, -1, true},
        {"on an enemy", {5, 0, 3}, 0, false},
        {"with a zero start point (off the ground)", {0, 0, 0}, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Skills.Calls.clear();
        auto gesture = Stroke(SkillCategory::kNone, 0, c.At);
        gesture->SetRecognizer(recognizer);
        gesture->SetSelectedID(c.Selected);
        // True for the third case alone. The pixel over (0, 0, 0) would still hit the ground, so
        // the start point is moved a million pixels away, where the lookup finds none.
        if (!c.Stops && c.Selected < 0)
            gesture->SetStartPosition({1e6f, 1e6f});
        m_Input->OnGestureEvent(gesture.get());
        EXPECT_EQ(m_Skills.Calls, c.Stops ? std::vector<std::string>{"stop"} : std::vector<std::string>{});
    }
}

TEST_F(ReceiveInputTest, OnlyASucceededHintShowsTheArrowAndSectionZeroTheTip)
{
    ASSERT_NE(m_Input->SkillTip(), nullptr);
    EXPECT_FALSE(m_Input->SkillTip()->ActiveSelf()) << "hidden when made";
    const struct {
        const char* Name;
        HintType Flag;
        SkillCategory Category;
        int Section;
        // The arrow and the tip are separate results: success in section 1 gives the arrow without
        // the tip, and section 0 gives both.
        bool Angle;
        bool Tip;
    } cases[] = {
        {"a hint", HintType::Hint, SkillCategory::kSkillA, 0, false, false},
        {"a failure", HintType::RFailure, SkillCategory::kSkillA, 0, false, false},
        {"no flag", HintType::None, SkillCategory::kSkillA, 0, false, false},
        {"success, section 0", HintType::RSucceed, SkillCategory::kSkillB, 0, true, true},
        {"success, section 1", HintType::RSucceed, SkillCategory::kSkillB, 1, true, false},
        {"Q with its window closed shows nothing", HintType::RSucceed, SkillCategory::kSkillQ, 0, false, false},
        {"E with its window closed shows nothing", HintType::RSucceed, SkillCategory::kSkillE, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Topics.clear();
        // A tip shown by the previous case would stay visible and spoil the section 1 case, which
        // expects none.
        m_Input->HideSkillTip();
        auto gesture = Stroke(c.Category, c.Section);
        gesture->SetHintFlag(c.Flag);
        m_Input->OnGestureHintEvent(gesture.get());
        EXPECT_EQ(m_Topics.size(), c.Angle ? 1u : 0u);
        // The size check above does not end the test, so the list is tested again before its first
        // entry is read.
        if (c.Angle && !m_Topics.empty()) {
            const Engine::Vector2 at = ScreenOf({5, 0, 3});
            EXPECT_EQ(m_Topics[0], "ge_ui_angle " + Num(at.x) + "," + Num(at.y) + " " +
                                       std::to_string(static_cast<int>(c.Category)));
        }
        EXPECT_EQ(m_Input->SkillTip()->ActiveSelf(), c.Tip);
    }
    // The tip faces away from the character (at x -10) towards the point.
    auto gesture = Stroke(SkillCategory::kSkillA, 0, {5, 0, 0});
    gesture->SetHintFlag(HintType::RSucceed);
    m_Input->OnGestureHintEvent(gesture.get());
    const Engine::Vector3 forward = m_Input->SkillTip()->GetTransform().Forward();
    // From the character at (-10, 0, 0) to the point (5, 0, 0) is (15, 0, 0), which has the unit
    // direction (1, 0, 0).
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-3f);
    // Hides the tip through the topic, where the loop above called the method directly.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::HideSkillTip);
    EXPECT_FALSE(m_Input->SkillTip()->ActiveSelf());
}

TEST_F(ReceiveInputTest, JoystickMovesNeedAFingerAndTheReleaseAlwaysStops)
{
    MakeManager();
    Frame();
    // No finger down: the move is ignored.
    ScreenJoyStick::OnJoystickMoveEnd(0.0f, 0.0f);
    ScreenJoyStick::OnJoystickMove(0.0f, 30.0f);
    // The release just before left -1 in the record; an accepted move would have replaced it with
    // 0, the angle for straight up.
    EXPECT_EQ(GfxSystem::Instance().Input().CurJoyDir(), -1.0f);
    Touch(0, Engine::TouchPhase::Began, 100.0f, 100.0f);
    Frame();
    // Without a registered finger the moves below would be ignored, so the test ends here if there
    // is none.
    ASSERT_GT(TouchManager::Touches().Count(), 0);
    // The angle is measured in radians from straight up, as atan2(x, y): (30, 0) gives a quarter
    // turn, 1.5708, and (-4, -4) gives -2.3562. The target is the character's position plus the
    // move, with the stick's y used as z: (-10, 0, 0) and (-4, -4) give (-14, 0, -4).
    const struct {
        float X, Y;
        float Towards;
        Engine::Vector3 Target;
    } moves[] = {
        {0.0f, 30.0f, 0.0f, {-10.0f, 0.0f, 30.0f}},
        {30.0f, 0.0f, 1.5707964f, {20.0f, 0.0f, 0.0f}},
        {-4.0f, -4.0f, -2.3561945f, {-14.0f, 0.0f, -4.0f}},
    };
    for (const auto& m : moves) {
        ScreenJoyStick::OnJoystickMove(m.X, m.Y);
        EXPECT_NEAR(GfxSystem::Instance().Input().CurJoyDir(), m.Towards, 1e-4f);
        const Engine::Vector3 t = GfxSystem::Instance().Input().CurJoyTargetPos();
        EXPECT_NEAR(t.x, m.Target.x, 1e-4f);
        EXPECT_NEAR(t.z, m.Target.z, 1e-4f);
    }
    // Held exactly at the centre: nothing is sent.
    ScreenJoyStick::OnJoystickMove(0.0f, 0.0f);
    // Still the angle of the last row in the table, which shows that the centred move left the
    // record alone.
    EXPECT_NEAR(GfxSystem::Instance().Input().CurJoyDir(), -2.3561945f, 1e-4f);
    ScreenJoyStick::OnJoystickMoveEnd(0.0f, 0.0f);
    // The finger is still down here, while the release at the start of the test had none; both
    // leave -1.
    EXPECT_EQ(GfxSystem::Instance().Input().CurJoyDir(), -1.0f);
    const Engine::Vector3 stop = GfxSystem::Instance().Input().CurJoyTargetPos();
    // A stop carries a zero target, not the character's own position at x -10.
    EXPECT_EQ(stop.x, 0.0f);
    EXPECT_EQ(stop.z, 0.0f);
}

TEST_F(ReceiveInputTest, FingerEventsPublishPressAndReleaseWhileGesturesAreOn)
{
    MakeManager();
    Frame();
    Touch(0, Engine::TouchPhase::Began, 100.0f, 120.0f);
    Frame();
    // The move itself publishes nothing; it shows up just as the new position, 110, in the release
    // topics.
    Touch(0, Engine::TouchPhase::Moved, 110.0f, 120.0f);
    Frame();
    Touch(0, Engine::TouchPhase::Ended, 110.0f, 120.0f);
    Frame();
    // The lift is the finger's up event and its move's end, each a release.
    EXPECT_EQ(m_Topics, (std::vector<std::string>{"ge_finger_event 100,120 down", "ge_finger_event 110,120 up",
                                                  "ge_finger_event 110,120 up"}));
    m_Topics.clear();
    // Touches are still played after this, so the empty list shows that the gesture switch alone
    // silences both topics.
    TouchManager::SetGestureEnable(false);
    Touch(0, Engine::TouchPhase::Began, 100.0f, 120.0f);
    Frame();
    Touch(0, Engine::TouchPhase::Ended, 100.0f, 120.0f);
    Frame();
    // This fixture's own TearDown resets the touch and joystick switches but not this one, so the
    // test turns it back on itself.
    TouchManager::SetGestureEnable(true);
    EXPECT_TRUE(m_Topics.empty());
}

TEST_F(ReceiveInputTest, AttacksAndEffectsFollowTheCommands)
{
    auto& channel = LogicSystem::EventChannelForGfx();
    // The leading 3 does not reach the recorded call; the three coordinates do, height included.
    channel.Publish(GfxTopics::AiInputAttackCmd, 3, 1.0f, 2.0f, 3.0f);
    EXPECT_EQ(m_Skills.Calls, (std::vector<std::string>{"attack 1,2,3"}));

    // Lock and landmark share the ring template, so one count covers both. The cases tell whether
    // an effect appeared, not which of the two it was.
    m_Input->SetLockTemplate("Effect/Indicator/ring");
    m_Input->SetLandmarkTemplate("Effect/Indicator/ring");
    const struct {
        const char* Name;
        InputType Mode;
        GestureEvent Kind;
        bool Selected, Logic;
        bool Effect;
    } cases[] = {
        {"a tapped enemy gets the lock", InputType::Touch, GestureEvent::OnSingleTap, true, false, true},
        {"the logic's own selection shows nothing", InputType::Touch, GestureEvent::OnSingleTap, true, true, false},
        {"a ground point gets the landmark", InputType::Touch, GestureEvent::OnSingleTap, false, false, true},
        {"another gesture shows nothing", InputType::Touch, GestureEvent::OnDoubleTap, false, false, false},
        {"joystick mode shows no lock", InputType::Joystick, GestureEvent::OnSingleTap, true, false, false},
        {"joystick mode shows no landmark", InputType::Joystick, GestureEvent::OnSingleTap, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QORUiRoot::SetInputMode(c.Mode);
        // Rings from earlier cases may still be shown, so the change in the count is compared and
        // not the count itself.
        const int before = ShownRings();
        // The gesture kind is sent as a 32-bit integer, not as the enum.
        channel.Publish(GfxTopics::OpInputEffect, static_cast<std::int32_t>(c.Kind), 4.0f, 0.0f, 6.0f, c.Selected,
                        c.Logic);
        const int after = ShownRings();
        EXPECT_EQ(after - before, c.Effect ? 1 : 0);
    }
}

TEST_F(ReceiveInputTest, StoryCommandsWithTheWrongValuesAreRefusedAndLogged)
{
    // A command is refused for a wrong number of values or a wrong type, with no conversion
    // between types: the integer 0 is not taken for false, nor true or "1" for an integer.
    const struct {
        const char* Event;
        ObjectArray Values;
        bool Refused;
    } cases[] = {
        {"SetTouchEnable", MakeArgs(false), false},      {"SetTouchEnable", MakeArgs("false"), true},
        {"SetTouchEnable", MakeArgs(false, true), true}, {"SetTouchEnable", {}, true},
        {"SetTouchEnable", MakeArgs(0), true},           {"SetJoystickEnable", MakeArgs(false), false},
        {"SetJoystickEnable", MakeArgs(1.5f), true},     {"Ai_InputSkillCmd", MakeArgs("1"), true},
        {"Ai_InputSkillCmd", MakeArgs(1, 2), true},      {"Ai_InputSkillPursuitCmd", MakeArgs(true), true},
        {"Ai_InputSkillPursuitCmd", MakeArgs(4), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Event) + " with " + std::to_string(c.Values.size()) + " values");
        // Both switches start on and the accepted commands send false, so a switch that is still
        // on afterwards means the command was refused. That is why the checks below compare the
        // switch with Refused.
        TouchManager::SetTouchEnable(true);
        JoyStickInputProvider::SetJoyStickEnable(true);
        // A new capture for each case, so a refusal logged by an earlier one is not counted again.
        LogCapture log;
        Publish(c.Event, c.Values);
        EXPECT_EQ(log.CountContaining(std::string("\"") + c.Event + "\" refused"), c.Refused ? 1u : 0u);
        if (std::string(c.Event) == "SetTouchEnable") {
            EXPECT_EQ(TouchManager::TouchEnable(), c.Refused);
        }
        if (std::string(c.Event) == "SetJoystickEnable") {
            EXPECT_EQ(JoyStickInputProvider::JoyStickEnable(), c.Refused);
        }
    }
}

TEST_F(ReceiveInputTest, ADestroyedBindingHearsNothing)
{
    Engine::Destroy(&m_Input->GetGameObject());
    // Gives the destruction a frame to take effect before anything is published.
    Frame();
    m_Skills.Calls.clear();
    auto record = std::make_shared<GestureArgs>();
    // A marker value: a stop from the binding would overwrite it with -1, so finding 5 at the end
    // shows that nothing was written.
    record->towards = 5.0f;
    LogicSystem::SetJoystickInfo(record);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::AiInputAttackCmd, 3, 1.0f, 2.0f, 3.0f);
    // With the binding gone the event may have no subscriber, so it is raised in the form that
    // allows for none.
    ScreenJoyStick::OnJoystickMoveEnd.InvokeIfAny(0.0f, 0.0f);
    EXPECT_TRUE(m_Skills.Calls.empty());
    EXPECT_EQ(GfxSystem::Instance().Input().CurJoyDir(), 5.0f) << "no stop record from a destroyed binding";
}

}
