// The screen-space shadows' per-frame work: the refit of the light cameras
// (the view volume's eight points, the box over them in the light's space,
// the camera's placement and the published light matrix), for one light
// camera and for the cascade's two, each beside the bare arithmetic of the
// same refit done in locals (the same points, box and matrix product, no
// objects, no published value).  The view camera moves a little each frame.
// Counters: vs_reference, the refit's time over the bare arithmetic's (the
// median of interleaved turns, TimeRatio.h), and allocations_per_frame
// (goal zero).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/input/cameras/KessaBound3D.h"
#include "frontend/input/cameras/LightCameraHelper.h"
#include "frontend/mecha/ShadowMark.h"

namespace {

// A light at a slant with the shadow marker, and the view camera it
// follows, started once.
class ShadowScene {
public:
    explicit ShadowScene(bool cascade)
    {
        Engine::Reset();
        Engine::Screen::SetResolution(1920, 1080, true);
        Engine::GameObject* light = Engine::CreateGameObject("ShadowLight");
        light->GetTransform().SetPosition({0, 40, 0});
        light->GetTransform().SetEulerAngles({60, 30, 0});
        m_Mark = light->AddComponent<ShadowMark>();
        m_Mark->cascade = cascade;
        Engine::GameObject* eye = Engine::CreateGameObject("View");
        eye->GetTransform().SetPosition({0, 6, -8});
        eye->GetTransform().SetEulerAngles({30, 0, 0});
        m_View = eye->AddComponent<Engine::Camera>();
        m_Mark->StartWithViewCamera(*m_View);
        m_Light = &light->GetTransform();
    }
    ~ShadowScene() { Engine::Reset(); }
    ShadowScene(const ShadowScene&) = delete;
    ShadowScene& operator=(const ShadowScene&) = delete;

    void Move()
    {
        m_Step += 0.01f;
        m_View->GetTransform().SetPosition({4 * std::cos(m_Step), 6, -8 + 4 * std::sin(m_Step)});
    }
    void Refit()
    {
        Move();
        m_Mark->UpdateLightCamera();
    }
    // The same refit in locals: for each light camera, eight points, the
    // box in the light's space and the matrix product.
    void Bare()
    {
        Move();
        if (m_Mark->cascade) {
            BareFit(m_Mark->shadowDistanceSplit + 4);
            BareFit(m_Mark->shadowDistance);
        } else {
            BareFit(m_Mark->shadowDistance);
        }
    }

private:
    void BareFit(float distance)
    {
        const float t = std::tan(m_View->FieldOfView() * 0.5f * 0.017453292f);
        const float aspect = m_View->Aspect();
        const float nearPlane = m_View->NearClipPlane();
        const Engine::Matrix4x4 toWorld = m_View->GetTransform().LocalToWorldMatrix();
        const Engine::Matrix4x4 toLight = m_Light->WorldToLocalMatrix() * toWorld;
        KessaBound3D box;
        for (const float depth : {nearPlane, nearPlane + distance}) {
            const float x = t * depth / 2;
            const float y = t * depth * aspect / 2;
            for (const float sx : {-x, x})
                for (const float sy : {-y, y})
                    box.Update(toLight.MultiplyPoint({sx, sy, depth / 2}));
        }
        const float z0 = box.zMin > 0.1f ? 0.0f : box.zMin - 0.1f;
        const float half = std::max(box.xSize(), box.ySize()) * 0.5f;
        const Engine::Matrix4x4 projection =
            Engine::Matrix4x4::Ortho(-half, half, -half, half, box.zMin - z0, box.zMax - z0);
        const Engine::Matrix4x4 view =
            Engine::Matrix4x4::Translate({-box.xCenter(), -box.yCenter(), -z0}) * m_Light->WorldToLocalMatrix();
        const Engine::Matrix4x4 uv = LightCameraHelper::PosToUV() * projection * view;
        benchmark::DoNotOptimize(uv);
    }

    ShadowMark* m_Mark = nullptr;
    Engine::Camera* m_View = nullptr;
    Engine::Transform* m_Light = nullptr;
    float m_Step = 0;
};

void Refit(benchmark::State& state, bool cascade)
{
    ShadowScene scene(cascade);
    scene.Refit();
    std::uint64_t frames = 0;
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state) {
        scene.Refit();
        ++frames;
    }
    const std::uint64_t allocations = BenchSupport::AllocationCount() - before;
    state.counters["allocations_per_frame"] = frames == 0 ? 0.0 : double(allocations) / double(frames);
    state.counters["vs_reference"] = TimeRatio::Median([&] { scene.Refit(); }, [&] { scene.Bare(); });
}

void BM_ShadowRefitOfOneLightCamera(benchmark::State& state) { Refit(state, false); }
void BM_ShadowRefitOfTwoLightCameras(benchmark::State& state) { Refit(state, true); }

void Bare(benchmark::State& state, bool cascade)
{
    ShadowScene scene(cascade);
    for (auto _ : state)
        scene.Bare();
}

void BM_BareArithmeticOfOneRefit(benchmark::State& state) { Bare(state, false); }
void BM_BareArithmeticOfTwoRefits(benchmark::State& state) { Bare(state, true); }

}

BENCHMARK(BM_ShadowRefitOfOneLightCamera)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_BareArithmeticOfOneRefit)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ShadowRefitOfTwoLightCameras)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_BareArithmeticOfTwoRefits)->Unit(benchmark::kNanosecond);
