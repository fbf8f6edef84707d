/*
 * Drives the section timer through Start and Stop and records what it hands to its two output
 * hooks. The first hook receives a format with its arguments, for reports and warnings alike; the
 * second receives only the finished text of a completed timing. The profiler's state is static, so
 * the fixture resets it around each test and installs hooks that write into its own vectors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/ZQProfiler.h"
#include "Common/Support/LogCapture.h"

namespace {

class ZQProfilerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZQProfiler::Reset();
        ZQProfiler::SetProfilerEnable(true);
        // The hooks capture this, so TearDown has to take them out before the fixture is
        // destroyed; otherwise a later Start or Stop would write into a dead object. The format
        // and raw arguments are kept beside the text, so tests can check the argument types too.
        ZQProfiler::SetHandOutput(EventOutput([this](std::string format, ObjectArray args) {
            m_Formats.push_back(format);
            m_Texts.push_back(StringFormat(format, args));
            m_Args.push_back(args);
        }));
        ZQProfiler::SetHandOutput2(EventOutput2([this](std::string text) { m_Finished.push_back(text); }));
    }
    void TearDown() override
    {
        ZQProfiler::SetHandOutput({});
        ZQProfiler::SetHandOutput2({});
        // One test switches the profiler off, so it is switched on again for whatever runs next.
        ZQProfiler::SetProfilerEnable(true);
        ZQProfiler::Reset();
    }
    std::vector<std::string> m_Formats, m_Texts, m_Finished;
    std::vector<ObjectArray> m_Args;
};

TEST_F(ZQProfilerTest, StartThenStopReportsElapsedOnceAndFreesTheName)
{
    ZQProfiler::Start("ChangeScene");
    ZQProfiler::Stop("ChangeScene");
    ASSERT_EQ(m_Formats, std::vector<std::string>{"[Profiler]:{0} Elapsed:{1}."});
    // The cast throws if the elapsed value is handed over as another type than double, which fails
    // the test.
    double elapsed = std::any_cast<double>(m_Args[0][1]);
    EXPECT_GE(elapsed, 0.0);
    ASSERT_EQ(m_Finished.size(), 1u);
    EXPECT_EQ(m_Finished[0], m_Texts[0]);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The number after the prefix varies from run to run and is not compared.
    EXPECT_EQ(m_Finished[0].rfind("[Profiler]:ChangeScene Elapsed:", 0), 0u);

    // Free again: a second round reports normally.
    ZQProfiler::Start("ChangeScene");
    ZQProfiler::Stop("ChangeScene");
    EXPECT_EQ(m_Finished.size(), 2u);
}

TEST_F(ZQProfilerTest, MisuseGivesTheWarnings)
{
    // The first Start is silent and each of the other five calls warns. The second Start of "A"
    // also ends the running section, so the Stop after it finds nothing started and no time is
    // reported. An empty name gives a different prefix for Start than for Stop.
    ZQProfiler::Start("A");
    ZQProfiler::Start("A");
    ZQProfiler::Stop("A");
    ZQProfiler::Stop("Never");
    ZQProfiler::Start("");
    ZQProfiler::Stop("");
    EXPECT_EQ(m_Texts, (std::vector<std::string>{
                           "[Profiler][Warn]:ZQProfiler.Profiler:A not Stop.",
                           "[Profiler][Warn]:ZQProfiler.Profiler:A not Start.",
                           "[Profiler][Warn]:ZQProfiler.Profiler:Never not Start.",
                           "[Warn]:ZQProfiler.Profiler name empty.",
                           "[Profiler][Warn]:ZQProfiler.Profiler name empty.",
                       }));
    EXPECT_TRUE(m_Finished.empty());
}

TEST_F(ZQProfilerTest, DisabledOrWithoutHooksReportsNothing)
{
    ZQProfiler::SetProfilerEnable(false);
    ZQProfiler::Start("X");
    ZQProfiler::Stop("X");
    EXPECT_TRUE(m_Texts.empty());

    ZQProfiler::SetProfilerEnable(true);
    ZQProfiler::SetHandOutput({});
    ZQProfiler::SetHandOutput2({});
    // With the profiler on but no hooks set, a full round must run without calling an empty
    // function.
    EXPECT_NO_THROW({
        ZQProfiler::Start("Y");
        ZQProfiler::Stop("Y");
    });
    EXPECT_TRUE(m_Texts.empty());
}

TEST_F(ZQProfilerTest, FailingHookIsLoggedAndSectionStaysStopped)
{
    LogCapture capture;
    // The exception thrown here must not leave Stop: it is caught and logged as an error with its
    // message.
    ZQProfiler::SetHandOutput(EventOutput([](std::string, ObjectArray) { throw InvalidOperationException("boom"); }));
    ZQProfiler::Start("S");
    EXPECT_NO_THROW(ZQProfiler::Stop("S"));
    EXPECT_EQ(capture.CountContaining("[Error]:ZQProfiler.OnProfilerStop throw exception:boom"), 1u);
    // The section stayed stored and stopped, so Stop now says "not Start".
    ZQProfiler::SetHandOutput({});
    ZQProfiler::SetHandOutput(
        EventOutput([this](std::string f, ObjectArray a) { m_Texts.push_back(StringFormat(f, a)); }));
    // The earlier Stop counted even though its hook threw, so this one is a second Stop and gets a
    // warning, not a late report.
    ZQProfiler::Stop("S");
    EXPECT_EQ(m_Texts.back(), "[Profiler][Warn]:ZQProfiler.Profiler:S not Start.");
}

// A section timed once before answers every later call as a section never
// started would.
TEST_F(ZQProfilerTest, AfterAFinishedRoundASectionIsAsANewOne)
{
    struct Case {
        const char* Name;
        std::vector<bool> Starts;  // true Start, false Stop
        std::vector<std::string> Warnings;
        std::size_t Reports;
    };
    // In the third row, the second Start warns "not Stop" and ends the section, so the Stop that
    // follows warns "not Start" and Reports stays 0. Only the last row is a proper pair and gives
    // one report.
    const Case cases[] = {
        {"stopped again", {false}, {"[Profiler][Warn]:ZQProfiler.Profiler:R not Start."}, 0},
        {"started twice", {true, true}, {"[Profiler][Warn]:ZQProfiler.Profiler:R not Stop."}, 0},
        {"started twice, then stopped",
         {true, true, false},
         {"[Profiler][Warn]:ZQProfiler.Profiler:R not Stop.", "[Profiler][Warn]:ZQProfiler.Profiler:R not Start."},
         0},
        {"timed again", {true, false}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rows share the name "R", so what the previous row left behind has to go first.
        ZQProfiler::Reset();
        ZQProfiler::Start("R");
        ZQProfiler::Stop("R");
        // Forgets the report of the first round, so that only the calls under test are counted.
        m_Texts.clear();
        m_Finished.clear();
        for (const bool start : c.Starts) {
            if (start)
                ZQProfiler::Start("R");
            else
                ZQProfiler::Stop("R");
        }
        // The first hook also receives the elapsed report, as in the "timed again" row, so the
        // warnings are picked out before comparing.
        std::vector<std::string> warnings;
        for (const std::string& text : m_Texts)
            if (text.find("[Warn]") != std::string::npos)
                warnings.push_back(text);
        EXPECT_EQ(warnings, c.Warnings);
        EXPECT_EQ(m_Finished.size(), c.Reports);
    }
}

}  // namespace
