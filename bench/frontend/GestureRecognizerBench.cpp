// The gesture recognizers of the battle input.
//
// BM_ShapeMatch/N: one match of a drawn loop against N shape templates of
// 20 clouds each (a template and its 19 mirrored copies), as the recognizer
// does it within a frame: the resample of the path, a bound per cloud, and
// the greedy cloud distances only of the clouds the bounds leave.
// vs_plain_loop is its time over a plain loop computing every cloud's 14
// greedy distances over two point arrays (the median of interleaved turns,
// TimeRatio.h); allocs/match counts heap allocations inside the timed
// matches (goal: 0).  The row fails unless it finds the template and the
// distance of the full match.
//
// BM_ShapeMatchFull/N: the full match beside it, every cloud's greedy
// distances through the recognizer's own GreedyCloudMatch, in template order.
//
// BM_StrokeSwipe: the sectioned stroke recognizer on the touch manager's
// object, one frame (one fixed physics step) of a three-leg swipe, from
// finger-down to finger-up, over a main camera and a terrain (the time is
// per swipe; steps/swipe frames make one, sections/swipe is 3); vs_no_finger is a swipe's frame
// time over that of a frame with no finger down, allocs/step the heap
// allocations per timed frame (goal: 0).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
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
#include "Platform/Engine/Rendering/Camera.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/input/gestures/CustomRegognizer.h"
#include "frontend/input/gestures/EasyRegognizer.h"
#include "frontend/input/gestures/GestureComponents.h"
#include "frontend/input/touch/TouchComponents.h"
#include "frontend/input/touch/TouchManager.h"

namespace {

constexpr int kCloud = CustomRegognizer::NormalizedPointCount;

// An open arc of `sweep` radians, as a template.
std::shared_ptr<CustomGestureTemplate> Arc(float sweep, int index)
{
    auto shape = std::make_shared<CustomGestureTemplate>();
    shape->Name = "arc" + std::to_string(index);
    shape->BeginPoints();
    for (int i = 0; i <= 24; ++i) {
        const float a = sweep * static_cast<float>(i) / 24.0f;
        shape->AddPoint(0, 100.0f * std::cos(a), 100.0f * std::sin(a) + 3.0f * static_cast<float>(index));
    }
    shape->EndPoints();
    return shape;
}

// The same distances as the recognizer's cloud match, over plain arrays.
using PlainCloud = std::array<Engine::Vector2, kCloud>;

float PlainCloudDistance(const PlainCloud& a, const PlainCloud& b, int start)
{
    std::array<bool, kCloud> matched{};
    float sum = 0.0f;
    int i = start;
    do {
        int nearest = -1;
        float best = std::numeric_limits<float>::infinity();
        for (int j = 0; j < kCloud; ++j) {
            if (matched[static_cast<std::size_t>(j)])
                continue;
            const float d = Engine::Vector2::Distance(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(j)]);
            if (d < best) {
                best = d;
                nearest = j;
            }
        }
        matched[static_cast<std::size_t>(nearest)] = true;
        sum += best * (1.0f - static_cast<float>((i - start + kCloud) % kCloud) / static_cast<float>(kCloud));
        i = (i + 1) % kCloud;
    } while (i != start);
    return sum;
}

float PlainMatch(const PlainCloud& drawn, const std::vector<PlainCloud>& clouds)
{
    const int step = static_cast<int>(std::floor(std::sqrt(static_cast<float>(kCloud))));
    float best = std::numeric_limits<float>::infinity();
    for (const PlainCloud& cloud : clouds)
        for (int start = 0; start < kCloud; start += step) {
            best = std::min(best, PlainCloudDistance(drawn, cloud, start));
            best = std::min(best, PlainCloudDistance(cloud, drawn, start));
        }
    return best;
}

