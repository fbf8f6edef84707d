#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ScriptableData/ScriptableDataFile.h"
#include "ScriptableData/SyntaxTreePrinter.h"

namespace {

using namespace ScriptableData;

// Scripts load on the main thread (scene stories, skills) and on the logic
// thread (GM scripts) at the same time: parses share only the constant
// tables and the shared null nodes, and trees may be read from any thread.
TEST(ScriptParserConcurrency, ParsesOnSeveralThreadsAgree)
{
    const std::string text =
        "story(1) { local { @a(1); }; onmessage(\"start\") { if (@a > 0) { log(\"x{0}\", -@a); } else { wait(1); }; "
        "x = a ? b : c; f(1)(2).g[3]; }; };";
    ScriptableDataFile reference;
    ASSERT_TRUE(reference.LoadFromString(text, "ref"));
    const std::string expected = SyntaxTreePrinter::Print(*reference.ScriptableDatas().at(0));

    constexpr int threads = 4;
    std::vector<std::string> results(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t]() {
            for (int i = 0; i < 200; ++i) {
                ScriptableDataFile file;
                if (!file.LoadFromString(text, "t") || file.ScriptableDatas().size() != 1)
                    return;
                // Reading out of range hands out the shared null nodes.
                const auto& info = *file.ScriptableDatas()[0];
                if (info.Second()->IsValid() || info.First()->GetStatement(99)->IsValid())
                    return;
                results[std::size_t(t)] = SyntaxTreePrinter::Print(info);
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
    for (const std::string& result : results)
        EXPECT_EQ(result, expected);
}

// A tree parsed on one thread and dropped on another gives its memory back
// for the next parse of either, while the trees still held stay whole.
TEST(ScriptParserConcurrency, TreesDroppedOnAnotherThreadLeaveTheOthersWhole)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "story(" + std::to_string(i) + ") { onmessage(\"m\") { @a = @b * (2 + $0); log(\"{0}\", @a); }; };\n";
    ScriptableDataFile reference;
    ASSERT_TRUE(reference.LoadFromString(text, "ref"));
    const std::string expected = SyntaxTreePrinter::Print(*reference.ScriptableDatas().back());

    constexpr int rounds = 20;
    std::vector<std::shared_ptr<ScriptableDataInfo>> handedOver(rounds);
    std::vector<std::atomic<bool>> ready(rounds);
    std::vector<std::string> seen(rounds);
    std::thread parser([&]() {
        for (int i = 0; i < rounds; ++i) {
            ScriptableDataFile file;
            if (file.LoadFromString(text, "t"))
                handedOver[std::size_t(i)] = file.ScriptableDatas().back();
            ready[std::size_t(i)].store(true, std::memory_order_release);
        }
    });
    std::thread reader([&]() {
        for (int i = 0; i < rounds; ++i) {
            while (!ready[std::size_t(i)].load(std::memory_order_acquire))
                std::this_thread::yield();
            if (handedOver[std::size_t(i)])
                seen[std::size_t(i)] = SyntaxTreePrinter::Print(*handedOver[std::size_t(i)]);
            handedOver[std::size_t(i)].reset();
        }
    });
    parser.join();
    reader.join();
    for (const std::string& result : seen)
        EXPECT_EQ(result, expected);
}

}
