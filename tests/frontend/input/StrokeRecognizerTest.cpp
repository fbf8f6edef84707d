// The sectioned stroke recognizer, driven by injected touches one frame (one
// fixed physics step) at a time over a main camera looking straight down at
// a terrain: hints, sections, categories and facings of strokes, and the
// category rules on their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Client/Views/Control/PlayerControl.h"
#include "HandOverFixture.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/input/gestures/EasyRegognizer.h"
#include "frontend/input/gestures/GestureComponents.h"

using namespace TouchTests;
using Engine::TouchPhase;

namespace StrokeTests {

// What a listener heard: a hint with its flag, or a gesture with its
// section, category and facing, and where the finger was then.
struct StrokeHeard {
    // Tells the two kinds of entry apart: a hint fills in Flag and Finger, and its remaining
    // fields keep the defaults below, such as Section -1.
    bool IsHint = false;
    HintType Flag = HintType::None;
    int Section = -1;
    SkillCategory Skill = SkillCategory::kNone;
    float Towards = 0.0f;
    // Where the test's own finger was when the event arrived. Position is what the gesture
    // reports, so comparing the two shows how far the recognizer lags behind.
    Engine::Vector2 Finger;
    Engine::Vector2 Position;
    std::string Name;
};

// Turns an entry into one short line, so that a whole run can be compared as a list of strings,
// order included. Facing and positions are left out and need their own checks.
std::string DescribeStroke(const StrokeHeard& h)
{
    if (h.IsHint) {
        // Indexed by the numeric value of HintType, so the order must follow the enum, and a new
        // enumerator needs a name here before it is described.
        static const char* flags[] = {"None", "Hint", "RSucceed", "RFailure"};
        return std::string("hint ") + flags[static_cast<int>(h.Flag)];
    }
    return "gesture " + std::to_string(h.Section) + " skill " + std::to_string(static_cast<int>(h.Skill));
}

// Records the events of a touch in m_Heard while the helpers play the finger. A test calls Start
// first, then Down, any number of Move calls, and Lift; all of them share m_Finger, so each call
// goes on from where the last one ended.
class StrokeRecognizerTest : public HandOverFixture {
protected:
    void SetUp() override
    {
        HandOverFixture::SetUp();
        // Start adds the recognizer by its type name, so the gesture components are registered
        // before any test body runs.
        RegisterGestureComponents();
        TouchManager::SetTouchEnable(true);
        TouchManager::SetScreenDPI(96.0f);
        // Frame time and physics step have to agree, as the pixel counts in the tests rely on one
        // recognizer step for each injected position.
        Engine::Time::SetFixedDeltaTime(kDt);
        PlayerControl::Instance().SetEnableSkillInput(true);
        // Copies the values out at once, as the same gesture object goes on changing through the
        // later sections of a touch.
        TouchManager::OnGestureEvent() += MyAction<Gesture*>([this](Gesture* g) {
            StrokeHeard h;
            h.Section = g->SectionNum();
            h.Skill = g->SkillTags();
            h.Towards = g->Towards();
            h.Finger = m_Finger;
            h.Position = g->Position();
            h.Name = std::string(g->Name());
            m_Heard.push_back(h);
        });
        TouchManager::OnGestureHintEvent() += MyAction<Gesture*>([this](Gesture* g) {
            StrokeHeard h;
            h.IsHint = true;
            h.Flag = g->HintFlag();
            h.Finger = m_Finger;
            m_Heard.push_back(h);
        });
        MakeGround();
        // The world origin as the camera sees it on screen. Most strokes start here, and their
        // expected distances are measured from this point.
        const Engine::Vector3 centre = Engine::Camera::Main()->WorldToScreenPoint({0, 0, 0});
        m_Centre = {centre.x, centre.y};
    }

    // The manager's template with the stroke recognizer on it, by its type name.
    void Start(Engine::RuntimePlatform platform = Engine::RuntimePlatform::Android)
    {
        m_Manager = MakeManager(platform);
        // A failed ASSERT leaves only this helper and not the test that called it, which is why
        // the tests check m_Stroke again after Start.
        ASSERT_NE(m_Manager, nullptr);
        Engine::Component* component = m_Manager->GetGameObject().AddComponent("SectionedStrokeRecognizer");
        m_Stroke = dynamic_cast<EasyRegognizer*>(component);
        ASSERT_NE(m_Stroke, nullptr);
        // Gives the new component a frame of its own before the first touch is injected.
        Frame();
    }

