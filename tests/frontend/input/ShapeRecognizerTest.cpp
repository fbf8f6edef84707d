// The drawn-shape recognizer: the shape templates and their file, the
// registration checks, the cloud match, the categories of a match, and a
// drawn loop matched against the sample templates by injected touches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Client/Views/Control/PlayerControl.h"
#include "HandOverFixture.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/input/gestures/CustomRegognizer.h"
#include "frontend/input/gestures/GestureComponents.h"
#include "TestPaths.h"

using namespace TouchTests;
using Engine::TouchPhase;

namespace ShapeTests {

const std::string kSampleFile = ClientSourcePath("/data/sample/Resources/Input/ShapeTemplates.json");

// Without a stroke list every point goes to stroke 0. A list that is given is read with the index
// of the point, so it needs at least one entry for each point.
std::shared_ptr<CustomGestureTemplate> Shape(const std::string& name, const std::vector<Engine::Vector2>& points,
                                             bool rotate = true, const std::vector<int>& strokes = {})
{
    auto shape = std::make_shared<CustomGestureTemplate>();
    shape->Name = name;
    shape->isRotate = rotate;
    shape->BeginPoints();
    for (std::size_t i = 0; i < points.size(); ++i)
        shape->AddPoint(strokes.empty() ? 0 : strokes[i], points[i]);
    shape->EndPoints();
    return shape;
}

// Gives pieces + 1 points with both ends included: 8 pieces from (0, 0) to (100, 0) are 9 points,
// 12.5 apart. The count divides, so it must be at least 1.
std::vector<Engine::Vector2> Line(Engine::Vector2 from, Engine::Vector2 to, int pieces)
{
    std::vector<Engine::Vector2> points;
    for (int i = 0; i <= pieces; ++i)
        points.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(pieces)));
    return points;
}

// Builds a cloud by hand, so its size is exactly the count asked for. With 32 points x runs from
// -0.5 to 0.43 in steps of 0.03.
std::vector<CloudPoint> Cloud(int count)
{
    std::vector<CloudPoint> cloud;
    for (int i = 0; i < count; ++i)
        cloud.push_back({0, {static_cast<float>(i) * 0.03f - 0.5f, 0.0f}});
    return cloud;
}

// A recognizer off any scene, its templates registered by hand.
class ShapeRecognizerTest : public ::testing::Test {
protected:
    // Tests here look for messages in the console, which is shared; one left by an earlier test
    // would satisfy a later check.
    void SetUp() override { Engine::Console::Clear(); }
    void TearDown() override { Engine::Console::Clear(); }

    CustomRegognizer m_Recognizer;
};

}

using namespace ShapeTests;

