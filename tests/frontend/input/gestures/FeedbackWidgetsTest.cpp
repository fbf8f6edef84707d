// The direction arrow and the touch circle through the window manager's
// sample rows: quick-turn arrows after another and after a straight one,
// the cool-down flag and "ge_skill_false", the arrow's pop and fade by real
// time, the circle's fade after a lift, and both templates against the
// paths the widgets look up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../../../Client/Network/RoomTestSupport.h"
#include "../../Support/TemplateCheck.h"
#include "../../toolkitui/ToolkitFixture.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomMessageHandlers.h"
#include "Client/Network/RoomWorld.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/input/gestures/DirectionUI.h"
#include "frontend/input/gestures/FeedbackSteps.h"
#include "frontend/input/gestures/GestureComponents.h"
#include "frontend/input/gestures/TouchCircle.h"

namespace FrontendTests {
namespace FeedbackWidgetCases {

// The colour channels run up to 255 while alpha runs up to 1. SameColor compares exactly, so these
// have to equal the values the widgets set.
constexpr Engine::Color c_White{255.0f, 255.0f, 255.0f, 1.0f};
constexpr Engine::Color c_Red{255.0f, 0.0f, 0.0f, 1.0f};

// The two rows of the sample window table (hidden at load, battle scenes).
constexpr const char* c_Rows = "13\tDirection\tUI/Battle/Direction\t\t\t\t\t\t\t\t0\t3,4,6,7\t\n"
                               "14\tTouchCircle\tUI/Battle/TouchCircle\t\t\t\t\t\t\t\t0\t3,4,6,7\t\n";

// Exact comparison works because the colours are assigned whole and not computed. Alpha counts
// too, so a sprite has to be checked before its fade begins.
bool SameColor(const Engine::Color& a, const Engine::Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The same turn (q and -q turn alike).
::testing::AssertionResult SameTurn(const Engine::Quaternion& actual, const Engine::Quaternion& expected)
{
    // Normalizing lets the tables write 0.7 for 0.7071. The dot product of two unit quaternions is
    // 1 or -1 exactly when they give the same turn, hence the absolute value below. The actual
    // quaternion is not normalized here, so it has to be of unit length already.
    const Engine::Quaternion e = expected.Normalized();
    const float dot = actual.x * e.x + actual.y * e.y + actual.z * e.z + actual.w * e.w;
    if (std::fabs(std::fabs(dot) - 1.0f) < 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "turn (" << actual.x << ", " << actual.y << ", " << actual.z << ", "
                                         << actual.w << "), expected (" << e.x << ", " << e.y << ", " << e.z << ", "
                                         << e.w << ")";
}

// Loads the arrow and circle windows from the sample rows and drives them through the event
// channel alone, as the game would. A published event acts on the widgets at once, while the
// animations advance only with RunFrames, so tests can check the state between the two.
class FeedbackWidgetsTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // The widget types are registered and the rows put in place before LoadAllWindows, which
        // builds the windows from them.
        RegisterGestureComponents();
        UIManager::SkillDrectorColor = c_White;
        UseRows(c_Rows);
        Windows().LoadAllWindows(UISceneType::PveScene, UICameraObject()->GetComponent<Engine::Camera>());
        RunFrames(1);
    }
    void TearDown() override
    {
        // The colour is static and shared by both widgets. A test that ends on red would otherwise
        // tint the next one.
        UIManager::SkillDrectorColor = c_White;
        ToolkitFixture::TearDown();
    }

    // Looked up afresh on each call, because tests rebuild the fixture between cases and one of
    // them has the windows destroyed. Gives null when the window is gone.
    DirectionUI* Arrow()
    {
        Engine::GameObject* object = Windows().GetWindowGoByName(DirectionUI::c_WindowName);
        return object ? object->GetComponent<DirectionUI>() : nullptr;
    }
    // Needs the window to exist, since the result of Arrow is used unchecked. Tests that rebuild
    // the fixture assert on Arrow first.
    Ui::UISprite* ArrowSprite() { return Arrow()->m_Arrow.Resolve(*Arrow()); }
    TouchCircle* Circle()
    {
        Engine::GameObject* object = Windows().GetWindowGoByName(TouchCircle::c_WindowName);
        return object ? object->GetComponent<TouchCircle>() : nullptr;
    }
    Ui::UISprite* CircleSprite() { return Circle()->m_Circle.Resolve(*Circle()); }

    static void Angle(float x, float y, SkillCategory category, bool inCoolDown = false)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiAngle, Engine::Vector2(x, y), category, inCoolDown);
    }
    static void Finger(float x, float y, bool down)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeFingerEvent, Engine::Vector2(x, y), down);
    }
    Engine::Vector3 UiPoint(float x, float y)
    {
        return UICameraObject()->GetComponent<Engine::Camera>()->ScreenToWorldPoint(Engine::Vector3(x, y, 0.0f));
    }
};

