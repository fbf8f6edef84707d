/*
 * Four reader threads poll two flags and build a path from the shared data root while the main
 * thread keeps rewriting all three. The readers count paths that match neither root, and the main
 * thread checks that count after joining them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/HomePath.h"

namespace {

TEST(GlobalVariablesConcurrency, FlagsAndDataRootAreReadWhileTheyAreSet)
{
    GlobalVariables& globals = GlobalVariables::Instance();
    // Set before the readers start, so that they can meet only the two roots they accept.
    HomePath::SetCurHomePath("/one");
    std::atomic<bool> stop{false};
    std::vector<std::thread> readers;
    std::atomic<int> badPaths{0};
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                (void)globals.IsClient();
                (void)globals.IsHD();
                const std::string path = HomePath::GetAbsolutePath("t.txt");
                if (path != "/one/t.txt" && path != "/two/t.txt")
                    badPaths.fetch_add(1);
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        globals.SetIsClient(i % 2 == 0);
        globals.SetIsHD(i % 3 == 0);
        HomePath::SetCurHomePath(i % 2 == 0 ? "/two" : "/one");
    }
    stop.store(true);
    for (std::thread& t : readers)
        t.join();
    EXPECT_EQ(badPaths.load(), 0);
    // Leaves the process-wide state as false, true and an empty root for tests that run later.
    globals.SetIsClient(false);
    globals.SetIsHD(true);
    HomePath::SetCurHomePath("");
}

}
