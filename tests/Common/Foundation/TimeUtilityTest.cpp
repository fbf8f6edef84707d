/*
 * Checks the clocks by setting or sampling them and comparing the readings against bounds, because
 * real time goes on between calls. The client flag, the remote offset and the local clock are
 * shared by the whole process, so the fixture turns client mode on before a test and puts the flag
 * and the offset back after it. Server time is local time plus the offset, while tick and snapshot
 * readings are differences from an earlier sample, in microseconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/TimeUtility.h"

namespace {

// Client mode is on for these tests because the offset counts only there. The local clock that a
// test sets is not put back, so a new test should set it or compare differences.
class TimeUtilityTest : public ::testing::Test {
protected:
    void SetUp() override { GlobalVariables::Instance().SetIsClient(true); }
    void TearDown() override
    {
        TimeUtility::SetRemoteTimeOffset(0);
        GlobalVariables::Instance().SetIsClient(false);
    }
};

TEST_F(TimeUtilityTest, ServerTimeAddsTheOffsetOnlyWhenTheSumIsPositive)
{
    struct Case {
        std::int64_t m_Offset;
        std::int64_t m_Expected;
    };
    // With the clock at 1000, an offset of -1000 gives 0, which is not positive, so the local 1000
    // is returned unchanged. An offset of -999 gives 1, the smallest sum that is used.
    for (Case c : {Case{0, 1000}, Case{-5000, 1000}, Case{5000, 6000}, Case{-1000, 1000}, Case{-999, 1}}) {
        SCOPED_TRACE(c.m_Offset);
        TimeUtility::SetLocalMillisecondsForTest(1000);
        TimeUtility::SetRemoteTimeOffset(c.m_Offset);
        // The clock runs on; allow for the few milliseconds between the calls.
        std::int64_t server = TimeUtility::GetServerMilliseconds();
        EXPECT_GE(server, c.m_Expected);
        EXPECT_LT(server, c.m_Expected + 200);
    }
    // Outside the client the offset is ignored.
    GlobalVariables::Instance().SetIsClient(false);
    TimeUtility::SetLocalMillisecondsForTest(1000);
    TimeUtility::SetRemoteTimeOffset(5000);
    // An offset still in use would give about 6000 here.
    EXPECT_LT(TimeUtility::GetServerMilliseconds(), 1200);
}

TEST_F(TimeUtilityTest, SecondsAreMillisecondsTimesAThousandth)
{
    TimeUtility::SetLocalMillisecondsForTest(1500);
    float seconds = TimeUtility::GetLocalSeconds();
    EXPECT_GE(seconds, 1.5f);
    EXPECT_LT(seconds, 1.7f);
}

TEST_F(TimeUtilityTest, LocalTimeIsMonotonicAndCountsFromTheOrigin)
{
    std::int64_t a = TimeUtility::GetLocalMilliseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::int64_t b = TimeUtility::GetLocalMilliseconds();
    EXPECT_GE(b - a, 19);
}

TEST_F(TimeUtilityTest, CurTimestampEqualsUnixTimeInUtcPlus8)
{
    // The text is copied at once because setenv may invalidate the pointer from getenv. Later the
    // pointer serves only to tell whether TZ was set, so that an unset variable is unset again and
    // not left empty.
    const char* old = std::getenv("TZ");
    std::string saved = old ? old : "";
    setenv("TZ", "CST-8", 1);  // POSIX form: UTC+8, no tz database needed
    tzset();
    double stamp = TimeUtility::CurTimestamp();
    double unix = double(std::time(nullptr));
    EXPECT_NEAR(stamp, unix, 2.0);

    setenv("TZ", "UTC0", 1);
    tzset();
    // The same instant read in UTC comes out 8 * 3600 = 28800 seconds below Unix time. The stamp
    // is therefore built from local wall-clock time and equals Unix time only in UTC+8.
    EXPECT_NEAR(TimeUtility::CurTimestamp(), double(std::time(nullptr)) - 8 * 3600, 2.0);

    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(TimeUtilityTest, FirstClientTickStoresTheWholeTimeAsDelta)
{
    // Nothing else in this test program samples the client tick.
    TimeUtility::SampleClientTick();
    std::int64_t first = TimeUtility::ClientDeltaTime();
    EXPECT_EQ(first, TimeUtility::ClientTickTimeUs());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    TimeUtility::SampleClientTick();
    // The sleep of 5 ms is 5000 microseconds, and the bound leaves 1000 of slack. Being below the
    // first delta shows that the second one covers only the time since the previous sample.
    EXPECT_GE(TimeUtility::ClientDeltaTime(), 4000);
    EXPECT_LT(TimeUtility::ClientDeltaTime(), first);
}

TEST(TimeSnapshot, CheckPointsMeasureFromThePreviousOne)
{
    TimeSnapshot& snapshot = TimeSnapshot::Instance();
    snapshot.Start();
    EXPECT_LT(snapshot.DoCheckPoint(), 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::int64_t second = snapshot.DoCheckPoint();
    EXPECT_GE(second, 9000);
    // Measured from the second check point, so the 10 ms sleep must not be counted again.
    EXPECT_LT(snapshot.DoCheckPoint(), second);
    // End must still include the sleep, so it cannot be measuring from the last check point.
    EXPECT_GE(snapshot.End(), second);
}

}  // namespace
