// The graphics side's entries into the logic log: LogicLog at info level,
// LogicErrorLog at error level, each line tagged once, and a format that
// does not fit its values written rather than thrown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Common/Support/LogCapture.h"
#include "GfxLogicBridge/LogicSystem.h"

namespace {

TEST(LogicLog, WritesEachTextAtItsLevelTaggedOnce)
{
    struct Case {
        const char* label;
        bool error;
        std::string format;
        ObjectArray args;
        Log_Type level;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"info", false, "Begin LoadScene:{0}", MakeArgs("Hall"), Log_Type::LT_Info, "[Info]:Begin LoadScene:Hall"},
        {"error", true, "Obj {0} can't find!", MakeArgs(7), Log_Type::LT_Error, "[Error]:Obj 7 can't find!"},
        // The window texts of a caught exception carry their tag already.
        {"tagged info", false, "[Error]:Exception:{0}\n{1}", MakeArgs("boom", "stack"), Log_Type::LT_Info,
         "[Error]:Exception:boom\nstack"},
        {"hook exception", true, "Exception {0}\n{1}", MakeArgs("boom", "stack"), Log_Type::LT_Error,
         "[Error]:Exception boom\nstack"},
        // Without values the text is written as it is, braces and all.
        {"no values", false, "a {0} b", {}, Log_Type::LT_Info, "[Info]:a {0} b"},
        {"bad format", true, "value {1}", MakeArgs(3), Log_Type::LT_Error, "[Error]:value {1} (not formatted: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture log;
        if (c.error)
            LogicSystem::LogicErrorLog(c.format, c.args);
        else
            LogicSystem::LogicLog(c.format, c.args);
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, c.level);
        EXPECT_EQ(lines[0].second.rfind(c.line, 0), 0u) << lines[0].second;
    }
    // The variadic form boxes its values the same way.
    LogCapture log;
    LogicSystem::LogicErrorLog("{0}/{1}", std::string("a"), 2);
    EXPECT_EQ(log.Texts(Log_Type::LT_Error), (std::vector<std::string>{"[Error]:a/2"}));
}

}
