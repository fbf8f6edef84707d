// The points the shadow light cameras are fitted around (a view camera's
// volume cut at a shadow distance, a scene box) and the box grown over them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/input/cameras/BoundVertexsDetector2.h"
#include "frontend/input/cameras/KessaBound3D.h"

namespace {

class BoundVertexsDetectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Reset();
        Engine::GameObject* eye = Engine::CreateGameObject("View");
        m_View = eye->AddComponent<Engine::Camera>();
        m_View->SetFieldOfView(60);
        m_View->SetAspect(2);
        m_View->SetNearClipPlane(0.3f);
        m_View->SetFarClipPlane(200);
    }
    void TearDown() override { Engine::Reset(); }

    // The points in the camera's own frame.
    std::vector<Engine::Vector3> Local(const std::vector<Engine::Vector3>& world) const
    {
        std::vector<Engine::Vector3> local;
        const Engine::Matrix4x4 toCamera = m_View->GetTransform().WorldToLocalMatrix();
        for (const Engine::Vector3& p : world)
            local.push_back(toCamera.MultiplyPoint(p));
        return local;
    }

    Engine::Camera* m_View = nullptr;
};

void ExpectSquare(const std::vector<Engine::Vector3>& points, std::size_t first, float depth, float sideways,
                  float upward)
{
    // (-,-), (-,+), (+,-), (+,+) of (sideways, upward).
    const float signs[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(first + i);
        const Engine::Vector3& p = points[first + i];
        EXPECT_NEAR(p.x, signs[i][0] * sideways, 1e-3f);
        EXPECT_NEAR(p.y, signs[i][1] * upward, 1e-3f);
        EXPECT_NEAR(p.z, depth, 1e-3f);
    }
}

TEST_F(BoundVertexsDetectorTest, TheViewVolumesPointsOfBothVariantsInTheCamerasFrame)
{
    // A camera turned and moved: the points follow it.
    m_View->GetTransform().SetPosition({4, 10, -6});
    m_View->GetTransform().SetEulerAngles({25, 40, 0});
    struct Case {
        const char* Name;
        bool Earlier;
        float ShadowDis;
        float NearDepth, FarDepth;
        float NearSideways, NearUpward, FarSideways, FarUpward;
    };
    const Case cases[] = {
        {"distance 30", false, 30, 0.15f, 15.15f, 0.0866f, 0.1732f, 8.7469f, 17.4937f},
        {"earlier, distance 30", true, 30, 0.3f, 30.3f, 0.0866f, 0.1732f, 8.7469f, 17.4937f},
        // -1: the camera's far plane (200) ends the volume.
        {"to the far plane", false, -1, 0.15f, 100.0f, 0.0866f, 0.1732f, 57.735f, 115.47f},
        {"earlier, to the far plane", true, -1, 0.3f, 200.0f, 0.0866f, 0.1732f, 57.735f, 115.47f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<Engine::Vector3> points =
            Local(c.Earlier ? BoundVertexsDetector::GetPerspectiveCameraFrustumVertexs(*m_View, c.ShadowDis)
                            : BoundVertexsDetector2::GetPerspectiveCameraFrustumVertexs(*m_View, c.ShadowDis));
        ASSERT_EQ(points.size(), 8u);
        ExpectSquare(points, 0, c.NearDepth, c.NearSideways, c.NearUpward);
        ExpectSquare(points, 4, c.FarDepth, c.FarSideways, c.FarUpward);
    }
    // The section size: the vertical angle sideways, the aspect upward.
    const Engine::Vector3 section = BoundVertexsDetector2::GetFrustumSectionSize(*m_View, 10);
    EXPECT_NEAR(section.x, 5.7735f, 1e-3f);
    EXPECT_NEAR(section.y, 11.547f, 1e-3f);
    EXPECT_FLOAT_EQ(section.z, 10);
}

TEST_F(BoundVertexsDetectorTest, EachKindOfQueryRefillsOneSharedList)
{
    const std::vector<Engine::Vector3>& first = BoundVertexsDetector2::GetPerspectiveCameraFrustumVertexs(*m_View, 30);
    const std::vector<Engine::Vector3> copy = first;
    const std::vector<Engine::Vector3>& second = BoundVertexsDetector2::GetPerspectiveCameraFrustumVertexs(*m_View, 5);
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), 8u);
    EXPECT_NEAR(second[4].z, (0.3f + 5) / 2, 1e-4f);
    EXPECT_NE(copy[4].z, second[4].z);
    // The scene list is another list: a scene query leaves the volume's points.
    BoundVertexsDetector2::GetSceneBoundVertexs(nullptr);
    EXPECT_EQ(second.size(), 8u);
    // And the earlier variant's lists are its own.
    EXPECT_NE(&BoundVertexsDetector::GetPerspectiveCameraFrustumVertexs(*m_View, 30), &second);
}