TEST(FeedbackStepsTest, StepsRoundToTheNearestWithHalvesToEven)
{
    struct Case {
        float seconds;
        int step;
    };
    // A step lasts 0.03 s, and the exact halves show the rounding: 0.045 s is 1.5 steps and goes
    // up to 2, while 0.075 s is 2.5 steps and goes down to 2. Likewise 0.105 s (3.5) gives 4 and
    // 0.135 s (4.5) also gives 4.
    const Case cases[] = {{0.0f, 0},  {0.01f, 0},  {0.015f, 0}, {0.016f, 1}, {0.03f, 1},  {0.045f, 2},
                          {0.06f, 2}, {0.075f, 2}, {0.09f, 3},  {0.105f, 4}, {0.135f, 4}, {0.42f, 14}};
    for (const Case& c : cases)
        EXPECT_EQ(GestureFeedback::StepOf(c.seconds), c.step) << c.seconds << " s";
}

TEST_F(FeedbackWidgetsTest, TheTemplatesHoldEveryPathTheWidgetsLookUp)
{
    // The check returns the list of problems found, so an empty list means that every path
    // resolved.
    EXPECT_EQ(CheckWindowTemplate<DirectionUI>("UI/Battle/Direction"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<TouchCircle>("UI/Battle/TouchCircle"), std::vector<std::string>{});
    ASSERT_NE(Arrow(), nullptr);
    ASSERT_NE(Circle(), nullptr);
    ASSERT_NE(ArrowSprite(), nullptr);
    ASSERT_NE(CircleSprite(), nullptr);
    EXPECT_EQ(Arrow()->Pivot(), Arrow()->GetTransform().Find("Pivot")) << "the arrow's parent is the pivot";
    EXPECT_FALSE(Windows().IsWindowVisible("Direction"));
    EXPECT_FALSE(Windows().IsWindowVisible("TouchCircle"));
}

TEST_F(FeedbackWidgetsTest, ArrowsBySequence)
{
    enum class Step { Angle, AngleInCoolDown, SkillFalse };
    // The defaults let a failed cast be written as its kind alone, since that event carries no
    // category or position.
    struct Input {
        Step kind;
        SkillCategory category = SkillCategory::kNone;
        float x = 0.0f;
        float y = 0.0f;
    };
    // Everything from sprite onwards is the state expected after the whole sequence, not after
    // each input.
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        const char* sprite;
        Engine::Quaternion turn;
        bool red;
        SkillCategory lastSkill;
        float startX;
        float startY;
        float time;
    };
    using enum SkillCategory;
    // A bent arrow takes over the start of the straight one before it and begins at 0.12 s, which
    // is step 4 and so past the pop. Its turn depends on both skills: Q after A is unturned, while
    // E after A is half a turn about x, the same shape mirrored. For straight arrows {0, 0, 0.7,
    // 0.7} is a quarter turn up and {0, 0, 0.7, -0.7} a quarter turn down.
    const Case cases[] = {
        {"a straight arrow to the right",
         {{Step::Angle, kSkillA, 100, 200}},
         "StraightArrow",
         {0, 0, 0, 1},
         false,
         kSkillA,
         100,
         200,
         0.0f},
        {"a straight arrow down",
         {{Step::Angle, kSkillB, 30, 40}},
         "StraightArrow",
         {0, 0, 0.7f, -0.7f},
         false,
         kSkillB,
         30,
         40,
         0.0f},
        {"a straight arrow up",
         {{Step::Angle, kSkillD, 30, 40}},
         "StraightArrow",
         {0, 0, 0.7f, 0.7f},
         false,
         kSkillD,
         30,
         40,
         0.0f},
        {"Q after A bends at A's start",
         {{Step::Angle, kSkillA, 100, 200}, {Step::Angle, kSkillQ, 500, 600}},
         "BentArrow",
         {0, 0, 0, 1},
         false,
         kSkillQ,
         100,
         200,
         0.12f},
        {"E after A",
         {{Step::Angle, kSkillA, 1, 2}, {Step::Angle, kSkillE, 9, 9}},
         "BentArrow",
         {1, 0, 0, 0},
         false,
         kSkillE,
         1,
         2,
         0.12f},
        {"E after B",
         {{Step::Angle, kSkillB, 1, 2}, {Step::Angle, kSkillE, 9, 9}},
         "BentArrow",
         {0, 0, -0.7f, 0.7f},
         false,
         kSkillE,
         1,
         2,
         0.12f},
        {"Q after B",
         {{Step::Angle, kSkillB, 1, 2}, {Step::Angle, kSkillQ, 9, 9}},
         "BentArrow",
         {0.7f, -0.7f, 0, 0},
         false,
         kSkillQ,
         1,
         2,
         0.12f},
        {"Q after C",
         {{Step::Angle, kSkillC, 1, 2}, {Step::Angle, kSkillQ, 9, 9}},
         "BentArrow",
         {0, 1, 0, 0},
         false,
         kSkillQ,
         1,
         2,
         0.12f},
        {"E after C",
         {{Step::Angle, kSkillC, 1, 2}, {Step::Angle, kSkillE, 9, 9}},
         "BentArrow",
         {0, 0, -1, 0},
         false,
         kSkillE,
         1,
         2,
         0.12f},
        {"E after D",
         {{Step::Angle, kSkillD, 1, 2}, {Step::Angle, kSkillE, 9, 9}},
         "BentArrow",
         {0.7f, 0.7f, 0, 0},
         false,
         kSkillE,
         1,
         2,
         0.12f},
        {"a quick turn after a quick turn is ignored",
         {{Step::Angle, kSkillA, 1, 2}, {Step::Angle, kSkillQ, 9, 9}, {Step::Angle, kSkillE, 7, 7}},
         "BentArrow",
         {0, 0, 0, 1},
         false,
         kSkillQ,
         1,
         2,
         0.12f},
        {"a straight arrow in cool-down is red and still lets a quick turn bend",
         {{Step::AngleInCoolDown, kSkillA, 1, 2}, {Step::Angle, kSkillQ, 9, 9}},
         "BentArrow",
         {0, 0, 0, 1},
         true,
         kSkillQ,
         1,
         2,
         0.12f},
        {"a quick turn in cool-down is straight and red",
         {{Step::Angle, kSkillA, 1, 2}, {Step::AngleInCoolDown, kSkillQ, 9, 9}},
         "StraightArrow",
         {0, 0, 0, 1},
         true,
         kSkillQ,
         1,
         2,
         0.0f},
        {"a quick turn after a failed cast is straight and red",
         {{Step::Angle, kSkillA, 1, 2}, {Step::SkillFalse}, {Step::Angle, kSkillQ, 9, 9}},
         "StraightArrow",
         {0, 0, 0, 1},
         true,
         kSkillQ,
         1,
         2,
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arrow remembers its last skill, start and colour, and these decide how the next
        // quick turn looks. Each case therefore needs new widgets; the framework's own TearDown
        // then closes the last round.
        TearDown();
        SetUp();
        ASSERT_NE(Arrow(), nullptr);
        for (const Input& input : c.inputs) {
            if (input.kind == Step::SkillFalse)
                LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSkillFalse);
            else
                Angle(input.x, input.y, input.category, input.kind == Step::AngleInCoolDown);
        }
        DirectionUI* arrow = Arrow();
        EXPECT_TRUE(Windows().IsWindowVisible("Direction"));
        EXPECT_EQ(ArrowSprite()->SpriteName(), c.sprite);
        EXPECT_TRUE(SameTurn(arrow->Pivot()->Rotation(), c.turn));
        EXPECT_TRUE(SameColor(ArrowSprite()->GetColor(), c.red ? c_Red : c_White));
        // The arrow also has to write its colour to the shared value, not just to its own sprite.
        EXPECT_TRUE(SameColor(UIManager::SkillDrectorColor, c.red ? c_Red : c_White));
        EXPECT_EQ(arrow->LastSkill(), c.lastSkill);
        EXPECT_EQ(arrow->LastStart(), Engine::Vector2(c.startX, c.startY));
        // The arrow is placed at the remembered start, so for a bent one this is where the
        // straight arrow began and not the position sent with the quick turn.
        const Engine::Vector3 at = UiPoint(c.startX, c.startY);
        EXPECT_NEAR(arrow->Pivot()->Position().x, at.x, 1e-3f);
        EXPECT_NEAR(arrow->Pivot()->Position().y, at.y, 1e-3f);
        EXPECT_FLOAT_EQ(arrow->Time(), c.time);
    }
}