    void Down(Engine::Vector2 at)
    {
        // Set before the frame runs, because the event handlers copy m_Finger while the frame is
        // being processed.
        m_Finger = at;
        Touch(0, TouchPhase::Began, at.x, at.y);
        Frame();
    }
    // Moves the finger in steps of `step` pixels, one frame each.
    void Move(Engine::Vector2 by, float step = 5.0f)
    {
        // Rounds to whole steps and then stretches them to fit the distance: {80, 30} is about
        // 85.4 px long, which gives 17 steps of roughly 5.03 px. A distance below half a step
        // rounds to zero steps and injects nothing.
        const int steps = static_cast<int>(std::lround(by.Magnitude() / step));
        const Engine::Vector2 delta = by / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) {
            // Each step adds to the current finger position, so legs chain together: a Move of
            // {80, 0} and then {-150, 0} ends 70 px left of the start.
            m_Finger += delta;
            Touch(0, TouchPhase::Moved, m_Finger.x, m_Finger.y);
            Frame();
        }
    }
    void Lift()
    {
        // Releases at the last position, so lifting adds no movement of its own. The frames after
        // it let the release be handled before a test looks at the state.
        Touch(0, TouchPhase::Ended, m_Finger.x, m_Finger.y);
        Frames(2);
    }

    // Hints and gestures in the order they arrived, for comparing the full sequence.
    std::vector<std::string> HeardLines() const
    {
        std::vector<std::string> lines;
        for (const StrokeHeard& h : m_Heard)
            lines.push_back(DescribeStroke(h));
        return lines;
    }
    // Returns pointers into m_Heard, which are valid until the next event is recorded or the list
    // is cleared. Call it again after moving the finger further instead of keeping an old result.
    std::vector<const StrokeHeard*> Gestures() const
    {
        std::vector<const StrokeHeard*> gestures;
        for (const StrokeHeard& h : m_Heard)
            if (!h.IsHint)
                gestures.push_back(&h);
        return gestures;
    }

    TouchManager* m_Manager = nullptr;
    EasyRegognizer* m_Stroke = nullptr;
    Engine::Vector2 m_Centre;
    // Last injected touch position, shared by Down, Move, Lift and the event handlers.
    Engine::Vector2 m_Finger;
    std::vector<StrokeHeard> m_Heard;
};

// The expected lines are built from the enum's own value, so they stay right if the enumerators
// are renumbered.
constexpr int kSkillAValue = static_cast<int>(SkillCategory::kSkillA);

}

using namespace StrokeTests;

// The swipe, step by step: the hint at 20 px, the section at 40 px, firing
// the step after the stored position passes 50 px, then the success hint;
// the stroke goes to the binding only, not to the logic.
TEST_F(StrokeRecognizerTest, AStrokeToTheRightHintsBeginsAndFiresItsSection)
{
    Start();
    ASSERT_NE(m_Stroke, nullptr);
    Down(m_Centre);
    // Seven steps of 5 px: past the hint distance but still short of the 40 px where the section
    // begins, so the hint has to be the sole entry.
    Move({35, 0});
    ASSERT_EQ(HeardLines(), std::vector<std::string>{"hint Hint"});
    EXPECT_NEAR(m_Heard[0].Finger.x - m_Centre.x, 20.0f, 1e-3f);
    EXPECT_EQ(m_Stroke->CurActiveSection(), Section::Invalid) << "no section before 40 px";
    Move({5, 0});
    EXPECT_EQ(m_Stroke->CurActiveSection(), Section::First);
    EXPECT_EQ(m_Stroke->SkillSection()[0].StartPos, m_Centre) << "the first section starts at the touch-down point";
    // Takes the finger to 60 px. At 55 px the stored position is 50, which is not yet past the
    // limit; at 60 px it is 55, and the section fires.
    Move({20, 0});
    // The success hint comes a step after the gesture, so one more frame is needed before the list
    // is complete.
    Frame();
    const std::vector<std::string> expected{"hint Hint", "gesture 0 skill " + std::to_string(kSkillAValue),
                                            "hint RSucceed"};
    EXPECT_EQ(HeardLines(), expected);
    const auto gestures = Gestures();
    ASSERT_EQ(gestures.size(), 1u);
    EXPECT_NEAR(gestures[0]->Finger.x - m_Centre.x, 60.0f, 1e-3f) << "one step behind the finger";
    EXPECT_EQ(gestures[0]->Name, "OnEasyGesture");
    // Screen right is world +x under a camera looking straight down.
    EXPECT_NEAR(gestures[0]->Towards, std::numbers::pi_v<float> / 2.0f, 1e-3f);
    EXPECT_EQ(m_Stroke->ActiveSkill(), SkillCategory::kSkillA);
    // Runs the hand-over to the logic in full, so that a stroke sent there by mistake would show
    // up in m_Records.
    BridgeFrame();
    RunLogic();
    for (const GestureArgs& record : m_Records)
        EXPECT_NE(record.name, "OnEasyGesture");
}

