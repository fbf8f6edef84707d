// The shadow light camera's fit around a point set in the light's space, the
// matrix it publishes as a global shader value, the view volume's corners,
// and the mini-map camera looking straight down.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Mathf.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Graphics.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "frontend/input/cameras/BoundVertexsDetector2.h"
#include "frontend/input/cameras/LightCameraHelper.h"
#include "frontend/input/cameras/MiniMapCamera.h"

namespace {

// A light with an orthographic camera hung beneath it, rebuilt on a reset engine for each test.
// Since the camera is the light's child, its LocalPosition can be read directly in the space where
// the fit is worked out. Tests place the light, call the helper with world-space input and then
// read back the camera or the published matrix.
class LightCameraHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Reset();
        m_Light = Engine::CreateGameObject("Light");
        Engine::GameObject* child = Engine::CreateGameObject("LightCamera");
        child->GetTransform().SetParent(&m_Light->GetTransform());
        m_LightCamera = child->AddComponent<Engine::Camera>();
        m_LightCamera->SetOrthographic(true);
        // Shadow maps are square.
        m_LightCamera->SetAspect(1);
    }
    void TearDown() override { Engine::Reset(); }

    // The eight corners of a box in the light's local space, made world.
    std::vector<Engine::Vector3> Box(const Engine::Vector3& low, const Engine::Vector3& high) const
    {
        std::vector<Engine::Vector3> points;
        // The three low bits of i choose low or high for x, y and z, so each corner comes up once:
        // i = 5 (binary 101) takes high.x, low.y and high.z.
        for (int i = 0; i < 8; ++i)
            points.push_back(m_Light->GetTransform().TransformPoint(
                {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z}));
        return points;
    }

    // Both pointers refer to objects held by the engine. Engine::Reset ends them, so they are good
    // only between SetUp and TearDown.
    Engine::GameObject* m_Light = nullptr;
    Engine::Camera* m_LightCamera = nullptr;
};

TEST_F(LightCameraHelperTest, TheFitPlacesTheCameraAndKeepsItsNearPlaneInFront)
{
    // Position is local to the light. Size is half the side of the square view, which is how an
    // orthographic size is measured when the aspect is 1.
    struct Case {
        const char* Name;
        Engine::Vector3 Low, High;
        Engine::Vector3 Position;
        float Size, Near, Far;
    };
    // The camera is centred on the box in x and y, with half the longer side as its size: x from 1
    // to 9 and y from -1 to 2 give the centre (5, 0.5) and the size 8 / 2 = 4. In depth it stays
    // at 0 while the nearest point is at least 0.1 away. Otherwise it backs off until that point
    // is 0.1 in front: a nearest depth of -2 puts it at -2.1, and the far plane becomes 4 + 2.1 =
    // 6.1.
    const Case cases[] = {
        {"nearest depth 5", {-2, -1, 5}, {2, 1, 9}, {0, 0, 0}, 2.0f, 5.0f, 9.0f},
        {"nearest depth -2", {-1, -1, -2}, {1, 1, 4}, {0, 0, -2.1f}, 1.0f, 0.1f, 6.1f},
        {"nearest depth 0.1", {-1, -1, 0.1f}, {1, 1, 3}, {0, 0, 0}, 1.0f, 0.1f, 3.0f},
        {"wider than tall", {1, -1, 3}, {9, 2, 4}, {5, 0.5f, 0}, 4.0f, 3.0f, 4.0f},
        {"taller than wide", {-1, -6, 3}, {1, 4, 4}, {0, -1, 0}, 5.0f, 3.0f, 4.0f},
    };
    // A light turned and moved: the fit works in its local space.
    m_Light->GetTransform().SetPosition({3, 20, -4});
    m_Light->GetTransform().SetEulerAngles({50, 30, 0});
    // One camera goes through all the cases without a reset, so a fit must overwrite whatever the
    // last one left. The third case, for example, has to bring z back to 0 from -2.1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<Engine::Vector3> points = Box(c.Low, c.High);
        LightCameraHelper::SetFitToView(*m_LightCamera, m_Light->GetTransform(), points);
        const Engine::Vector3 p = m_LightCamera->GetTransform().LocalPosition();
        // The corners go out to world space and back through a turned transform, so the comparison
        // allows for rounding.
        EXPECT_NEAR(p.x, c.Position.x, 1e-3f);
        EXPECT_NEAR(p.y, c.Position.y, 1e-3f);
        EXPECT_NEAR(p.z, c.Position.z, 1e-3f);
        EXPECT_NEAR(m_LightCamera->OrthographicSize(), c.Size, 1e-3f);
        EXPECT_NEAR(m_LightCamera->NearClipPlane(), c.Near, 1e-3f);
        EXPECT_NEAR(m_LightCamera->FarClipPlane(), c.Far, 1e-3f);
    }
}

