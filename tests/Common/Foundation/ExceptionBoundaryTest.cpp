// The boundary helper's line of a caught exception: the site's context,
// then the message and the stack the exception captured, at the level or
// in the sink the site writes to, with the site's text unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Support/LogCapture.h"

namespace {

const char* const c_Format = "Tick {0} of {1} failed:{2}\n{3}";

// Braces in the message are text, not places of the format.
const ArgumentException& Error()
{
    static const ArgumentException s_Error("bad {0} value");
    return s_Error;
}

std::string Expected() { return "Tick 7 of mecha failed:bad {0} value\n" + ExceptionStackTrace(Error()); }

TEST(ExceptionBoundary, TheLineHoldsTheContextThenTheMessageAndTheCapturedStack)
{
    ASSERT_FALSE(ExceptionStackTrace(Error()).empty());
    EXPECT_EQ(Boundary::CaughtLine(Error(), c_Format, 7, std::string("mecha")), Expected());
}

TEST(ExceptionBoundary, EachLevelWritesTheLineUnderItsTag)
{
    const struct {
        Log_Type Level;
        const char* Tag;
    } cases[] = {{Log_Type::LT_Debug, "[Debug]:"},
                 {Log_Type::LT_Info, "[Info]:"},
                 {Log_Type::LT_Warn, "[Warn]:"},
                 {Log_Type::LT_Error, "[Error]:"},
                 {Log_Type::LT_Assert, "[Assert]:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tag);
        LogCapture capture;
        Boundary::LogCaughtAt(c.Level, Error(), c_Format, 7, std::string("mecha"));
        EXPECT_EQ(capture.Lines(), (std::vector<std::pair<Log_Type, std::string>>{{c.Level, c.Tag + Expected()}}));
    }
    LogCapture capture;
    Boundary::LogCaught(Error(), c_Format, 7, std::string("mecha"));
    EXPECT_EQ(capture.Texts(Log_Type::LT_Error), std::vector<std::string>{"[Error]:" + Expected()});
}

TEST(ExceptionBoundary, ASinkGetsTheFinishedLineAndTheLogNothing)
{
    LogCapture capture;
    std::vector<std::string> sunk;
    Boundary::LogCaughtTo([&sunk](const std::string& line) { sunk.push_back(line); }, Error(), c_Format, 7,
                          std::string("mecha"));
    EXPECT_EQ(sunk, std::vector<std::string>{Expected()});
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(ExceptionBoundary, RunLogsWhatItsBodyThrowsAndSaysSo)
{
    LogCapture capture;
    EXPECT_TRUE(Boundary::Run([] {}, "never {0} {1}"));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(Boundary::Run([] { throw Error(); }, "Run {0} failed:{1}\n{2}", 3));
    EXPECT_EQ(capture.Texts(Log_Type::LT_Error),
              std::vector<std::string>{"[Error]:Run 3 failed:bad {0} value\n" + ExceptionStackTrace(Error())});
}

}  // namespace