TEST_F(FeedbackWidgetsTest, TheArrowPopsAndFadesByRealTime)
{
    // The scale is 1.4 at step 0, 1.8 at step 1, 1.4 at step 2 and 1 from step 4, so the width at
    // step 1 is 100 * 1.8 = 180. From step 4 on, alpha drops by 0.1 a step: six frames make 0.18
    // s, step 6, alpha 0.8. A bent arrow starts at 0.12 s, so one frame takes it to step 5 and
    // 0.9. The total number of frames is laterFrames plus one.
    struct Case {
        const char* name;
        float firstFrame;
        int laterFrames;
        bool bent;
        float scale;
        int width;
        int height;
        float alpha;
        bool shown;
    };
    // The template's arrow is 100 by 50.
    const Case cases[] = {
        {"a first frame of 0.03 s is already step 1", 0.03f, 0, false, 1.8f, 180, 90, 1.0f, true},
        {"a first frame under 0.015 s is step 0", 0.01f, 0, false, 1.4f, 140, 70, 1.0f, true},
        {"0.045 s is step 2", 0.045f, 0, false, 1.4f, 140, 70, 1.0f, true},
        {"0.075 s is step 2", 0.075f, 0, false, 1.4f, 140, 70, 1.0f, true},
        {"two frames of 0.03 s shrink back from step 1", 0.03f, 1, false, 1.4f, 140, 70, 1.0f, true},
        {"four frames are step 4, full size", 0.03f, 3, false, 1.0f, 100, 50, 1.0f, true},
        {"six frames fade to 0.8", 0.03f, 5, false, 1.0f, 100, 50, 0.8f, true},
        {"thirteen frames fade to 0.1", 0.03f, 12, false, 1.0f, 100, 50, 0.1f, true},
        {"past 0.42 s the window hides", 0.03f, 14, false, 1.0f, 100, 50, 0.0f, false},
        {"a bent arrow goes on from 0.12 s", 0.03f, 0, true, 1.0f, 100, 50, 0.9f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_NE(Arrow(), nullptr);
        Angle(10, 20, SkillCategory::kSkillA);
        // The quick turn comes straight after the first arrow with no frame in between, so the
        // clock jumps from 0 to 0.12 s before anything is animated.
        if (c.bent)
            Angle(10, 20, SkillCategory::kSkillQ);
        // The first frame has its own length, to show that its time counts in full towards the
        // step and is not skipped.
        RunFrames(1, c.firstFrame);
        RunFrames(c.laterFrames, 0.03f);
        EXPECT_FLOAT_EQ(Arrow()->NowScale(), c.scale);
        EXPECT_EQ(ArrowSprite()->Width(), c.width);
        EXPECT_EQ(ArrowSprite()->Height(), c.height);
        EXPECT_NEAR(ArrowSprite()->Alpha(), c.alpha, 1e-5f);
        EXPECT_EQ(Windows().IsWindowVisible("Direction"), c.shown);
    }
}

TEST_F(FeedbackWidgetsTest, ANewStraightArrowRestartsTheAnimation)
{
    Angle(10, 20, SkillCategory::kSkillA);
    // Fifteen frames make 0.45 s, just past the 0.42 s at which the window hides.
    RunFrames(15, 0.03f);
    EXPECT_FALSE(Windows().IsWindowVisible("Direction"));
    Angle(30, 40, SkillCategory::kSkillC);
    EXPECT_TRUE(Windows().IsWindowVisible("Direction"));
    EXPECT_FLOAT_EQ(Arrow()->Time(), 0.0f);
    // One frame reaches step 1 again, giving 100 * 1.8 = 180. The full alpha shows that nothing of
    // the earlier fade is left on the sprite.
    RunFrames(1, 0.03f);
    EXPECT_EQ(ArrowSprite()->Width(), 180);
    EXPECT_FLOAT_EQ(ArrowSprite()->Alpha(), 1.0f);
}

TEST_F(FeedbackWidgetsTest, TheCircleFollowsTheFingerAndFadesAfterTheLift)
{
    Finger(50, 60, true);
    EXPECT_TRUE(Windows().IsWindowVisible("TouchCircle"));
    const Engine::Vector3 at = UiPoint(50, 60);
    EXPECT_NEAR(Circle()->GetTransform().Position().x, at.x, 1e-3f);
    EXPECT_NEAR(Circle()->GetTransform().Position().y, at.y, 1e-3f);
    // This is 0.6 s, longer than the whole fade after a lift, so a fade running while the finger
    // is down would have hidden the circle by now.
    RunFrames(20, 0.03f);
    EXPECT_TRUE(Windows().IsWindowVisible("TouchCircle")) << "it stays while the finger is down";
    EXPECT_FLOAT_EQ(CircleSprite()->Alpha(), 1.0f);

    Finger(70, 80, false);
    // The lift itself starts the fade, before a frame has run.
    EXPECT_TRUE(Circle()->OKAlpha());
    // Alpha falls by 0.1 for each frame of 0.03 s, so five frames (0.15 s) leave 0.5. At ten
    // frames the circle is fully transparent but its window is still up; the frame after that
    // hides it.
    struct Fade {
        int frames;
        float alpha;
        bool shown;
    };
    // Frames of 0.03 s since the lift, counted in total.
    const Fade fades[] = {{1, 0.9f, true}, {5, 0.5f, true}, {10, 0.0f, true}, {11, 0.0f, false}};
    int ran = 0;
    for (const Fade& fade : fades) {
        SCOPED_TRACE(fade.frames);
        // The rows count from the lift, so only the difference is run: 1, 4, 5 and 1 frames.
        RunFrames(fade.frames - ran, 0.03f);
        ran = fade.frames;
        EXPECT_NEAR(CircleSprite()->Alpha(), fade.alpha, 1e-5f);
        EXPECT_EQ(Windows().IsWindowVisible("TouchCircle"), fade.shown);
    }
}

TEST_F(FeedbackWidgetsTest, ASecondFingerDownMovesTheCircleOnlyWhenEveryFingerIsWanted)
{
    Finger(50, 60, true);
    // Until the first finger lifts, a further finger down is ignored and the circle stays at the
    // first point.
    Finger(300, 300, true);
    EXPECT_NEAR(Circle()->GetTransform().Position().x, UiPoint(50, 60).x, 1e-3f) << "no lift in between";

    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeTouchDir, true);
    // The same event as before, now with every finger wanted, so any change in position comes from
    // that setting alone.
    Finger(300, 300, true);
    EXPECT_NEAR(Circle()->GetTransform().Position().x, UiPoint(300, 300).x, 1e-3f);
    // While every finger is wanted, the arrow takes none.
    Angle(10, 20, SkillCategory::kSkillA);
    EXPECT_FALSE(Windows().IsWindowVisible("Direction"));
    // The start is still at its default, so the event was dropped before anything was stored and
    // not merely kept off the screen.
    EXPECT_EQ(Arrow()->LastStart(), Engine::Vector2());
}