TEST_F(ShapeRecognizerTest, TheSampleTemplatesLoadAndComeBackTheSameFromTheirFile)
{
    const auto loaded = CustomGestureTemplates::Load(kSampleFile);
    ASSERT_TRUE(loaded.has_value());
    std::vector<std::string> names;
    for (const auto& shape : *loaded)
        names.push_back(shape->Name);
    // The names are compared in file order. Order counts, because of two equally near templates
    // the one registered first wins.
    EXPECT_EQ(names, (std::vector<std::string>{"straight", "zigzag", "turn", "loop"}));
    for (const auto& shape : *loaded) {
        SCOPED_TRACE(shape->Name);
        EXPECT_NEAR(std::max(shape->Width(), shape->Height()), 1.0f, 1e-5f) << "normalized once loaded";
        EXPECT_EQ(shape->StrokeCount(), 1);
        EXPECT_TRUE(m_Recognizer.AddTemplate(shape));
    }
    const std::filesystem::path copy = std::filesystem::temp_directory_path() / "shape-templates-roundtrip.json";
    ASSERT_TRUE(CustomGestureTemplates::Save(copy.string(), *loaded));
    const auto again = CustomGestureTemplates::Load(copy.string());
    // The copy is removed before the result is checked, so a failed check leaves no file behind.
    std::filesystem::remove(copy);
    ASSERT_TRUE(again.has_value());
    ASSERT_EQ(again->size(), loaded->size());
    for (std::size_t i = 0; i < loaded->size(); ++i) {
        const CustomGestureTemplate& a = *(*loaded)[i];
        const CustomGestureTemplate& b = *(*again)[i];
        SCOPED_TRACE(a.Name);
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.tolerance, a.tolerance);
        EXPECT_EQ(b.isCaclTowards, a.isCaclTowards);
        EXPECT_EQ(b.isRotate, a.isRotate);
        EXPECT_EQ(b.RotateAngle, a.RotateAngle);
        EXPECT_EQ(b.RotateStep, a.RotateStep);
        EXPECT_EQ(b.StrokeIds(), a.StrokeIds());
        ASSERT_EQ(b.PointCount(), a.PointCount());
        // Settings must come back equal, but points get a tolerance: loading normalizes them, and
        // doing so again on the copy can shift the last digits.
        for (int p = 0; p < a.PointCount(); ++p) {
            EXPECT_NEAR(b.GetPosition(p).x, a.GetPosition(p).x, 1e-5f);
            EXPECT_NEAR(b.GetPosition(p).y, a.GetPosition(p).y, 1e-5f);
        }
    }
}

TEST_F(ShapeRecognizerTest, ABrokenShapeFileLoadsNothingAndSaysWhy)
{
    const struct {
        const char* Name;
        const char* Text;
        const char* Fault;
    } cases[] = {
        {"not JSON", "{\"templates\": [", "Shape templates"},
        {"no list", "{\"shapes\": []}", "no \"templates\" array"},
        {"lists of different lengths", R"({"templates": [{"name": "odd", "strokeIds": [0], "positions": []}]})",
         "template \"odd\" needs as many strokeIds as positions"},
        {"a point that is not [x, y]", R"({"templates": [{"name": "bad", "strokeIds": [0], "positions": [[1]]}]})",
         "template \"bad\": point 0"},
        {"a setting of the wrong type", R"({"templates": [{"name": "t", "tolerance": "wide"}]})",
         "template \"t\" has a setting of the wrong type or out of range"},
        {"an angle out of range", R"({"templates": [{"name": "a", "RotateStep": 1e300}]})",
         "template \"a\" has a setting"},
        {"a point out of range", R"({"templates": [{"name": "far", "strokeIds": [0], "positions": [[1e300, 0]]}]})",
         "template \"far\": point 0"},
        {"nested too deep", "{\"templates\": [[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]}", "nested deeper than"},
    };
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "shape-templates-broken.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Cleared for each case, so that the message found below was logged by this file and not
        // by the one before.
        Engine::Console::Clear();
        // The stream is a temporary that ends with the statement, which flushes and closes the
        // file before Load opens it.
        std::ofstream(file) << c.Text;
        EXPECT_FALSE(CustomGestureTemplates::Load(file.string()).has_value());
        EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, c.Fault));
    }
    std::filesystem::remove(file);
    EXPECT_FALSE(CustomGestureTemplates::Load(file.string()).has_value()) << "a missing file";
    // Missing lists are empty: a template of no points.
    std::ofstream(file) << R"({"templates": [{"name": "empty"}]})";
    const auto empty = CustomGestureTemplates::Load(file.string());
    std::filesystem::remove(file);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ((*empty)[0]->PointCount(), 0);
}

