#include <gtest/gtest.h>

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

}
