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

// The log has no level filter: a Debug line reaches the hook as every other
// line does, and a caller that asks first is told so exactly when a hook is
// set.
TEST(LogLevel, DebugLinesReachEverySetHook)
{
    for (const bool hook : {false, true}) {
        SCOPED_TRACE(hook ? "hook" : "no hook");
        LogCapture capture;
        if (!hook)
            LogSystem::SetOnOutput({});
        EXPECT_EQ(LogLevel::DebugWritten(), hook);
        LogSystem::Debug("d");
        LogSystem::Info("i");
        EXPECT_EQ(capture.Texts(Log_Type::LT_Debug).size(), hook ? 1u : 0u);
        EXPECT_EQ(capture.Texts(Log_Type::LT_Info).size(), hook ? 1u : 0u);
    }
}

// A thread writes its lines into texts it keeps: a line written while one is
// being written (by the hook, or by a value's formatting) comes out whole and
// leaves the outer line whole; a failed line leaves nothing in the next.
TEST(LogSystem, LinesWrittenWhileOneIsWrittenOrAfterAFailureComeOutWhole)
{
    std::vector<std::string> seen;
    LogSystem::SetOnOutput(LogSystemOutputDelegation([&seen](Log_Type, const std::string& text) {
        if (text == "[Info]:outer 1")
            LogSystem::Warn("inner {0}", std::string(100, 'i'));
        seen.push_back(text);
    }));
    LogSystem::Info("outer {0}", 1);
    EXPECT_THROW(LogSystem::Info("a long line, then a bad place {0} {1}", std::string(200, 'f')), FormatException);
    LogSystem::Info("after {0}", 2);
    LogSystem::SetOnOutput({});
    const std::vector<std::string> expected{"[Warn]:inner " + std::string(100, 'i'), "[Info]:outer 1",
                                            "[Info]:after 2"};
    EXPECT_EQ(seen, expected);
}

}  // namespace