TEST_F(ShapeRecognizerTest, RegistrationMakesOneCloudOrTwentyAndRefusesWhatCannotBeMatched)
{
    const auto plain = Shape("plain", Line({0, 0}, {100, 40}, 8), false);
    const auto mirrored = Shape("mirrored", Line({0, 0}, {100, 40}, 8));
    EXPECT_TRUE(m_Recognizer.AddTemplate(plain));
    // With isRotate off, a template gives one cloud. The mirrored one below adds 20 more, which
    // makes 21.
    EXPECT_EQ(m_Recognizer.NormalizedTemplates().size(), 1u);
    EXPECT_TRUE(m_Recognizer.AddTemplate(mirrored));
    EXPECT_EQ(m_Recognizer.NormalizedTemplates().size(), 21u) << "the template and 19 mirrored copies";
    // Every cloud is resampled to the same size: the 9 points given here become 32. Matching
    // depends on it, since clouds of unequal size never match.
    for (const NormalizedTemplate& cloud : m_Recognizer.NormalizedTemplates())
        EXPECT_EQ(cloud.Points.size(), 32u);
    EXPECT_FALSE(m_Recognizer.AddTemplate(plain));
    EXPECT_TRUE(Engine::Console::Contains("AddTemplate Exist"));

    struct Refused {
        const char* Name;
        std::shared_ptr<CustomGestureTemplate> Shape;
        const char* Why;
    };
    // Both lines would register with default settings, so only the step or the angle can be the
    // cause of the refusal.
    auto halfStep = Shape("half step", Line({0, 0}, {100, 0}, 8));
    halfStep->RotateStep = 0.5f;
    auto endless = Shape("endless", Line({0, 0}, {100, 0}, 8));
    endless->RotateAngle = std::numeric_limits<float>::infinity();
    // Three points in one place have no length to spread 32 points along, so they shrink to a
    // cloud of 1. No points at all give a cloud of 0.
    const Refused refused[] = {
        {"a mirror step of 0.5", halfStep, "mirror step"},
        {"a mirror angle without end", endless, "mirror step"},
        {"a shape in one place", Shape("dot", {{5, 5}, {5, 5}, {5, 5}}), "cloud of 1 points"},
        {"a shape of no points", Shape("none", {}), "cloud of 0 points"},
    };
    // Registration is all or nothing: a refused template must not leave some of its mirrored
    // clouds in the list, so the size is compared before and after.
    const std::size_t before = m_Recognizer.NormalizedTemplates().size();
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.Name);
        Engine::Console::Clear();
        EXPECT_FALSE(m_Recognizer.AddTemplate(r.Shape));
        EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "\"" + r.Shape->Name + "\""));
        EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, r.Why));
        EXPECT_EQ(m_Recognizer.NormalizedTemplates().size(), before) << "nothing of it is registered";
    }
}

TEST_F(ShapeRecognizerTest, AMultiStrokeTemplateKeepsItsStrokesOnlyInItsOwnCloud)
{
    // Two bars of 7 points each, one 50 above the other.
    std::vector<Engine::Vector2> points = Line({0, 0}, {100, 0}, 6);
    const std::vector<Engine::Vector2> second = Line({0, 50}, {100, 50}, 6);
    points.insert(points.end(), second.begin(), second.end());
    std::vector<int> strokes(7, 0);
    // Growing from 7 to 14 fills only the new places with 1, so the first bar is stroke 0 and the
    // second stroke 1.
    strokes.resize(14, 1);
    const auto shape = Shape("two bars", points, true, strokes);
    EXPECT_EQ(shape->StrokeCount(), 2);
    ASSERT_TRUE(m_Recognizer.AddTemplate(shape));
    const auto& clouds = m_Recognizer.NormalizedTemplates();
    // Cloud 0 is the template's own and clouds 1 to 19 are its mirrored copies; the loops below
    // rely on that order.
    ASSERT_EQ(clouds.size(), 20u);
    bool ownHasBoth = false;
    for (const CloudPoint& p : clouds[0].Points)
        ownHasBoth = ownHasBoth || p.StrokeId == 1;
    EXPECT_TRUE(ownHasBoth);
    for (std::size_t i = 1; i < clouds.size(); ++i)
        for (const CloudPoint& p : clouds[i].Points)
            EXPECT_EQ(p.StrokeId, 0) << "mirrored copy " << i;
}

