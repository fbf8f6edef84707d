// The built-in commands and values: variables, lists, messages, log,
// format, random values with a seeded generator, vectors, text and clock,
// the command registry and the typed-parameter command base.

#include <gtest/gtest.h>

#include <cmath>

#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "StorySystem/SimpleStoryCommandBase.h"
#include "StorySystem/StoryCommandManager.h"
#include "StoryTestSupport.h"

using StoryTest::LogCapture;
using StoryTest::StartStory;
using StoryTest::StoryRunner;

namespace {

// Lists are written by recursion, so nested ones work too. The separator is a semicolon because
// the text of a vector has commas of its own: two 2D vectors give "[1, 2; 3, 4]", where the items
// can still be told apart.
std::string TextOf(const StoryObject& value)
{
    std::string text;
    if (value.IsList()) {
        text += '[';
        for (std::size_t i = 0; i < value.AsList()->size(); ++i) {
            if (i > 0)
                text += "; ";
            text += TextOf((*value.AsList())[i]);
        }
        return text + ']';
    }
    // With an empty format text this gives the plain form of a value, the one the log and format
    // commands show for "{0}".
    AppendFormatted(text, value, {});
    return text;
}

// The text of @r after one tick of a story whose start handler runs commands.
struct ResultCase {
    const char* Name;
    const char* Commands;
    // Compared as text, which lets one table cover ints, floats, texts, vectors and lists. An int
    // 5 and a text "5" therefore look the same here.
    const char* Result;
};

// GoogleTest prints a failing parameter with this operator; without it the struct would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const ResultCase& c) { return os << c.Name; }

class ResultTable : public ::testing::TestWithParam<ResultCase> { };

TEST_P(ResultTable, GivesTheResult)
{
    const ResultCase& c = GetParam();
    // Every case starts with the same locals, chosen one per type: an int, a float, a text that is
    // a number, a text that is not, and a list.
    StoryRunner story(StartStory(c.Commands, "@n(5); @f(1.5); @s(\"3\"); @w(\"ab\"); @l(list(1, 2, 3));"));
    ASSERT_TRUE(story.Started());
    story.Tick();
    // "<unset>" means that the variable was never created, which a variable holding an empty text
    // must not be mistaken for.
    EXPECT_EQ(story.HasLocal("@r") ? TextOf(story.Local("@r")) : "<unset>", c.Result);
}

// The type of the variable decides how inc works. An int stays an int, so 1 plus 2.5 gives 3. The
// text "3" counts as a number and becomes 4, while "ab" counts as 0 and becomes 1. A missing
// variable is not created. In listset, an index equal to the size appends just as -1 does: with
// three items, index 3 adds the 9 and -1 then adds the 8.
INSTANTIATE_TEST_SUITE_P(
    Commands, ResultTable,
    ::testing::Values(
        ResultCase{"AssignCreates", "@r = 5;", "5"}, ResultCase{"AssignWord", "assign(@r, \"x\");", "x"},
        ResultCase{"AssignWithoutSigilDoesNothing", "r = 5;", "<unset>"},
        ResultCase{"IncInt", "inc(@n); @r = @n;", "6"}, ResultCase{"IncFloat", "inc(@f); @r = @f;", "2.5"},
        ResultCase{"IncText", "inc(@s); @r = @s + 0.5;", "4.5"}, ResultCase{"IncLetters", "inc(@w); @r = @w;", "1"},
        ResultCase{"IncAmountRoundsForAnInt", "@r = 1; inc(@r, 2.5);", "3"},
        ResultCase{"IncIntAmountOnFloat", "@r = 0.5; inc(@r, 2);", "2.5"},
        ResultCase{"IncWraps", "@r = 2147483647; inc(@r);", "-2147483648"},
        ResultCase{"DecWraps", "@r = -2147483648; dec(@r);", "2147483647"},
        ResultCase{"DecAmount", "@r = 10; dec(@r, 4);", "6"},
        ResultCase{"IncMissingCreatesNothing", "inc(@r);", "<unset>"},
        ResultCase{"PropSetLocal", "propset(\"@r\", 7);", "7"},
        ResultCase{"PropSetComputedName", "propset(format(\"@{0}\", \"r\"), 8);", "8"},
        ResultCase{"ListSetReplaces", "listset(@l, 1, 9); @r = @l;", "[1; 9; 3]"},
        ResultCase{"ListSetAppendsBeyond", "listset(@l, 3, 9); listset(@l, -1, 8); @r = @l;", "[1; 2; 3; 9; 8]"},
        ResultCase{"AssignSharesTheList", "@m = @l; listset(@m, 0, 0); @r = @l;", "[0; 2; 3]"}));

// listget takes the last item for an index outside the list; its default serves only the empty
// list. substring counts UTF-16 units, so the two-byte letter in the sample is one. The hex case
// is 5 - 260 = -255, which is ffffff01 in 32 bits. vector3dist leaves out y: 3 and 4 give 5 in
// spite of the 100. vector2dist gives 0 when an argument is no 2D vector. The vector lists ignore
// which separator is used and just group the numbers, six of them into three pairs or two triples.
INSTANTIATE_TEST_SUITE_P(
    Values, ResultTable,
    ::testing::Values(
        ResultCase{"Format", "@r = format(\"{0}\", 7);", "7"},
        ResultCase{"FormatMixed", "@r = format(\"hp {0}/{1} {2} {3}\", @n, 10, @f, \"x\");", "hp 5/10 1.5 x"},
        ResultCase{"FormatWidthAndBraces", "@r = format(\"[{0,3}|{1,-3}] {{}}\", 7, 8);", "[  7|8  ] {}"},
        ResultCase{"FormatNumberFormat", "@r = format(\"{0:F2}\", @f);", "1.50"},
        ResultCase{"FormatNull", "@r = format(\"<{0}>\", propget(\"@missing\"));", "<>"},
        ResultCase{"FormatHexOfANegativeInt", "@r = format(\"{0:X8}\", -1);", "FFFFFFFF"},
        ResultCase{"FormatHexOfANegativeIntLower", "@r = format(\"{0:x}\", @n - 260);", "ffffff01"},
        ResultCase{"FormatHexOfAUInt", "@r = format(\"{0:X}\", 0xFFFFFFFF);", "FFFFFFFF"},
        ResultCase{"FormatBool", "@r = format(\"{0}\", isnull(@missing));", "True"},
        ResultCase{"StringList", "@r = stringlist(\"a, b|c  d\");", "[a; b; c; d]"},
        ResultCase{"StringListOfSeparators", "@r = stringlist(\" ,| \");", "[]"},
        ResultCase{"IntList", "@r = intlist(\"1, 2|3 4\");", "[1; 2; 3; 4]"},
        ResultCase{"IntListBadPart", "@r = intlist(\"1 x 3\");", "[]"},
        ResultCase{"FloatList", "@r = floatlist(\"1.5 2\");", "[1.5; 2]"},
        ResultCase{"ListOfValues", "@r = list(1, \"a\", @n);", "[1; a; 5]"},
        ResultCase{"EmptyList", "@r = list();", "[]"}, ResultCase{"ListGet", "@r = listget(@l, 1);", "2"},
        ResultCase{"ListGetBeyond", "@r = listget(@l, 5);", "3"},
        ResultCase{"ListGetNegative", "@r = listget(@l, -1);", "3"},
        ResultCase{"ListGetEmptyDefault", "@r = listget(list(), 0, \"d\");", "d"},
        ResultCase{"ListGetEmptyNoDefault", "@r = isnull(listget(list(), 0));", "True"},
        ResultCase{"ListSize", "@r = listsize(@l);", "3"},
        ResultCase{"RndFromEmptyList", "@r = rndfromlist(list(), 4);", "4"},
        ResultCase{"PropGetLocal", "@r = propget(\"@n\");", "5"},
        ResultCase{"PropGetMissingLocal", "@r = isnull(propget(\"@missing\"));", "True"},
        ResultCase{"PropGetDefault", "@r = propget(\"@missing\", 9);", "9"},
        ResultCase{"PropGetArgumentBeyond", "@r = propget(\"$1\", \"d\");", "d"},
        ResultCase{"PropGetIterator", "@r = propget(\"$$\");", "0"},
        ResultCase{"Substring", "@r = substring(\"abcd\", 1, 2);", "bc"},
        ResultCase{"SubstringToTheEnd", "@r = substring(\"abcd\", 1);", "bcd"},
        ResultCase{"SubstringWhole", "@r = substring(@w);", "ab"},
        ResultCase{"SubstringUtf16Units", "@r = substring(\"h\xC3\xA9llo\", 1, 3);", "\xC3\xA9ll"},
        ResultCase{"Vector2", "@r = vector2(1, 2);", "1, 2"},
        ResultCase{"Vector3", "@r = vector3(@n, 0, 0);", "5, 0, 0"},
        ResultCase{"Vector4", "@r = vector4(1, 2, 3, 4);", "1, 2, 3, 4"},
        ResultCase{"QuaternionKeepsW", "@r = quaternion(0, 0, 0, 2);", "0, 0, 0, 2"},
        ResultCase{"EularIdentity", "@r = eular(0, 0, 0);", "0, 0, 0, 1"},
        ResultCase{"Vector2List", "@r = vector2list(\"1 2, 3 4|5 6\");", "[1, 2; 3, 4; 5, 6]"},
        ResultCase{"Vector3List", "@r = vector3list(\"1 2, 3 4|5 6\");", "[1, 2, 3; 4, 5, 6]"},
        ResultCase{"EmptyVectorList", "@r = vector2list(\" | \");", "[]"},
        ResultCase{"Vector3DistIgnoresHeight", "@r = vector3dist(vector3(0, 0, 0), vector3(3, 100, 4));", "5"},
        ResultCase{"Vector2DistEqual", "@r = vector2dist(vector2(1, 1), vector2(1, 1));", "0"},
        ResultCase{"Vector2DistOfAVector3", "@r = vector2dist(vector3(3, 0, 4), vector2(0, 0));", "0"},
        ResultCase{"Vector2To3", "@r = vector2to3(vector2(1, 2));", "1, 0, 2"},
        ResultCase{"Vector3To2", "@r = vector3to2(vector3(1, 2, 3));", "1, 3"}));

// The three angles differ, so that a swap of any two would change the quaternion and fail the
// comparison.
TEST(StoryLibraryTest, EularFollowsYawPitchRoll)
{
    StoryRunner story(StartStory("@r = eular(0.5, 0.25, 0.125);"));
    story.Tick();
    const auto expected = ScriptRuntime::Quaternion::CreateFromYawPitchRoll(0.5f, 0.25f, 0.125f);
    EXPECT_TRUE(story.Local("@r").AsQuaternion().Equals(expected));
}

TEST(StoryLibraryTest, RandomValuesFollowTheSeededGenerator)
{
    StoryRunner story(StartStory("@a = rndint(10, 20); @b = rndfloat(); @c = rndfromlist(list(\"x\", \"y\", \"z\")); "
                                 "@d = rndint(3, 3); @e = rndint(3, 4);"),
                      1, false);
    // The expected values are drawn first, then the generator is seeded again so that the story
    // meets the same sequence. The draws must keep the order of the script: rndint, rndfloat,
    // rndfromlist. The story is started only after the second seeding, so nothing drawn while
    // loading can shift the sequence.
    Helper::Random::Seed(42);
    const int a = Helper::Random::Next(10, 20);
    const float b = Helper::Random::NextFloat();
    const int c = Helper::Random::Next(3);
    Helper::Random::Seed(42);
    story.Instance().Start();
    story.Tick();
    EXPECT_EQ(story.Local("@a").AsInt(), a);
    EXPECT_EQ(story.Local("@b").AsFloat(), b);
    // The list holds "x", "y" and "z" in order, so the drawn index 0 to 2 can be added to the
    // letter x.
    EXPECT_EQ(story.Local("@c").AsString(), std::string(1, static_cast<char>('x' + c)));
    EXPECT_EQ(story.Local("@d").AsInt(), 3);
    // The upper bound is exclusive, so 3 to 4 leaves only 3. Equal bounds, as for @d, are allowed
    // and give that bound.
    EXPECT_EQ(story.Local("@e").AsInt(), 3);
}

TEST(StoryLibraryTest, RandomValuesDrawAtEveryRun)
{
    // The arguments of rndint are constants, yet the call must not be reduced to one value at load
    // time. Each of the four messages appends a new draw to the list.
    StoryRunner story(R"(
        story(1) { local { @seen(list()); }; onmessage("m") { listset(@seen, -1, rndint(0, 1000000)); }; };)");
    for (int i = 0; i < 4; ++i)
        story.Instance().SendMessage("m");
    story.Tick();
    const ObjectList& seen = *story.Local("@seen").AsList();
    ASSERT_EQ(seen.size(), 4u);
    // Only four equal draws count as a failure. With a million possible values, that is about one
    // chance in 10^18 for a generator that works, while a value fixed at load gives it every time.
    EXPECT_FALSE(seen[0].AsInt() == seen[1].AsInt() && seen[1].AsInt() == seen[2].AsInt() &&
                 seen[2].AsInt() == seen[3].AsInt());
}

TEST(StoryLibraryTest, RndIntWithMinAboveMaxFailsTheCommand)
{
    LogCapture log;
    // The minimum above the maximum raises an error, so neither the assignment nor the command
    // after it takes place.
    StoryRunner story(StartStory("@r = rndint(5, 3); @done = 1;"));
    story.Tick();
    EXPECT_FALSE(story.HasLocal("@r"));
    EXPECT_FALSE(story.HasLocal("@done"));
    EXPECT_TRUE(story.Instance().HasFailed());
    EXPECT_EQ(log.LinesOf(Log_Type::LT_Error).size(), 1u);
}

TEST(StoryLibraryTest, TimeReadsTheLogicClock)
{
    TimeUtility::SetLocalMillisecondsForTest(123456);
    StoryRunner story(StartStory("@r = time();"));
    story.Tick();
    const std::int32_t t = story.Local("@r").AsInt();
    // The clock may move on between setting and reading it, so the test accepts a window of 60000
    // ms instead of one exact value.
    EXPECT_GE(t, 123456);
    EXPECT_LT(t, 123456 + 60000);
}

// A name without a sigil and one with two both go to the global table, under the name exactly as
// written. "$1" is the second argument of the message, since arguments count from 0.
TEST(StoryLibraryTest, PropGetAndPropSetReachGlobalsAndArguments)
{
    StoryRunner story(R"(
        story(1) {
            onmessage("m") { propset("count", 3); propset("@@wave", 4); @a = propget("count"); @b = propget("@@wave"); @c = propget("$1"); };
        };)");
    story.Instance().SendMessage("m", ObjectList{StoryObject("x"), StoryObject("y")});
    story.Tick();
    EXPECT_EQ(story.Globals().at("count").AsInt(), 3);
    EXPECT_EQ(story.Globals().at("@@wave").AsInt(), 4);
    EXPECT_EQ(story.Local("@a").AsInt(), 3);
    EXPECT_EQ(story.Local("@b").AsInt(), 4);
    EXPECT_EQ(story.Local("@c").AsString(), "y");
}

TEST(StoryLibraryTest, GlobalAssignNeedsATable)
{
    StoryRunner story(StartStory("@@total = 1; @r = 1;"), 1, false);
    // Takes away the global table before the start. The assignment to @@total is then dropped
    // without an error, so the next command still sets @r, and the runner's own table stays empty.
    story.Instance().SetGlobalVariables(nullptr);
    story.Instance().Start();
    story.Tick();
    EXPECT_TRUE(story.HasLocal("@r"));
    EXPECT_TRUE(story.Globals().empty());
}

TEST(StoryLibraryTest, LogWritesAnInfoLine)
{
    LogCapture log;
    StoryRunner story(StartStory("log(\"hp {0}/{1}\", @hp, @max); log();", "@hp(3); @max(10);"));
    story.Tick();
    const auto lines = log.LinesOf(Log_Type::LT_Info);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[Info]:hp 3/10"), lines.end());
    // log without arguments still writes a line, with nothing after the prefix.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[Info]:"), lines.end());
}

TEST(StoryLibraryTest, LocalMessageCarriesArgumentsAndJoinedIds)
{
    LogCapture log;
    StoryRunner story(R"(
        story(1) {
            onmessage("start") { localmessage("areadetect:1001", 5); localmessage("nobody"); };
            onmessage("areadetect", 1001) { log("area {0} {1}", $0, $$); };
        };)");
    story.Tick();
    // The handler for the area message stands after "start" and is visited before it, so its
    // message waits for this second tick. It logs the argument 5 and then 1, the number of
    // arguments.
    story.Tick();
    EXPECT_EQ(log.StoryLogLines(), (std::vector<std::string>{"area 5 1"}));
    EXPECT_TRUE(log.Contains("[Info]:StoryInstance ignore message nobody"));
}

TEST(StoryLibraryTest, ANullMessageIdIsAnErrorNotTheEmptyId)
{
    for (const char* command : {"localmessage(@missing)", "clearmessage(@missing)"}) {
        SCOPED_TRACE(command);
        LogCapture log;
        // The handler without an id would catch a message whose null id had been turned into an
        // empty text, and would then set @empty. Both commands must fail instead, which also keeps
        // @done from being set.
        StoryRunner story(std::string(R"(
            story(1) {
                onmessage() { @empty = 1; };
                onmessage("start") { )") +
                          command + R"(; @done = 1; };
            };)");
        story.Tick();
        story.Tick();
        EXPECT_FALSE(story.HasLocal("@done"));
        EXPECT_FALSE(story.HasLocal("@empty"));
        EXPECT_TRUE(story.Instance().HasFailed());
        EXPECT_EQ(log.LinesOf(Log_Type::LT_Error).size(), 1u);
    }
}

TEST(StoryLibraryTest, ClearMessageLeavesARunUnderWay)
{
    StoryRunner story(R"(
        story(1) {
            local { @n(0); };
            onmessage("go") { wait(50); inc(@n); };
            onmessage("start") { localmessage("go"); };
            onmessage("clear") { clearmessage("go"); };
        };)");
    story.Tick();  // "go" queued
    story.Tick();  // the run of "go" starts and waits
    story.Instance().SendMessage("go");
    // "clear" stands last and is visited first, so the waiting "go" message is removed before the
    // handler of "go" gets its turn. The run already under way is not touched.
    story.Instance().SendMessage("clear");
    // Five ticks let the first run end, and would also let a second one end if its message had
    // survived. @n would then be 2; a value of 0 would mean that the clearing had stopped the run.
    for (int i = 0; i < 5; ++i)
        story.Tick();
    EXPECT_EQ(story.Local("@n").AsInt(), 1);
}

TEST(StoryLibraryTest, UnknownCommandsAreLeftOut)
{
    // The capture must exist before the story is built, because the unknown command is reported
    // while the text loads, not when the handler runs.
    LogCapture log;
    StoryRunner story(StartStory("@a = 1; nosuchcommand(1); @b = 2;"));
    story.Tick();
    EXPECT_TRUE(log.Contains("[Error]:CreateCommand failed, unkown type:nosuchcommand"));
    EXPECT_TRUE(story.HasLocal("@a"));
    EXPECT_TRUE(story.HasLocal("@b"));
}

class ProbeCommand final : public SimpleStoryCommandBase<ProbeCommand, StoryValueParam<int, std::string>> {
public:
    // Static, since a test never gets hold of the command objects inside a story. The list
    // outlives a single test, so each one that reads it clears it first.
    static inline std::vector<std::string> s_Calls;

protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<int, std::string>& params, std::int64_t) override
    {
        // Writes both values and the flag that tells whether all parameters were read, for example
        // "1:a:True".
        s_Calls.push_back(StringFormat("{0}:{1}:{2}", params.Param1Value(), params.Param2Value(), params.HaveValue()));
        return false;
    }
};

class EmptyProbeCommand final : public SimpleStoryCommandBase<EmptyProbeCommand, StoryValueParam<>> {
protected:
    bool ExecCommand(StoryInstance&, StoryValueParam<>& params, std::int64_t) override
    {
        // Writes to the list of the other probe, so that the calls of both commands appear in one
        // order.
        ProbeCommand::s_Calls.push_back(params.HaveValue() ? "empty:True" : "empty:False");
        return false;
    }
};

TEST(StoryLibraryTest, TypedParameterCommandsReadTheirTuple)
{
    // Must come before the story is built, as commands are created from the registry while the
    // text loads. The registry is shared by all tests of the process; a later registration of the
    // same name changes nothing.
    StoryCommandManager::Instance().RegisterCommandFactory("testprobe",
                                                           std::make_unique<StoryCommandFactoryHelper<ProbeCommand>>());
    StoryCommandManager::Instance().RegisterCommandFactory(
        "testemptyprobe", std::make_unique<StoryCommandFactoryHelper<EmptyProbeCommand>>());
    ProbeCommand::s_Calls.clear();
    StoryRunner story(
        StartStory("testprobe(1, \"a\", 3); testprobe(2); testprobe(@n, $0); testemptyprobe();", "@n(7);"));
    story.Tick();
    // An argument too many is ignored. With one argument for two parameters nothing is read, not
    // even the 2, so the first value is 0. In the third call both are present, but $0 has no
    // value: the 7 is read, the text stays empty and the flag is False. A command without
    // parameters counts as having its values.
    EXPECT_EQ(ProbeCommand::s_Calls, (std::vector<std::string>{"1:a:True", "0::False", "7::False", "empty:True"}));
}

// Runs for three steps, each recording the argument it sees.
class LongProbeCommand final : public SimpleStoryCommandBase<LongProbeCommand, StoryValueParam<int>> {
public:
    static inline std::vector<int> s_Seen;

protected:
    // Sets the count back for the next run. Without it the second pass of the loop would start at
    // 3 and end after one step instead of three.
    void ResetState() override { m_Steps = 0; }
    bool ExecCommand(StoryInstance&, StoryValueParam<int>& params, std::int64_t) override
    {
        s_Seen.push_back(params.Param1Value());
        // True asks for another step, false ends the command: the count gives 1, 2 and 3, so the
        // third step is the last.
        return ++m_Steps < 3;
    }

private:
    int m_Steps = 0;
};

// A run that goes on over several ticks keeps the values read at its first
// step while the variables change; the next run reads them again.
TEST(StoryLibraryTest, ATypedCommandRunningOverTicksKeepsItsFirstValues)
{
    StoryCommandManager::Instance().RegisterCommandFactory(
        "testlongprobe", std::make_unique<StoryCommandFactoryHelper<LongProbeCommand>>());
    LongProbeCommand::s_Seen.clear();
    StoryRunner story(StartStory("loop(2) { testlongprobe(@v); };", "@v(1);"));
    // The variable changes after each tick, so tick n starts with @v equal to n. Ticks 1 to 3
    // record 1, the value of the first step. The second run begins within tick 3, reads 3, and
    // keeps it through tick 5.
    for (int value = 2; value <= 6; ++value) {
        story.Tick();
        story.Instance().LocalVariables()["@v"] = StoryObject(value);
    }
    // The second run starts in the tick the first ends in, after @v became 3.
    EXPECT_EQ(LongProbeCommand::s_Seen, (std::vector<int>{1, 1, 1, 3, 3, 3}));
}

// A command written with a body, a function in place of a call, loads no
// arguments: its action reads each holder's default.
TEST(StoryLibraryTest, ATypedCommandWithABodyLoadsNothing)
{
    StoryCommandManager::Instance().RegisterCommandFactory("testprobe",
                                                           std::make_unique<StoryCommandFactoryHelper<ProbeCommand>>());
    ProbeCommand::s_Calls.clear();
    // Only the second call is a plain one and gets its arguments. In the first the values 1 and
    // "a" are written but not read, so the record shows 0, an empty text and False.
    StoryRunner story(StartStory("testprobe(1, \"a\") { @x = 1; }; testprobe(2, \"b\");"));
    story.Tick();
    EXPECT_EQ(ProbeCommand::s_Calls, (std::vector<std::string>{"0::False", "2:b:True"}));
}

TEST(StoryLibraryTest, TheFirstCommandRegistrationWins)
{
    // Tries to put the probe in place of the built-in command. If that worked, the block would not
    // run and @r would never be set, and later tests that use this command would suffer too, as
    // the registry is shared.
    StoryCommandManager::Instance().RegisterCommandFactory("if",
                                                           std::make_unique<StoryCommandFactoryHelper<ProbeCommand>>());
    StoryRunner story(StartStory("if(1) { @r = 1; };"));
    for (int i = 0; i < 3; ++i)
        story.Tick();
    EXPECT_TRUE(story.HasLocal("@r"));
}

}
