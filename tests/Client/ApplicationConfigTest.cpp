/*
 * Feeds INI text to ApplicationConfig::Build and checks the values, the return code and the errors
 * logged. Keys are read in a fixed order, and Build returns 0 when all are good. The first bad
 * number or flag makes it log one error and return 1, which leaves that key and the later ones at
 * their earlier values. The fixture collects the errors through the process-wide log output, so it
 * has to be installed before a Build and removed afterwards.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Client/ApplicationConfig.h"
#include "Common/Foundation/INIParser.h"
#include "Common/Foundation/LogSystem.h"

namespace {

class ApplicationConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Config.Reset();
        // The handler holds this fixture's address, so TearDown has to replace it before the
        // fixture is destroyed. Other log types are dropped, which keeps m_Errors.size() a count
        // of errors alone.
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            if (type == Log_Type::LT_Error)
                m_Errors.push_back(text);
        }));
    }
    void TearDown() override { LogSystem::SetOnOutput({}); }

    int Build(const std::string& text)
    {
        // The parser reads from a stream, so no file on disk is needed.
        std::istringstream stream(text);
        INIParser ini(stream);
        return m_Config.Build(ini);
    }

    ApplicationConfig m_Config;
    std::vector<std::string> m_Errors;
};

// The keys stand in the order Build reads them, which the KeysRead counts below rely on. The flags
// are written in different letter case on purpose: both forms must be accepted.
const char* const c_Complete = "[Application]\n"
                               "AppId=1002\n"
                               "Version=1.2.3\n"
                               "Build=build-77\n"
                               "AnalyticsAppId=analytics-9\n"
                               "ScreenRateX=16\n"
                               "ScreenRateY=9\n"
                               "OpenFuncBlackMarket=TRUE\n"
                               "OpenFuncTrain=false\n";

TEST_F(ApplicationConfigTest, BuildsEveryKeyOfACompleteFile)
{
    EXPECT_EQ(Build(c_Complete), 0);
    EXPECT_EQ(m_Config.AppId(), 1002);
    EXPECT_EQ(m_Config.Version(), "1.2.3");
    EXPECT_EQ(m_Config.BuildVersion(), "build-77");
    EXPECT_EQ(m_Config.AnalyticsAppId(), "analytics-9");
    EXPECT_FLOAT_EQ(m_Config.ScreenRateX(), 16.0f);
    EXPECT_FLOAT_EQ(m_Config.ScreenRateY(), 9.0f);
    EXPECT_TRUE(m_Config.OpenFuncBlackMarket());
    EXPECT_FALSE(m_Config.OpenFuncTrain());
    EXPECT_TRUE(m_Errors.empty());
}

// The values a second Build starts from, so that what it leaves shows.
void SetEarlierValues(ApplicationConfig& config)
{
    // Each value differs from the one in c_Complete, the two flags included, so a kept value can
    // be told from a read one.
    config.SetAppId(7);
    config.SetVersion("old-version");
    config.SetBuildVersion("old-build");
    config.SetAnalyticsAppId("old-analytics");
    config.SetScreenRateX(3.0f);
    config.SetScreenRateY(4.0f);
    config.SetOpenFuncBlackMarket(false);
    config.SetOpenFuncTrain(true);
}

TEST_F(ApplicationConfigTest, ABadValueIsLoggedAndStopsTheReadingThereTheRestKeepTheirValues)
{
    struct Case {
        const char* Key;
        const char* Bad;
        // Counts the good keys before the bad one, so a value at position n comes from the file
        // when KeysRead is at least n.
        int KeysRead;  // of AppId, Version, Build, AnalyticsAppId, ScreenRateX, ScreenRateY, BlackMarket, Train
    };
    // Numbers must be whole: "12x" and "1.5" are refused, and so is an empty one. Flags take true
    // or false, not "yes" or "1".
    for (Case c : {Case{"AppId", "12x", 0}, Case{"ScreenRateX", "1.5", 4}, Case{"ScreenRateY", "", 5},
                   Case{"OpenFuncBlackMarket", "yes", 6}, Case{"OpenFuncTrain", "1", 7}}) {
        SCOPED_TRACE(c.Key);
        // The round before has already changed the config, so the starting values are set anew.
        SetEarlierValues(m_Config);
        m_Errors.clear();
        std::string text = c_Complete;
        std::string key = std::string(c.Key) + "=";
        // "AppId=" also occurs inside "AnalyticsAppId=", but the plain key comes first in the text
        // and find returns the first match.
        auto at = text.find(key);
        auto end = text.find('\n', at);
        // Replaces the line up to its newline, which stays, so the following keys remain intact.
        text.replace(at, end - at, key + c.Bad);
        EXPECT_EQ(Build(text), 1);
        // Has to stop the test on failure, since the next line reads m_Errors[0].
        ASSERT_EQ(m_Errors.size(), 1u);
        EXPECT_NE(m_Errors[0].find(std::string("\"") + c.Key + "\""), std::string::npos) << m_Errors[0];
        // The keys before the bad one hold the file's values; it and the
        // ones after it what they held before.
        EXPECT_EQ(m_Config.AppId(), c.KeysRead > 0 ? 1002 : 7);
        EXPECT_EQ(m_Config.Version(), c.KeysRead > 1 ? "1.2.3" : "old-version");
        EXPECT_EQ(m_Config.BuildVersion(), c.KeysRead > 2 ? "build-77" : "old-build");
        EXPECT_EQ(m_Config.AnalyticsAppId(), c.KeysRead > 3 ? "analytics-9" : "old-analytics");
        EXPECT_FLOAT_EQ(m_Config.ScreenRateX(), c.KeysRead > 4 ? 16.0f : 3.0f);
        EXPECT_FLOAT_EQ(m_Config.ScreenRateY(), c.KeysRead > 5 ? 9.0f : 4.0f);
        // True in the file and false before: with ScreenRateX bad, 4 keys are read and it stays
        // false; with OpenFuncTrain bad, 7 are read and it is true.
        EXPECT_EQ(m_Config.OpenFuncBlackMarket(), c.KeysRead > 6);
        EXPECT_TRUE(m_Config.OpenFuncTrain());  // the file's false is never reached
    }
}

TEST_F(ApplicationConfigTest, AMissingNumberOrFlagIsReportedButEmptyTextsAreValid)
{
    // There is no section line here, and Version and Build are absent; neither is an error.
    // OpenFuncTrain, the last key, is the one missing value that is reported.
    EXPECT_EQ(Build("AppId=5\nAnalyticsAppId=\nScreenRateX=2\nScreenRateY=3\nOpenFuncBlackMarket=false\n"), 1);
    EXPECT_EQ(m_Config.AppId(), 5);
    EXPECT_EQ(m_Config.AnalyticsAppId(), "");
    EXPECT_FLOAT_EQ(m_Config.ScreenRateX(), 2.0f);
    // Nothing was read for this flag, so it still has the value Reset gave it.
    EXPECT_FALSE(m_Config.OpenFuncTrain());
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find("\"OpenFuncTrain\""), std::string::npos);
}

TEST_F(ApplicationConfigTest, AnEmptyFileStopsAtTheFirstKeyAndChangesNothing)
{
    SetEarlierValues(m_Config);
    EXPECT_EQ(Build(""), 1);
    // All keys are missing, yet a single error appears because reading ends at AppId.
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find("\"AppId\""), std::string::npos);
    EXPECT_EQ(m_Config.AppId(), 7);
    EXPECT_EQ(m_Config.AnalyticsAppId(), "old-analytics");
    EXPECT_TRUE(m_Config.OpenFuncTrain());
}

}