TEST_F(StrokeRecognizerTest, TheFirstSectionsDirectionPicksItsCategory)
{
    Start();
    ASSERT_NE(m_Stroke, nullptr);
    struct Case {
        const char* Name;
        Engine::Vector2 By;
        SkillCategory Skill;
        // Facing in radians, clockwise from screen up: up is 0, right is pi/2, down is pi and left
        // is 3 pi/2. NAN marks a case whose facing is not compared.
        float Towards;
    };
    const float pi = std::numbers::pi_v<float>;
    const Case cases[] = {
        {"right", {80, 0}, SkillCategory::kSkillA, pi / 2},     {"down", {0, -80}, SkillCategory::kSkillB, pi},
        {"left", {-80, 0}, SkillCategory::kSkillC, 3 * pi / 2}, {"up", {0, 80}, SkillCategory::kSkillD, 0.0f},
        {"steep right", {80, 30}, SkillCategory::kSkillA, NAN}, {"steep up", {30, 80}, SkillCategory::kSkillD, NAN},
    };
    // One recognizer serves all the cases, so each pass also depends on the lift before it having
    // cleared the previous stroke.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Heard.clear();
        Down(m_Centre);
        // The slanted cases land by angle: {80, 30} points about 69 degrees clockwise from up,
        // between 45 and 135 and so kSkillA, while {30, 80} points about 21 degrees and gives
        // kSkillD.
        Move(c.By);
        Lift();
        const auto gestures = Gestures();
        ASSERT_EQ(gestures.size(), 1u);
        EXPECT_EQ(gestures[0]->Skill, c.Skill);
        EXPECT_EQ(gestures[0]->Section, 0);
        if (!std::isnan(c.Towards)) {
            EXPECT_NEAR(gestures[0]->Towards, c.Towards, 1e-3f);
        }
        EXPECT_EQ(m_Stroke->CurActiveSection(), Section::Invalid) << "lifting resets the sections";
    }
}

TEST_F(StrokeRecognizerTest, AZigzagKeepsTheFirstCategoryOnThreeSectionsAndAFourthLegStartsNothing)
{
    Start();
    ASSERT_NE(m_Stroke, nullptr);
    Down(m_Centre);
    // The legs run from the centre to +80, back to -70, again to +80 and again to -70 px, so each
    // turn reverses the direction along the same axis.
    Move({80, 0});
    Move({-150, 0});
    Move({150, 0});
    Move({-150, 0});
    const auto gestures = Gestures();
    // Four legs but three gestures: the last leg finds no section left to start.
    ASSERT_EQ(gestures.size(), 3u) << testing::PrintToString(HeardLines());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gestures[static_cast<std::size_t>(i)]->Section, i);
        EXPECT_EQ(gestures[static_cast<std::size_t>(i)]->Skill, SkillCategory::kSkillA)
            << testing::PrintToString(HeardLines());
    }
    const std::vector<std::string> lines = HeardLines();
    EXPECT_EQ(lines.front(), "hint Hint");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "hint Hint"), 1) << "one hint per touch";
    Lift();
    EXPECT_EQ(m_Stroke->CurActiveSection(), Section::Invalid);
    // The hint mark has to be gone after the lift, along with the stored sections.
    EXPECT_FALSE(m_Stroke->Gestures().front()->IsHint());
    for (const EasySectionArg& section : m_Stroke->SkillSection()) {
        // A zero vector stands for a start that has not been set.
        EXPECT_EQ(section.StartPos, Engine::Vector2());
        EXPECT_EQ(section.PathLength, 0.0f);
    }
}

