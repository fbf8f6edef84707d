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
    double elapsed = std::any_cast<double>(m_Args[0][1]);
    EXPECT_GE(elapsed, 0.0);
    ASSERT_EQ(m_Finished.size(), 1u);
    EXPECT_EQ(m_Finished[0], m_Texts[0]);
    EXPECT_EQ(m_Finished[0].rfind("[Profiler]:ChangeScene Elapsed:", 0), 0u);

    // Free again: a second round reports normally.
    ZQProfiler::Start("ChangeScene");
    ZQProfiler::Stop("ChangeScene");
    EXPECT_EQ(m_Finished.size(), 2u);
}

TEST_F(ZQProfilerTest, MisuseGivesTheWarnings)
{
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
    EXPECT_NO_THROW({
        ZQProfiler::Start("Y");
        ZQProfiler::Stop("Y");
    });
    EXPECT_TRUE(m_Texts.empty());
}

TEST_F(ZQProfilerTest, FailingHookIsLoggedAndSectionStaysStopped)
{
    LogCapture capture;
    ZQProfiler::SetHandOutput(EventOutput([](std::string, ObjectArray) { throw InvalidOperationException("boom"); }));
    ZQProfiler::Start("S");
    EXPECT_NO_THROW(ZQProfiler::Stop("S"));
    EXPECT_EQ(capture.CountContaining("[Error]:ZQProfiler.OnProfilerStop throw exception:boom"), 1u);
    // The section stayed stored and stopped, so Stop now says "not Start".
    ZQProfiler::SetHandOutput({});
    ZQProfiler::SetHandOutput(
        EventOutput([this](std::string f, ObjectArray a) { m_Texts.push_back(StringFormat(f, a)); }));
    ZQProfiler::Stop("S");
    EXPECT_EQ(m_Texts.back(), "[Profiler][Warn]:ZQProfiler.Profiler:S not Start.");
}

}  // namespace