// "ge_touch_dir" as a room sends it: a room has no bools, so its 1 or 0 (or
// its text) becomes the bool both widgets' handlers take.
TEST_F(FeedbackWidgetsTest, TheRoomsTouchDirectionReachesTheArrowAndTheCircle)
{
    NetworkSystem network;
    WorldRoomWorld world;
    RoomContext room{network, world};
    // The wanted values alternate, so each send after the first has to overturn the state left by
    // the one before. Numbers and words are both covered, and the words in either case.
    const std::pair<RoomEventArgs, bool> sends[] = {
        {{{1, "1"}}, true}, {{{3, "false"}}, false}, {{{3, "TRUE"}}, true}, {{{1, "0"}}, false}};
    for (const auto& [args, want] : sends) {
        SCOPED_TRACE(args.front().second);
        Msg_RC_PublishEvent_Handler::Execute(RoomEvent("ge_touch_dir", "ui", args), room);
        // Unlike the events published directly in the other tests, one sent by a room is given a
        // tick of the graphics side before the widgets are read.
        GfxSystem::Tick();
        EXPECT_EQ(Arrow()->IsSkillWant(), want);
        EXPECT_EQ(Circle()->IsSkillWant(), want);
    }
}

TEST_F(FeedbackWidgetsTest, FailuresTurnTheCircleRedUntilTheNextFingerDown)
{
    struct Case {
        const char* name;
        bool angleInCoolDown;
    };
    // Either event has to colour the circle, including the cool-down flag, which arrives on the
    // arrow's own topic.
    const Case cases[] = {{"a failed cast", false}, {"an arrow in cool-down", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The circle has to be up and white first, so that the red below can come only from the
        // failure.
        Finger(50, 60, true);
        if (c.angleInCoolDown)
            Angle(10, 20, SkillCategory::kSkillB, true);
        else
            LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSkillFalse);
        EXPECT_TRUE(SameColor(CircleSprite()->GetColor(), c_Red));
        EXPECT_TRUE(SameColor(UIManager::SkillDrectorColor, c_Red));
        // The lift is needed before the next finger down. Without it the second one would be
        // ignored and the red would stay.
        Finger(50, 60, false);
        Finger(55, 65, true);
        EXPECT_TRUE(SameColor(CircleSprite()->GetColor(), c_White));
        EXPECT_TRUE(SameColor(UIManager::SkillDrectorColor, c_White));
        // This arrow is not in cool-down, so it shows the shared colour. It would come out red if
        // the finger down had reset only the circle's sprite.
        Angle(10, 20, SkillCategory::kSkillA);
        EXPECT_TRUE(SameColor(ArrowSprite()->GetColor(), c_White)) << "the arrow takes the shared colour";
    }
}

TEST_F(FeedbackWidgetsTest, UnsubscribeEndsBothWidgets)
{
    Engine::GameObject* arrow = Windows().GetWindowGoByName("Direction");
    Engine::GameObject* circle = Windows().GetWindowGoByName("TouchCircle");
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(circle, nullptr);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    // The subscriptions are dropped as soon as the event is handled, while the windows are still
    // there to be asked.
    EXPECT_EQ(Arrow()->ReceiptCount(), 0u);
    EXPECT_EQ(Circle()->ReceiptCount(), 0u);
    // The window objects go only with the next frame. From here on Arrow and Circle give null and
    // must not be dereferenced.
    RunFrames(1);
    EXPECT_EQ(Windows().GetWindowGoByName("Direction"), nullptr);
    EXPECT_EQ(Windows().GetWindowGoByName("TouchCircle"), nullptr);
    // Nobody listens any more; publishing is harmless.
    Angle(10, 20, SkillCategory::kSkillA);
    Finger(10, 20, true);
    EXPECT_LE(LogicSystem::EventChannelForGfx().SubscriberCount(GfxTopics::GeUiAngle), 0) << "no handler left";
}

}
}
