// The template store is written by loads and script resets while copies
// are made from it on another thread; each copy then runs on its own.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Common/Support/LogCapture.h"
#include "SkillSystem/SkillTestSupport.h"

using namespace SkillTests;

namespace {

// A writer thread reloads a two-skill script 300 times and clears the store on every third pass,
// while the test thread asks for copies of skill 1 and skill 2 in turn. Each copy it gets is
// started and ticked to its end here, and must journal exactly the names its script records. A
// lookup that lands between a clear and the next load may return null, which counts as a miss and
// not as a failure.
TEST(SkillStoreConcurrency, CopiesMadeWhileTheStoreIsReloadedAndClearedRunWhole)
{
    LogCapture log;
    RegisterTestTrigers();
    SkillConfigManager store;
    const char* script = R"(skill(1) {
        section(10) { record(0, "a"); record(5, "b"); };
        section(10) { record(0, "c"); };
        onmessage("m") { record(0, "m"); };
        onstop { record(0, "stop"); };
    };
    skill(2) { section(5) { record(0, "x"); }; };)";
    ASSERT_TRUE(store.LoadSkillText(script));

    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; i < 300; ++i) {
            store.LoadSkillText(script);
            if (i % 3 == 0)
                store.Clear();
        }
        stop = true;
    });

    int runs = 0;
    int misses = 0;
    // A miss leaves runs unchanged, so the same id is asked for again and the loop cannot end
    // before one copy has run.
    while (!stop.load() || runs == 0) {
        auto skill = store.NewSkillInstance(1 + runs % 2);
        if (!skill) {
            ++misses;
            if (stop.load()) {
                ASSERT_TRUE(store.LoadSkillText(script));
            }
            continue;
        }
        skill->Start(nullptr);
        if (skill->SkillId() == 1)
            skill->SendMessage("m");
        // Ticks are in microseconds: 30 of 1000 make 30 ms, enough for the two 10 ms sections of
        // skill 1.
        for (int tick = 0; tick < 30 && !skill->IsFinished(); ++tick)
            skill->Tick(nullptr, 1000);
        ASSERT_TRUE(skill->IsFinished());
        const std::vector<std::string> expected = skill->SkillId() == 1
                                                      ? std::vector<std::string>{"m", "a", "b", "c", "stop"}
                                                      : std::vector<std::string>{"x"};
        ASSERT_EQ(Names(*skill), expected);
        ++runs;
        (void)store.ExistSkill(2);
        (void)store.SkillCount();
    }
    writer.join();
    EXPECT_GT(runs, 0);
    (void)misses;
}

}  // namespace
