// The skill runtime's hot paths, each beside a plain reference doing the
// same work:
//   - a frame of 50 live skill copies ticked through their sections, with
//     the heap allocations of a frame; the reference drives the same
//     timeline (the same sections, start times and restarts) with a plain
//     loop over a vector of timestamps per instance;
//   - the clone of a 10-section skill, against a deep copy of the same
//     parsed tree held as plain owning nodes.
// Each side's time over the reference's is measured in turns (TimeRatio.h)
// and printed as the counter "vs_reference".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/LogSystem.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/SkillConfigManager.h"
#include "SkillSystem/SkillTrigerManager.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"

namespace {

constexpr int c_Instances = 50;
constexpr std::int64_t c_FrameDelta = 16666;  // us, 60 frames a second
constexpr int c_Sections = 10;
constexpr int c_TrigersPerSection = 4;

// mark(start): counts once its start time has come.
class MarkTriger final : public AbstractSkillTriger {
public:
    static inline std::int64_t s_Marks = 0;

    std::unique_ptr<ISkillTriger> Clone() const override
    {
        auto copy = std::make_unique<MarkTriger>();
        copy->m_StartTime = m_StartTime;
        return copy;
    }
    bool Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t curSectionTime) override
    {
        if (curSectionTime < m_StartTime)
            return true;
        ++s_Marks;
        return false;
    }

private:
    void Load(const ScriptableData::CallData& call) override
    {
        m_StartTime = std::stoll(std::string(call.GetParamId(0)));
    }
};

// The section lengths and trigger start times both sides run.
struct Timeline {
    std::vector<std::int64_t> Durations;
    std::vector<std::vector<std::int64_t>> Starts;  // ascending, per section
};

Timeline MakeTimeline()
{
    Timeline timeline;
    for (int s = 0; s < c_Sections; ++s) {
        timeline.Durations.push_back(150 + 37 * s);
        std::vector<std::int64_t> starts;
        for (int t = 0; t < c_TrigersPerSection; ++t)
            starts.push_back((t * 53 + s * 11) % (150 + 37 * s));
        std::sort(starts.begin(), starts.end());
        timeline.Starts.push_back(starts);
    }
    return timeline;
}

std::string ScriptOf(const Timeline& timeline)
{
    std::string text = "skill(1)\n{\n";
    for (std::size_t s = 0; s < timeline.Durations.size(); ++s) {
        text += "  section(" + std::to_string(timeline.Durations[s]) + ")\n  {\n";
        // Written latest first, so that the runtime's ordering has work to do.
        for (auto it = timeline.Starts[s].rbegin(); it != timeline.Starts[s].rend(); ++it)
            text += "    mark(" + std::to_string(*it) + ");\n";
        text += "  };\n";
    }
    text += "  onmessage(\"hit\") { mark(0); };\n  onstop { mark(0); };\n  oninterrupt { mark(0); };\n};\n";
    return text;
}

struct Silence {
    Silence() { LogSystem::SetOnOutput({}); }
};

// The store with the bench skill, loaded once.
SkillConfigManager& Store()
{
    static SkillConfigManager* s_Store = [] {
        Silence silence;
        SkillTrigerManager::Instance().RegisterTrigerFactory<MarkTriger>("mark");
        auto* store = new SkillConfigManager();
        store->LoadSkillText(ScriptOf(MakeTimeline()));
        return store;
    }();
    return *s_Store;
}

// --- 50 live instances ------------------------------------------------------

class RuntimeSide {
public:
    RuntimeSide()
    {
        for (int i = 0; i < c_Instances; ++i) {
            m_Skills.push_back(Store().NewSkillInstance(1));
            m_Skills.back()->Start(nullptr);
            // Spread the instances over the timeline.
            for (int f = 0; f < i * 7; ++f)
                Frame();
        }
    }
    void Frame()
    {
        for (auto& skill : m_Skills) {
            skill->Tick(nullptr, c_FrameDelta);
            if (skill->IsFinished()) {
                // As the graphic skill system recycles an instance and casts again.
                skill->Reset();
                skill->Start(nullptr);
            }
        }
    }

private:
    std::vector<std::unique_ptr<SkillInstance>> m_Skills;
};

// The same timeline as plain data: per instance the section, its time and
// the next start time to reach.
class PlainSide {
public:
    explicit PlainSide(const Timeline& timeline)
        : m_Timeline(timeline)
        , m_States(c_Instances)
    {
        for (int i = 0; i < c_Instances; ++i)
            for (int f = 0; f < i * 7; ++f)
                Step(m_States[std::size_t(i)]);
    }
    void Frame()
    {
        for (State& state : m_States)
            Step(state);
    }

private:
    struct State {
        std::size_t Section = 0;
        std::int64_t Time = 0;  // us
        std::size_t Next = 0;
    };
    void Step(State& state)
    {
        state.Time += c_FrameDelta;
        const std::vector<std::int64_t>& starts = m_Timeline.Starts[state.Section];
        while (state.Next < starts.size() && starts[state.Next] <= state.Time / 1000) {
            ++MarkTriger::s_Marks;
            ++state.Next;
        }
        if (state.Time / 1000 > m_Timeline.Durations[state.Section]) {
            state.Time = 0;
            state.Next = 0;
            if (++state.Section == m_Timeline.Durations.size()) {
                ++MarkTriger::s_Marks;  // the stop handler
                state.Section = 0;
            }
        }
    }

    const Timeline& m_Timeline;
    std::vector<State> m_States;
};

