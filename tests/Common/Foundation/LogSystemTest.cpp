#include <gtest/gtest.h>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogLevel.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Support/LogCapture.h"

namespace {

TEST(LogSystem, EachLevelPutsItsTagInFrontAndFormats)
{
    LogCapture capture;
    LogSystem::Debug("d{0}", 1);
    LogSystem::Info("value {0}!", 42);
    LogSystem::Warn("w");
    LogSystem::Error("e {0} {1}", std::string("x"), 2.5f);
    LogSystem::Assert(false, "a{0}", true);
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], std::make_pair(Log_Type::LT_Debug, std::string("[Debug]:d1")));
    EXPECT_EQ(lines[1], std::make_pair(Log_Type::LT_Info, std::string("[Info]:value 42!")));
    EXPECT_EQ(lines[2], std::make_pair(Log_Type::LT_Warn, std::string("[Warn]:w")));
    EXPECT_EQ(lines[3], std::make_pair(Log_Type::LT_Error, std::string("[Error]:e x 2.5")));
    EXPECT_EQ(lines[4], std::make_pair(Log_Type::LT_Assert, std::string("[Assert]:aTrue")));
}

TEST(LogSystem, ArgumentArraysAreFormattedLikeLooseArguments)
{
    LogCapture capture;
    LogSystem::Info("{0}-{1}", MakeArgs(1, "two"));
    EXPECT_EQ(capture.Texts(Log_Type::LT_Info), std::vector<std::string>{"[Info]:1-two"});
}

TEST(LogSystem, WithoutHookLinesAreDroppedButStillFormatted)
{
    LogSystem::SetOnOutput({});
    EXPECT_NO_THROW(LogSystem::Error("fine {0}", 1));
    EXPECT_THROW(LogSystem::Error("{0}"), FormatException);
}

TEST(LogSystem, TrueAssertionDoesNotEvenFormat)
{
    LogCapture capture;
    EXPECT_NO_THROW(LogSystem::Assert(true, "{9} broken {"));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LogSystem, FormatFailureReachesCallerAndOutputsNothing)
{
    LogCapture capture;
    EXPECT_THROW(LogSystem::Info("{0}", ObjectArray{}), FormatException);
    EXPECT_THROW(LogSystem::Info("{1}", 1), FormatException);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LogSystem, HookFailurePropagatesToCaller)
{
    LogSystem::SetOnOutput(
        LogSystemOutputDelegation([](Log_Type, std::string) { throw InvalidOperationException("hook"); }));
    EXPECT_THROW(LogSystem::Info("x"), InvalidOperationException);
    LogSystem::SetOnOutput({});
}

TEST(LogSystem, TagsArePartOfTheFormatSoBracesInTagsWouldCount)
{
    // The tag is joined before formatting: literal braces in the caller's
    // format must still be doubled.
    LogCapture capture;
    LogSystem::Info("{{0}}");
    EXPECT_EQ(capture.Texts(Log_Type::LT_Info), std::vector<std::string>{"[Info]:{0}"});
}

bool g_DebugOn = false;

// The writer's Debug query decides both whether a Debug line reaches the hook
// and what a caller that asks first is told; the other levels never ask.
TEST(LogLevel, DebugLinesFollowTheWritersQueryAndNeedAHook)
{
    struct Case {
        const char* Name;
        bool Hook;
        LogLevel::DebugQuery Query;
        bool On;
        bool Written;
    };
    const Case cases[] = {
        {"no hook", false, nullptr, true, false},
        {"hook, no query", true, nullptr, true, true},
        {"hook, query says yes", true, [] { return g_DebugOn; }, true, true},
        {"hook, query says no", true, [] { return g_DebugOn; }, false, false},
        {"no hook, query says yes", false, [] { return g_DebugOn; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LogCapture capture;
        if (!c.Hook)
            LogSystem::SetOnOutput({});
        LogLevel::SetDebugQuery(c.Query);
        g_DebugOn = c.On;
        EXPECT_EQ(LogLevel::DebugWritten(), c.Written);
        LogSystem::Debug("d");
        LogSystem::Info("i");
        LogLevel::SetDebugQuery(nullptr);
        EXPECT_EQ(capture.Texts(Log_Type::LT_Debug).size(), c.Written ? 1u : 0u);
        EXPECT_EQ(capture.Texts(Log_Type::LT_Info).size(), c.Hook ? 1u : 0u);
    }
}

}  // namespace
