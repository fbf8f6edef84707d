/*
 * Builds a blade with a Tail component, moves it along x and checks the ribbon drawn behind it:
 * samples, interpolated points, mesh, colours and end of life. A step runs the frame first and
 * moves the blade afterwards, so each frame samples the position left by the step before. The
 * first emitting frame takes two samples at one place, an offset that runs through the counts and
 * positions expected here. Fading is read from the alpha of the ribbon material's tint.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GfxModule/Scene/Tail.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "SceneTestSupport.h"

namespace SceneTests {
namespace {

using Engine::Color;
using Engine::Vector3;

class TailTest : public SceneTest {
protected:
    // A blade object that moves one unit along x per frame, pointing up.
    Tail* MakeTail(int segments, bool emit, std::vector<float> schedule = {})
    {
        m_Blade = Engine::CreateGameObject("Blade");
        // The ribbon's width runs against the forward axis, so with forward up the second edge
        // lies below the first.
        m_Blade->GetTransform().SetForward(Vector3::Up());
        // Inactive until the fields are filled in, because activation starts the component with
        // them; the ribbon object already exists when this method returns.
        m_Blade->SetActive(false);
        auto* tail = m_Blade->AddComponent<Tail>();
        auto material = std::make_shared<Engine::Material>("TrailMat");
        material->SetColor("_TintColor", {1.0f, 0.5f, 0.5f, 0.8f});
        tail->material = material;
        tail->segmentsPerPoint = segments;
        tail->Emit = emit;
        tail->StartEndTime = std::move(schedule);
        // Far beyond the longest run here, 132 frames of 0.1 s or 13.2 s, so only a test that
        // lowers it sees the tail destroyed.
        tail->LastTime = 100.0f;
        m_Blade->SetActive(true);
        return tail;
    }
    void Step()
    {
        // The frame may destroy the blade once LastTime has passed. The reference notices this,
        // whereas the raw m_Blade pointer must not be used any more.
        Engine::ObjectRef<Engine::GameObject> blade(m_Blade);
        Frame(0.1f);
        if (!blade)
            return;
        Vector3 p = m_Blade->GetTransform().Position();
        m_Blade->GetTransform().SetPosition({p.x + 1.0f, p.y, p.z});
    }
    Engine::GameObject* m_Blade = nullptr;
};

TEST_F(TailTest, FiftyPointsDrawTheNewestThirty)
{
    Tail* tail = MakeTail(1, true);
    // The first frame samples twice; 49 frames give 50 samples and 50 points.
    for (int i = 0; i < 49; ++i)
        Step();
    ASSERT_EQ(tail->SampleCount(), 50);
    ASSERT_EQ(tail->PointCount(), 50);
    const auto& mesh = *tail->TrailMesh();
    // Two vertices per point and six indices per gap between points: 50 x 2 = 100 and 49 x 6 =
    // 294. The thirty drawn points use 30 x 2 = 60 and 29 x 6 = 174 of them.
    ASSERT_EQ(mesh.VertexCount(), 100);
    ASSERT_EQ(mesh.Triangles().size(), 294u);
    // Only the first 60 vertices and 174 indices are used; the rest stay at zero.
    EXPECT_NE(mesh.Vertices()[59], Vector3::Zero());
    for (std::size_t v = 60; v < 100; ++v)
        EXPECT_EQ(mesh.Vertices()[v], Vector3::Zero());
    EXPECT_EQ(mesh.Triangles()[173], 59);
    for (std::size_t t = 174; t < 294; ++t)
        EXPECT_EQ(mesh.Triangles()[t], 0);
    // The oldest drawn point is point 20, at x = 19 (the first two samples share x = 0).
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].x, tail->Points()[20].x);
    // Empty profiles: width 1 reaches the second edge, one unit down the blade.
    EXPECT_NEAR(mesh.Vertices()[1].y, mesh.Vertices()[0].y - 1.0f, 1e-5f);
    EXPECT_EQ(mesh.Colors()[0], Color::Clear());
    // Vertex 58 is the first edge of drawn point 29, the newest, so alpha rises by 1/30 per point
    // from a clear tail end.
    EXPECT_NEAR(mesh.Colors()[58].a, 29.0f / 30.0f, 1e-5f);
    EXPECT_TRUE(tail->TrailObject()->GetComponent<Engine::MeshRenderer>()->Enabled());
}

TEST_F(TailTest, TenPointsSpreadTheirTextureAndProfile)
{
    Tail* tail = MakeTail(1, true);
    for (int i = 0; i < 9; ++i)
        Step();
    ASSERT_EQ(tail->PointCount(), 10);
    const auto& uvs = tail->TrailMesh()->Uvs();
    // The texture coordinate of point j is j / 10, but the first is held at 0.05 instead of 0,
    // just as the second edge stops at 0.95 instead of 1.
    EXPECT_FLOAT_EQ(uvs[0].x, 0.05f);
    for (int j = 1; j < 10; ++j) {
        EXPECT_NEAR(uvs[static_cast<std::size_t>(2 * j)].x, 0.1f * static_cast<float>(j), 1e-6f);
        EXPECT_FLOAT_EQ(uvs[static_cast<std::size_t>(2 * j + 1)].y, 0.95f);
    }
    // Alpha is still divided by thirty with only ten points, so a short ribbon peaks at 9 / 30 =
    // 0.3.
    EXPECT_NEAR(tail->TrailMesh()->Colors()[18].a, 9.0f / 30.0f, 1e-6f);
}

TEST_F(TailTest, ThreeSamplesKeepTheFirstIntervalOneSided)
{
    Tail* tail = MakeTail(4, true);
    Step();  // samples 0 and 1 at x = 0
    Step();  // sample 2 at x = 1
    ASSERT_EQ(tail->SampleCount(), 3);
    // Three samples make two intervals of four segments plus the closing point: 2 x 4 + 1 = 9.
    EXPECT_EQ(tail->PointCount(), 9);
    // The first interval is degenerate; the second starts at sample 1 and ends at sample 2.
    for (int b = 0; b < 4; ++b)
        EXPECT_FLOAT_EQ(tail->Points()[static_cast<std::size_t>(b)].x, 0.0f);
    EXPECT_FLOAT_EQ(tail->Points()[4].x, 0.0f);
    EXPECT_FLOAT_EQ(tail->Points()[8].x, 1.0f);
    // Point 6 is halfway through the second interval, which spans points 4 to 8.
    EXPECT_GT(tail->Points()[6].x, 0.0f);
    EXPECT_LT(tail->Points()[6].x, 1.0f);
    EXPECT_FLOAT_EQ(tail->SecondEdge()[8].y, -1.0f);
}

TEST_F(TailTest, ScheduleStartsThenStopsAndTheRibbonFades)
{
    // The pair is a start time and a duration: emission begins after 0.25 s and ends after 0.25 +
    // 0.5 = 0.75 s.
    Tail* tail = MakeTail(1, false, {0.25f, 0.5f});
    Step();
    Step();
    EXPECT_FALSE(tail->emit());
    EXPECT_EQ(tail->SampleCount(), 0);
    Step();  // clock 0.3 passes 0.25
    EXPECT_TRUE(tail->emit());
    EXPECT_EQ(tail->SampleCount(), 2);
    for (int i = 0; i < 5; ++i)
        Step();  // clock 0.8 passes 0.75
    EXPECT_FALSE(tail->emit());
    const int samples = tail->SampleCount();
    const float start = tail->TrailMaterial()->GetColor("_TintColor").a;
    Step();
    EXPECT_EQ(tail->SampleCount(), samples);
    // One frame takes off the starting alpha of 0.8 times 0.1 s, or 0.08, so the twenty frames
    // below are more than enough to reach zero.
    EXPECT_NEAR(tail->TrailMaterial()->GetColor("_TintColor").a, start - 0.8f * 0.1f, 1e-5f);
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_LE(tail->TrailMaterial()->GetColor("_TintColor").a, 0.0f);
    EXPECT_FALSE(tail->emit());
}

TEST_F(TailTest, EmptyScheduleKeepsTheStartValue)
{
    Tail* tail = MakeTail(1, false);
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_FALSE(tail->emit());
    EXPECT_EQ(tail->SampleCount(), 0);
}

TEST_F(TailTest, FullBufferFreezesTheRibbonWithoutFading)
{
    Tail* tail = MakeTail(1, true);
    for (int i = 0; i < 127; ++i)
        Step();
    // The first frame's double sample makes 127 frames fill all 128 places.
    ASSERT_EQ(tail->SampleCount(), 128);
    // A copy, so later changes to the mesh cannot alter the values compared against.
    const auto vertices = tail->TrailMesh()->Vertices();
    tail->set_emit(false);
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(tail->TrailMesh()->Vertices(), vertices);
    EXPECT_FLOAT_EQ(tail->TrailMaterial()->GetColor("_TintColor").a, 0.8f);
}

TEST_F(TailTest, LastTimeDestroysRibbonAndObject)
{
    Tail* tail = MakeTail(1, true);
    // The clock reads 0.3 after three frames and 0.4 after the fourth, so only the fourth passes
    // the limit.
    tail->LastTime = 0.35f;
    Engine::ObjectRef<Engine::GameObject> ribbon(tail->TrailObject());
    Engine::ObjectRef<Engine::GameObject> blade(m_Blade);
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_TRUE(ribbon);
    Step();
    EXPECT_FALSE(ribbon);
    EXPECT_FALSE(blade);
}

TEST_F(TailTest, ZeroLifetimeFadesToTheEndAtOnce)
{
    Tail* tail = MakeTail(1, true);
    // A fade that simply divided by the lifetime would yield infinity or NaN. The alpha has to
    // land on exactly zero.
    tail->lifetime = 0.0f;
    Step();
    Step();
    tail->set_emit(false);
    Step();
    Step();
    const float alpha = tail->TrailMaterial()->GetColor("_TintColor").a;
    EXPECT_FALSE(std::isnan(alpha));
    EXPECT_EQ(alpha, 0.0f);
}

}
}
