/*
 * Tests the console, which keeps log lines with level and frame, and the profiler, which counts
 * named sections that open and close in nested order. Both are used through static calls, so their
 * state is shared by the whole program and a test that changes a setting has to have it put back.
 * Profiler mistakes are reported as console errors, which is why many profiler tests check the
 * console's error count as well as the open depth.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::Console;
using Engine::ConsoleLevel;
using Engine::Profiler;

class ConsoleProfilerTest : public EngineTest {
protected:
    // The line bound and the echo flag are static and would carry over into later tests, so they
    // are put back here before the base tear-down runs.
    void TearDown() override
    {
        Console::SetMaxKeptLines(10000);
        Console::SetEchoToStderr(false);
        EngineTest::TearDown();
    }
};

TEST_F(ConsoleProfilerTest, LinesAreKeptWithTheirLevelAndFrame)
{
    Console::Log("one");
    RunFrames(2);
    Console::LogWarning("two");
    Console::LogError("three");
    auto lines = Console::Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Text, "one");
    // Frame 0 means that no frame had run yet; the lines written after two frames carry 2.
    EXPECT_EQ(lines[0].Frame, 0);
    EXPECT_EQ(lines[1].Level, ConsoleLevel::Warning);
    EXPECT_EQ(lines[2].Frame, 2);
    EXPECT_EQ(Console::Texts(ConsoleLevel::Error), (std::vector<std::string>{"three"}));
    EXPECT_EQ(Console::ErrorCount(), 1u);
    // Contains matches part of a line. With a level given it looks at lines of that level alone,
    // so the warning "two" is not found among the errors.
    EXPECT_TRUE(Console::Contains("tw"));
    EXPECT_FALSE(Console::Contains(ConsoleLevel::Error, "two"));
}

// Five errors with room for three drop "0" and "1", so the oldest kept line is "2". ErrorCount
// does not fall when lines are dropped.
TEST_F(ConsoleProfilerTest, KeptLinesAreBoundedOldestFirstButErrorsAreCounted)
{
    Console::SetMaxKeptLines(3);
    for (int i = 0; i < 5; ++i)
        Console::LogError(std::to_string(i));
    auto lines = Console::Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.front().Text, "2");
    EXPECT_EQ(Console::ErrorCount(), 5u);
}

// A line past the bound takes the place of the oldest: however often the
// kept lines go round, and as the bound shrinks and grows again, the kept
// lines are the newest ones, oldest first, each with its own level, text and
// frame, and the look-ups see those alone.
TEST_F(ConsoleProfilerTest, KeptLinesGoRoundAsTheBoundChangesAndStayTheNewestInOrder)
{
    int written = 0;
    auto write = [&](int count) {
        for (int i = 0; i < count; ++i, ++written) {
            const std::string text = written == 4 ? std::string(5000, 'x') : "line " + std::to_string(written) + ";";
            Console::Write(written % 3 == 0 ? ConsoleLevel::Error : ConsoleLevel::Log, text);
            RunFrames(1);
        }
    };
    auto expectNewest = [&](std::size_t count) {
        const std::vector<Engine::ConsoleLine> lines = Console::Lines();
        ASSERT_EQ(lines.size(), count) << "after " << written << " lines";
        std::vector<std::string> errors;
        for (std::size_t i = 0; i < count; ++i) {
            // The number of the i-th kept line: with 11 lines written and 4 kept, n runs from 7 to
            // 10.
            const int n = written - static_cast<int>(count) + static_cast<int>(i);
            const std::string text = n == 4 ? std::string(5000, 'x') : "line " + std::to_string(n) + ";";
            EXPECT_EQ(lines[i].Text, text) << "line " << i << " after " << written;
            EXPECT_EQ(lines[i].Level, n % 3 == 0 ? ConsoleLevel::Error : ConsoleLevel::Log);
            EXPECT_EQ(lines[i].Frame, n + 1);
            if (n % 3 == 0)
                errors.push_back(text);
        }
        EXPECT_EQ(Console::Texts(ConsoleLevel::Error), errors);
        const std::string gone = "line " + std::to_string(written - static_cast<int>(count) - 1) + ";";
        EXPECT_FALSE(Console::Contains(gone)) << gone;
        EXPECT_TRUE(Console::Contains(lines.back().Text));
    };
    RunFrames(1);
    Console::Clear();
    Console::SetMaxKeptLines(4);
    write(3);
    expectNewest(3);
    write(8);
    expectNewest(4);
    Console::SetMaxKeptLines(2);
    expectNewest(2);
    write(3);
    expectNewest(2);
    // Growing the bound does not bring dropped lines back. Two kept lines and one new one make
    // three, although six would fit.
    Console::SetMaxKeptLines(6);
    write(1);
    expectNewest(3);
    write(9);
    expectNewest(6);
    // A bound of zero keeps nothing, and the console has to work again when the bound grows from
    // there.
    Console::SetMaxKeptLines(0);
    write(2);
    EXPECT_TRUE(Console::Lines().empty());
    Console::SetMaxKeptLines(3);
    write(4);
    expectNewest(3);
    Console::Clear();
    EXPECT_TRUE(Console::Lines().empty());
    write(1);
    expectNewest(1);
}

TEST_F(ConsoleProfilerTest, LinesGoToStandardErrorWhenAsked)
{
    ::testing::internal::CaptureStderr();
    // Logged before the echo is on, so it must be absent from the captured text.
    Console::Log("quiet");
    Console::SetEchoToStderr(true);
    Console::LogError("loud");
    std::string captured = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(captured, "[engine error] loud\n");
}

// Depth counts from 1 for an outermost section, so HandleSync inside Tick has a depth of 2.
// EndSection without a name closes the innermost open section, here Tick. A name that was never
// opened gives an empty result from Find.
TEST_F(ConsoleProfilerTest, SectionsNestAndAreCounted)
{
    Profiler::BeginSection("GfxSystem.Tick");
    Profiler::BeginSection("GfxSystem.HandleSync");
    EXPECT_EQ(Profiler::OpenDepth(), 2);
    Profiler::EndSection("GfxSystem.HandleSync");
    {
        Engine::ProfilerSection section("GfxSystem.HandleInput");
    }
    Profiler::EndSection();
    EXPECT_EQ(Profiler::OpenDepth(), 0);
    EXPECT_EQ(Profiler::Find("GfxSystem.Tick")->Count, 1u);
    EXPECT_EQ(Profiler::Find("GfxSystem.HandleSync")->MaxDepth, 2);
    EXPECT_EQ(Profiler::Find("GfxSystem.HandleInput")->Count, 1u);
    EXPECT_FALSE(Profiler::Find("Never").has_value());
    EXPECT_EQ(Console::ErrorCount(), 0u);
}

TEST_F(ConsoleProfilerTest, SectionsClosedEarlierLeaveNothingBehindForTheNextOnes)
{
    Profiler::BeginSection("Battle.Frame.WithALongName");
    Profiler::BeginSection("Battle.Frame.Impacts.Stiffness");
    Profiler::EndSection();
    Profiler::EndSection();
    // Opened again at the same depths under other, shorter names.
    Profiler::BeginSection("Hud");
    {
        // The section is declared after the string, so it closes before the string goes away. The
        // checks below find "Hud.Bars" after the block, so the record does not depend on the
        // caller's text.
        const std::string owned = std::string("Hud.") + "Bars";
        Engine::ProfilerSection section(owned);
    }
    EXPECT_EQ(Profiler::OpenDepth(), 1);
    // A section closed before is not open any more: closing it closes nothing.
    Profiler::EndSection("Battle.Frame.Impacts.Stiffness");
    EXPECT_EQ(Console::ErrorCount(), 1u);
    EXPECT_EQ(Profiler::OpenDepth(), 1);
    Profiler::EndSection("Hud");
    EXPECT_EQ(Profiler::OpenDepth(), 0);
    EXPECT_EQ(Profiler::Find("Hud")->Count, 1u);
    EXPECT_EQ(Profiler::Find("Hud.Bars")->MaxDepth, 2);
    EXPECT_EQ(Profiler::Find("Battle.Frame.Impacts.Stiffness")->Count, 1u);
    // These two names join a short new name to the tail of a longer earlier one. They would turn
    // up if a reused place kept leftover characters.
    EXPECT_FALSE(Profiler::Find("Hudpacts.Stiffness").has_value());
    EXPECT_FALSE(Profiler::Find("Hud.Barsame.Impacts.Stiffness").has_value());
}

TEST_F(ConsoleProfilerTest, EachCloseCountsUnderTheNameItHadWhereverTheNameWas)
{
    // The same text buffer names one section, then another.
    std::string name = "Alpha";
    const char* place = name.data();
    for (int i = 0; i < 3; ++i) {
        Profiler::BeginSection(name);
        Profiler::EndSection(name);
    }
    // Both names have five characters, so the assignment can reuse the buffer, and the assertion
    // below makes sure that it did. The address is then the same while the text differs, so
    // counting by address alone would credit Gamma's section to Alpha.
    name = "Gamma";
    ASSERT_EQ(name.data(), place);
    Profiler::BeginSection(name);
    Profiler::EndSection(name);
    ASSERT_TRUE(Profiler::Find("Alpha").has_value());
    ASSERT_TRUE(Profiler::Find("Gamma").has_value());
    EXPECT_EQ(Profiler::Find("Alpha")->Count, 3u);
    EXPECT_EQ(Profiler::Find("Gamma")->Count, 1u);

    // After a reset the counts start again, a name at the same place too.
    for (int i = 0; i < 2; ++i)
        Engine::ProfilerSection section("Literal");
    // Counts from before the reset are gone: Literal ends at 2, not 4, and Alpha is no longer
    // known.
    Profiler::Reset();
    Profiler::BeginSection(name);
    Profiler::EndSection(name);
    for (int i = 0; i < 2; ++i)
        Engine::ProfilerSection section("Literal");
    ASSERT_TRUE(Profiler::Find("Gamma").has_value());
    EXPECT_EQ(Profiler::Find("Gamma")->Count, 1u);
    EXPECT_FALSE(Profiler::Find("Alpha").has_value());
    ASSERT_TRUE(Profiler::Find("Literal").has_value());
    EXPECT_EQ(Profiler::Find("Literal")->Count, 2u);
}

TEST_F(ConsoleProfilerTest, ASectionIsClosedWhenItsScopeThrows)
{
    try {
        Engine::ProfilerSection section("Throws");
        // Leaving the block by exception destroys the section object, which closes the section.
        // The catch is empty because only the profiler's state matters here.
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error&) { }
    EXPECT_EQ(Profiler::OpenDepth(), 0);
    EXPECT_EQ(Profiler::Find("Throws")->Count, 1u);
}

TEST_F(ConsoleProfilerTest, MisnestedClosesAreErrors)
{
    struct Case {
        const char* Name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*Run)();
        int DepthAfter;
    };
    const Case cases[] = {
        {"closing with nothing open", [] { Profiler::EndSection("A"); }, 0},
        {"closing an outer section closes the inner ones",
         [] {
             Profiler::BeginSection("Outer");
             Profiler::BeginSection("Inner");
             Profiler::EndSection("Outer");
         },
         0},
        {"closing a section that is not open closes nothing",
         [] {
             Profiler::BeginSection("Open");
             Profiler::EndSection("Other");
         },
         1},
        {"a section without a name", [] { Profiler::BeginSection(""); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A case may leave a section open, as the third does, so both states are cleared before
        // each run. Clear comes second, so that a line written during the reset would not count as
        // the case's error.
        Profiler::Reset();
        Console::Clear();
        c.Run();
        EXPECT_EQ(Console::ErrorCount(), 1u);
        EXPECT_EQ(Profiler::OpenDepth(), c.DepthAfter);
    }
}

TEST_F(ConsoleProfilerTest, ASectionLeftOpenIsClosedAtTheEndOfTheFrame)
{
    class Leaky : public Engine::Component {
    public:
        // Opens a section and never closes it. The end of the frame closes it and logs an error
        // with the section's name and the frame number.
        void OnUpdate() override { Profiler::BeginSection("Leaky.Update"); }
    };
    Engine::CreateGameObject("Leaky")->AddComponent<Leaky>();
    RunFrames(1);
    EXPECT_EQ(Profiler::OpenDepth(), 0);
    EXPECT_TRUE(Console::Contains(ConsoleLevel::Error, "\"Leaky.Update\" still open at the end of frame 1"));
}

}
}