PlainCloud ToPlain(const std::vector<CloudPoint>& points)
{
    PlainCloud plain{};
    for (std::size_t i = 0; i < plain.size() && i < points.size(); ++i)
        plain[i] = points[i].Position;
    return plain;
}

void AddArcs(CustomRegognizer& recognizer, int templates)
{
    for (int i = 0; i < templates; ++i)
        recognizer.AddTemplate(Arc(1.0f + 5.0f * static_cast<float>(i) / static_cast<float>(templates), i));
}

void DrawLoop(CustomGesture& gesture)
{
    for (int i = 0; i <= 40; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 40.0f;
        gesture.RawPoints().push_back({0, {500.0f + 60.0f * std::cos(a), 300.0f + 60.0f * std::sin(a)}});
    }
}

// The full match: every cloud in template order, the earliest of equal distances winning.
struct FullMatch {
    const CustomGestureTemplate* Found = nullptr;
    float Distance = std::numeric_limits<float>::infinity();
};

FullMatch MatchFully(CustomRegognizer& recognizer, const std::vector<CloudPoint>& drawn)
{
    FullMatch match;
    for (const NormalizedTemplate& entry : recognizer.NormalizedTemplates()) {
        const float d = recognizer.GreedyCloudMatch(drawn, entry.Points);
        if (d < match.Distance) {
            match.Distance = d;
            match.Found = entry.Source.get();
        }
    }
    return match;
}

void BM_ShapeMatch(benchmark::State& state)
{
    const int templates = static_cast<int>(state.range(0));
    CustomRegognizer recognizer;
    AddArcs(recognizer, templates);
    CustomGesture gesture;
    DrawLoop(gesture);
    recognizer.RecognizeCustom(gesture);
    const FullMatch full = MatchFully(recognizer, gesture.NormalizedPoints());
    if (gesture.RecognizedTemplate() != full.Found || gesture.MatchDistance() != full.Distance) {
        state.SkipWithError("the match differs from the full match");
        return;
    }
    std::vector<PlainCloud> clouds;
    for (const NormalizedTemplate& entry : recognizer.NormalizedTemplates())
        clouds.push_back(ToPlain(entry.Points));
    const PlainCloud drawn = ToPlain(gesture.NormalizedPoints());

    std::uint64_t allocations = 0;
    std::int64_t matches = 0;
    for (auto _ : state) {
        const std::uint64_t before = BenchSupport::AllocationCount();
        benchmark::DoNotOptimize(recognizer.RecognizeCustom(gesture));
        allocations += BenchSupport::AllocationCount() - before;
        ++matches;
    }
    state.counters["clouds"] = static_cast<double>(clouds.size());
    state.counters["allocs/match"] = static_cast<double>(allocations) / static_cast<double>(matches);
    state.counters["vs_plain_loop"] =
        TimeRatio::Median([&] { benchmark::DoNotOptimize(recognizer.RecognizeCustom(gesture)); },
                          [&] { benchmark::DoNotOptimize(PlainMatch(drawn, clouds)); });
}

BENCHMARK(BM_ShapeMatch)->Arg(1)->Arg(8)->Arg(32);

void BM_ShapeMatchFull(benchmark::State& state)
{
    CustomRegognizer recognizer;
    AddArcs(recognizer, static_cast<int>(state.range(0)));
    CustomGesture gesture;
    DrawLoop(gesture);
    recognizer.RecognizeCustom(gesture);
    const std::vector<CloudPoint> drawn = gesture.NormalizedPoints();
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchFully(recognizer, drawn));
    state.counters["clouds"] = static_cast<double>(recognizer.NormalizedTemplates().size());
}

BENCHMARK(BM_ShapeMatchFull)->Arg(1)->Arg(8)->Arg(32);

constexpr float kStep = 0.02f;

int g_Sections = 0;