TEST_F(StrokeRecognizerTest, GoingOnInTheFirstDirectionStartsNothingUntilTheFingerStraysAcrossTheAxis)
{
    Start();
    ASSERT_NE(m_Stroke, nullptr);
    Down(m_Centre);
    Move({80, 0});
    // The finger is now 230 px to the right in one straight line, far beyond the firing distance,
    // and still there is just the one gesture.
    Move({150, 0});
    ASSERT_EQ(Gestures().size(), 1u);
    EXPECT_EQ(m_Stroke->CurActiveSection(), Section::First);
    EXPECT_EQ(m_Stroke->SkillSection()[1].StartPos, Engine::Vector2()) << "no start going on to the right";
    // 85 px up from where the first section fired, then right again.
    Move({0, 85});
    Move({60, 0});
    const auto gestures = Gestures();
    ASSERT_EQ(gestures.size(), 2u) << testing::PrintToString(HeardLines());
    EXPECT_EQ(gestures[1]->Section, 1);
    // The section still fires and is counted, but without a category: going right again as the
    // second section is neither a zigzag nor a turn across the axis.
    EXPECT_EQ(gestures[1]->Skill, SkillCategory::kNone) << "a second section to the right";
}

TEST_F(StrokeRecognizerTest, ATurnUpAcrossTheAxisIsAQuickTurnAndEndsTheTouch)
{
    Start();
    ASSERT_NE(m_Stroke, nullptr);
    Down(m_Centre);
    Move({80, 0});
    // After a first section to the right, a turn up gives kSkillQ; a turn down would give kSkillE,
    // as the table of later sections below shows.
    Move({0, 130});
    const auto gestures = Gestures();
    ASSERT_EQ(gestures.size(), 2u) << testing::PrintToString(HeardLines());
    EXPECT_EQ(gestures[1]->Section, 1);
    EXPECT_EQ(gestures[1]->Skill, SkillCategory::kSkillQ);
    EXPECT_EQ(m_Stroke->SkillSection()[1].skillmode, EasySectionArg::SkillMode::Qte);
    // The quick-turn section fires 10 px from its own start.
    const Engine::Vector2 start = m_Stroke->SkillSection()[1].StartPos;
    // The range leaves room for the 5 px steps and for the stored position trailing the finger by
    // a step, so it pins the short firing distance without demanding an exact pixel.
    EXPECT_GT(Engine::Vector2::Distance(gestures[1]->Position, start), 10.0f);
    EXPECT_LT(Engine::Vector2::Distance(gestures[1]->Position, start), 20.0f);
    // Two long legs along the first axis, which would be material for a zigzag if the quick turn
    // had not closed the touch.
    Move({-100, 0});
    Move({100, 0});
    EXPECT_EQ(Gestures().size(), 2u) << "no further section in that touch";
}

TEST_F(StrokeRecognizerTest, AToleranceOfZeroLetsTheSectionBeginAtOnceWithoutHint)
{
    Start();
    ASSERT_NE(m_Stroke, nullptr);
    // Zero and a negative tolerance must behave alike: neither leaves a distance to cross before
    // the section begins.
    for (const float tolerance : {0.0f, -5.0f}) {
        SCOPED_TRACE(tolerance);
        m_Heard.clear();
        m_Stroke->ToleranceDistance = tolerance;
        // Runs after the field is set, the same order the second recognizer uses below for its
        // FireDistance.
        m_Stroke->OnInit();
        Down(m_Centre);
        // The finger has not moved yet; touching down is enough to begin the section.
        EXPECT_EQ(m_Stroke->CurActiveSection(), Section::First);
        Move({10, 0});
        // After 10 px there is no hint, and no gesture either, since beginning a section early
        // does not make it fire early.
        EXPECT_TRUE(HeardLines().empty());
        Lift();
    }
}

TEST_F(StrokeRecognizerTest, NothingBeginsOnTheMouseWithoutTheLeftButton)
{
    Start(Engine::RuntimePlatform::LinuxPlayer);
    ASSERT_NE(m_Stroke, nullptr);
    // Places the pointer before pressing, so the stroke starts at the centre, then drags it 100 px
    // to the right in 20 frames with the given button held.
    const auto drag = [this](int button) {
        Engine::Input::QueueMouseMove({m_Centre.x, m_Centre.y});
        Engine::Input::QueueMouseButtonDown(button);
        Frame();
        for (int i = 1; i <= 20; ++i) {
            Engine::Input::QueueMouseMove({m_Centre.x + 5.0f * static_cast<float>(i), m_Centre.y});
            Frame();
        }
        Engine::Input::QueueMouseButtonUp(button);
        Frames(2);
    };
    // The right button goes first, because the check that nothing at all was heard would fail once
    // the left button had fired a stroke.
    drag(1);
    EXPECT_TRUE(m_Heard.empty()) << "the right button alone";
    drag(0);
    ASSERT_EQ(Gestures().size(), 1u) << "the left button";
    EXPECT_EQ(Gestures()[0]->Skill, SkillCategory::kSkillA);
}

