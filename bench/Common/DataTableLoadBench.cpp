// Table loading speed: a large generated table through the reader and the
// row classes, against the physical limit of the job (read the same bytes
// and split them on tabs and line ends, measured beside each pass; the
// vs_reference counter is the ratio of the throughputs), and every bundled
// sample table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/DataTable/DataDictionaryMgr.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 30;

const std::string& GeneratedTable()
{
    static const std::string text = [] {
        std::mt19937 random(7);
        std::string out;
        for (int c = 0; c < kColumns; ++c)
            out += (c ? "\tColumn" : "Id") + (c ? std::to_string(c) : std::string());
        out += "\r\n";
        for (int r = 1; r <= kRows; ++r) {
            out += std::to_string(r);
            for (int c = 1; c < kColumns; ++c) {
                out += '\t';
                switch (c % 4) {
                case 0:
                    out += std::to_string(random() % 100000);
                    break;
                case 1:
                    out += std::to_string(float(random() % 10000) / 100.0f);
                    break;
                case 2:
                    out += "name_" + std::to_string(random() % 1000);
                    break;
                default:
                    out += std::to_string(random() % 10) + "," + std::to_string(random() % 10) + "|" +
                           std::to_string(random() % 10);
                    break;
                }
            }
            out += "\r\n";
        }
        return out;
    }();
    return text;
}

struct WideRow : IData {
    int m_Id = 0;
    std::vector<int> m_Ints;
    std::vector<float> m_Floats;
    std::vector<std::string> m_Texts;
    std::vector<std::vector<int>> m_Lists;
    bool CollectDataFromDBC(const DBC_Row* node) override
    {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> n;
            for (int c = 0; c < kColumns; ++c)
                n.push_back("Column" + std::to_string(c));
            return n;
        }();
        m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
        for (int c = 1; c < kColumns; ++c) {
            switch (c % 4) {
            case 0:
                m_Ints.push_back(DBCUtil::ExtractNumeric<int>(node, names[c], 0));
                break;
            case 1:
                m_Floats.push_back(DBCUtil::ExtractNumeric<float>(node, names[c], 0.f));
                break;
            case 2:
                m_Texts.push_back(DBCUtil::ExtractString(node, names[c], ""));
                break;
            default:
                m_Lists.push_back(DBCUtil::ExtractNumericList<int>(node, names[c]));
                break;
            }
        }
        return true;
    }
    int GetId() const override { return m_Id; }
};

// What both sides give back: the number of fields and their bytes, so that
// neither side's work can be optimised away and both are checked alike.
struct Split {
    std::size_t m_Fields = 0;
    std::size_t m_Bytes = 0;
    bool operator==(const Split&) const = default;
};

// The physical limit: take a copy of the bytes (the reader owns its copy
// too), split it on tabs and line ends in one pass, hand each row's fields
// over as views, free everything.
Split ReadAndSplit(const std::string& text)
{
    std::string copy = text;
    Split split;
    std::vector<std::string_view> row;
    std::size_t start = 0;
    for (std::size_t i = 0; i < copy.size(); ++i) {
        char c = copy[i];
        if (c == '\t' || c == '\r' || c == '\n') {
            row.emplace_back(copy.data() + start, i - start);
            start = i + 1;
            if (c != '\t') {
                split.m_Fields += row.size();
                for (std::string_view field : row)
                    split.m_Bytes += field.size();
                row.clear();
                if (c == '\r' && i + 1 < copy.size() && copy[i + 1] == '\n')
                    start = ++i + 1;
            }
        }
    }
    return split;
}

// The reader's side of the same job: load the table, then walk every field
// of the header and the rows.
Split LoadAndWalk(const std::string& text)
{
    DBC table;
    table.LoadFromText(text);
    Split split;
    split.m_Fields = table.Header().size();
    for (const std::string& name : table.Header())
        split.m_Bytes += name.size();
    for (int i = 0; i < table.RowNum(); ++i) {
        for (std::string_view field : table.GetRowByIndex(i)->Data()) {
            ++split.m_Fields;
            split.m_Bytes += field.size();
        }
    }
    return split;
}

// Times `pass` in the benchmark's loop and, after each pass with the timer
// paused, one pass of the reference on the same bytes; reports the ratio of
// the throughputs (above 1: faster than the reference) from the same
// interleaved passes, so that a change of machine load hits both sides.
template <class Pass>
void RunAgainstReference(benchmark::State& state, const std::string& text, Pass pass)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration own{}, reference{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(pass(text));
        const auto middle = Clock::now();
        state.PauseTiming();
        const auto referenceStart = Clock::now();
        benchmark::DoNotOptimize(ReadAndSplit(text));
        reference += Clock::now() - referenceStart;
        own += middle - start;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["vs_reference"] = own.count() > 0 ? double(reference.count()) / double(own.count()) : 0.0;
}

