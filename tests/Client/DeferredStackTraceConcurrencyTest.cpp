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
#include "GfxLogicBridge/GfxLogRouter.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/Console.h"

namespace {

namespace fs = std::filesystem;

// Checks that a stack trace logged on one thread is symbolised on another, and that the text
// written equals the one a non-deferring thread produces. The tests share a pattern: take the text
// of an exception's stack while deferral is on, log or write it, flush the writer, then compare
// thread ids and text. A symbolising observer supplies the thread ids, and since it runs on
// whichever thread symbolises, its records are guarded by a mutex. The expected frames come from
// calling ExceptionStackTrace with deferral off, at a moment when no observer is set.
[[gnu::noinline]] void FailInTheLogic() { throw InvalidOperationException("the first failure of the run"); }

// Carried through the promise from the logic thread to the test thread. The exception_ptr keeps
// the exception alive past its catch block, so its stack can be read again later.
struct Logged {
    std::thread::id Thread;
    std::size_t SymbolisedBeforeReturn = 0;
    std::exception_ptr Failure;
};

TEST(DeferredStackTrace, TheLogicThreadsStackIsSymbolisedOnTheLogThreadWhenWritten)
{
    // The process id keeps test processes running at the same time out of each other's logs.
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
            // Counted right after Error returns, so symbolising done inside that call would show
            // here as a non-zero count.
            std::lock_guard guard(lock);
            logged.SymbolisedBeforeReturn = symbolisers.size();
        }
        done.set_value(logged);
    }));
    std::future<Logged> result = done.get_future();
    // A bounded wait: if the action never runs, the test fails after 20 seconds instead of
    // blocking in get().
    ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const Logged logged = result.get();
    // The order matters: the logic thread stops logging first, then Release writes the rest, and
    // only then is the observer removed, because symbolising may still happen during Release.
    logic.Stop();
    logger.Release();  // the log thread writes what is left
    LogSystem::SetOnOutput({});
    DeferredStackTraces::SetSymbolisingObserver({});

    EXPECT_EQ(logged.SymbolisedBeforeReturn, 0u) << "the logic thread symbolised its stack";
    {
        std::lock_guard guard(lock);
        // Without this check the loop would pass even if nothing had been symbolised.
        ASSERT_FALSE(symbolisers.empty());
        for (std::thread::id id : symbolisers) {
            EXPECT_NE(id, logged.Thread);
            // The test thread called Release, so this also rules out symbolising there.
            EXPECT_NE(id, std::this_thread::get_id());
        }
    }

    // The written line is the one the logic thread would have written itself.
    ASSERT_TRUE(logged.Failure);
    // Rebuilt on the test thread, where deferral is off, so this gives the full frames to compare
    // with.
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
    // No held stack may be left in the file in place of its frames.
    EXPECT_FALSE(DeferredStackTraces::Holds(text.str()));
    fs::remove_all(dir);
}

}  // namespace

namespace {

// What the symbolising observer saw: the threads that symbolised.
class Symbolisers {
public:
    Symbolisers()
    {
        DeferredStackTraces::SetSymbolisingObserver([this] {
            std::lock_guard guard(m_Lock);
            m_Threads.push_back(std::this_thread::get_id());
        });
    }
    ~Symbolisers() { DeferredStackTraces::SetSymbolisingObserver({}); }
    // The observer captures this, and a copy's destructor would remove the observer the original
    // still relies on.
    Symbolisers(const Symbolisers&) = delete;
    Symbolisers& operator=(const Symbolisers&) = delete;

    // Returns a copy, so callers can loop without the lock while another thread may still be
    // adding.
    std::vector<std::thread::id> Threads()
    {
        std::lock_guard guard(m_Lock);
        return m_Threads;
    }

private:
    std::mutex m_Lock;
    std::vector<std::thread::id> m_Threads;
};

[[gnu::noinline]] InvalidOperationException MainThreadFailure() { return InvalidOperationException("a window failed"); }

TEST(DeferredStackTrace, WrittenTextsKeepTheirOrderAndTheirStacksAreSymbolisedOffTheWritingThread)
{
    const InvalidOperationException failure = MainThreadFailure();
    // Taken before the observer exists, so this thread's own symbolising is not counted.
    const std::string frames = ExceptionStackTrace(failure);
    std::string held;
    // Deferral covers just this one call: the same exception now yields a held text instead of
    // frames.
    DeferredStackTraces::DeferOnThisThread(true);
    held = ExceptionStackTrace(failure);
    DeferredStackTraces::DeferOnThisThread(false);
    ASSERT_TRUE(DeferredStackTraces::Holds(held));

    Symbolisers symbolisers;
    std::mutex lock;
    std::vector<std::pair<std::string, std::thread::id>> written;
    // Runs on the calling thread or on the resolving one, hence the lock.
    auto writer = [&](std::string text) {
        std::lock_guard guard(lock);
        written.emplace_back(std::move(text), std::this_thread::get_id());
    };
    DeferredStackTraces::WriteResolved("first", writer);
    DeferredStackTraces::WriteResolved("failed:\n" + held, writer);
    DeferredStackTraces::WriteResolved("after it", writer);
    // Waits for the two queued texts, so "later" finds nothing ahead of it and is written at once
    // on this thread.
    DeferredStackTraces::FlushWrites();
    DeferredStackTraces::WriteResolved("later", writer);

    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[0].first, "first");
    EXPECT_EQ(written[0].second, std::this_thread::get_id()) << "nothing to wait for: written at once";
    EXPECT_EQ(written[1].first, "failed:\n" + frames);
    EXPECT_NE(written[1].second, std::this_thread::get_id());
    // Only the order is checked here, not the thread.
    EXPECT_EQ(written[2].first, "after it") << "a line behind a stack waits for it";
    EXPECT_EQ(written[3].first, "later");
    EXPECT_EQ(written[3].second, std::this_thread::get_id());
    for (std::thread::id id : symbolisers.Threads())
        EXPECT_NE(id, std::this_thread::get_id());
}

TEST(DeferredStackTrace, TheMainThreadsConsoleShowsALineWithAStackWithoutSymbolisingIt)
{
    GfxSystem::Instance().ResetForTests();
    Engine::Console::Clear();
    const InvalidOperationException failure = MainThreadFailure();
    const std::string frames = ExceptionStackTrace(failure);
    Symbolisers symbolisers;
    DeferredStackTraces::DeferOnThisThread(true);
    // The stack text is built as an argument, so deferral must already be on.
    GfxSystem::Instance().CallGfxErrorLog("[Error]:Exception:{0}\n{1}",
                                          MakeArgs(ExceptionMessage(failure), ExceptionStackTrace(failure)));
    GfxSystem::Instance().CallGfxErrorLog("{0}", MakeArgs(std::string("the next line")));
    DeferredStackTraces::DeferOnThisThread(false);
    for (std::thread::id id : symbolisers.Threads())
        EXPECT_NE(id, std::this_thread::get_id()) << "the logging thread symbolised";

    // The console is complete only after this flush; the thread check is repeated below because
    // flushing must not symbolise on the caller either.
    GfxLogRouter::FlushResolved();
    const std::vector<std::string> errors = Engine::Console::Texts(Engine::ConsoleLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[Error]:Exception:a window failed\n" + frames);
    EXPECT_EQ(errors[1], "the next line");
    for (std::thread::id id : symbolisers.Threads())
        EXPECT_NE(id, std::this_thread::get_id());
    Engine::Console::Clear();
}

}  // namespace
