#pragma once
// How every benchmark program runs its rows: a row that reports an error
// (state.SkipWithError) makes the program exit non-zero, where the library
// alone would exit 0 and let a benchmark that measures nothing pass
// unnoticed.  Programs without a main of their own get BenchMain.cpp's;
// those with one (their own flags, their own display reporter) call
// RunBenchmarks themselves.

#include <benchmark/benchmark.h>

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

// Initializes the library with the command line (--bench_brief taken out
// of it first), runs the rows it selects
// through `display` (the library's default display reporter when null),
// lists the rows that reported an error on the error stream, and shuts the
// library down.  Returns the program's exit status: 1 for an unrecognised
// argument or any errored row, otherwise 0.
int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* display = nullptr);

}