TEST_F(ShapeRecognizerTest, CloudsOfDifferentSizesNeverMatch)
{
    const std::vector<CloudPoint> full = Cloud(32);
    // A cloud matched with itself has a distance of exactly 0. Any difference in size gives
    // infinity in either order, and two empty clouds give infinity too instead of a perfect 0.
    EXPECT_EQ(m_Recognizer.GreedyCloudMatch(full, full), 0.0f);
    EXPECT_EQ(m_Recognizer.GreedyCloudMatch(Cloud(31), full), std::numeric_limits<float>::infinity());
    EXPECT_EQ(m_Recognizer.GreedyCloudMatch(full, Cloud(31)), std::numeric_limits<float>::infinity());
    EXPECT_EQ(m_Recognizer.GreedyCloudMatch({}, {}), std::numeric_limits<float>::infinity());
}

TEST_F(ShapeRecognizerTest, APathOfOnePointMatchesNothingAndTheFirstOfEqualTemplatesWins)
{
    // Both templates have the same points, so their distances are equal and only the order of
    // registration can decide.
    const auto first = Shape("first", Line({0, 0}, {100, 0}, 8), false);
    const auto twin = Shape("twin", Line({0, 0}, {100, 0}, 8), false);
    ASSERT_TRUE(m_Recognizer.AddTemplate(first));
    ASSERT_TRUE(m_Recognizer.AddTemplate(twin));
    CustomGesture gesture;
    // One point cannot be normalized: the match fails, names no template and leaves the normalized
    // points empty.
    gesture.RawPoints().push_back({0, {10, 10}});
    EXPECT_FALSE(m_Recognizer.RecognizeCustom(gesture));
    EXPECT_EQ(gesture.RecognizedTemplate(), nullptr);
    EXPECT_TRUE(gesture.NormalizedPoints().empty());
    // The line is added to the same gesture, which then holds 22 raw points, the first two both at
    // (10, 10). A repeated point must not disturb the match.
    for (const Engine::Vector2& p : Line({10, 10}, {210, 10}, 20))
        gesture.RawPoints().push_back({0, p});
    EXPECT_TRUE(m_Recognizer.RecognizeCustom(gesture));
    EXPECT_EQ(gesture.RecognizedTemplate(), first.get());
    // The drawn bar is twice as long as the template and lies elsewhere, yet scores about 1, since
    // normalizing takes out size and place.
    EXPECT_NEAR(gesture.MatchScore(), 1.0f, 1e-3f);
    EXPECT_EQ(m_Recognizer.ResetMode(), GestureResetMode::EndOfTouchSequence) << "SkillTags 0: one section per touch";
    m_Recognizer.MaxMatchDistance = 0.0f;
    EXPECT_FALSE(m_Recognizer.RecognizeCustom(gesture)) << "a limit of 0 lets nothing match";
}

