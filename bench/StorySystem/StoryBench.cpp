// The story engine's hot paths: ticking many running stories with queued
// messages, cloning a prototype, and evaluating values (with the heap
// allocations one evaluation makes, counted by a global operator new).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "Common/Foundation/LogSystem.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "StorySystem/StoryConfigManager.h"
#include "StorySystem/StoryValue.h"
#include "bench/Support/AllocationCounter.h"

namespace {

// A scene story: a start run that waits, and handlers fed every tick.
constexpr const char* c_SceneStory = R"(
story(1)
{
  local { @wave(0); @killed(0); @points(vector3list("1 0 1 2 0 2 3 0 3")); @title("Stage"); };
  onmessage("start")
  {
    @wave = 1;
    while(@wave < 1000000) { @wave = @wave + 1; wait(100); };
  };
  onmessage("npckilled")
  {
    inc(@killed);
    if (@killed % 10 == 0 && @wave > 0) { @last = format("{0} killed in wave {1}", @killed, @wave); };
  };
  onmessage("tick", 1)
  {
    looplist(@points) { @p = vector3dist($$, vector3(0, 0, 0)) * 2 + $0; };
  };
};
)";

// Nothing puts the old log output back: there is no destructor, so the empty output stays in place
// after the object goes.
struct Silence {
    Silence() { LogSystem::SetOnOutput({}); }
};

void BM_TickHundredStories(benchmark::State& state)
{
    Silence silence;
    auto store = StoryConfigManager::NewInstance();
    // The scene id given here has to match the second argument of NewStoryInstance below, 1 in
    // both.
    store->LoadStoryText(c_SceneStory, 1);
    std::vector<std::unique_ptr<StoryInstance>> stories;
    StoryVariables globals;
    for (int i = 0; i < 100; ++i) {
        stories.push_back(store->NewStoryInstance(1, 1));
        // One set of globals serves all hundred stories, while each instance is a separate clone.
        stories.back()->SetGlobalVariables(&globals);
        stories.back()->Start();
    }
    const StoryArgsPtr args = MakeStoryArgs(ObjectList{StoryObject(3)});
    std::int64_t clock = 1000;
    for (auto _ : state) {
        // The clock moves 40 per iteration against the script's wait(100): two steps make 80, the
        // third 120, so the start run stays waiting through most ticks.
        clock += 40;
        for (auto& story : stories) {
            // Both messages go in ahead of the Tick that handles them. Only kills 10, 20, 30 and
            // so on reach the script's format call, so its cost is spread over ten iterations.
            story->SendMessage("npckilled");
            // The text after the colon selects the handler declared as onmessage("tick", 1), and
            // the single argument, object 3, is what its $0 reads.
            story->SendMessage("tick:1", args);
            story->Tick(clock);
        }
    }
    // The factor 100 is the number of stories made above and must change with it; kIsRate then
    // divides by the elapsed time.
    state.counters["story_ticks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 100, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TickHundredStories);

void BM_TickHundredStoriesIdle(benchmark::State& state)
{
    Silence silence;
    auto store = StoryConfigManager::NewInstance();
    store->LoadStoryText(c_SceneStory, 1);
    std::vector<std::unique_ptr<StoryInstance>> stories;
    for (int i = 0; i < 100; ++i) {
        stories.push_back(store->NewStoryInstance(1, 1));
        // No messages and no globals here, so the loop measures what a tick costs when only the
        // start run is alive.
        stories.back()->Start();
    }
    std::int64_t clock = 1000;
    for (auto _ : state) {
        clock += 40;
        for (auto& story : stories)
            story->Tick(clock);
    }
    state.counters["story_ticks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 100, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TickHundredStoriesIdle);

void BM_Clone(benchmark::State& state)
{
    Silence silence;
    auto store = StoryConfigManager::NewInstance();
    store->LoadStoryText(c_SceneStory, 1);
    for (auto _ : state) {
        // The instance dies at the end of each iteration, so the row's time covers destroying a
        // clone as well as making it.
        auto instance = store->NewStoryInstance(1, 1);
        benchmark::DoNotOptimize(instance.get());
    }
}
BENCHMARK(BM_Clone);

// One value evaluated against a running story's variables.
void EvaluateValue(benchmark::State& state, const char* expression)
{
    Silence silence;
    auto store = StoryConfigManager::NewInstance();
    store->LoadStoryText("story(1) { local { @x(3); @f(1.5); @v(vector3(1, 2, 3)); @s(\"hp\"); }; };", 0);
    auto instance = store->NewStoryInstance(1, 0);
    instance->Start();
    ScriptableData::ScriptableDataFile file;
    // Wrapping the expression as a call's only argument, as in probe(@x * 2 + 1);, lets the parser
    // accept it as a statement; parameter 0 is then the bare expression. The probe call itself is
    // never run.
    file.LoadFromString(std::string("probe(") + expression + ");", "bench");
    StoryValue<> value;
    value.InitFromDsl(*file.ScriptableDatas()[0]->First()->GetCall()->GetParam(0));
    // Read after parsing and story setup, so that the difference taken below holds the loop's
    // allocations alone.
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state) {
        value.Evaluate(*instance);
        benchmark::DoNotOptimize(value.Value());
    }
    state.counters["allocs/eval"] = benchmark::Counter(static_cast<double>(BenchSupport::AllocationCount() - before) /
                                                       static_cast<double>(state.iterations()));
}

// With @x at 3 this gives 7.
BENCHMARK_CAPTURE(EvaluateValue, IntArithmetic, "@x * 2 + 1");
// 1.5 > 1 holds, so the right-hand comparison decides the result.
BENCHMARK_CAPTURE(EvaluateValue, FloatComparison, "@f > 1 && @x != 2");
BENCHMARK_CAPTURE(EvaluateValue, VectorDistance, "vector3dist(@v, vector3(@x, 0, 0))");
// The candidates are 3, 2 and 9, mixing integer and float inputs.
BENCHMARK_CAPTURE(EvaluateValue, MathFunctions, "max(abs(@x), round(@f), pow(@x, 2))");
BENCHMARK_CAPTURE(EvaluateValue, TextConcatenation, "@s + @x");
BENCHMARK_CAPTURE(EvaluateValue, Format, "format(\"{0} {1}\", @s, @x)");

}
