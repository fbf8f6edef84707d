// The launch up to the logic start on the sample data, as a whole process:
// its work with a fixed frame delta, and its wall time with frames paced as
// a player sees them (with the client's processor time and peak memory); and
// the lines per second through the logic log against a writer that writes
// each line to the file under one lock.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Client/LogicLogger.h"

namespace {

namespace fs = std::filesystem;

fs::path ClientExecutable() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "client"; }

fs::path ScratchFolder(const std::string& tag)
{
    fs::path folder = fs::temp_directory_path() / ("launch-bench-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Runs the client to the logic start `iterations` times; the extra flags
// choose how frames are stepped.  Wall time is the benchmark's own; the
// child's processor time and peak memory are counters.
void RunClientLaunches(benchmark::State& state, const std::vector<std::string>& frameFlags)
{
    fs::path client = ClientExecutable();
    if (!fs::exists(client)) {
        state.SkipWithError(("no client executable at " + client.string()).c_str());
        return;
    }
    fs::path scratch = ScratchFolder("process");
    std::vector<std::string> args = {"client",
                                     "--data",
                                     CLIENT_SOURCE_DIR "/data/sample",
                                     "--persistent",
                                     (scratch / "p").string(),
                                     "--log",
                                     (scratch / "log").string(),
                                     "--exit-after-launch",
                                     "--quiet"};
    args.insert(args.end(), frameFlags.begin(), frameFlags.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    long peakKb = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        pid_t pid = ::fork();
        if (pid == 0) {
            if (!::freopen("/dev/null", "w", stdout) || !::freopen("/dev/null", "w", stderr))
                ::_exit(126);
            ::execv(client.c_str(), argv.data());
            ::_exit(127);
        }
        int status = 0;
        struct rusage usage { };
        ::wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the client did not exit 0");
            break;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
        cpuSeconds += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    state.counters["peak_rss_MB"] = double(peakKb) / 1024.0;
    state.counters["client_cpu_ms"] = benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    fs::remove_all(scratch);
}

// With a fixed 16 ms frame delta the frames run back to back: this is the
// launch's work (processor time and the wall time it takes), not what a
// player waits for.
void BM_ClientLaunchWorkAtFixedFrameDelta(benchmark::State& state) { RunClientLaunches(state, {"--fixed-dt", "16"}); }
BENCHMARK(BM_ClientLaunchWorkAtFixedFrameDelta)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// Frames paced by the wall clock at the launch's target frame rate, as the
// client runs for a player: the wall time of the launch as it is seen.
void BM_ClientLaunchPacedWallTime(benchmark::State& state) { RunClientLaunches(state, {}); }
BENCHMARK(BM_ClientLaunchPacedWallTime)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The reference: every producer writes its line to the file under one lock.
class DirectFileLog {
public:
    explicit DirectFileLog(const std::string& path)
        : m_File(path, std::ios::app)
    { }
    void Log(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_File << LogicLogger::TimePrefix() << line << '\n';
    }

private:
    std::mutex m_Lock;
    std::ofstream m_File;
};

constexpr int c_LinesPerThread = 20000;

template <class Log>
void Produce(Log& log, int threads)
{
    std::vector<std::thread> producers;
    for (int t = 0; t < threads; ++t)
        producers.emplace_back([&log, t] {
            for (int i = 0; i < c_LinesPerThread; ++i)
                log.Log(StringFormat("GameLogicThread tick {0} of producer {1}", i, t));
        });
    for (auto& p : producers)
        p.join();
}

void BM_LogicLoggerLines(benchmark::State& state)
{
    int threads = int(state.range(0));
    fs::path scratch = ScratchFolder("logger");
    for (auto _ : state) {
        LogicLogger logger;
        logger.Init(scratch.string());
        Produce(logger, threads);
        logger.Release();  // every line on disk
    }
    state.SetItemsProcessed(state.iterations() * threads * c_LinesPerThread);
    fs::remove_all(scratch);
}
BENCHMARK(BM_LogicLoggerLines)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DirectFileLogLines(benchmark::State& state)
{
    int threads = int(state.range(0));
    fs::path scratch = ScratchFolder("direct");
    for (auto _ : state) {
        {
            DirectFileLog log((scratch / "direct.log").string());
            Produce(log, threads);
        }
    }
    state.SetItemsProcessed(state.iterations() * threads * c_LinesPerThread);
    fs::remove_all(scratch);
}
BENCHMARK(BM_DirectFileLogLines)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}
