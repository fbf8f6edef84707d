// The cameras' costs, each beside a reference in the same run:
//   - a frame of the follow camera's drive (the chase, the damped height,
//     distance and yaw, its two view rays and the tilt) with a running
//     target, beside the same frame with the follow camera switched off;
//   - the light camera fit of the eight corners of a view volume and the
//     publication of its matrix, beside the bare matrix work it does (the
//     eight points into the light's space and the matrix product).
// The counter vs_reference is the side's time over the reference's (above 1:
// slower than the reference), the median of interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/input/cameras/BoundVertexsDetector2.h"
#include "frontend/input/cameras/LightCameraHelper.h"
#include "frontend/input/cameras/MainCamera.h"

namespace {

constexpr float c_FrameSeconds = 1.0f / 60.0f;
constexpr int c_FramesPerBatch = 200;

// The root with its follow camera, the main camera, and a character the
// camera follows, running in a circle; a role is in play.
class FollowScene {
public:
    FollowScene()
    {
        Engine::Reset();
        Engine::GameObject* view = Engine::CreateGameObject("Main Camera");
        view->SetTag("MainCamera");
        view->AddComponent<Engine::Camera>();
        m_Follow = Engine::CreateGameObject("GfxGameRoot")->AddComponent<MainCamera>();
        m_Runner = Engine::CreateGameObject("Runner");
        m_Runner->AddComponent<Engine::BoxCollider>()->SetCenter({0, 1, 0});
        GfxSystem::Instance().Objects().RememberGameObject(1, m_Runner);
        LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>());
        m_Follow->CameraFollowImmediately(1);
        Engine::RunFrame(c_FrameSeconds);
    }
    ~FollowScene()
    {
        LobbyClient::Instance().Reset();
        GfxSystem::Instance().ResetForTests();
        Engine::Reset();
    }
    FollowScene(const FollowScene&) = delete;
    FollowScene& operator=(const FollowScene&) = delete;

    void Frame()
    {
        m_Angle += 0.01f;
        m_Runner->GetTransform().SetPosition({20 * std::cos(m_Angle), 0, 20 * std::sin(m_Angle)});
        Engine::RunFrame(c_FrameSeconds);
    }
    // Seconds per frame of one batch, the follow camera on or off.
    double Batch(bool follow)
    {
        m_Follow->SetEnabled(follow);
        Frame();
        return TimeRatio::Seconds([&] {
                   for (int i = 0; i < c_FramesPerBatch; ++i)
                       Frame();
               }) /
               c_FramesPerBatch;
    }

private:
    MainCamera* m_Follow = nullptr;
    Engine::GameObject* m_Runner = nullptr;
    float m_Angle = 0;
};

void BM_FrameWithTheFollowCamera(benchmark::State& state)
{
    FollowScene scene;
    for (auto _ : state)
        scene.Frame();
    state.counters["vs_reference"] =
        TimeRatio::MedianOfBatches([&] { return scene.Batch(true); }, [&] { return scene.Batch(false); });
}

void BM_FrameWithoutTheFollowCamera(benchmark::State& state)
{
    FollowScene scene;
    scene.Batch(false);
    for (auto _ : state)
        scene.Frame();
}

// A light looking down at a slant, its camera a child, and a view camera.
class LightScene {
public:
    LightScene()
    {
        Engine::Reset();
        m_Light = Engine::CreateGameObject("Light");
        m_Light->GetTransform().SetPosition({0, 30, 0});
        m_Light->GetTransform().SetEulerAngles({60, 30, 0});
        Engine::GameObject* child = Engine::CreateGameObject("LightCamera");
        child->GetTransform().SetParent(&m_Light->GetTransform());
        m_LightCamera = child->AddComponent<Engine::Camera>();
        m_LightCamera->SetOrthographic(true);
        Engine::GameObject* eye = Engine::CreateGameObject("View");
        eye->GetTransform().SetPosition({0, 6, -8});
        eye->GetTransform().SetEulerAngles({30, 0, 0});
        m_View = eye->AddComponent<Engine::Camera>();
        m_Corners = BoundVertexsDetector2::GetPerspectiveCameraFrustumVertexs(*m_View, 20);
    }
    ~LightScene() { Engine::Reset(); }
    LightScene(const LightScene&) = delete;
    LightScene& operator=(const LightScene&) = delete;

    void Fit()
    {
        LightCameraHelper::SetFitToView(*m_LightCamera, m_Light->GetTransform(), m_Corners);
        LightCameraHelper::SetProjectionMatrix(*m_LightCamera, LightCameraHelper::c_DefaultProjectionName, false);
    }
    // The same matrices and points, kept in locals.
    void BareMatrices()
    {
        const Engine::Matrix4x4 toLocal = m_Light->GetTransform().WorldToLocalMatrix();
        float low = 1e30f;
        for (const Engine::Vector3& corner : m_Corners)
            low = std::min(low, toLocal.MultiplyPoint(corner).z);
        const Engine::Matrix4x4 m =
            LightCameraHelper::PosToUV() * m_LightCamera->ProjectionMatrix() * m_LightCamera->WorldToCameraMatrix();
        benchmark::DoNotOptimize(low);
        benchmark::DoNotOptimize(m);
    }

private:
    Engine::GameObject* m_Light = nullptr;
    Engine::Camera* m_LightCamera = nullptr;
    Engine::Camera* m_View = nullptr;
    std::vector<Engine::Vector3> m_Corners;
};

void BM_LightCameraFitOfEightCorners(benchmark::State& state)
{
    LightScene scene;
    for (auto _ : state)
        scene.Fit();
    state.counters["vs_reference"] = TimeRatio::Median([&] { scene.Fit(); }, [&] { scene.BareMatrices(); });
}

void BM_BareMatrixWorkOfTheFit(benchmark::State& state)
{
    LightScene scene;
    for (auto _ : state)
        scene.BareMatrices();
}

}

BENCHMARK(BM_FrameWithTheFollowCamera)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutTheFollowCamera)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LightCameraFitOfEightCorners)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_BareMatrixWorkOfTheFit)->Unit(benchmark::kNanosecond);