TEST_F(StrokeRecognizerTest, TheStartSearchTakesTheScreenOriginAsUnset)
{
    Start();
    ASSERT_NE(m_Stroke, nullptr);
    // Starts away from the screen corner, so the later jump to (0, 0) is a real change of
    // position.
    Down({100, 100});
    Move({80, 0});
    ASSERT_EQ(Gestures().size(), 1u);
    Frame();  // the success hint; the gesture is ready again
    // The finger jumps to (0, 0): the search sees no position there.
    m_Finger = {0, 0};
    // Injected directly, as Move would walk through the points in between and give the search
    // usable positions on the way.
    Touch(0, TouchPhase::Moved, 0, 0);
    Frames(3);
    // Zero doubles as the mark for "no position", so a finger that really is at the origin cannot
    // be told from one that was not found, and no second section starts.
    EXPECT_EQ(m_Stroke->LastInputPos(), Engine::Vector2()) << "(0, 0) stays unset";
    EXPECT_EQ(m_Stroke->SkillSection()[1].StartPos, Engine::Vector2());
}

TEST_F(StrokeRecognizerTest, TwoRecognizersKeepTheirOwnSections)
{
    Start();
    ASSERT_NE(m_Stroke, nullptr);
    Engine::GameObject* other = Engine::CreateGameObject("SecondStroke");
    auto* second = other->AddComponent<EasyRegognizer>();
    second->SetIsExclusive(false);
    // Far beyond the 80 px stroke below, so this recognizer begins a section but cannot fire it,
    // while the other one does both.
    second->FireDistance = 200.0f;
    second->OnInit();
    Frame();
    Down(m_Centre);
    Move({80, 0});
    // State is read from each recognizer and not from m_Heard, which does not note which of them
    // raised an event.
    EXPECT_EQ(m_Stroke->CurActiveSection(), Section::First);
    EXPECT_EQ(m_Stroke->ActiveSkill(), SkillCategory::kSkillA);
    EXPECT_EQ(second->CurActiveSection(), Section::First) << "its own section began";
    EXPECT_EQ(second->ActiveSkill(), SkillCategory::kNone) << "and has not fired";
    // Turning back opens the second section where the first has fired; the recognizer still
    // waiting at its first section must not follow.
    Move({-100, 0});
    EXPECT_EQ(m_Stroke->CurActiveSection(), Section::Second);
    EXPECT_NE(second->CurActiveSection(), Section::Second);
    Lift();
    EXPECT_EQ(m_Stroke->CurActiveSection(), Section::Invalid);
    EXPECT_EQ(second->CurActiveSection(), Section::Invalid);
}

TEST(StrokeCategories, ScreenDegreesGiveTheDirectionalCategoriesWithTheBoundsUp)
{
    const struct {
        // Degrees run clockwise from screen up. The exact bounds 45, 135, 225 and 315 belong to
        // none of the open ranges and fall to kSkillD, so 135 gives "up" although it lies between
        // right and down.
        float Degrees;
        SkillCategory Skill;
    } cases[] = {
        {0, SkillCategory::kSkillD},      {44.9f, SkillCategory::kSkillD},  {45, SkillCategory::kSkillD},
        {45.1f, SkillCategory::kSkillA},  {90, SkillCategory::kSkillA},     {135, SkillCategory::kSkillD},
        {135.1f, SkillCategory::kSkillB}, {180, SkillCategory::kSkillB},    {225, SkillCategory::kSkillD},
        {225.1f, SkillCategory::kSkillC}, {270, SkillCategory::kSkillC},    {315, SkillCategory::kSkillD},
        {315.1f, SkillCategory::kSkillD}, {359.9f, SkillCategory::kSkillD},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EasyRegognizer::CategoryOfDegrees(c.Degrees), c.Skill) << c.Degrees;
    // The third argument is a half-width: 90 and 100 are 10 apart, inside 45, while a difference
    // of exactly 45 on either side is already outside.
    EXPECT_TRUE(EasyRegognizer::isInExtent(90, 100, 45));
    EXPECT_FALSE(EasyRegognizer::isInExtent(90, 135, 45)) << "both bounds exclusive";
    EXPECT_FALSE(EasyRegognizer::isInExtent(90, 45, 45));
}

