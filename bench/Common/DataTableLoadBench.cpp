// Table loading speed: a large generated table through the reader and the
// row classes, against the physical limit of the job (read the same bytes
// and split them on tabs and line ends), and every bundled sample table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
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
                case 0: out += std::to_string(random() % 100000); break;
                case 1: out += std::to_string(float(random() % 10000) / 100.0f); break;
                case 2: out += "name_" + std::to_string(random() % 1000); break;
                default: out += std::to_string(random() % 10) + "," + std::to_string(random() % 10) + "|" + std::to_string(random() % 10); break;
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
            case 0: m_Ints.push_back(DBCUtil::ExtractNumeric<int>(node, names[c], 0)); break;
            case 1: m_Floats.push_back(DBCUtil::ExtractNumeric<float>(node, names[c], 0.f)); break;
            case 2: m_Texts.push_back(DBCUtil::ExtractString(node, names[c], "")); break;
            default: m_Lists.push_back(DBCUtil::ExtractNumericList<int>(node, names[c])); break;
            }
        }
        return true;
    }
    int GetId() const override { return m_Id; }
};

void BM_Reference_ReadAndSplit(benchmark::State& state)
{
    const std::string& text = GeneratedTable();
    for (auto _ : state) {
        std::string copy = text;  // the reader also takes its own copy of the bytes
        std::size_t fields = 0;
        std::vector<std::string_view> row;
        std::size_t start = 0;
        for (std::size_t i = 0; i < copy.size(); ++i) {
            char c = copy[i];
            if (c == '\t' || c == '\r' || c == '\n') {
                row.emplace_back(copy.data() + start, i - start);
                start = i + 1;
                if (c != '\t') {
                    fields += row.size();
                    row.clear();
                    if (c == '\r' && i + 1 < copy.size() && copy[i + 1] == '\n')
                        start = ++i + 1;
                }
            }
        }
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_Reference_ReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_DBC_Parse(benchmark::State& state)
{
    const std::string& text = GeneratedTable();
    for (auto _ : state) {
        DBC table;
        table.LoadFromText(text);
        benchmark::DoNotOptimize(table.RowNum());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_DBC_Parse)->Unit(benchmark::kMillisecond);

void BM_DataDictionaryMgr_ParseAndCollect(benchmark::State& state)
{
    const std::string& text = GeneratedTable();
    for (auto _ : state) {
        DataDictionaryMgr<WideRow> mgr;
        mgr.CollectDataFromText(text);
        benchmark::DoNotOptimize(mgr.GetDataCount());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_DataDictionaryMgr_ParseAndCollect)->Unit(benchmark::kMillisecond);

void BM_AllSampleTables(benchmark::State& state)
{
    const std::string root = std::string(CLIENT_SOURCE_DIR) + "/data/sample";
    HomePath::SetCurHomePath(root);
    FileReaderProxy::RegisterReadFileHandler(delegate_ReadFile([](std::string path) -> std::optional<std::vector<std::uint8_t>> {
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

}  // namespace
