// The control-flow commands as tables of tick counts: ticks are 40 ms apart
// and the first tick after the start passes 0.  Each case runs its commands,
// then sets @done; the table gives the tick in which @done is set and the
// iterator values the body recorded into @seen.

#include <gtest/gtest.h>

#include "StorySystem/StoryLimits.h"
#include "StoryTestSupport.h"

using StoryTest::LogCapture;
using StoryTest::StartStory;
using StoryTest::StoryRunner;

namespace {

// One row of the table. DoneTick counts from 1, so 1 means that the commands finished and @done
// was set within the first tick.
struct FlowCase {
    const char* Name;
    const char* Commands;
    int DoneTick;
    const char* Seen;
};

// Lets the test framework print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const FlowCase& c) { return os << c.Name; }

// Joins the elements with commas. A value that is no list gives a text of its own, so a lost @seen
// cannot pass for an empty one, which gives "".
std::string Joined(const StoryObject& list)
{
    std::string text;
    if (!list.IsList())
        return "<no list>";
    for (const StoryObject& element : *list.AsList()) {
        if (!text.empty())
            text += ',';
        AppendFormatted(text, element, {});
    }
    return text;
}

// Every case starts from these locals. @missing is deliberately absent, as some cases read a
// variable that does not exist.
constexpr const char* c_Locals = "@seen(list()); @n(0); @x(\"x\"); @l(intlist(\"4 5 6\"));";

class FlowTable : public ::testing::TestWithParam<FlowCase> { };

TEST_P(FlowTable, EndsInTickWithIterators)
{
    const FlowCase& c = GetParam();
    // The assignment follows the case's commands in the same handler, so it runs only when they
    // have all finished.
    StoryRunner story(StartStory(std::string(c.Commands) + "\n@done = 1;", c_Locals));
    ASSERT_TRUE(story.Started());
    EXPECT_EQ(story.TicksUntilLocal("@done", 20), c.DoneTick);
    EXPECT_EQ(Joined(story.Local("@seen")), c.Seen);
}

// Appends the current iterator to @seen. It is a macro so that the text joins the string literals
// around it.
#define REC "listset(@seen, -1, $$);"

// A wait ends in the first tick whose earlier ticks add up to more than its argument. For
// wait(100) the sum before tick 5 is 0 + 40 + 40 + 40 = 120, so @done comes in tick 5; for wait(0)
// it is 40 before tick 3; for wait(-1) the 0 before tick 1 is enough. Loops whose bodies never
// wait finish within one tick, but each if gives the tick back twice: one if ends in tick 3, two
// in a loop end in tick 5.
INSTANTIATE_TEST_SUITE_P(
    ControlFlow, FlowTable,
    ::testing::Values(
        FlowCase{"IfTrueLastsThreeTicks", "if(1) { " REC " };", 3, "0"},
        FlowCase{"IfFalseWithoutElseLastsTwo", "if(0) { " REC " };", 2, ""},
        FlowCase{"IfFalseRunsElse", "if(0) { " REC " } else { listset(@seen, -1, \"e\"); };", 3, "e"},
        FlowCase{"IfOnMissingVariableTakesElse", "if(@missing > 1) { " REC " } else { listset(@seen, -1, \"e\"); };", 3,
                 "e"},
        FlowCase{"IfIgnoresElseIf", "if(0) { " REC " } elseif(1) { listset(@seen, -1, \"e\"); };", 2, ""},
        FlowCase{"IfBranchThatWaits", "if(1) { wait(50); " REC " };", 5, "0"},
        FlowCase{"LoopRunsWithinOneStep", "loop(3) { " REC " };", 1, "0,1,2"},
        FlowCase{"LoopZero", "loop(0) { " REC " };", 1, ""}, FlowCase{"LoopNegative", "loop(-1) { " REC " };", 1, ""},
        FlowCase{"LoopOfIfGivesTheTickBack", "loop(2) { if(1) { " REC " }; };", 5, "0,1"},
        FlowCase{"LoopCountReadAtStepStart", "@c = 3; loop(@c) { @c = 0; " REC " };", 1, "0,1,2"},
        FlowCase{"LoopWithWaitPerIteration", "loop(2) { " REC " wait(0); };", 4, "0,1"},
        FlowCase{"WhileWithinOneStep", "while(@n < 3) { inc(@n); " REC " };", 1, "0,1,2"},
        FlowCase{"WhileFalseAtOnce", "while(@n > 0) { " REC " };", 1, ""},
        FlowCase{"WhileWithWait", "while(@n < 2) { inc(@n); " REC " wait(0); };", 4, "0,1"},
        FlowCase{"ForeachOverValues", "foreach(1, \"s\", @x) { " REC " };", 1, "1,s,x"},
        FlowCase{"ForeachWithWait", "foreach(7, 8) { " REC " wait(0); };", 4, "7,8"},
        FlowCase{"LoopListWaitingEachIteration", "looplist(@l) { " REC " wait(0); };", 5, "4,5,6"},
        FlowCase{"LoopListSnapshot", "looplist(@l) { listset(@l, -1, 9); " REC " };", 1, "4,5,6"},
        FlowCase{"LoopListOfNoList", "looplist(@missing) { " REC " };", 1, ""},
        FlowCase{"LoopListWalksATextByCharacters", "looplist(\"ab\xc3\xa9\") { " REC " };", 1, "a,b,\xc3\xa9"},
        FlowCase{"LoopListOfATextVariable", "looplist(@x) { " REC " wait(0); };", 3, "x"},
        FlowCase{"LoopListOfANumberRunsNoIteration", "looplist(5) { " REC " };", 1, ""},
        FlowCase{"NestedLoopsSeeTheInnerIterator", "loop(2) { loop(2) { " REC " }; };", 1, "0,1,0,1"},
        FlowCase{"TopLevelIteratorIsTheArgumentCount", REC, 1, "0"}, FlowCase{"Wait100", "wait(100);", 5, ""},
        FlowCase{"WaitZeroFromTheFirstTick", "wait(0);", 3, ""}, FlowCase{"WaitNegativeEndsAtOnce", "wait(-1);", 1, ""},
        FlowCase{"SleepIsWait", "sleep(40);", 4, ""}));

#undef REC

TEST(ControlFlowTest, ArgumentsReachEveryDepth)
{
    StoryRunner story(R"(
        story(1) {
            local { @seen(list()); };
            onmessage("go") { loop(2) { foreach($1) { if(1) { listset(@seen, -1, $0 + $$); }; }; }; };
        };)");
    // $0 is "a" and $1 is 5. The foreach walks the single value 5, so $$ is 5 inside the if and
    // each of the two rounds records "a5".
    story.Instance().SendMessage("go", ObjectList{StoryObject("a"), StoryObject(5)});
    // The if gives ticks back, so the message needs several of them, and its arguments have to
    // survive from one to the next.
    for (int i = 0; i < 10; ++i)
        story.Tick();
    EXPECT_EQ(Joined(story.Local("@seen")), "a5,a5");
}

TEST(ControlFlowTest, LoopListTakesAnAddedElementInTheNextRun)
{
    StoryRunner story(R"(
        story(1) {
            local { @seen(list()); @l(intlist("1 2")); };
            onmessage("go") { looplist(@l) { listset(@seen, -1, $$); }; listset(@l, -1, 3); };
        };)");
    story.Instance().SendMessage("go");
    story.Instance().SendMessage("go");
    // One tick handles both messages in order. The first run walks 1 and 2 and then appends 3 to
    // @l, so the second run walks 1, 2 and 3.
    story.Tick();
    EXPECT_EQ(Joined(story.Local("@seen")), "1,2,1,2,3");
}

TEST(ControlFlowTest, LoopListOverAValueThatIsNeitherListNorTextIsLoggedOncePerRun)
{
    LogCapture log;
    StoryRunner story(R"(
        story(1) {
            onmessage("go") { looplist($0) { @ran = 1; }; @done = 1; };
        };)");
    story.Instance().SendMessage("go", ObjectList{StoryObject(5)});
    story.Instance().SendMessage("go", ObjectList{StoryObject(ScriptRuntime::Vector2(1, 2))});
    // An empty text is a valid value with no characters, so it runs no iteration and logs nothing.
    // That is why three messages give two errors.
    story.Instance().SendMessage("go", ObjectList{StoryObject("")});
    story.Tick();
    // @done shows that the handler goes on after the refused loop, and the absent @ran that no
    // body was entered.
    EXPECT_TRUE(story.HasLocal("@done"));
    EXPECT_FALSE(story.HasLocal("@ran"));
    const auto errors = log.LinesOf(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("looplist over a value of kind int"), std::string::npos);
    EXPECT_NE(errors[1].find("looplist over a value of kind vector2"), std::string::npos);
}

TEST(ControlFlowTest, ALoopThatNeverWaitsGivesTheTickBackAtTheBound)
{
    LogCapture log;
    StoryRunner story(StartStory("while(1) { inc(@n); };", "@n(0);"));
    story.Tick();
    // The condition never becomes false, so only the bound ends the step, and @n counts exactly
    // the iterations it allows.
    EXPECT_EQ(story.Local("@n").AsInt(), StoryLimits::MaxLoopIterationsPerTick);
    EXPECT_TRUE(log.Contains("while started 100000 iterations in one tick"));
    story.Tick();
    // The second tick resumes the same loop and adds another full share; the bound pauses the loop
    // and does not abort it.
    EXPECT_EQ(story.Local("@n").AsInt(), 2 * StoryLimits::MaxLoopIterationsPerTick);
}

TEST(ControlFlowTest, AHugeLoopFinishesOverSeveralTicks)
{
    LogCapture log;
    StoryRunner story(StartStory("loop(250000) { inc(@n); }; @done = 1;", "@n(0);"));
    // The work splits into 100000, 100000 and 50000 iterations. The first two ticks hit the bound
    // and log an error each, and the third ends below it and sets @done.
    EXPECT_EQ(story.TicksUntilLocal("@done"), 3);
    EXPECT_EQ(story.Local("@n").AsInt(), 250000);
    EXPECT_EQ(log.LinesOf(Log_Type::LT_Error).size(), 2u);
}

TEST(ControlFlowTest, ASimpleCommandKeepsWhatItReadAtItsFirstStep)
{
    // The wait reads @t once per run; the while reads its condition at every step.
    StoryRunner story(StartStory("@t = 100; wait(@t); @done = 1;", ""));
    story.Tick();
    // Changed while the wait is under way. Were @t read again, the wait would end in the very next
    // tick.
    story.Instance().LocalVariables()["@t"] = StoryObject(0);
    // Four more ticks after the first make tick 5, the same as for an unchanged wait(100).
    EXPECT_EQ(story.TicksUntilLocal("@done"), 4);
}

TEST(ControlFlowTest, ACompositeRereadsItsVariablesAtEveryStep)
{
    // The body resumes first; the condition read at the start of the step in
    // which the iteration ends decides.
    StoryRunner story(StartStory("while(@go) { wait(100); }; @done = 1;", "@go(1);"));
    story.Tick();
    story.Tick();
    story.Instance().LocalVariables()["@go"] = StoryObject(0);
    // The wait ends in tick 5, two ticks plus three. The condition read in that step is already 0,
    // so no second iteration begins and @done is set in the same tick.
    EXPECT_EQ(story.TicksUntilLocal("@done"), 3);
}

}