// The later sections' categories: a zigzag keeps the first, a turn across the
// axis is a quick turn, anything else is none; without quick turns only the
// zigzag is left.
TEST(StrokeCategories, LaterSectionsFollowTheFirstAxisOrTurnAcrossIt)
{
    using S = SkillCategory;
    // Horizontal first sections: D -> Q, B -> E; vertical: C -> Q, A -> E.
    struct Row {
        S First;
        // Category that the current section's direction would have by itself, before it is related
        // to the first.
        S Input;
        // Counts from zero, so 1 and 2 are the second and third sections.
        int Section;
        bool Qte;
        S Expected;
    };
    // A zigzag alternates: after a first kSkillA, section 1 keeps it for kSkillC and section 2
    // keeps it for kSkillA, and the other way round gives kNone. A turn across the axis counts in
    // both sections. Without a first category there is nothing to relate to, so the result is
    // kNone.
    const Row rows[] = {
        {S::kSkillA, S::kSkillC, 1, true, S::kSkillA},  {S::kSkillA, S::kSkillA, 1, true, S::kNone},
        {S::kSkillA, S::kSkillD, 1, true, S::kSkillQ},  {S::kSkillA, S::kSkillB, 1, true, S::kSkillE},
        {S::kSkillC, S::kSkillA, 1, true, S::kSkillC},  {S::kSkillC, S::kSkillD, 1, true, S::kSkillQ},
        {S::kSkillC, S::kSkillB, 1, true, S::kSkillE},  {S::kSkillB, S::kSkillD, 1, true, S::kSkillB},
        {S::kSkillB, S::kSkillC, 1, true, S::kSkillQ},  {S::kSkillB, S::kSkillA, 1, true, S::kSkillE},
        {S::kSkillD, S::kSkillB, 1, true, S::kSkillD},  {S::kSkillD, S::kSkillC, 1, true, S::kSkillQ},
        {S::kSkillD, S::kSkillA, 1, true, S::kSkillE},  {S::kSkillD, S::kSkillD, 1, true, S::kNone},
        {S::kSkillA, S::kSkillA, 2, true, S::kSkillA},  {S::kSkillA, S::kSkillC, 2, true, S::kNone},
        {S::kSkillA, S::kSkillD, 2, true, S::kSkillQ},  {S::kSkillA, S::kSkillD, 1, false, S::kNone},
        {S::kSkillA, S::kSkillC, 1, false, S::kSkillA}, {S::kSkillB, S::kSkillA, 1, false, S::kNone},
        {S::kNone, S::kSkillD, 1, true, S::kNone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "first " << static_cast<int>(r.First) << " input "
                                        << static_cast<int>(r.Input) << " section " << r.Section << " qte " << r.Qte);
        EXPECT_EQ(EasyRegognizer::CategoryOfLaterSection(r.First, r.Input, r.Section, r.Qte), r.Expected);
    }
}

// Under another event name the base does not reset the stroke when the
// fingers lift; a touch that ends between sections still ends them.
TEST_F(StrokeRecognizerTest, UnderAnotherNameTheNextTouchStillStartsFromTheFirstSection)
{
    Start();
    ASSERT_NE(m_Stroke, nullptr);
    m_Stroke->SetEventMessageName("OnRenamedStroke");
    // The second pass is the one that matters: it fires section 0 again only if nothing of the
    // first touch is left over.
    for (int touch = 0; touch < 2; ++touch) {
        SCOPED_TRACE(touch);
        m_Heard.clear();
        Down(m_Centre);
        Move({80, 0});
        Lift();
        const auto gestures = Gestures();
        ASSERT_EQ(gestures.size(), 1u);
        EXPECT_EQ(gestures[0]->Section, 0);
        EXPECT_EQ(gestures[0]->Name, "OnRenamedStroke");
    }
    EXPECT_EQ(m_Stroke->CurActiveSection(), Section::Invalid);
}