void BM_Reference_ReadAndSplit(benchmark::State& state)
{
    const std::string& text = GeneratedTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAndSplit(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_Reference_ReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_DBC_Load(benchmark::State& state)
{
    const std::string& text = GeneratedTable();
    if (!(LoadAndWalk(text) == ReadAndSplit(text))) {
        state.SkipWithError("the reader and the reference disagree on the fields");
        return;
    }
    RunAgainstReference(state, text, LoadAndWalk);
}
BENCHMARK(BM_DBC_Load)->Unit(benchmark::kMillisecond);

// Reading every cell into typed row objects does more than split the bytes;
// its ratio says what the row classes cost on top.
void BM_DataDictionaryMgr_ParseAndCollect(benchmark::State& state)
{
    const std::string& text = GeneratedTable();
    RunAgainstReference(state, text, [](const std::string& bytes) {
        DataDictionaryMgr<WideRow> mgr;
        mgr.CollectDataFromText(bytes);
        return mgr.GetDataCount();
    });
}
BENCHMARK(BM_DataDictionaryMgr_ParseAndCollect)->Unit(benchmark::kMillisecond);

void BM_AllSampleTables(benchmark::State& state)
{
    const std::string root = std::string(CLIENT_SOURCE_DIR) + "/data/sample";
    HomePath::SetCurHomePath(root);
    FileReaderProxy::RegisterReadFileHandler(
        delegate_ReadFile([](std::string path) -> std::optional<std::vector<std::uint8_t>> {
            std::ifstream in(path, std::ios::binary);
            if (!in)
                return std::nullopt;
            return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }));
    std::int64_t bytes = 0;
    for (const auto& entry : AllDataTables()) {
        std::error_code ec;
        auto size = std::filesystem::file_size(root + "/" + entry.m_File, ec);
        bytes += ec ? 0 : std::int64_t(size);
    }
    for (auto _ : state) {
        // Each provider loads once per process; the cost of one load is the
        // parse and collect of its file, measured here through fresh tables.
        for (const auto& entry : AllDataTables()) {
            DBC table;
            table.Load(HomePath::GetAbsolutePath(entry.m_File));
            benchmark::DoNotOptimize(table.RowNum());
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes);
}
BENCHMARK(BM_AllSampleTables)->Unit(benchmark::kMillisecond);

// A damaged table: every cell of a number column holds a word.  What each
// bad cell costs to report (the first few logged, the rest counted).
template <class Read>
void RunBadCells(benchmark::State& state, Read read)
{
    std::string text = "Id\tValue\n";
    for (int r = 1; r <= 100000; ++r)
        text += std::to_string(r) + "\tbad" + std::to_string(r % 7) + "\n";
    for (auto _ : state) {
        DBC table;
        table.LoadFromText(text);
        std::int64_t sum = 0;
        for (int i = 0; i < table.RowNum(); ++i)
            sum += read(table.GetRowByIndex(i));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 100000);
}

void BM_DBCUtil_BadNumberCells(benchmark::State& state)
{
    RunBadCells(state, [](const DBC_Row* row) { return DBCUtil::ExtractNumeric<int>(row, "Value", 0); });
}
BENCHMARK(BM_DBCUtil_BadNumberCells)->Unit(benchmark::kMillisecond);

void BM_DBCUtil_BadListCells(benchmark::State& state)
{
    RunBadCells(state,
                [](const DBC_Row* row) { return std::int64_t(DBCUtil::ExtractNumericList<int>(row, "Value").size()); });
}
BENCHMARK(BM_DBCUtil_BadListCells)->Unit(benchmark::kMillisecond);

// A wide damaged table: 64 rows of 1,500 cells that convert to nothing,
// every cell read as each kind of number, a flag and two lists, and the
// row's columns taken by a prefix (what a table from a broken bundle costs
// a reader that looks at all of it).
void BM_DBCUtil_WideBadRows(benchmark::State& state)
{
    constexpr int c_Rows = 64;
    constexpr int c_Cells = 1500;
    std::string text = "Id";
    for (int c = 1; c < c_Cells; ++c)
        text += "\tA" + std::to_string(c);
    text += "\n";
    for (int r = 1; r <= c_Rows; ++r) {
        text += std::to_string(r);
        for (int c = 1; c < c_Cells; ++c)
            text += "\tbad";
        text += "\n";
    }
    RunAgainstReference(state, text, [](const std::string& bytes) {
        DBC table;
        table.LoadFromText(bytes);
        std::int64_t sum = 0;
        for (int i = 0; i < table.RowNum(); ++i) {
            const DBC_Row* row = table.GetRowByIndex(i);
            for (const std::string& column : table.Header()) {
                sum += DBCUtil::ExtractNumeric<int>(row, column, 0);
                sum += std::int64_t(DBCUtil::ExtractNumeric<float>(row, column, 0.f));
                sum += DBCUtil::ExtractNumeric<std::int64_t>(row, column, 0);
                sum += DBCUtil::ExtractBool(row, column, false);
                sum += std::int64_t(DBCUtil::ExtractNumericList<int>(row, column).size());
                sum += std::int64_t(DBCUtil::ExtractNumericList<float>(row, column).size());
            }
            if (auto fields = DBCUtil::ExtractNodeByPrefix(row, "A"))
                sum += std::int64_t(fields->size());
        }
        return sum;
    });
    state.SetItemsProcessed(std::int64_t(state.iterations()) * c_Rows * c_Cells);
}
BENCHMARK(BM_DBCUtil_WideBadRows)->Unit(benchmark::kMillisecond);

}  // namespace
