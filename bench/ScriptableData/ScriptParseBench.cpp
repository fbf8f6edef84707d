// Parse speed of the script language on a large generated script (a few
// MB of story scripts), with the allocations it makes per syntax node,
// beside nlohmann-json and simdjson parsing the same stories written as
// JSON: the same count of stories, each with the same values, calls and
// nesting in both languages (the JSON text is the longer one).
//
// Each side is timed twice: parsing alone (the tree or document is freed
// with the timer paused), and parsing plus freeing.  After the runs the
// program prints, for the same content, the script parser's speed as a
// ratio to nlohmann-json's for both rows, and simdjson's beside it (built
// without simdjson, its row and ratio are left out).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>
#ifdef CLIENT_BENCH_SIMDJSON
#include <simdjson.h>
#endif

#include "Common/Foundation/Format.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "ScriptableData/StatementData.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/BenchMain.h"

namespace {

using namespace ScriptableData;

constexpr std::size_t s_TargetBytes = 4 << 20;

std::string MakeStory(int id)
{
    return StringFormat(
        "story({0})\n{{\n"
        "  local\n  {{\n    @count(0);\n    @name(\"story {0}\");\n    @pos(vector3(1.5, 0, -2));\n  }};\n"
        "  onmessage(\"start\")\n  {{\n"
        "    log(\"story {{0}} starts\", {0});\n"
        "    @count = @count + 1;\n"
        "    if (@count >= 3 && @name != \"x\") {{\n      localmessage(\"next\", @count * 2 - 1);\n    }} else {{\n"
        "      wait(100);\n    }};\n"
        "    loop(5)\n    {{\n      createnpc(1000 + $$, vector3(10, 0, $$ * 2));\n    }};\n"
        "  }};\n"
        "  onmessage(\"areadetect\", {0})\n  {{\n"
        "    publishgfxevent(\"ge_screen_tip\", \"ui\", format(\"area {{0}}\", $0));\n    terminate();\n  }};\n"
        "}};\n",
        id);
}

std::string MakeJsonStory(int id)
{
    return StringFormat(
        "{{\"story\": {0}, \"local\": {{\"count\": 0, \"name\": \"story {0}\", \"pos\": {{\"vector3\": [1.5, 0, "
        "-2]}}}},\n"
        " \"handlers\": [\n"
        "  {{\"message\": [\"start\"], \"commands\": [\n"
        "    {{\"log\": [\"story {{0}} starts\", {0}]}},\n"
        "    {{\"=\": [\"@count\", {{\"+\": [\"@count\", 1]}}]}},\n"
        "    {{\"if\": [{{\"&&\": [{{\">=\": [\"@count\", 3]}}, {{\"!=\": [\"@name\", \"x\"]}}]}}],\n"
        "     \"then\": [{{\"localmessage\": [\"next\", {{\"-\": [{{\"*\": [\"@count\", 2]}}, 1]}}]}}],\n"
        "     \"else\": [{{\"wait\": [100]}}]}},\n"
        "    {{\"loop\": [5], \"body\": [{{\"createnpc\": [{{\"+\": [1000, \"$$\"]}}, {{\"vector3\": [10, 0, {{\"*\": "
        "[\"$$\", 2]}}]}}]}}]}}]}},\n"
        "  {{\"message\": [\"areadetect\", {0}], \"commands\": [\n"
        "    {{\"publishgfxevent\": [\"ge_screen_tip\", \"ui\", {{\"format\": [\"area {{0}}\", \"$0\"]}}]}},\n"
        "    {{\"terminate\": []}}]}}]}}",
        id);
}

// The stories both texts hold: as many as make the script 4 MB.
int StoryCount()
{
    static const int s_Count = [] {
        std::size_t bytes = 0;
        int count = 0;
        while (bytes < s_TargetBytes)
            bytes += MakeStory(++count).size();
        return count;
    }();
    return s_Count;
}

const std::string& ScriptText()
{
    static const std::string s_Text = [] {
        std::string text;
        for (int id = 1; id <= StoryCount(); ++id)
            text += MakeStory(id);
        return text;
    }();
    return s_Text;
}

const std::string& JsonText()
{
    static const std::string s_Text = [] {
        std::string text = "[\n";
        for (int id = 1; id <= StoryCount(); ++id) {
            if (id > 1)
                text += ",\n";
            text += MakeJsonStory(id);
        }
        text += "\n]\n";
        return text;
    }();
    return s_Text;
}

// What each row reports of its input: its size and the stories it holds
// (the same count on every row).
void ReportInput(benchmark::State& state, const std::string& text)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["bytes"] = double(text.size());
    state.counters["stories"] = double(StoryCount());
}

template <class P>
const ISyntaxComponent* Raw(const P& node)
{
    if constexpr (std::is_pointer_v<P>)
        return node;
    else
        return node.get();
}

std::size_t CountNodes(const ISyntaxComponent* node)
{
    if (node == nullptr)
        return 0;
    switch (node->GetSyntaxKind()) {
    case SyntaxKind::Call: {
        const auto& call = static_cast<const CallData&>(*node);
        std::size_t count = 1 + CountNodes(Raw(call.GetName())) + CountNodes(Raw(call.GetCall()));
        for (const auto& param : call.GetParams())
            count += CountNodes(Raw(param));
        return count;
    }
    case SyntaxKind::Function: {
        const auto& function = static_cast<const FunctionData&>(*node);
        std::size_t count = 1 + CountNodes(Raw(function.GetCall()));
        for (const auto& statement : function.Statements())
            count += CountNodes(Raw(statement));
        return count;
    }
    case SyntaxKind::Statement: {
        std::size_t count = 1;
        for (const auto& function : static_cast<const StatementData&>(*node).Functions())
            count += CountNodes(Raw(function));
        return count;
    }
    default:
        return 1;
    }
}

