// The composite formatter against fmt on the kinds of lines the client writes:
// log lines with a few integers and texts, and number formats.  Each own row
// prints its ratio to fmt (vs_fmt: own time over fmt's), measured in the same
// run in alternating batches.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/args.h>
#include <fmt/format.h>

#include "Common/Foundation/Format.h"
#include "bench/Support/TimeRatio.h"

namespace {

const std::string kName = "Msg_RC_SyncProperty";

void OwnLogLine()
{
    int id = 12345;
    std::string s = StringFormat("[Info]:Publish {0} {1} id:{2} at {3}", kName, std::string("ui"), id, 17);
    benchmark::DoNotOptimize(s);
}

void FmtLogLine()
{
    int id = 12345;
    std::string s = fmt::format("[Info]:Publish {0} {1} id:{2} at {3}", kName, std::string("ui"), id, 17);
    benchmark::DoNotOptimize(s);
}

void OwnNumbers()
{
    float f = 3.14159f;
    std::string s = StringFormat("{0:F2} {1:d2} {2,6} {3}", f, 7, 42, 1.5f);
    benchmark::DoNotOptimize(s);
}

void FmtNumbers()
{
    float f = 3.14159f;
    std::string s = fmt::format("{0:.2f} {1:02d} {2:>6} {3:.7g}", f, 7, 42, 1.5f);
    benchmark::DoNotOptimize(s);
}

// Both sides box their arguments inside the loop, as a call site does.
void OwnBoxedArgs()
{
    ObjectArray args = MakeArgs(kName, 12345, 2.5f);
    std::string s = StringFormat("{0} {1} {2}", args);
    benchmark::DoNotOptimize(s);
}

void FmtDynamicArgs()
{
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    store.push_back(kName);
    store.push_back(12345);
    store.push_back(2.5f);
    std::string s = fmt::vformat("{0} {1} {2}", store);
    benchmark::DoNotOptimize(s);
}

template <void (*Own)(), void (*Fmt)()>
void OwnRow(benchmark::State& state)
{
    for (auto _ : state)
        Own();
    state.counters["vs_fmt"] = TimeRatio::Median(Own, Fmt);
}

template <void (*Fmt)()>
void FmtRow(benchmark::State& state)
{
    for (auto _ : state)
        Fmt();
}

BENCHMARK(OwnRow<OwnLogLine, FmtLogLine>)->Name("BM_Own_LogLine");
BENCHMARK(FmtRow<FmtLogLine>)->Name("BM_Fmt_LogLine");
BENCHMARK(OwnRow<OwnNumbers, FmtNumbers>)->Name("BM_Own_Numbers");
BENCHMARK(FmtRow<FmtNumbers>)->Name("BM_Fmt_Numbers");
BENCHMARK(OwnRow<OwnBoxedArgs, FmtDynamicArgs>)->Name("BM_Own_BoxedArgs");
BENCHMARK(FmtRow<FmtDynamicArgs>)->Name("BM_Fmt_DynamicArgs");

}  // namespace
