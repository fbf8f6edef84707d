// Stacks held as placeholders on a thread that defers, and put back in
// their place by whoever writes the text.

#include <gtest/gtest.h>

#include <string>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/DeferredStackTraces.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Support/LogCapture.h"

namespace {

// Defers on the test's thread for the test's length.
struct Deferring {
    // The setting belongs to the thread, so the destructor turns it off again even when a failed
    // assertion leaves the test early.
    Deferring() { DeferredStackTraces::DeferOnThisThread(true); }
    ~Deferring() { DeferredStackTraces::DeferOnThisThread(false); }
};

// Kept out of line so that the exception is made in a stack frame of its own.
[[gnu::noinline]] InvalidOperationException Failure() { return InvalidOperationException("no current role"); }

TEST(DeferredStackTraces, APlaceholderResolvesToTheFramesTheStackHadWithoutDeferring)
{
    // The same exception supplies both the full frames and the placeholder, so the two texts can
    // be compared exactly.
    const InvalidOperationException failure = Failure();
    const std::string frames = ExceptionStackTrace(failure);
    ASSERT_NE(frames.find("  at #0 "), std::string::npos) << frames;
    EXPECT_FALSE(DeferredStackTraces::Holds(frames));

    std::string placeholder;
    {
        Deferring deferring;
        placeholder = ExceptionStackTrace(failure);
    }
    EXPECT_TRUE(DeferredStackTraces::Holds(placeholder));
    EXPECT_LT(placeholder.size(), 32u);
    struct Case {
        std::string text;
        std::string resolved;
    };
    // The repeated placeholder shows that resolving does not use up the held stack. Marks without
    // a proper number between them stay as they are, while a well-formed one whose number is not
    // held turns into a note.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"Error:" + placeholder + "\nnext", "Error:" + frames + "\nnext"},
        {placeholder + placeholder, frames + frames},
        {"a \x1E stray mark", "a \x1E stray mark"},
        {"\x1Estack:x\x1F", "\x1Estack:x\x1F"},
        {"\x1Estack:\x1F", "\x1Estack:\x1F"},
        {"gone \x1Estack:999999999\x1F", "gone   (stack trace no longer held)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DeferredStackTraces::Resolve(c.text), c.resolved);
    }
}

TEST(DeferredStackTraces, AHookWhoseWriterDoesNotResolveGetsTheFinishedLine)
{
    LogCapture log;
    const InvalidOperationException failure = Failure();
    const std::string frames = ExceptionStackTrace(failure);
    {
        Deferring deferring;
        // The stack text is asked for while deferring, yet the captured line must already contain
        // the frames.
        LogSystem::Error("[Exception] {0}\n{1}", ExceptionMessage(failure), ExceptionStackTrace(failure));
        LogSystem::Error("{0}", CurrentStackTrace());
    }
    const std::vector<std::string> errors = log.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[Error]:[Exception] no current role\n" + frames);
    // The frames of this second line are not known beforehand, so only its form is checked.
    EXPECT_FALSE(DeferredStackTraces::Holds(errors[1]));
    EXPECT_NE(errors[1].find("  at #0 "), std::string::npos) << errors[1];
}

}  // namespace