// The touch manager's template with the stroke recognizer on it, a main
// camera looking down at a terrain; no listener.
class StrokeScene {
public:
    StrokeScene()
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        TouchManager::ResetStatics();
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        RegisterTouchComponents();
        RegisterGestureComponents();
        DefineProjectLayers();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        Engine::Time::SetFixedDeltaTime(kStep);
        TouchManager::SetTouchEnable(true);
        TouchManager::OnGestureEvent() += MyAction<Gesture*>([](Gesture*) { ++g_Sections; });
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("Input/TouchManager");
        if (original)
            if (Engine::GameObject* manager = Engine::Instantiate(*original))
                manager->AddComponent("SectionedStrokeRecognizer");
        Engine::GameObject* camera = Engine::CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        camera->GetTransform().SetPosition({0, 20, 0});
        camera->GetTransform().SetEulerAngles({90, 0, 0});
        Engine::GameObject* terrain = Engine::CreateGameObject("Terrain");
        terrain->SetLayer(Engine::LayerMask::NameToLayer("Terrains"));
        terrain->AddComponent<Engine::BoxCollider>()->SetSize({1000, 1, 1000});
        Engine::RunFrame(kStep);
    }
    ~StrokeScene()
    {
        Engine::Input::Reset();
        Engine::Reset();
        TouchManager::ResetStatics();
    }

    // The touches of one swipe (right, left, right, then up), one frame each.
    static int QueueSwipe()
    {
        int frames = 0;
        Engine::Vector2 at{400.0f, 300.0f};
        Engine::Input::QueueTouch(0, Engine::TouchPhase::Began, at);
        Engine::Input::EndQueuedFrame();
        ++frames;
        const Engine::Vector2 legs[] = {{5, 0}, {-5, 0}, {5, 0}};
        for (const Engine::Vector2& leg : legs)
            for (int i = 0; i < 30; ++i) {
                at += leg;
                Engine::Input::QueueTouch(0, Engine::TouchPhase::Moved, at);
                Engine::Input::EndQueuedFrame();
                ++frames;
            }
        Engine::Input::QueueTouch(0, Engine::TouchPhase::Ended, at);
        Engine::Input::EndQueuedFrame();
        ++frames;
        return frames + 1;  // and one frame after the lift
    }
};

struct StepBatch {
    double Seconds;
    double Allocations;
};

StepBatch TimedFrames(int frames)
{
    std::uint64_t allocations = 0;
    const double seconds = TimeRatio::Seconds([&] {
        for (int i = 0; i < frames; ++i) {
            const std::uint64_t before = BenchSupport::AllocationCount();
            Engine::RunFrame(kStep);
            allocations += BenchSupport::AllocationCount() - before;
        }
    });
    return {seconds / frames, static_cast<double>(allocations) / frames};
}

void BM_StrokeSwipe(benchmark::State& state)
{
    StrokeScene scene;
    // A first swipe, untimed, so that every list has its room.
    const int swipeFrames = StrokeScene::QueueSwipe();
    TimedFrames(swipeFrames);
    double allocations = 0.0;
    std::int64_t swipes = 0;
    const int sectionsBefore = g_Sections;
    for (auto _ : state) {
        state.PauseTiming();
        const int frames = StrokeScene::QueueSwipe();
        state.ResumeTiming();
        allocations += TimedFrames(frames).Allocations;
        ++swipes;
    }
    state.counters["steps/swipe"] = swipeFrames;
    state.counters["sections/swipe"] = static_cast<double>(g_Sections - sectionsBefore) / static_cast<double>(swipes);
    state.counters["allocs/step"] = allocations / static_cast<double>(swipes);
    state.counters["vs_no_finger"] =
        TimeRatio::MedianOfBatches([] { return TimedFrames(StrokeScene::QueueSwipe()).Seconds; },
                                   [&] {
                                       const StepBatch idle = TimedFrames(swipeFrames);
                                       state.counters["allocs/no_finger_step"] = idle.Allocations;
                                       return idle.Seconds;
                                   });
}

BENCHMARK(BM_StrokeSwipe);

}
