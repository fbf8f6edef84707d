// The touch layer's frame: the touch manager, its touch provider and the
// finger down, up and motion detectors, with five fingers moving, beside
// the same frame with no finger down (the same scene, the manager and the
// detectors on it).  A second row adds the hand-over to the logic: a loaded
// scene, a main camera over a terrain and the records handed to the bridge.
// Touches are queued into the engine before the timed frames; the counters
// allocs/frame count heap allocations inside the frames only (goal: 0 for
// the touch layer), and vs_no_finger is the side's time over the
// reference's, the median of interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/input/touch/FingerEvent.h"
#include "frontend/input/touch/TouchComponents.h"
#include "frontend/input/touch/TouchManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFingers = 5;
constexpr int kBatchFrames = 200;

int g_Events = 0;

class TouchScene {
public:
    explicit TouchScene(bool handOver)
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        TouchManager::ResetStatics();
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        RegisterTouchComponents();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("Input/TouchManager");
        if (original)
            Engine::Instantiate(*original);
        TouchManager::OnFingerEvent() += MyAction<FingerEvent*>([](FingerEvent*) { ++g_Events; });
        WorldSystem::Instance().Scenes().SetCurSceneId(handOver ? 1001 : 0);
        if (handOver) {
            DefineProjectLayers();
            Engine::GameObject* camera = Engine::CreateGameObject("Main Camera");
            camera->SetTag("MainCamera");
            camera->AddComponent<Engine::Camera>();
            camera->GetTransform().SetPosition({0, 20, 0});
            camera->GetTransform().SetEulerAngles({90, 0, 0});
            Engine::GameObject* terrain = Engine::CreateGameObject("Terrain");
            terrain->SetLayer(Engine::LayerMask::NameToLayer("Terrains"));
            terrain->AddComponent<Engine::BoxCollider>()->SetSize({1000, 1, 1000});
            TouchManager::ArgsPool().Reserve(16);
        }
        Engine::RunFrame(kFrame);
    }
    ~TouchScene()
    {
        Engine::Input::Reset();
        Engine::Reset();
        TouchManager::ResetStatics();
        WorldSystem::Instance().Scenes().SetCurSceneId(0);
    }

    void PutFingersDown()
    {
        for (int finger = 0; finger < kFingers; ++finger)
            Engine::Input::QueueTouch(finger, Engine::TouchPhase::Began, Position(finger));
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(kFrame);
        // Past the first moving frame, so every finger is in its steady moving state.
        QueueMoves(2);
        Engine::RunFrame(kFrame);
        Engine::RunFrame(kFrame);
    }
    void LiftFingers()
    {
        for (int finger = 0; finger < kFingers; ++finger)
            Engine::Input::QueueTouch(finger, Engine::TouchPhase::Ended, Position(finger));
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(kFrame);
        Engine::RunFrame(kFrame);
    }
    // One batch of frames, each moving every finger by a pixel.
    void QueueMoves(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            ++m_Step;
            for (int finger = 0; finger < kFingers; ++finger)
                Engine::Input::QueueTouch(finger, Engine::TouchPhase::Moved, Position(finger));
            Engine::Input::EndQueuedFrame();
        }
    }

private:
    Engine::Vector2 Position(int finger) const
    {
        const int swing = m_Step % 200;
        const float offset = static_cast<float>(swing < 100 ? swing : 200 - swing);
        return {400.0f + 200.0f * static_cast<float>(finger) + offset, 300.0f + offset};
    }

    int m_Step = 0;
};

// Seconds per frame and allocations per frame over one batch of queued frames.
struct BatchResult {
    double Seconds;
    double Allocations;
};

BatchResult MovingBatch(TouchScene& scene)
{
    scene.QueueMoves(kBatchFrames);
    std::uint64_t allocations = 0;
    const double seconds = TimeRatio::Seconds([&] {
        for (int i = 0; i < kBatchFrames; ++i) {
            const std::uint64_t before = BenchSupport::AllocationCount();
            Engine::RunFrame(kFrame);
            allocations += BenchSupport::AllocationCount() - before;
        }
    });
    return {seconds / kBatchFrames, static_cast<double>(allocations) / kBatchFrames};
}

BatchResult IdleBatch()
{
    std::uint64_t allocations = 0;
    const double seconds = TimeRatio::Seconds([&] {
        for (int i = 0; i < kBatchFrames; ++i) {
            const std::uint64_t before = BenchSupport::AllocationCount();
            Engine::RunFrame(kFrame);
            allocations += BenchSupport::AllocationCount() - before;
        }
    });
    return {seconds / kBatchFrames, static_cast<double>(allocations) / kBatchFrames};
}

void RunTouchFrame(benchmark::State& state, bool handOver)
{
    TouchScene scene(handOver);
    scene.PutFingersDown();
    const int eventsBefore = g_Events;
    double allocations = 0.0;
    std::int64_t batches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.QueueMoves(1);
        state.ResumeTiming();
        const std::uint64_t before = BenchSupport::AllocationCount();
        Engine::RunFrame(kFrame);
        allocations += static_cast<double>(BenchSupport::AllocationCount() - before);
        ++batches;
    }
    state.counters["allocs/frame"] = allocations / static_cast<double>(batches);
    state.counters["events/frame"] = static_cast<double>(g_Events - eventsBefore) / static_cast<double>(batches);

    double movingAllocations = 0.0;
    const double ratio = TimeRatio::MedianOfBatches(
        [&] {
            const BatchResult moving = MovingBatch(scene);
            movingAllocations = moving.Allocations;
            return moving.Seconds;
        },
        [&] {
            scene.LiftFingers();
            const BatchResult idle = IdleBatch();
            state.counters["allocs/no_finger_frame"] = idle.Allocations;
            scene.PutFingersDown();
            return idle.Seconds;
        });
    state.counters["allocs/batch_frame"] = movingAllocations;
    state.counters["vs_no_finger"] = ratio;
}

void BM_TouchLayerFiveFingersMoving(benchmark::State& state) { RunTouchFrame(state, false); }
void BM_TouchLayerFiveFingersMovingWithHandOver(benchmark::State& state) { RunTouchFrame(state, true); }

BENCHMARK(BM_TouchLayerFiveFingersMoving);
BENCHMARK(BM_TouchLayerFiveFingersMovingWithHandOver);

}
