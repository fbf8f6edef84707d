// The hall's text utilities per call, each beside a reference in the same
// run:
//   - GetTimeStr_MMSS, GetNumStr, GetMoneyStr and ToNumString over 1,024
//     values (numbers and amounts already made, as in a HUD's frames),
//     beside std::to_chars of the same values into a fixed buffer;
//   - a translation look-up by source text over a table of 10,000 rows with
//     the language's column resolved once, beside the same look-up that
//     finds the language row and its column by name every time.
// The counters vs_to_chars and vs_by_name are the side's time over the
// reference's (above 1: slower than the reference), the median of
// interleaved turns (TimeRatio.h); allocs/call counts heap allocations per
// call of the side.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Text/I18NStringConfigProvider.h"
#include "Common/DataTable/Text/LanguageTypeConfigProvider.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/I18NManager.h"
#include "frontend/hallui/UIStrBuilder.h"

namespace {

constexpr int c_Values = 1024;
constexpr int c_Rows = 10000;

// Seconds of a match clock, small numbers and money amounts of every size.
const std::vector<int>& Values(int kind)
{
    static const std::array<std::vector<int>, 3> s_Values = [] {
        std::array<std::vector<int>, 3> values;
        for (int i = 0; i < c_Values; ++i) {
            values[0].push_back((i * 7) % 6100);
            values[1].push_back(i * 37 - 5000);
            values[2].push_back(i * i * 2111 - 4000);
        }
        return values;
    }();
    return s_Values[std::size_t(kind)];
}

// What every side writes its texts into, so that nothing is optimised away.
std::size_t g_Sink = 0;

void ToCharsReference(const std::vector<int>& values)
{
    char buffer[16];
    for (int value : values) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        g_Sink += std::size_t(result.ptr - buffer);
    }
    benchmark::DoNotOptimize(buffer);
}

template <class Side>
void TextRow(benchmark::State& state, const std::vector<int>& values, Side side)
{
    auto all = [&] {
        for (int value : values)
            side(value);
    };
    all();  // makes the kept texts
    for (auto _ : state)
        all();
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
    const std::uint64_t before = BenchSupport::AllocationCount();
    all();
    state.counters["allocs/call"] = double(BenchSupport::AllocationCount() - before) / double(values.size());
    state.counters["vs_to_chars"] = TimeRatio::Median(all, [&] { ToCharsReference(values); });
    benchmark::DoNotOptimize(g_Sink);
}

void BM_GetTimeStr_MMSS(benchmark::State& state)
{
    TextRow(state, Values(0), [](int value) { g_Sink += UIStrBuilder::GetTimeStr_MMSS(value).size(); });
}
BENCHMARK(BM_GetTimeStr_MMSS);

void BM_GetNumStr(benchmark::State& state)
{
    TextRow(state, Values(1), [](int value) { g_Sink += UIStrBuilder::GetNumStr(value).size(); });
}
BENCHMARK(BM_GetNumStr);

void BM_GetMoneyStr(benchmark::State& state)
{
    TextRow(state, Values(2), [](int value) { g_Sink += UIStrBuilder::GetMoneyStr(value).size(); });
}
BENCHMARK(BM_GetMoneyStr);

void BM_ToNumString(benchmark::State& state)
{
    TextRow(state, Values(2), [](int value) { g_Sink += Extensions::ToNumString(value).size(); });
}
BENCHMARK(BM_ToNumString);

std::string SourceText(int row) { return "文本" + std::to_string(row); }

// The translation and language tables, loaded once.
void LoadTables()
{
    static const bool s_Loaded = [] {
        ResetAllDataTables();
        std::ostringstream rows;
        rows << "Id\tChinese\tEnglish\tJapan\tGermany\tRussia\tKorea\n";
        for (int i = 0; i < c_Rows; ++i)
            rows << i << '\t' << SourceText(i) << "\tText " << i << "\tJ" << i << "\tG" << i << "\tR" << i << "\tK" << i
                 << '\n';
        std::istringstream translations(rows.str());
        I18NStringConfigProvider::Instance().Load(&translations);
        std::istringstream languages("Id\tFieldName\tTranslate\n0\tChinese\tzh\n1\tEnglish\ten\n5\tKorea\tko\n");
        LanguageTypeConfigProvider::Instance().Load(&languages);
        return true;
    }();
    (void)s_Loaded;
}

// The look-up that finds the language's column by name each time.
const std::string* LookUpByName(int languageType, std::string_view source)
{
    const LanguageTypeConfig* language = LanguageTypeConfigProvider::Instance().GetDataById(languageType);
    if (!language)
        return nullptr;
    const I18NStringConfig* row = I18NStringConfigProvider::Instance().GetDataByZhCn(source);
    return row ? row->GetField(language->FieldName) : nullptr;
}

void BM_TranslationLookUp(benchmark::State& state)
{
    LoadTables();
    I18NManager::Instance().Reset();
    std::vector<std::string> sources;
    for (int i = 0; i < c_Values; ++i)
        sources.push_back(SourceText((i * 9973) % c_Rows));
    auto resolvedOnce = [&] {
        for (const std::string& source : sources)
            g_Sink += I18NManager::Instance().FindI18NStringByZhCn(source)->size();
    };
    auto byName = [&] {
        for (const std::string& source : sources)
            g_Sink += LookUpByName(1, source)->size();
    };
    for (auto _ : state)
        resolvedOnce();
    state.SetItemsProcessed(state.iterations() * std::int64_t(sources.size()));
    const std::uint64_t before = BenchSupport::AllocationCount();
    resolvedOnce();
    state.counters["allocs/call"] = double(BenchSupport::AllocationCount() - before) / double(sources.size());
    state.counters["vs_by_name"] = TimeRatio::Median(resolvedOnce, byName);
    benchmark::DoNotOptimize(g_Sink);
}
BENCHMARK(BM_TranslationLookUp);

}