// The frame-time match gives what matching every cloud in template order
// gives, to the bit: on the sample templates with arcs, twins and a mirror
// among them, for strokes that match well, badly, or equally well twice.
TEST_F(ShapeRecognizerTest, TheBoundedMatchFindsWhatTheFullMatchFinds)
{
    const auto loaded = CustomGestureTemplates::Load(kSampleFile);
    ASSERT_TRUE(loaded.has_value());
    for (const auto& shape : *loaded)
        ASSERT_TRUE(m_Recognizer.AddTemplate(shape));
    // Makes 25 points on a circle of radius 100. The sweep is in radians, and the lift moves the
    // whole arc up.
    auto arc = [](float sweep, float lift) {
        std::vector<Engine::Vector2> points;
        for (int i = 0; i <= 24; ++i) {
            const float a = sweep * static_cast<float>(i) / 24.0f;
            points.push_back({100.0f * std::cos(a), 100.0f * std::sin(a) + lift});
        }
        return points;
    };
    // Sweeps run from 1.0 to 5.95 radians, just short of a full circle, in steps of 0.45.
    // Neighbours are alike, which gives the search many close candidates to tell apart.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(m_Recognizer.AddTemplate(Shape("arc" + std::to_string(i), arc(1.0f + 0.45f * float(i), 3.0f * float(i)))));
    // Two equal shapes: the first registered wins their ties.
    ASSERT_TRUE(m_Recognizer.AddTemplate(Shape("bar", Line({0, 0}, {100, 0}, 8), false)));
    ASSERT_TRUE(m_Recognizer.AddTemplate(Shape("bar twin", Line({0, 0}, {100, 0}, 8), false)));

    // The radius swings five times a turn: 70 with a wobble of 0.2 varies between 56 and 84. With
    // 1.5 turns the path runs over its own first half.
    auto loop = [](float turns, float radius, float wobble) {
        std::vector<Engine::Vector2> points;
        for (int i = 0; i <= 48; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * turns * static_cast<float>(i) / 48.0f;
            const float r = radius * (1.0f + wobble * std::sin(5.0f * a));
            points.push_back({400.0f + r * std::cos(a), 300.0f + r * std::sin(a)});
        }
        return points;
    };
    // Seven corners from x = 0 to 300, with y going between 0 and 60.
    std::vector<Engine::Vector2> zigzag;
    for (int i = 0; i <= 6; ++i)
        zigzag.push_back({50.0f * float(i), i % 2 == 0 ? 0.0f : 60.0f});
    std::vector<Engine::Vector2> scribble;
    // A fixed start value gives the same scribble on every run, and unsigned overflow wraps by
    // definition. The low 8 bits are dropped because they repeat soonest in this kind of
    // generator.
    unsigned state = 12345u;
    for (int i = 0; i < 40; ++i) {
        state = state * 1103515245u + 12345u;
        const float x = float((state >> 8) % 400u);
        state = state * 1103515245u + 12345u;
        scribble.push_back({x, float((state >> 8) % 300u)});
    }
    const struct {
        const char* Name;
        std::vector<Engine::Vector2> Points;
    } strokes[] = {
        {"a loop", loop(1.0f, 60.0f, 0.0f)},
        {"a loop and a half", loop(1.5f, 80.0f, 0.0f)},
        {"a wobbly loop", loop(1.0f, 70.0f, 0.2f)},
        {"a bar", Line({10, 10}, {210, 10}, 20)},
        {"a bar drawn back", Line({210, 10}, {10, 10}, 20)},
        {"a slanted bar", Line({0, 0}, {120, 90}, 15)},
        {"a short arc", arc(1.2f, 0.0f)},
        {"a wide arc", arc(4.0f, 7.0f)},
        {"a zigzag", zigzag},
        {"a turn", {{0, 0}, {0, 100}, {100, 100}}},
        {"a scribble", scribble},
        {"two points", {{0, 0}, {5, 5}}},
    };
    for (const auto& stroke : strokes) {
        SCOPED_TRACE(stroke.Name);
        CustomGesture gesture;
        for (const Engine::Vector2& p : stroke.Points)
            gesture.RawPoints().push_back({0, p});
        // This has to run before the loop, which reads the normalized points it fills in. Its
        // return value is not checked: the test compares the nearest template and its distance,
        // whether or not the match is accepted.
        m_Recognizer.RecognizeCustom(gesture);
        const CustomGestureTemplate* expected = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const NormalizedTemplate& entry : m_Recognizer.NormalizedTemplates()) {
            const float d = m_Recognizer.GreedyCloudMatch(gesture.NormalizedPoints(), entry.Points);
            // The strict comparison keeps the earlier of two equal distances, the same rule by
            // which the first registered template wins. It looks at every cloud and so serves as
            // the reference.
            if (d < best) {
                best = d;
                expected = entry.Source.get();
            }
        }
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(gesture.RecognizedTemplate(), expected)
            << (gesture.RecognizedTemplate() ? gesture.RecognizedTemplate()->Name : "none") << " for " << expected->Name;
        // Compared without a tolerance: a search that skips work must still end on the very same
        // float.
        EXPECT_EQ(gesture.MatchDistance(), best);
    }
}

