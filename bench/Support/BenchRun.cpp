#include "bench/Support/BenchMain.h"

#include <cstdio>
#include <memory>
#include <string_view>

namespace BenchSupport {

namespace {
bool s_Brief = false;
}

bool Brief() { return s_Brief; }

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
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--bench_brief")
            s_Brief = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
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
    std::fflush(stdout);
    std::fprintf(stderr, "%zu benchmark row(s) reported an error:\n", errored.size());
    for (const std::string& row : errored)
        std::fprintf(stderr, "  %s\n", row.c_str());
    return 1;
}

}
