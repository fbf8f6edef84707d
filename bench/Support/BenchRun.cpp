/*
 * Runs the selected benchmark rows and turns any reported error into exit status 1. Rows that need
 * shortening put themselves on one of two lists during static initialization; RunBenchmarks reads
 * the flag, adjusts those rows, and only then starts the library. Results pass through
 * ErrorNotingReporter, whose notes decide the status.
 */
#include "bench/Support/BenchMain.h"

#include <cstdio>
#include <memory>
#include <string_view>

namespace BenchSupport {

namespace {
bool s_Brief = false;

// The rows that a brief run shortens, noted at static initialization
// (function statics, filled before main).
std::vector<benchmark::internal::Benchmark*>& BriefMinTimeRows()
{
    // Built on first call, so a row registered from another source file can be added whatever the
    // initialization order.
    static std::vector<benchmark::internal::Benchmark*> s_Rows;
    return s_Rows;
}
std::vector<benchmark::internal::Benchmark*>& OneIterationRows()
{
    static std::vector<benchmark::internal::Benchmark*> s_Rows;
    return s_Rows;
}
}

bool Brief() { return s_Brief; }

// Only noted here, since the command line has not been read yet when rows register.
void BriefMinTimeWhenBrief(benchmark::internal::Benchmark* row) { BriefMinTimeRows().push_back(row); }
void OneIterationWhenBrief(benchmark::internal::Benchmark* row) { OneIterationRows().push_back(row); }

bool ErrorNotingReporter::ReportContext(const Context& context) { return m_Inner.ReportContext(context); }

void ErrorNotingReporter::ReportRuns(const std::vector<Run>& report)
{
    for (const Run& run : report)
        if (run.error_occurred)
            m_Errored.push_back(run.benchmark_name() + ": " + run.error_message);
    m_Inner.ReportRuns(report);
}

void ErrorNotingReporter::Finalize() { m_Inner.Finalize(); }

int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* display)
{
    // Compacts argv in place behind the program name: {prog, --bench_brief, --x} becomes {prog,
    // --x} with kept at 2. Otherwise the flag would be reported as unrecognised.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--bench_brief")
            s_Brief = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (s_Brief) {
        for (benchmark::internal::Benchmark* row : BriefMinTimeRows())
            row->MinTime(BriefMinTime);
        for (benchmark::internal::Benchmark* row : OneIterationRows())
            row->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Declared outside the branch so that it outlives the reporter's reference; a display passed
    // in stays the caller's.
    std::unique_ptr<benchmark::BenchmarkReporter> defaultDisplay;
    if (!display) {
        defaultDisplay.reset(benchmark::CreateDefaultDisplayReporter());
        display = defaultDisplay.get();
    }
    ErrorNotingReporter reporter(*display);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const std::vector<std::string>& errored = reporter.ErroredRows();
    if (errored.empty())
        return 0;
    // Flushed first so that the results precede the error list where both streams share a
    // terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "%zu benchmark row(s) reported an error:\n", errored.size());
    for (const std::string& row : errored)
        std::fprintf(stderr, "  %s\n", row.c_str());
    return 1;
}

}