// Whether the freeing of a tree or document is timed with its parse.
enum class Freeing { Untimed, Timed };

// The script side: the same parse in both rows; counting the nodes is
// never timed.
void ScriptParse(benchmark::State& state, Freeing freeing)
{
    const std::string& text = ScriptText();
    std::size_t nodes = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        auto file = std::make_unique<ScriptableDataFile>();
        const std::size_t before = BenchSupport::AllocationCount();
        if (!file->LoadFromString(text, "bench"))
            state.SkipWithError("the generated script does not parse");
        allocations = BenchSupport::AllocationCount() - before;
        state.PauseTiming();
        nodes = 0;
        for (const auto& info : file->ScriptableDatas())
            nodes += CountNodes(info.get());
        if (freeing == Freeing::Untimed)
            file.reset();
        state.ResumeTiming();
        file.reset();
    }
    ReportInput(state, text);
    state.counters["nodes"] = double(nodes);
    state.counters["allocs_per_node"] = nodes ? double(allocations) / double(nodes) : 0.0;
}

// The reference side, timed the same way.
void NlohmannJsonParse(benchmark::State& state, Freeing freeing)
{
    const std::string& text = JsonText();
    for (auto _ : state) {
        auto document = std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
        benchmark::DoNotOptimize(document->size());
        if (freeing == Freeing::Untimed) {
            state.PauseTiming();
            document.reset();
            state.ResumeTiming();
        }
        document.reset();
    }
    ReportInput(state, text);
}

void BM_ScriptParse(benchmark::State& state) { ScriptParse(state, Freeing::Untimed); }
BENCHMARK(BM_ScriptParse)->Unit(benchmark::kMillisecond);

void BM_ScriptParseAndFree(benchmark::State& state) { ScriptParse(state, Freeing::Timed); }
BENCHMARK(BM_ScriptParseAndFree)->Unit(benchmark::kMillisecond);

void BM_NlohmannJsonParse(benchmark::State& state) { NlohmannJsonParse(state, Freeing::Untimed); }
BENCHMARK(BM_NlohmannJsonParse)->Unit(benchmark::kMillisecond);

void BM_NlohmannJsonParseAndFree(benchmark::State& state) { NlohmannJsonParse(state, Freeing::Timed); }
BENCHMARK(BM_NlohmannJsonParseAndFree)->Unit(benchmark::kMillisecond);

#ifdef CLIENT_BENCH_SIMDJSON
// The DOM parser reuses its buffers from pass to pass: that is its usual
// use, and what its document costs to free is in the parse.
void BM_SimdjsonDomParse(benchmark::State& state)
{
    const std::string& text = JsonText();
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(text);
    for (auto _ : state) {
        simdjson::dom::element document;
        if (parser.parse(padded).get(document) != simdjson::SUCCESS)
            state.SkipWithError("simdjson failed");
        benchmark::DoNotOptimize(document);
    }
    ReportInput(state, text);
}
BENCHMARK(BM_SimdjsonDomParse)->Unit(benchmark::kMillisecond);
#endif

// Keeps the least CPU time per pass of each benchmark's runs (CPU time, and
// the least of several repetitions, are the steadiest figures on a busy
// machine), for the ratios printed at the end: every row parses the same
// stories, so a pass is the same content on each.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0 ||
                !run.counters.contains("stories"))
                continue;
            const double secondsPerPass = run.cpu_accumulated_time / double(run.iterations);
            auto [it, added] = m_SecondsPerPass.try_emplace(run.run_name.function_name, secondsPerPass);
            if (!added)
                it->second = std::min(it->second, secondsPerPass);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // How many times faster `side` is than `reference` on the same stories.
    void PrintRatio(const char* label, const std::string& side, const std::string& reference) const
    {
        const auto a = m_SecondsPerPass.find(side);
        const auto b = m_SecondsPerPass.find(reference);
        if (a == m_SecondsPerPass.end() || b == m_SecondsPerPass.end())
            return;
        std::printf("  %-34s %.2fx\n", label, b->second / a->second);
    }

private:
    std::map<std::string, double> m_SecondsPerPass;
};

}

int main(int argc, char** argv)
{
    // Unless told otherwise, several repetitions of each row in random
    // order, so that the ratios (taken from each row's fastest repetition)
    // hold on a machine that other work shares.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    auto given = [&](std::string_view flag) {
        return std::any_of(args.begin() + 1, args.end(),
                           [&](const char* arg) { return std::string_view(arg).starts_with(flag); });
    };
    if (!given("--benchmark_repetitions"))
        args.push_back(repetitions.data());
    if (!given("--benchmark_enable_random_interleaving"))
        args.push_back(interleaving.data());
    int count = static_cast<int>(args.size());
    RatioReporter reporter;
    const int status = BenchSupport::RunBenchmarks(count, args.data(), &reporter);
    std::printf("\nSpeed on the same %d stories relative to nlohmann-json (above 1 is faster):\n", StoryCount());
    reporter.PrintRatio("script, parse only", "BM_ScriptParse", "BM_NlohmannJsonParse");
    reporter.PrintRatio("script, parse and free", "BM_ScriptParseAndFree", "BM_NlohmannJsonParseAndFree");
    reporter.PrintRatio("simdjson DOM, parse only", "BM_SimdjsonDomParse", "BM_NlohmannJsonParse");
    reporter.PrintRatio("simdjson DOM, parse and free", "BM_SimdjsonDomParse", "BM_NlohmannJsonParseAndFree");
    reporter.PrintRatio("script vs simdjson, parse and free", "BM_ScriptParseAndFree", "BM_SimdjsonDomParse");
    return status;
}
