// The composite formatter against fmt on the kinds of lines the client writes:
// log lines with a few integers and texts, and number formats.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/args.h>
#include <fmt/format.h>

#include "Common/Foundation/Format.h"

namespace {

const std::string kName = "Msg_RC_SyncProperty";

void BM_Own_LogLine(benchmark::State& state)
{
    int id = 12345;
    for (auto _ : state) {
        std::string s = StringFormat("[Info]:Publish {0} {1} id:{2} at {3}", kName, std::string("ui"), id, 17);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Own_LogLine);

void BM_Fmt_LogLine(benchmark::State& state)
{
    int id = 12345;
    for (auto _ : state) {
        std::string s = fmt::format("[Info]:Publish {0} {1} id:{2} at {3}", kName, std::string("ui"), id, 17);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Fmt_LogLine);

void BM_Own_Numbers(benchmark::State& state)
{
    float f = 3.14159f;
    for (auto _ : state) {
        std::string s = StringFormat("{0:F2} {1:d2} {2,6} {3}", f, 7, 42, 1.5f);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Own_Numbers);

void BM_Fmt_Numbers(benchmark::State& state)
{
    float f = 3.14159f;
    for (auto _ : state) {
        std::string s = fmt::format("{0:.2f} {1:02d} {2:>6} {3:.7g}", f, 7, 42, 1.5f);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Fmt_Numbers);

// Both sides box their arguments inside the loop, as a call site does.
void BM_Own_BoxedArgs(benchmark::State& state)
{
    for (auto _ : state) {
        ObjectArray args = MakeArgs(kName, 12345, 2.5f);
        std::string s = StringFormat("{0} {1} {2}", args);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Own_BoxedArgs);

void BM_Fmt_DynamicArgs(benchmark::State& state)
{
    for (auto _ : state) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        store.push_back(kName);
        store.push_back(12345);
        store.push_back(2.5f);
        std::string s = fmt::vformat("{0} {1} {2}", store);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Fmt_DynamicArgs);

}  // namespace