// Nanoseconds per instance and frame, over a batch of frames timed apart
// from the benchmark's own loop.
template <class Side>
double NanosPerInstanceFrame(Side& side)
{
    constexpr int c_Frames = 2000;
    const double seconds = TimeRatio::Seconds([&] {
        for (int f = 0; f < c_Frames; ++f)
            side.Frame();
    });
    return seconds * 1e9 / (double(c_Frames) * c_Instances);
}

void BM_TickFiftyInstances(benchmark::State& state)
{
    Silence silence;
    RuntimeSide runtime;
    const std::int64_t marksBefore = MarkTriger::s_Marks;
    const std::uint64_t allocationsBefore = BenchSupport::AllocationCount();
    for (auto _ : state)
        runtime.Frame();
    const double frames = double(state.iterations());
    state.counters["allocs/frame"] = double(BenchSupport::AllocationCount() - allocationsBefore) / frames;
    state.counters["marks/frame"] = double(MarkTriger::s_Marks - marksBefore) / frames;
    state.counters["ns/instance/frame"] = NanosPerInstanceFrame(runtime);

    const Timeline timeline = MakeTimeline();
    PlainSide plain(timeline);
    RuntimeSide measured;
    state.counters["vs_reference"] = TimeRatio::Median([&] { measured.Frame(); }, [&] { plain.Frame(); });
    benchmark::DoNotOptimize(MarkTriger::s_Marks);
}

void BM_TickFiftyInstancesPlainLoop(benchmark::State& state)
{
    const Timeline timeline = MakeTimeline();
    PlainSide plain(timeline);
    const std::int64_t marksBefore = MarkTriger::s_Marks;
    const std::uint64_t allocationsBefore = BenchSupport::AllocationCount();
    for (auto _ : state)
        plain.Frame();
    const double frames = double(state.iterations());
    state.counters["allocs/frame"] = double(BenchSupport::AllocationCount() - allocationsBefore) / frames;
    state.counters["marks/frame"] = double(MarkTriger::s_Marks - marksBefore) / frames;
    state.counters["ns/instance/frame"] = NanosPerInstanceFrame(plain);
    benchmark::DoNotOptimize(MarkTriger::s_Marks);
}

// --- clone of a 10-section skill ---------------------------------------------

// A parsed node as plain owning data: its id, its form, its parameters and
// its body, all copied.
struct PlainNode {
    std::string Id;
    int Kind = 0;
    int ParamClass = 0;
    std::vector<PlainNode> Params;
    std::vector<PlainNode> Statements;
};

PlainNode FromSyntax(const ScriptableData::ISyntaxComponent& node)
{
    PlainNode plain;
    plain.Id = std::string(node.GetId());
    plain.Kind = int(node.GetSyntaxKind());
    const ScriptableData::CallData* call = nullptr;
    if (node.GetSyntaxKind() == ScriptableData::SyntaxKind::Call)
        call = static_cast<const ScriptableData::CallData*>(&node);
    if (node.GetSyntaxKind() == ScriptableData::SyntaxKind::Function) {
        const auto& function = static_cast<const ScriptableData::FunctionData&>(node);
        call = function.GetCall();
        for (const ScriptableData::ISyntaxComponent* statement : function.Statements())
            plain.Statements.push_back(FromSyntax(*statement));
    }
    if (node.GetSyntaxKind() == ScriptableData::SyntaxKind::Statement)
        for (const ScriptableData::FunctionData* function :
             static_cast<const ScriptableData::StatementData&>(node).Functions())
            plain.Statements.push_back(FromSyntax(*function));
    if (call != nullptr) {
        plain.ParamClass = call->GetParamClass();
        for (const ScriptableData::ISyntaxComponent* param : call->GetParams())
            plain.Params.push_back(FromSyntax(*param));
    }
    return plain;
}

std::size_t CountNodes(const PlainNode& node)
{
    std::size_t count = 1;
    for (const PlainNode& param : node.Params)
        count += CountNodes(param);
    for (const PlainNode& statement : node.Statements)
        count += CountNodes(statement);
    return count;
}

const PlainNode& ParsedTree()
{
    static const PlainNode s_Tree = [] {
        ScriptableData::ScriptableDataFile file;
        file.LoadFromString(ScriptOf(MakeTimeline()), "bench");
        return FromSyntax(*file.ScriptableDatas().front());
    }();
    return s_Tree;
}

void CloneOnce(const SkillInstance& prototype)
{
    std::unique_ptr<SkillInstance> copy = prototype.Clone();
    benchmark::DoNotOptimize(copy.get());
}

void CopyTreeOnce(const PlainNode& tree)
{
    auto copy = std::make_unique<PlainNode>(tree);
    benchmark::DoNotOptimize(copy.get());
}

void BM_CloneTenSectionSkill(benchmark::State& state)
{
    auto prototype = Store().GetSkillInstanceResource(1);
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        CloneOnce(*prototype);
    state.counters["allocs/clone"] = double(BenchSupport::AllocationCount() - before) / double(state.iterations());
    state.counters["sections"] = prototype->SectionCount();
    state.counters["vs_reference"] =
        TimeRatio::Median([&] { CloneOnce(*prototype); }, [&] { CopyTreeOnce(ParsedTree()); });
}

void BM_CopyParsedTree(benchmark::State& state)
{
    const PlainNode& tree = ParsedTree();
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        CopyTreeOnce(tree);
    state.counters["allocs/copy"] = double(BenchSupport::AllocationCount() - before) / double(state.iterations());
    state.counters["nodes"] = double(CountNodes(tree));
}

BENCHMARK(BM_TickFiftyInstances);
BENCHMARK(BM_TickFiftyInstancesPlainLoop);
BENCHMARK(BM_CloneTenSectionSkill);
BENCHMARK(BM_CopyParsedTree);

}  // namespace
