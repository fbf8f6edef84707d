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
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            if (type == Log_Type::LT_Error)
                m_Errors.push_back(text);
        }));
    }
    void TearDown() override { LogSystem::SetOnOutput({}); }

    int Build(const std::string& text)
    {
        std::istringstream stream(text);
        INIParser ini(stream);
        return m_Config.Build(ini);
    }

    ApplicationConfig m_Config;
    std::vector<std::string> m_Errors;
};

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

TEST_F(ApplicationConfigTest, ABadValueIsLoggedAndTheRemainingKeysStillRead)
{
    struct Case {
        const char* Key;
        const char* Bad;
    };
    for (Case c : {Case{"AppId", "12x"}, Case{"ScreenRateX", "1.5"}, Case{"ScreenRateY", ""},
                   Case{"OpenFuncBlackMarket", "yes"}, Case{"OpenFuncTrain", "1"}}) {
        SCOPED_TRACE(c.Key);
        m_Config.Reset();
        m_Errors.clear();
        std::string text = c_Complete;
        std::string key = std::string(c.Key) + "=";
        auto at = text.find(key);
        auto end = text.find('\n', at);
        text.replace(at, end - at, key + c.Bad);
        EXPECT_EQ(Build(text), 1);
        ASSERT_EQ(m_Errors.size(), 1u);
        EXPECT_NE(m_Errors[0].find(std::string("\"") + c.Key + "\""), std::string::npos) << m_Errors[0];
        // Every other key holds its value; the bad one its default.
        EXPECT_EQ(m_Config.AppId(), key == "AppId=" ? 0 : 1002);
        EXPECT_FLOAT_EQ(m_Config.ScreenRateX(), key == "ScreenRateX=" ? 0.0f : 16.0f);
        EXPECT_FLOAT_EQ(m_Config.ScreenRateY(), key == "ScreenRateY=" ? 0.0f : 9.0f);
        EXPECT_EQ(m_Config.OpenFuncBlackMarket(), key != "OpenFuncBlackMarket=");
        EXPECT_FALSE(m_Config.OpenFuncTrain());
        EXPECT_EQ(m_Config.AnalyticsAppId(), "analytics-9");
    }
}

TEST_F(ApplicationConfigTest, AMissingNumberOrFlagIsReportedButEmptyTextsAreValid)
{
    EXPECT_EQ(Build("AppId=5\nAnalyticsAppId=\nScreenRateX=2\nScreenRateY=3\nOpenFuncBlackMarket=false\n"), 1);
    EXPECT_EQ(m_Config.AppId(), 5);
    EXPECT_EQ(m_Config.AnalyticsAppId(), "");
    EXPECT_FLOAT_EQ(m_Config.ScreenRateX(), 2.0f);
    EXPECT_FALSE(m_Config.OpenFuncTrain());
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find("\"OpenFuncTrain\""), std::string::npos);
}

TEST_F(ApplicationConfigTest, AnEmptyFileReportsEveryTypedKey)
{
    EXPECT_EQ(Build(""), 5);
    EXPECT_EQ(m_Config.AppId(), 0);
    EXPECT_FALSE(m_Config.OpenFuncBlackMarket());
}

}