TEST_F(ShapeRecognizerTest, AFacingGivesItsSectorAndNoFacingGivesNone)
{
    const float degree = std::numbers::pi_v<float> / 180.0f;
    // Sectors are centred on 90, 180, 270 and 0 degrees and reach the tolerance to either side.
    // 56.5 lies inside 90 - 35 = 55 and gives kSkillA, while 55.5 already gives none; 191 is past
    // 180 + 10. The sector at 0 wraps, so 355 and 3 both give kSkillD. Facings that are not finite
    // give none.
    const struct {
        float Degrees;
        int Tolerance;
        SkillCategory Skill;
    } cases[] = {
        {90, 35, SkillCategory::kSkillA},      {55.5f, 35, SkillCategory::kNone}, {56.5f, 35, SkillCategory::kSkillA},
        {180, 10, SkillCategory::kSkillB},     {191, 10, SkillCategory::kNone},   {270, 10, SkillCategory::kSkillC},
        {355, 10, SkillCategory::kSkillD},     {3, 10, SkillCategory::kSkillD},   {45, 10, SkillCategory::kNone},
        {-INFINITY, 35, SkillCategory::kNone}, {NAN, 35, SkillCategory::kNone},   {INFINITY, 35, SkillCategory::kNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CustomRegognizer::CategoryOfFacing(c.Degrees * degree, c.Tolerance), c.Skill) << c.Degrees;
    CustomGesture gesture;
    EXPECT_EQ(m_Recognizer.CaclSkillTag(gesture), SkillCategory::kNone) << "a new gesture has no facing";
}

TEST_F(ShapeRecognizerTest, LaterSectionsZigzagAlongTheFirstAxis)
{
    using S = SkillCategory;
    // Section 1 must run against the first direction and section 2 along it again, and the result
    // is the first section's category. With kSkillA first, kSkillC counts in section 1 and kSkillA
    // in section 2. Section 0 is not a later one, and a first section without a category gives
    // none.
    const struct {
        S First;
        S Drawn;
        int Section;
        S Skill;
    } rows[] = {
        {S::kSkillA, S::kSkillC, 1, S::kSkillA}, {S::kSkillA, S::kSkillA, 1, S::kNone},
        {S::kSkillA, S::kSkillD, 1, S::kNone},   {S::kSkillA, S::kNone, 1, S::kNone},
        {S::kSkillA, S::kSkillA, 2, S::kSkillA}, {S::kSkillA, S::kSkillC, 2, S::kNone},
        {S::kSkillB, S::kSkillD, 1, S::kSkillB}, {S::kNone, S::kNone, 2, S::kNone},
        {S::kSkillA, S::kSkillA, 0, S::kNone},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CustomRegognizer::CategoryOfLaterSection(r.First, r.Drawn, r.Section), r.Skill)
            << static_cast<int>(r.First) << " " << static_cast<int>(r.Drawn) << " " << r.Section;
}

// The recognizer on a scene object, switched on, with the sample templates;
// strokes drawn by injected touches over the camera and terrain.
class ShapeScript : public HandOverFixture {
protected:
    void SetUp() override
    {
        HandOverFixture::SetUp();
        RegisterGestureComponents();
        // These settings are static or belong to singletons and outlive a test, so each set-up
        // sets them anew. The fixed DPI keeps distances in pixels the same on every machine.
        TouchManager::SetTouchEnable(true);
        TouchManager::SetScreenDPI(96.0f);
        Engine::Time::SetFixedDeltaTime(kDt);
        PlayerControl::Instance().SetEnableSkillInput(true);
        // The event carries all kinds of gestures, so the cast picks out the drawn shapes. Name
        // and section are pushed together: entry i of both lists belongs to the same match.
        TouchManager::OnGestureEvent() += MyAction<Gesture*>([this](Gesture* g) {
            if (auto* shape = dynamic_cast<CustomGesture*>(g)) {
                m_Matches.push_back(shape->RecognizedTemplate() ? shape->RecognizedTemplate()->Name : "?");
                m_Sections.push_back(shape->SectionNum());
            }
        });
        MakeGround();
        // A fatal failure in set-up makes gtest skip the test body, so m_Shapes is not used while
        // it is still null.
        ASSERT_NE(MakeManager(), nullptr);
        // Its fields are set before its object first becomes active.
        Engine::GameObject* object = Engine::CreateGameObject("Shapes");
        object->SetActive(false);
        m_Shapes = object->AddComponent<CustomRegognizer>();
        m_Shapes->TemplateFile = "Input/ShapeTemplates.json";
        object->SetActive(true);
        // Needs the camera that MakeGround created. Paths are laid out in screen pixels around
        // this point.
        const Engine::Vector3 centre = Engine::Camera::Main()->WorldToScreenPoint({0, 0, 0});
        m_Centre = {centre.x, centre.y};
    }

    // Sends one point a frame, and the last one twice, as Moved and as Ended. A path of n points
    // takes n + 2 frames, the last of them after the lift, and then the logic queue is run. The
    // path must not be empty.
    void Draw(const std::vector<Engine::Vector2>& path)
    {
        Touch(0, TouchPhase::Began, path[0].x, path[0].y);
        BridgeFrame();
        for (std::size_t i = 1; i < path.size(); ++i) {
            Touch(0, TouchPhase::Moved, path[i].x, path[i].y);
            BridgeFrame();
        }
        Touch(0, TouchPhase::Ended, path.back().x, path.back().y);
        BridgeFrame();
        BridgeFrame();
        RunLogic();
    }

    // Gives 49 points, the first and last both at the right of the centre, so the loop closes.
    std::vector<Engine::Vector2> Circle(float radius) const
    {
        std::vector<Engine::Vector2> path;
        for (int i = 0; i <= 48; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 48.0f;
            path.push_back(m_Centre + Engine::Vector2(std::cos(a), std::sin(a)) * radius);
        }
        return path;
    }

    CustomRegognizer* m_Shapes = nullptr;
    Engine::Vector2 m_Centre;
    std::vector<std::string> m_Matches;
    std::vector<int> m_Sections;
};

// Stands for a first section that produced a category: every matched
// section leaves the reset mode at NextFrame, and the first one sets the
// active skill given.
class ZigzagShapes final : public CustomRegognizer {
public:
    // The category that the first section leaves as the active skill; kNone stands for a first
    // section that gave none.
    SkillCategory First = SkillCategory::kNone;

    GestureRecognitionState OnRecognize(CustomGesture& gesture, const TouchManager::IFingerList& touches) override
    {
        const GestureRecognitionState state = CustomRegognizer::OnRecognize(gesture, touches);
        if (state == GestureRecognitionState::Ended) {
            // Set after the base call, so that the mode the base chooses for a match does not win.
            // With NextFrame the recognizer can start another section while the finger is still
            // down.
            SetResetMode(GestureResetMode::NextFrame);
            // Later sections leave the active skill alone, since they are judged against the one
            // from the first.
            if (CurActiveSection() == Section::First)
                SetActiveSkill(First);
        }
        return state;
    }
};

TEST_F(ShapeScript, ADrawnLoopIsMatchedOnceTheRecognizerIsSwitchedOn)
{
    Frame();
    EXPECT_FALSE(m_Shapes->Enabled()) << "off by default";
    // Two of the four sample templates give one cloud each and two give twenty, 42 in all. They
    // are loaded although the recognizer is switched off.
    ASSERT_EQ(m_Shapes->NormalizedTemplates().size(), 1u + 1u + 20u + 20u);
    // This circle leads up to 120 px from its start, so the empty list comes from the switch and
    // not from a path that is too short.
    Draw(Circle(60));
    EXPECT_TRUE(m_Matches.empty());
    m_Shapes->SetEnabled(true);
    Frame();
    // A loop never leads 100 px from its start within a radius of 40; it is
    // matched when the finger lifts.
    Draw(Circle(40));
    EXPECT_EQ(m_Matches, std::vector<std::string>{"loop"});
    std::vector<std::string> names;
    for (const GestureArgs& record : m_Records)
        names.push_back(record.name);
    // The records of both drawings are still in m_Records, so a count of 1 also shows that the
    // first one handed over no match.
    EXPECT_EQ(std::count(names.begin(), names.end(), "OnCustomGesture"), 1) << "handed to the logic too";
}

TEST_F(ShapeScript, AMatchedSectionUnderTheDefaultNameIsTheOnlyOneOfItsTouch)
{
    m_Shapes->SetEnabled(true);
    Frame();
    // The path runs 200 px to the right in steps of 5 and then straight back. The way back is long
    // enough for a match of its own, but the touch has had its one section.
    std::vector<Engine::Vector2> path;
    for (int i = 0; i <= 40; ++i)
        path.push_back(m_Centre + Engine::Vector2(5.0f * static_cast<float>(i), 0.0f));
    // Starts at 1 so that the turning point, path[40], is not sent twice.
    for (int i = 1; i <= 40; ++i)
        path.push_back(path[40] - Engine::Vector2(5.0f * static_cast<float>(i), 0.0f));
    Draw(path);
    EXPECT_EQ(m_Matches, std::vector<std::string>{"straight"});
    EXPECT_EQ(m_Shapes->CurActiveSection(), Section::Invalid);
}

// The two cases draw the same path and differ only in the active skill after the first section, so
// that alone decides whether the reversals count.
TEST_F(ShapeScript, LaterSectionsFollowAReversalOnlyOnceTheFirstGaveASkill)
{
    const struct {
        const char* Name;
        SkillCategory First;
        std::vector<int> Sections;
    } cases[] = {
        {"with an active skill: right, left, right", SkillCategory::kSkillA, {0, 1, 2}},
        {"without one no later start is found", SkillCategory::kNone, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::GameObject* object = Engine::CreateGameObject("Zigzag");
        object->SetActive(false);
        // The fixture's own recognizer stays switched off, so the sections recorded here come from
        // this one alone.
        auto* zigzag = object->AddComponent<ZigzagShapes>();
        zigzag->TemplateFile = "Input/ShapeTemplates.json";
        zigzag->First = c.First;
        zigzag->SetEnabled(true);
        object->SetActive(true);
        Frame();
        // The list is shared by both cases and would still hold the sections of the one before.
        m_Sections.clear();
        std::vector<Engine::Vector2> path{m_Centre};
        // Right 150, left 200, right 200, left 200, which takes x from the centre to +150, -50,
        // +150 and -50. Each leg has 40 steps, of 3.75 or 5 px. The first three legs give sections
        // 0, 1 and 2, and the fourth reversal gives no further one.
        const float legs[] = {150.0f, -200.0f, 200.0f, -200.0f};
        for (const float leg : legs)
            for (int i = 0; i < 40; ++i)
                path.push_back(path.back() + Engine::Vector2(leg / 40.0f, 0.0f));
        Draw(path);
        EXPECT_EQ(m_Sections, c.Sections);
        EXPECT_EQ(zigzag->CurActiveSection(), Section::Invalid) << "lifting ends the touch";
        // Removed at once, since a recognizer left in the scene would take the next case's touches
        // as well and add its sections to the list.
        Engine::DestroyNow(object);
        Frame();
    }
}
