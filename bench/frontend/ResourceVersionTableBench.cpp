// The resource version table load (rows, three indexes, the repeated-key
// check) against a plain split of the same text into fields with an index
// by id, on a generated table of 20,000 bundles.  The vs_reference counter
// is the ratio of the times (above 1: faster than the plain split), from
// interleaved passes on the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/resupdate/ResVersionProvider.h"

namespace {

const std::string& GeneratedTable()
{
    static const std::string s_Text = [] {
        std::string text = "Id\tAssetBundleName\tAssetName\tAssetShortName\tMD5\tSize\n";
        for (int id = 1; id <= 20000; ++id) {
            std::string name = "res/effect/e" + std::to_string(id);
            text += std::to_string(id) + "\t" + name + ".ab\tEffect/e" + std::to_string(id) + ".prefab\tEffect/e" +
                    std::to_string(id) + "\t0123456789abcdef0123456789abcdef\t" + std::to_string(1000 + id) + "\n";
        }
        return text;
    }();
    return s_Text;
}

// The reference: split at lines and tabs, and index the rows by their first field.
std::size_t PlainSplit(const std::string& text)
{
    std::vector<std::vector<std::string_view>> rows;
    std::unordered_map<std::string_view, std::size_t> byId;
    std::string_view rest(text);
    bool header = true;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        std::vector<std::string_view> fields;
        for (std::size_t start = 0;;) {
            std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        if (header) {
            header = false;
            continue;
        }
        byId.emplace(fields.front(), rows.size());
        rows.push_back(std::move(fields));
    }
    return rows.size() + byId.size();
}

std::size_t ProviderLoad(const std::string& text)
{
    ResVersionProvider& table = ResVersionProvider::Instance();
    table.Clear();
    table.CollectDataFromDBC(std::string_view(text));
    return table.GetData().size() * 2;
}

void BM_Reference_PlainSplit(benchmark::State& state)
{
    const std::string& text = GeneratedTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainSplit(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_Reference_PlainSplit)->Unit(benchmark::kMillisecond);

void BM_ResVersionProvider_Load(benchmark::State& state)
{
    const std::string& text = GeneratedTable();
    if (ProviderLoad(text) != PlainSplit(text)) {
        state.SkipWithError("the table and the reference disagree on the rows");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration own{}, reference{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ProviderLoad(text));
        const auto middle = Clock::now();
        state.PauseTiming();
        const auto referenceStart = Clock::now();
        benchmark::DoNotOptimize(PlainSplit(text));
        reference += Clock::now() - referenceStart;
        own += middle - start;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["vs_reference"] = own.count() > 0 ? double(reference.count()) / double(own.count()) : 0.0;
    ResVersionProvider::Instance().Clear();
}
BENCHMARK(BM_ResVersionProvider_Load)->Unit(benchmark::kMillisecond);

}
