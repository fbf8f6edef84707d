// The launch up to the logic start on the sample data, as a whole process
// (wall time and peak memory of the client executable), and the lines per
// second through the logic log against a writer that writes each line to the
// file under one lock.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

fs::path ClientExecutable()
{
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "client";
}

fs::path ScratchFolder(const std::string& tag)
{
    fs::path folder = fs::temp_directory_path() / ("launch-bench-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void BM_ClientProcessLaunchToLogicStart(benchmark::State& state)
{
    fs::path client = ClientExecutable();
    if (!fs::exists(client)) {
        state.SkipWithError(("no client executable at " + client.string()).c_str());
        return;
    }
    fs::path scratch = ScratchFolder("process");
    std::string persistent = (scratch / "p").string(), log = (scratch / "log").string();
    long peakKb = 0;
    for (auto _ : state) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::freopen("/dev/null", "w", stdout);
            ::freopen("/dev/null", "w", stderr);
            ::execl(client.c_str(), "client", "--data", CLIENT_SOURCE_DIR "/data/sample", "--persistent", persistent.c_str(),
                    "--log", log.c_str(), "--fixed-dt", "16", "--frames", "2000", "--exit-after-launch", "--quiet",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        struct rusage usage {};
        ::wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the client did not exit 0");
            break;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    state.counters["peak_rss_MB"] = double(peakKb) / 1024.0;
    fs::remove_all(scratch);
}
BENCHMARK(BM_ClientProcessLaunchToLogicStart)->Unit(benchmark::kMillisecond)->Iterations(10);

// The reference: every producer writes its line to the file under one lock.
class DirectFileLog {
public:
    explicit DirectFileLog(const std::string& path) : m_File(path, std::ios::app) {}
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
