#pragma once
// How every benchmark program runs its rows: a row that reports an error
// (state.SkipWithError) makes the program exit non-zero, where the library
// alone would exit 0 and let a benchmark that measures nothing pass
// unnoticed.  Programs without a main of their own get BenchMain.cpp's;
// those with one (their own flags, their own display reporter) call
// RunBenchmarks themselves.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace BenchSupport {

// A display reporter that passes everything on to another one and keeps
// the names of the rows that reported an error.
class ErrorNotingReporter final : public benchmark::BenchmarkReporter {
public:
    explicit ErrorNotingReporter(benchmark::BenchmarkReporter& inner)
        : m_Inner(inner)
    { }

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& report) override;
    void Finalize() override;

    const std::vector<std::string>& ErroredRows() const { return m_Errored; }

private:
    benchmark::BenchmarkReporter& m_Inner;
    std::vector<std::string> m_Errored;
};

// Whether the program runs briefly (--bench_brief on its command line, as
// scripts/bench-smoke.sh runs every program): each row still builds its
// scene and makes its checks, but the ratios are taken from one short turn
// (TimeRatio.h) and the longer rows shorten their own loops.  Its figures
// mean nothing; the run shows that every row still measures.
bool Brief();

// The minimum time a brief run gives a row that sets one of its own
// (MinTime), which the command line's --benchmark_min_time does not
// override: the time scripts/bench-smoke.sh gives every row.
inline constexpr double BriefMinTime = 0.005;

// Given to a row's Apply, for rows registered with a minimum time or an
// iteration count of their own, which the command line does not override:
// in a brief run the row takes the brief minimum time, or one iteration.
//     BENCHMARK(BM_Row)->MinTime(2)->Apply(BenchSupport::BriefMinTimeWhenBrief);
void BriefMinTimeWhenBrief(benchmark::internal::Benchmark* row);
void OneIterationWhenBrief(benchmark::internal::Benchmark* row);

// A row's size in a brief run: at most `briefLimit`, so that the rows of
// the largest sizes still build their scene and make their checks, on a
// smaller one; the full size otherwise.
inline std::int64_t BriefSize(std::int64_t size, std::int64_t briefLimit)
{
    return Brief() && size > briefLimit ? briefLimit : size;
}

// Initializes the library with the command line (--bench_brief taken out
// of it first), runs the rows it selects
// through `display` (the library's default display reporter when null),
// lists the rows that reported an error on the error stream, and shuts the
// library down.  Returns the program's exit status: 1 for an unrecognised
// argument or any errored row, otherwise 0.
int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* display = nullptr);

}
