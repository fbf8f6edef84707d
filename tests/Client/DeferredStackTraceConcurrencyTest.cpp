// The logic thread logs a stack without symbolising it: the log thread does,
// when it writes the line, and the line reads as it always did.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Client/GameLogicThread.h"
#include "Client/LogicLogger.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/DeferredStackTraces.h"
#include "Common/Foundation/LogSystem.h"

namespace {

namespace fs = std::filesystem;

[[gnu::noinline]] void FailInTheLogic() { throw InvalidOperationException("the first failure of the run"); }

struct Logged {
    std::thread::id Thread;
    std::size_t SymbolisedBeforeReturn = 0;
    std::exception_ptr Failure;
};

TEST(DeferredStackTrace, TheLogicThreadsStackIsSymbolisedOnTheLogThreadWhenWritten)
{
    const fs::path dir = fs::temp_directory_path() / ("deferred-stack-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    LogicLogger logger;
    ASSERT_TRUE(logger.Init(dir.string()));
    LogSystem::SetOnOutput(
        LogSystemOutputDelegation([&logger](Log_Type, std::string text) { logger.Log("{0}", text); }));
    DeferredStackTraces::SetLogWriterResolves(true);
    std::mutex lock;
    std::vector<std::thread::id> symbolisers;
    DeferredStackTraces::SetSymbolisingObserver([&] {
        std::lock_guard guard(lock);
        symbolisers.push_back(std::this_thread::get_id());
    });

    GameLogicThread logic;
    logic.Start();
    std::promise<Logged> done;
    logic.QueueAction(MyAction<>([&] {
        Logged logged;
        try {
            FailInTheLogic();
        } catch (const std::exception& e) {
            LogSystem::Error("[Exception] {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
            logged.Failure = std::current_exception();
        }
        logged.Thread = std::this_thread::get_id();
        {
            std::lock_guard guard(lock);
            logged.SymbolisedBeforeReturn = symbolisers.size();
        }
        done.set_value(logged);
    }));
    std::future<Logged> result = done.get_future();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const Logged logged = result.get();
    logic.Stop();
    logger.Release();  // the log thread writes what is left
    LogSystem::SetOnOutput({});
    DeferredStackTraces::SetSymbolisingObserver({});

    EXPECT_EQ(logged.SymbolisedBeforeReturn, 0u) << "the logic thread symbolised its stack";
    {
        std::lock_guard guard(lock);
        ASSERT_FALSE(symbolisers.empty());
        for (std::thread::id id : symbolisers) {
            EXPECT_NE(id, logged.Thread);
            EXPECT_NE(id, std::this_thread::get_id());
        }
    }

    // The written line is the one the logic thread would have written itself.
    ASSERT_TRUE(logged.Failure);
    std::string frames;
    try {
        std::rethrow_exception(logged.Failure);
    } catch (const std::exception& e) {
        frames = ExceptionStackTrace(e);
    }
    ASSERT_NE(frames.find("  at #0 "), std::string::npos);
    std::ifstream file(logger.FilePath());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("[Error]:[Exception] the first failure of the run\n" + frames + "\n"), std::string::npos)
        << text.str();
    EXPECT_FALSE(DeferredStackTraces::Holds(text.str()));
    fs::remove_all(dir);
}

}  // namespace