TEST_F(LightCameraHelperTest, TheBoundOfTransformedPointsAndOfNone)
{
    // Moved by (1, 1, 1), the x values become 2, -3 and 3, the y values 3, 1 and 0, and the z
    // values 4, 9 and 6. That gives x from -3 to 3, a y centre of 1.5 and a z size of 9 - 4 = 5.
    const std::array<Engine::Vector3, 3> points{{{1, 2, 3}, {-4, 0, 8}, {2, -1, 5}}};
    const KessaBound3D bound = LightCameraHelper::ConvertToBound(Engine::Matrix4x4::Translate({1, 1, 1}), points);
    EXPECT_FLOAT_EQ(bound.xMin, -3);
    EXPECT_FLOAT_EQ(bound.xMax, 3);
    EXPECT_FLOAT_EQ(bound.yCenter(), 1.5f);
    EXPECT_FLOAT_EQ(bound.zSize(), 5);
    EXPECT_TRUE(LightCameraHelper::ConvertToBound(Engine::Matrix4x4::Identity(), {}).IsEmpty());
    // Nothing to fit leaves the camera as it was.
    m_LightCamera->SetNearClipPlane(0.3f);
    LightCameraHelper::SetFitToView(*m_LightCamera, m_Light->GetTransform(), {});
    EXPECT_FLOAT_EQ(m_LightCamera->NearClipPlane(), 0.3f);
}

TEST_F(LightCameraHelperTest, TheUpdatePublishesTheMatrixThatMapsTheViewIntoTheShadowMap)
{
    Engine::GameObject* eye = Engine::CreateGameObject("View");
    auto* view = eye->AddComponent<Engine::Camera>();
    view->SetAspect(1.5f);
    eye->GetTransform().SetPosition({0, 6, -8});
    eye->GetTransform().SetEulerAngles({30, 0, 0});
    m_Light->GetTransform().SetPosition({0, 30, 0});
    m_Light->GetTransform().SetEulerAngles({70, 20, 0});

    // Given is the name handed to the update, Published the name under which the matrix must then
    // be found.
    struct Case {
        const char* Given;
        const char* Published;
        Engine::DeviceConvention Convention;
    };
    const Case cases[] = {
        {"", "_LightProjection", Engine::DeviceConvention::OpenGL},
        {"_LightProjection2", "_LightProjection2", Engine::DeviceConvention::OpenGL},
        {"", "_LightProjection", Engine::DeviceConvention::Direct3D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Published) + (c.Convention == Engine::DeviceConvention::OpenGL ? " GL" : " D3D"));
        // The first and third cases publish under the same name. Without clearing the registry,
        // the matrix of an earlier round could satisfy the lookup of a later one.
        Engine::Shader::ResetRegistry();
        // The convention has to be set before the update, so that the published matrix and the
        // expected one below are built for the same device.
        Engine::Graphics::SetConvention(c.Convention);
        LightCameraHelper::UpdateLightCamera(*m_LightCamera, m_Light->GetTransform(), *view, 20, c.Given);
        ASSERT_TRUE(Engine::Shader::HasGlobalMatrix(c.Published));
        const Engine::Matrix4x4 uv = Engine::Shader::GetGlobalMatrix(c.Published);
        // The product applies from right to left: world to camera, camera to clip space, then clip
        // space to texture coordinates, where -1 becomes 0 and 1 becomes 1.
        const Engine::Matrix4x4 expected = LightCameraHelper::PosToUV() * m_LightCamera->DeviceProjectionMatrix(false) *
                                           m_LightCamera->WorldToCameraMatrix();
        EXPECT_TRUE(uv == expected);
        // Every corner of the shadowed volume lands on the shadow map, the
        // wider side from edge to edge.
        float lowest = 1, highest = 0;
        // The distance 20 has to match the one passed to the update, or these corners would belong
        // to a different volume from the one that was fitted.
        for (const Engine::Vector3& corner : BoundVertexsDetector2::GetPerspectiveCameraFrustumVertexs(*view, 20)) {
            const Engine::Vector3 p = uv.MultiplyPoint(corner);
            EXPECT_GE(p.x, -1e-4f);
            EXPECT_LE(p.x, 1 + 1e-4f);
            EXPECT_GE(p.y, -1e-4f);
            EXPECT_LE(p.y, 1 + 1e-4f);
            // x and y are pooled because the square map is filled only along the longer side of
            // the fit, and which axis that is depends on how the light is turned. The shorter side
            // may stop short of the edges.
            lowest = std::fmin(lowest, std::fmin(p.x, p.y));
            highest = std::fmax(highest, std::fmax(p.x, p.y));
        }
        EXPECT_NEAR(lowest, 0, 1e-3f);
        EXPECT_NEAR(highest, 1, 1e-3f);
    }
    // The last case leaves Direct3D as the convention, a global setting that would otherwise carry
    // over into later tests.
    Engine::Graphics::Reset();
}

TEST(MiniMapCameraTest, LooksStraightDownWhateverItsParentsTurn)
{
    Engine::Reset();
    Engine::GameObject* parent = Engine::CreateGameObject("Player");
    // The parent is turned about all three axes, so a camera that merely kept its local rotation
    // would end up tilted.
    parent->GetTransform().SetEulerAngles({10, 135, 5});
    Engine::GameObject* map = Engine::CreateGameObject("MiniMapCamera");
    map->GetTransform().SetParent(&parent->GetTransform());
    map->AddComponent<Engine::Camera>();
    map->AddComponent<MiniMapCamera>();
    Engine::RunFrame(0.02f);
    const Engine::Vector3 forward = map->GetTransform().Forward();
    const Engine::Vector3 up = map->GetTransform().Up();
    EXPECT_NEAR(forward.y, -1, 1e-4f);
    // Forward alone leaves the roll about the view axis open. Fixing up to world +z settles which
    // way the map is oriented.
    EXPECT_NEAR(up.z, 1, 1e-4f);
    Engine::Reset();
}

}
