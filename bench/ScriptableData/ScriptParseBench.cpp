// Parse speed of the script language on a large generated script (a few
// MB of story scripts), with the allocations it makes per syntax node,
// beside the speed of nlohmann-json and simdjson on a JSON text of the same
// size and shape (the same stories written as JSON).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "Common/Foundation/Format.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "ScriptableData/StatementData.h"
#include "bench/Support/AllocationCounter.h"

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
        "{{\"story\": {0}, \"local\": {{\"count\": 0, \"name\": \"story {0}\", \"pos\": [1.5, 0, -2]}},\n"
        " \"handlers\": [\n"
        "  {{\"message\": [\"start\"], \"commands\": [\n"
        "    {{\"log\": [\"story {{0}} starts\", {0}]}},\n"
        "    {{\"=\": [\"@count\", {{\"+\": [\"@count\", 1]}}]}},\n"
        "    {{\"if\": [{{\"&&\": [{{\">=\": [\"@count\", 3]}}, {{\"!=\": [\"@name\", \"x\"]}}]}}],\n"
        "     \"then\": [{{\"localmessage\": [\"next\", {{\"-\": [{{\"*\": [\"@count\", 2]}}, 1]}}]}}],\n"
        "     \"else\": [{{\"wait\": [100]}}]}},\n"
        "    {{\"loop\": [5], \"body\": [{{\"createnpc\": [{{\"+\": [1000, \"$$\"]}}, {{\"vector3\": [10, 0, {{\"*\": [\"$$\", 2]}}]}}]}}]}}]}},\n"
        "  {{\"message\": [\"areadetect\", {0}], \"commands\": [\n"
        "    {{\"publishgfxevent\": [\"ge_screen_tip\", \"ui\", {{\"format\": [\"area {{0}}\", \"$0\"]}}]}},\n"
        "    {{\"terminate\": []}}]}}]}}",
        id);
}

const std::string& ScriptText()
{
    static const std::string s_Text = [] {
        std::string text;
        for (int id = 1; text.size() < s_TargetBytes; ++id)
            text += MakeStory(id);
        return text;
    }();
    return s_Text;
}

const std::string& JsonText()
{
    static const std::string s_Text = [] {
        std::string text = "[\n";
        for (int id = 1; text.size() < s_TargetBytes; ++id) {
            if (id > 1)
                text += ",\n";
            text += MakeJsonStory(id);
        }
        text += "\n]\n";
        return text;
    }();
    return s_Text;
}

std::size_t CountNodes(const ISyntaxComponent* node)
{
    if (node == nullptr)
        return 0;
    switch (node->GetSyntaxKind()) {
    case SyntaxKind::Call: {
        const auto& call = static_cast<const CallData&>(*node);
        std::size_t count = 1 + CountNodes(call.GetName().get()) + CountNodes(call.GetCall().get());
        for (const auto& param : call.GetParams())
            count += CountNodes(param.get());
        return count;
    }
    case SyntaxKind::Function: {
        const auto& function = static_cast<const FunctionData&>(*node);
        std::size_t count = 1 + CountNodes(function.GetCall().get());
        for (const auto& statement : function.Statements())
            count += CountNodes(statement.get());
        return count;
    }
    case SyntaxKind::Statement: {
        std::size_t count = 1;
        for (const auto& function : static_cast<const StatementData&>(*node).Functions())
            count += CountNodes(function.get());
        return count;
    }
    default: return 1;
    }
}

void BM_ScriptParse(benchmark::State& state)
{
    const std::string& text = ScriptText();
    std::size_t nodes = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        auto file = std::make_unique<ScriptableDataFile>();
        const std::uint64_t before = BenchSupport::AllocationCount();
        const bool ok = file->LoadFromString(text, "bench");
        allocations = BenchSupport::AllocationCount() - before;
        if (!ok)
            state.SkipWithError("the generated script does not parse");
        // Counting the nodes and freeing the tree are not part of the parse.
        state.PauseTiming();
        nodes = 0;
        for (const auto& info : file->ScriptableDatas())
            nodes += CountNodes(info.get());
        file.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["bytes"] = double(text.size());
    state.counters["nodes"] = double(nodes);
    state.counters["allocs_per_node"] = nodes ? double(allocations) / double(nodes) : 0.0;
}
BENCHMARK(BM_ScriptParse)->Unit(benchmark::kMillisecond);

void BM_NlohmannJsonParse(benchmark::State& state)
{
    const std::string& text = JsonText();
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_NlohmannJsonParse)->Unit(benchmark::kMillisecond);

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
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_SimdjsonDomParse)->Unit(benchmark::kMillisecond);

}
