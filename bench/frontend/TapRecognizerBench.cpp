// The tap and long-press recognizers and the tap's pick.
//
// BM_RecognizerStepTwoFingersDown: one frame (one fixed physics step) of the
// touch manager with a tap, a double-tap, a long-press and a non-exclusive
// (one record per finger slot) tap recognizer while two fingers are held
// down; vs_no_finger is its time over a frame with no finger down, the
// median of interleaved turns (TimeRatio.h); allocs/step and
// allocs/no_finger_step count heap allocations inside the timed frames
// (goal: 0).
//
// BM_TapPick: the pick of one tap over a living enemy (the enemy under the
// finger, the start point snapped to a character near it and the ground
// point: three rays and two sphere overlaps); vs_bare_casts is its time over
// the same three engine ray casts and two overlaps made directly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "Client/World/WorldSystem.h"
#include "Common/Foundation/CampIdEnum.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/input/touch/TapRecognizer.h"
#include "frontend/input/touch/TouchComponents.h"
#include "frontend/input/touch/TouchManager.h"

namespace {

// TapScene rebuilds the engine, the bridge and the touch statics for each benchmark, with or
// without recognizers. For the recognizers, Steps queues a whole batch of input and then runs it
// frame by frame, while PutDown and Lift move the two fingers between the held and the idle state
// around those batches. The pick benchmark needs no recognizer: it fills a TapGesture by hand and
// times its queries against direct physics calls. Input is queued ahead of the frames that use it,
// with EndQueuedFrame closing each queued frame.
constexpr float kStep = 0.02f;
constexpr int kBatchSteps = 200;

// The touch manager's template, a main camera looking straight down at a
// terrain, and the recognizers when asked for.
class TapScene {
public:
    explicit TapScene(bool recognizers)
    {
        // The engine, the bridge, the resource pool and the touch statics all outlive a scene, so
        // each is cleared before anything new is built.
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        TouchManager::ResetStatics();
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        RegisterTouchComponents();
        // The layer names have to exist before NameToLayer and GetMask look them up, here and in
        // the pick benchmark.
        DefineProjectLayers();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        // The fixed step equals the frame time passed to RunFrame, which keeps one frame to one
        // fixed step; the per-step counters rely on that.
        Engine::Time::SetFixedDeltaTime(kStep);
        TouchManager::SetTouchEnable(true);
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("Input/TouchManager");
        if (original)
            Engine::Instantiate(*original);
        Engine::GameObject* camera = Engine::CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        camera->GetTransform().SetPosition({0, 20, 0});
        camera->GetTransform().SetEulerAngles({90, 0, 0});
        Engine::GameObject* terrain = Engine::CreateGameObject("Terrain");
        terrain->SetLayer(Engine::LayerMask::NameToLayer("Terrains"));
        // A box one unit high centred at -0.5 has its top face at y = 0, which is 20 units below
        // the camera and well within the 200-unit rays.
        terrain->GetTransform().SetPosition({0, -0.5f, 0});
        terrain->AddComponent<Engine::BoxCollider>()->SetSize({1000, 1, 1000});
        if (recognizers) {
            Engine::GameObject* object = Engine::CreateGameObject("Recognizers");
            object->AddComponent<TapRecognizer>();
            auto* doubleTap = object->AddComponent<TapRecognizer>();
            doubleTap->RequiredTaps = 2;
            doubleTap->SetEventMessageName("OnDoubleTap");
            object->AddComponent<LongPressRecognizer>();
            // Two simultaneous gestures match the two fingers that PutDown places.
            auto* perFinger = object->AddComponent<TapRecognizer>();
            perFinger->SetIsExclusive(false);
            perFinger->SetMaxSimultaneousGestures(2);
        }
        // One frame runs before any measurement, so the first frame of the new objects is not part
        // of the results.
        Engine::RunFrame(kStep);
    }
    ~TapScene()
    {
        // Drops touches still queued, so they cannot reach the next scene. The scene id set by the
        // pick benchmark also goes back to 0 below.
        Engine::Input::Reset();
        Engine::Reset();
        TouchManager::ResetStatics();
        GfxSystem::Instance().ResetForTests();
        WorldSystem::Instance().Scenes().SetCurSceneId(0);
    }
};

// Both values are averages per frame, not totals of the batch.
struct StepBatch {
    double Seconds;
    double Allocations;
};

// Frames with the two fingers held where they are (or none), the touches
// queued before the timed frames.
StepBatch Steps(bool fingersDown)
{
    // Queueing first keeps its time and its allocations out of the figures. An idle batch still
    // closes 200 empty frames, so both kinds of batch run through the same number of queued
    // frames.
    for (int i = 0; i < kBatchSteps; ++i) {
        if (fingersDown) {
            // These are the coordinates used by PutDown, so the fingers do not move and stay in
            // the held state.
            Engine::Input::QueueTouch(0, Engine::TouchPhase::Stationary, {400, 300});
            Engine::Input::QueueTouch(1, Engine::TouchPhase::Stationary, {800, 300});
        }
        Engine::Input::EndQueuedFrame();
    }
    std::uint64_t allocations = 0;
    const double seconds = TimeRatio::Seconds([&] {
        for (int i = 0; i < kBatchSteps; ++i) {
            // The count is read right around RunFrame, so the sum holds only what the frames
            // allocate. A batch with 50 allocations gives 50 / 200 = 0.25 per step.
            const std::uint64_t before = BenchSupport::AllocationCount();
            Engine::RunFrame(kStep);
            allocations += BenchSupport::AllocationCount() - before;
        }
    });
    return {seconds / kBatchSteps, static_cast<double>(allocations) / kBatchSteps};
}

// Has to run before Steps(true), whose Stationary touches continue the ones begun here.
void PutDown()
{
    Engine::Input::QueueTouch(0, Engine::TouchPhase::Began, {400, 300});
    Engine::Input::QueueTouch(1, Engine::TouchPhase::Began, {800, 300});
    Engine::Input::EndQueuedFrame();
    Engine::RunFrame(kStep);
}

void Lift()
{
    Engine::Input::QueueTouch(0, Engine::TouchPhase::Ended, {400, 300});
    Engine::Input::QueueTouch(1, Engine::TouchPhase::Ended, {800, 300});
    Engine::Input::EndQueuedFrame();
    Engine::RunFrame(kStep);
    // Only one frame was queued, so this second one runs with no touches and the idle batch starts
    // after the release has been handled.
    Engine::RunFrame(kStep);
}

void BM_RecognizerStepTwoFingersDown(benchmark::State& state)
{
    TapScene scene(true);
    PutDown();
    double allocations = 0.0;
    std::int64_t batches = 0;
    // Each iteration is a full batch including its queueing, so the time the library reports
    // covers 200 frames, whereas the counters are per frame.
    for (auto _ : state) {
        allocations += Steps(true).Allocations;
        ++batches;
    }
    // Should read 2; any other value means the fingers were not held during the batches.
    state.counters["fingers"] = TouchManager::Touches().Count();
    state.counters["allocs/step"] = allocations / static_cast<double>(batches);
    state.counters["vs_no_finger"] = TimeRatio::MedianOfBatches([] { return Steps(true).Seconds; },
                                                                [&] {
                                                                    // Only the seconds measured inside Steps are
                                                                    // returned, so lifting the fingers and putting them
                                                                    // down again does not count towards the ratio.
                                                                    Lift();
                                                                    const StepBatch idle = Steps(false);
                                                                    // Overwritten on each idle turn, so the value of the
                                                                    // last one is reported.
                                                                    state.counters["allocs/no_finger_step"] =
                                                                        idle.Allocations;
                                                                    // The next turn with fingers expects them to be down
                                                                    // already.
                                                                    PutDown();
                                                                    return idle.Seconds;
                                                                });
}

BENCHMARK(BM_RecognizerStepTwoFingersDown);

void BM_TapPick(benchmark::State& state)
{
    TapScene scene(false);
    WorldSystem::Instance().Scenes().SetCurSceneId(1001);
    Engine::GameObject* player = Engine::CreateGameObject("Player");
    player->GetTransform().SetPosition({-10, 0, 0});
    auto self = std::make_shared<SharedGameObjectInfo>();
    // The player is Blue and the object below is Red with 100 blood, which makes the second a
    // living enemy of the first.
    self->CampId = static_cast<int>(CampIdEnum::Blue);
    // The object is registered under id 7 before that id is marked as the player's own.
    GfxSystem::Instance().Objects().RememberGameObject(7, player, self);
    GfxSystem::Instance().Objects().MarkPlayerSelf(7);
    Engine::GameObject* enemy = Engine::CreateGameObject("Enemy");
    enemy->SetLayer(Engine::LayerMask::NameToLayer("Monster"));
    enemy->GetTransform().SetPosition({5, 0, 0});
    // The box reaches from y = -0.5 to 0.5 and so stands half a unit above the ground, where a ray
    // from the camera meets it before the terrain.
    enemy->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
    auto info = std::make_shared<SharedGameObjectInfo>();
    info->m_LogicObjectId = 42;
    info->CampId = static_cast<int>(CampIdEnum::Red);
    info->Blood = 100.0f;
    GfxSystem::Instance().Objects().RememberGameObject(42, enemy, info);
    GfxSystem::Tick();

    Engine::Camera* camera = Engine::Camera::Main();
    // Projecting the enemy's own position gives a screen point whose ray leads back to it. The
    // start position is the same, so the tap has not moved.
    const Engine::Vector3 screen = camera->WorldToScreenPoint({5, 0, 0});
    TapGesture tap;
    tap.SetPosition({screen.x, screen.y});
    tap.SetStartPosition({screen.x, screen.y});
    // Stays -1 if no pick ever runs; the "picked" counter should show 42, the enemy's id.
    std::int32_t picked = -1;
    const auto pick = [&] {
        picked = tap.GetTouchObjID();
        benchmark::DoNotOptimize(tap.GetStartTouchToWorldPoint());
        benchmark::DoNotOptimize(tap.GetTouchToWorldPoint());
    };
    const Engine::LayerMask characters =
        Engine::LayerMask::GetMask({"Player", "Monster", "NoBlockPlayer", "NoBlockMonster"});
    const Engine::LayerMask terrainAndCharacters =
        Engine::LayerMask::GetMask({"Player", "Monster", "NoBlockPlayer", "NoBlockMonster", "Terrains"});
    const Engine::LayerMask terrain = Engine::LayerMask::GetMask({"Terrains"});
    const auto bare = [&] {
        // The ray is built once and shared by the three casts.
        const Engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
        Engine::RaycastHit hit;
        Engine::Physics::Raycast(ray, hit, 200.0f, terrainAndCharacters);
        // The sphere is centred on the point the cast above has just filled in, so the order
        // matters. Here the ray from (0, 20, 0) towards (5, 0, 0) enters the box through its top
        // at about (4.9, 0.5, 0).
        benchmark::DoNotOptimize(Engine::Physics::OverlapSphere(hit.Point, 0.5f, characters));
        Engine::Physics::Raycast(ray, hit, 200.0f, terrainAndCharacters);
        benchmark::DoNotOptimize(Engine::Physics::OverlapSphere(hit.Point, 0.5f, characters));
        // With only the terrain in the mask the ray passes through the enemy and ends on the
        // ground, near (5, 0, 0).
        Engine::Physics::Raycast(ray, hit, 200.0f, terrain);
        benchmark::DoNotOptimize(hit);
    };
    std::uint64_t allocations = 0;
    std::int64_t picks = 0;
    for (auto _ : state) {
        const std::uint64_t before = BenchSupport::AllocationCount();
        pick();
        allocations += BenchSupport::AllocationCount() - before;
        ++picks;
    }
    state.counters["picked"] = picked;
    state.counters["allocs/pick"] = static_cast<double>(allocations) / static_cast<double>(picks);
    // Uses the same pick as the loop above, so the ratio and the allocation count describe the
    // same work.
    state.counters["vs_bare_casts"] = TimeRatio::Median(pick, bare);
}

BENCHMARK(BM_TapPick);

}