TEST_F(BoundVertexsDetectorTest, ASceneBoxsPointsWithAndWithoutACollider)
{
    EXPECT_TRUE(BoundVertexsDetector2::GetSceneBoundVertexs(nullptr).empty());
    EXPECT_TRUE(BoundVertexsDetector::GetSceneBoundVertexs(nullptr).empty());

    Engine::GameObject* box = Engine::CreateGameObject("SceneBox");
    box->GetTransform().SetPosition({10, 0, 0});
    box->GetTransform().SetEulerAngles({0, 90, 0});
    // Without a collider: 1 x 1 x 0.5 through the object's matrix, or the
    // earlier unit cube.
    {
        KessaBound3D bound;
        for (const Engine::Vector3& p : BoundVertexsDetector2::GetSceneBoundVertexs(box))
            bound.Update(box->GetTransform().InverseTransformPoint(p));
        EXPECT_NEAR(bound.xSize(), 1, 1e-5f);
        EXPECT_NEAR(bound.ySize(), 1, 1e-5f);
        EXPECT_NEAR(bound.zMin, -0.25f, 1e-5f);
        EXPECT_NEAR(bound.zMax, 0.25f, 1e-5f);
        bound.Init();
        for (const Engine::Vector3& p : BoundVertexsDetector::GetSceneBoundVertexs(box))
            bound.Update(box->GetTransform().InverseTransformPoint(p));
        EXPECT_NEAR(bound.xSize(), 1, 1e-5f);
        EXPECT_NEAR(bound.zMin, -0.5f, 1e-5f);
        EXPECT_NEAR(bound.zMax, 0.5f, 1e-5f);
    }
    // With a box collider: its eight corners turned with the object, or
    // the earlier two world points that ignore the turn.
    box->AddComponent<Engine::BoxCollider>()->SetSize({4, 2, 6});
    const std::vector<Engine::Vector3>& corners = BoundVertexsDetector2::GetSceneBoundVertexs(box);
    ASSERT_EQ(corners.size(), 8u);
    KessaBound3D world;
    for (const Engine::Vector3& p : corners)
        world.Update(p);
    // Turned a quarter about y: the 6 deep box lies along x.
    EXPECT_NEAR(world.xSize(), 6, 1e-4f);
    EXPECT_NEAR(world.ySize(), 2, 1e-4f);
    EXPECT_NEAR(world.zSize(), 4, 1e-4f);
    EXPECT_NEAR(world.xCenter(), 10, 1e-4f);
    const std::vector<Engine::Vector3>& two = BoundVertexsDetector::GetSceneBoundVertexs(box);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_FLOAT_EQ(two[0].x, 8);
    EXPECT_FLOAT_EQ(two[0].z, -3);
    EXPECT_FLOAT_EQ(two[1].x, 12);
    EXPECT_FLOAT_EQ(two[1].z, 3);
}

TEST(KessaBound3D, EmptyOnePointAndGrownBoxesAndTheirTexts)
{
    KessaBound3D box;
    // Empty: centres 0, sizes overflowing to minus infinity.
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_FLOAT_EQ(box.xCenter(), 0);
    EXPECT_FLOAT_EQ(box.zCenter(), 0);
    EXPECT_EQ(box.xSize(), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(box.ySize(), -std::numeric_limits<float>::infinity());
    box.Update({1, 2, 3});
    EXPECT_FALSE(box.IsEmpty());
    EXPECT_FLOAT_EQ(box.yCenter(), 2);
    EXPECT_FLOAT_EQ(box.zSize(), 0);
    box.Update({4, 5, 6});
    EXPECT_EQ(box.ToString(), "[x:[1, 4], y:[2, 5], z:[3, 6]]");
    EXPECT_EQ(KessaBound3D(1, 4, 2, 5, 3, 6).ToString(), box.ToString());
    box.UpdateX(-1.5f);
    EXPECT_FLOAT_EQ(box.xCenter(), 1.25f);
    box.Init();
    EXPECT_TRUE(box.IsEmpty());

    MinMax range;
    EXPECT_GT(range.min, range.max);
    range.Update(3);
    range.Update(-2);
    EXPECT_EQ(range.ToString(), "[-2 -> 3]");
    EXPECT_EQ(MinMax(0.5f, 7).ToString(), "[0.5 -> 7]");
}

}  // namespace
