// The toolkit's motion in frames: 300 running tweens, a grid of 200 cells
// repositioned in one frame, 300 widget tweens (alpha, colour, width) on
// sprites, a table of 200 rows laid out in one frame, and a list of 50
// cells gliding on its momentum, each beside its references measured in the
// same run (TimeRatio.h):
//   - "vs_plain_curves": the same curves evaluated and written in a plain
//     loop (what the tween machinery costs over the arithmetic);
//   - "vs_empty_frame": the same frame with nothing to do (the tweens
//     disabled, no reposition asked);
//   - "allocs/frame": heap allocations per frame while running, beside
//     "allocs/empty_frame", those of the frame with nothing to do (the goal:
//     the two are equal).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenColor.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/TweenSize.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITable.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"

namespace {

// Shared by the engine scenes, the plain loop and the items count, so both sides of a ratio keep
// the same number of tweens when it changes.
constexpr int kTweens = 300;
// Also the size of the table. The object names add a number below this to 1000, so they keep four
// digits, and text order equals number order, up to 9000 cells.
constexpr int kCells = 200;
// The step passed to RunFrame and used again in PlainTweens::Frame. Both sides must advance by the
// same time, or they would fold their factors at different rates.
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kBatchFrames = 200;

// Goes past its end on purpose: up to 1.1 at 0.6, back to 0.95 at 0.8, then 1 at the end. The
// interpolation amount can therefore be above 1.
Engine::AnimationCurve Bounce()
{
    return Engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 2.0f}, {0.6f, 1.1f, 0.0f, 0.0f}, {0.8f, 0.95f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// Builds its tweens in the one global engine, which it resets on entry and on exit, so two scenes
// can't be alive together. Tweens holds plain pointers that the scene doesn't own; they are used
// only until the reset in the destructor.
struct TweenScene {
    std::vector<Ui::UITweener*> Tweens;

    TweenScene()
    {
        Engine::Reset();
        // Four remainders of i mix type, style, duration and curve. Tween 6, for example, is a
        // position tween to (100, 6, 0), loops (6 % 3 is 0), lasts 0.56 s and uses the default
        // curve (6 % 4 is 2).
        for (int i = 0; i < kTweens; ++i) {
            Engine::GameObject* object = Engine::CreateGameObject("Moving");
            Ui::UITweener* tween = nullptr;
            if (i % 2 == 0) {
                auto* position = object->AddComponent<Ui::TweenPosition>();
                position->SetTo(Engine::Vector3(100.0f, static_cast<float>(i), 0.0f));
                tween = position;
            } else {
                auto* scale = object->AddComponent<Ui::TweenScale>();
                scale->SetFrom(Engine::Vector3(0.5f, 0.5f, 0.5f));
                tween = scale;
            }
            tween->SetStyle(i % 3 == 0 ? Ui::TweenStyle::Loop : Ui::TweenStyle::PingPong);
            // Durations run from 0.50 to 0.99 s, so the tweens reach their ends on different
            // frames instead of all turning in the same one. PlainTweens uses the same formula.
            tween->SetDuration(0.5f + 0.01f * static_cast<float>(i % 50));
            tween->SetCurve(i % 4 == 0 ? Bounce() : Ui::UITweener::DefaultCurve());
            Tweens.push_back(tween);
        }
        // One frame runs before a benchmark can start counting, so the work of the first frame
        // stays out of the figures.
        Engine::RunFrame(kFrame);
    }
    ~TweenScene() { Engine::Reset(); }
    // A copy would reset the engine in its destructor while the other scene still pointed into it.
    TweenScene(const TweenScene&) = delete;
    TweenScene& operator=(const TweenScene&) = delete;

    // Switches the components off without removing them, so the empty frame still carries the same
    // 300 objects and the ratio shows the cost of the running tweens.
    void SetRunning(bool running)
    {
        for (Ui::UITweener* tween : Tweens)
            tween->SetEnabled(running);
    }
};

// What the tweens compute, on plain structs: a factor stepped and folded,
// a curve evaluated, a vector written.
struct PlainTweens {
    // Curve is borrowed from the PlainTweens that holds the entry, so the entries are good only
    // while that object stays in place.
    struct Entry {
        float Factor = 0.0f;
        // Factor change per second. The sign is the direction: it turns negative while a ping-pong
        // entry plays back.
        float PerSecond = 1.0f;
        bool PingPong = false;
        const Engine::AnimationCurve* Curve = nullptr;
        Engine::Vector3 From;
        Engine::Vector3 To;
        Engine::Vector3 Value;
    };
    Engine::AnimationCurve Line = Ui::UITweener::DefaultCurve();
    Engine::AnimationCurve Shaped = Bounce();
    std::vector<Entry> Entries;

    PlainTweens()
    {
        for (int i = 0; i < kTweens; ++i) {
            Entry entry;
            // The inverse of the scene's duration: entry 7 lasts 0.57 s, so it moves about 1.754
            // per second, or 0.058 per frame.
            entry.PerSecond = 1.0f / (0.5f + 0.01f * static_cast<float>(i % 50));
            entry.PingPong = i % 3 != 0;
            entry.Curve = i % 4 == 0 ? &Shaped : &Line;
            // Odd entries stand beside scale tweens in the scene but use this vector target too.
            // The arithmetic is one three-part interpolation either way.
            entry.To = Engine::Vector3(100.0f, static_cast<float>(i), 0.0f);
            Entries.push_back(entry);
        }
    }

    // Advances the entries by one kFrame. It must fold the factor before evaluating the curve, so
    // that the curve is asked only for values from 0 to 1.
    void Frame()
    {
        for (Entry& e : Entries) {
            e.Factor += e.PerSecond * kFrame;
            // Past the end, a ping-pong entry is mirrored and reversed (1.03 becomes 0.97), while
            // a looping one wraps (1.03 becomes 0.03). One fold is enough, because the fastest
            // entry moves 2 per second, about 0.067 a frame.
            if (e.Factor > 1.0f) {
                if (e.PingPong) {
                    e.Factor = 2.0f - e.Factor;
                    e.PerSecond = -e.PerSecond;
                } else {
                    e.Factor -= 1.0f;
                }
            } else if (e.Factor < 0.0f) {
                // Reached only on the way back of a ping-pong: -0.02 becomes 0.02 and the speed
                // turns positive again.
                e.Factor = -e.Factor;
                e.PerSecond = -e.PerSecond;
            }
            float amount = e.Curve->Evaluate(e.Factor);
            // Not clamped: with the bounce curve at 1.1, a target x of 100 gives 110 for a while.
            e.Value = e.From * (1.0f - amount) + e.To * amount;
        }
        // Nothing reads the values, so without this the compiler could drop the loop being timed.
        benchmark::DoNotOptimize(Entries.data());
    }
};

// Heap allocations per call of f, over many calls.
template <class F>
double AllocationsPerCall(F&& f)
{
    // Averaging over many calls makes a rare allocation visible as a fraction: 3 allocations in
    // 300 calls give 0.01.
    constexpr int kCalls = 300;
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (int i = 0; i < kCalls; ++i)
        f();
    return static_cast<double>(BenchSupport::AllocationCount() - before) / kCalls;
}

// Mean seconds of one call over kBatchFrames calls. Only the loop is inside the timer, so a caller
// can switch its scene just before and leave the switch out of the time.
template <class F>
double BatchSeconds(F&& frame)
{
    return TimeRatio::Seconds([&] {
               for (int i = 0; i < kBatchFrames; ++i)
                   frame();
           }) /
           kBatchFrames;
}

// The order matters: the timed loop and the plain comparison need the tweens enabled, and only
// then are they switched off to count the allocations of the empty frame.
void BM_RunningTweens(benchmark::State& state)
{
    TweenScene scene;
    PlainTweens plain;
    // Read after both the scene and the plain entries are built, so their own allocations are not
    // charged to the frames.
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        Engine::RunFrame(kFrame);
    state.counters["allocs/frame"] =
        static_cast<double>(BenchSupport::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["vs_plain_curves"] = TimeRatio::Median([] { Engine::RunFrame(kFrame); }, [&] { plain.Frame(); });
    scene.SetRunning(false);
    state.counters["allocs/empty_frame"] = AllocationsPerCall([] { Engine::RunFrame(kFrame); });
    // Both callbacks set the state they need before timing, so the result doesn't depend on which
    // batch ran before.
    state.counters["vs_empty_frame"] = TimeRatio::MedianOfBatches(
        [&] {
            scene.SetRunning(true);
            return BatchSeconds([] { Engine::RunFrame(kFrame); });
        },
        [&] {
            scene.SetRunning(false);
            return BatchSeconds([] { Engine::RunFrame(kFrame); });
        });
    state.SetItemsProcessed(state.iterations() * kTweens);
}

// Like TweenScene, it takes over the global engine for its lifetime. Cells lists the transforms in
// the order they were parented, which is shuffled, while the grid has to sort them by name.
struct GridScene {
    Ui::UIGrid* Grid = nullptr;
    std::vector<Engine::Transform*> Cells;

    GridScene()
    {
        Engine::Reset();
        Engine::GameObject* gridObject = Engine::CreateGameObject("Grid");
        std::vector<int> order(kCells);
        for (int i = 0; i < kCells; ++i)
            order[static_cast<std::size_t>(i)] = i;
        // The fixed seed gives the same shuffle on each run with the same standard library, so the
        // sort meets the same input.
        std::shuffle(order.begin(), order.end(), std::mt19937(11));
        for (int number : order) {
            // Starting at 1000 makes alphabetic order match numeric order: without it, "Item10"
            // would come before "Item2".
            std::string name = "Item" + std::to_string(1000 + number);
            Engine::GameObject* cell = Engine::CreateGameObject(name);
            cell->GetTransform().SetParent(&gridObject->GetTransform(), false);
            Cells.push_back(&cell->GetTransform());
        }
        Grid = gridObject->AddComponent<Ui::UIGrid>();
        // PlainPlacement wraps at 5 as well; the two must change together.
        Grid->SetMaxPerLine(5);
        Grid->SetSorting(Ui::UIGrid::Sorting::Alphabetic);
        Engine::RunFrame(kFrame);
    }
    ~GridScene() { Engine::Reset(); }
    GridScene(const GridScene&) = delete;
    GridScene& operator=(const GridScene&) = delete;

    // The request is made again before each frame, so each measured frame has a layout asked of
    // it.
    void RepositionFrame()
    {
        Grid->SetRepositionNow(true);
        Engine::RunFrame(kFrame);
    }

    // The cells placed in child order by hand, without the grid.
    void PlainPlacement()
    {
        int x = 0;
        int y = 0;
        for (Engine::Transform* cell : Cells) {
            cell->SetLocalPosition(Engine::Vector3(200.0f * static_cast<float>(x), -200.0f * static_cast<float>(y),
                                                   cell->LocalPosition().z));
            if (++x >= 5) {
                x = 0;
                ++y;
            }
        }
    }
};

void BM_GridRepositionFrame(benchmark::State& state)
{
    GridScene scene;
    // One full reposition before the baseline, so storage set up by the first one is not counted
    // as a cost per frame.
    scene.RepositionFrame();
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        scene.RepositionFrame();
    state.counters["allocs/frame"] =
        static_cast<double>(BenchSupport::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocs/empty_frame"] = AllocationsPerCall([] { Engine::RunFrame(kFrame); });
    // The plain side runs no engine frame, so this ratio holds the whole frame as well as the
    // grid's work; the next one compares frame with frame.
    state.counters["vs_plain_placement"] =
        TimeRatio::Median([&] { scene.RepositionFrame(); }, [&] { scene.PlainPlacement(); });
    state.counters["vs_empty_frame"] =
        TimeRatio::Median([&] { scene.RepositionFrame(); }, [] { Engine::RunFrame(kFrame); });
    state.SetItemsProcessed(state.iterations() * kCells);
}

// Widget tweens: a third fade, a third tint, a third resize, on sprites.
void BM_RunningWidgetTweens(benchmark::State& state)
{
    // No scene struct here, so the engine is reset by hand at both ends of the function.
    Engine::Reset();
    std::vector<Ui::UITweener*> tweens;
    for (int i = 0; i < kTweens; ++i) {
        Engine::GameObject* object = Engine::CreateGameObject("Widget");
        // The sprite goes on before the tween, so the tween's object already carries a widget for
        // it to change.
        object->AddComponent<Ui::UISprite>();
        Ui::UITweener* tween = nullptr;
        if (i % 3 == 0)
            tween = object->AddComponent<Ui::TweenAlpha>();
        else if (i % 3 == 1)
            tween = object->AddComponent<Ui::TweenColor>();
        else
            tween = object->AddComponent<Ui::TweenWidth>();
        tween->SetStyle(Ui::TweenStyle::PingPong);
        tween->SetDuration(0.5f + 0.01f * static_cast<float>(i % 50));
        tweens.push_back(tween);
    }
    // Captures the vector by reference, and is called only after the vector is filled.
    auto running = [&](bool on) {
        for (Ui::UITweener* tween : tweens)
            tween->SetEnabled(on);
    };
    Engine::RunFrame(kFrame);
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        Engine::RunFrame(kFrame);
    state.counters["allocs/frame"] =
        static_cast<double>(BenchSupport::AllocationCount() - before) / static_cast<double>(state.iterations());
    // From here the tweens are off; the batches below turn them on again for their own side.
    running(false);
    state.counters["allocs/empty_frame"] = AllocationsPerCall([] { Engine::RunFrame(kFrame); });
    state.counters["vs_empty_frame"] = TimeRatio::MedianOfBatches(
        [&] {
            running(true);
            return BatchSeconds([] { Engine::RunFrame(kFrame); });
        },
        [&] {
            running(false);
            return BatchSeconds([] { Engine::RunFrame(kFrame); });
        });
    state.SetItemsProcessed(state.iterations() * kTweens);
    Engine::Reset();
}

// A table of 200 rows of sprites, laid out in two columns in one frame.
void BM_TableRepositionFrame(benchmark::State& state)
{
    Engine::Reset();
    Engine::GameObject* tableObject = Engine::CreateGameObject("Table");
    for (int i = 0; i < kCells; ++i) {
        // 37 and 200 share no factor, so (i * 37) % 200 gives each number once, out of order: rows
        // 0, 1 and 6 become Row1000, Row1037 and Row1022. The names stay unique and the table
        // still has sorting to do.
        Engine::GameObject* row = Engine::CreateGameObject("Row" + std::to_string(1000 + (i * 37) % kCells));
        row->GetTransform().SetParent(&tableObject->GetTransform(), false);
        // Widths of 100 to 106 and heights of 40 to 44, so the rows are not all of one size.
        row->AddComponent<Ui::UISprite>()->SetDimensions(100 + i % 7, 40 + i % 5);
    }
    auto* table = tableObject->AddComponent<Ui::UITable>();
    table->SetColumns(2);
    table->SetPadding(Engine::Vector2(4.0f, 2.0f));
    table->SetSorting(Ui::UITable::Sorting::Alphabetic);
    auto frame = [&] {
        table->SetRepositionNow(true);
        Engine::RunFrame(kFrame);
    };
    // Lays the table out once before counting, as the grid benchmark does.
    frame();
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        frame();
    state.counters["allocs/frame"] =
        static_cast<double>(BenchSupport::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocs/empty_frame"] = AllocationsPerCall([] { Engine::RunFrame(kFrame); });
    state.counters["vs_empty_frame"] = TimeRatio::Median(frame, [] { Engine::RunFrame(kFrame); });
    state.SetItemsProcessed(state.iterations() * kCells);
    Engine::Reset();
}

// A list of 50 cells gliding on momentum (given again before each frame,
// so it never runs out), beside the same frame at rest.
void BM_ScrollMomentumFrame(benchmark::State& state)
{
    Engine::Reset();
    Engine::GameObject* list = Engine::CreateGameObject("List");
    auto* panel = list->AddComponent<Ui::UIPanel>();
    panel->SetClipping(Ui::UIPanel::Clipping::SoftClip);
    // The region is 400 high while the 50 cells of 40 add up to 2000, so most of the list lies
    // outside it.
    panel->SetBaseClipRegion(Engine::Vector4(0.0f, 0.0f, 300.0f, 400.0f));
    auto* view = list->AddComponent<Ui::UIScrollView>();
    view->SetMovement(Ui::UIScrollView::Movement::Vertical);
    view->SetRestrictWithinPanel(false);
    for (int i = 0; i < 50; ++i) {
        Engine::GameObject* cell = Engine::CreateGameObject("Cell");
        cell->GetTransform().SetParent(&list->GetTransform(), false);
        // Cells are 40 apart, exactly their height, from 180 down to -1780, so they touch without
        // overlapping.
        cell->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 180.0f - 40.0f * static_cast<float>(i), 0.0f));
        cell->AddComponent<Ui::UISprite>()->SetDimensions(300, 40);
    }
    Engine::RunFrame(kFrame);
    // The reset at the end puts the list back, so the frames don't carry it further away on each
    // pass. Its cost is inside the measured call.
    auto gliding = [&] {
        view->SetCurrentMomentum(Engine::Vector3(0.0f, 600.0f, 0.0f));
        Engine::RunFrame(kFrame);
        view->ResetPosition();
    };
    // Makes the same three calls as gliding, with a zero momentum, so the ratio isolates the
    // movement. The zero must be written each time, because a gliding call may have run just
    // before.
    auto resting = [&] {
        view->SetCurrentMomentum(Engine::Vector3());
        Engine::RunFrame(kFrame);
        view->ResetPosition();
    };
    gliding();
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        gliding();
    state.counters["allocs/frame"] =
        static_cast<double>(BenchSupport::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocs/empty_frame"] = AllocationsPerCall(resting);
    state.counters["vs_empty_frame"] = TimeRatio::Median(gliding, resting);
    Engine::Reset();
}

}

// The benchmarks each reset the engine before building their scene, so one can be run alone or in
// another order.
BENCHMARK(BM_RunningTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridRepositionFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunningWidgetTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableRepositionFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollMomentumFrame)->Unit(benchmark::kMicrosecond);
