// Story instances and their message handlers: the story form, the start
// message, per-id FIFO queues, the per-tick message bound, the order in
// which handlers are visited, duplicates, terminate and reset.

#include <gtest/gtest.h>

#include "StorySystem/StoryValueHelper.h"
#include "StoryTestSupport.h"

using StoryTest::LogCapture;
using StoryTest::StartStory;
using StoryTest::StoryRunner;

namespace {

// A value that is no int gives a number no test expects, so a wrong type shows up as a failed
// comparison instead of being read as an int.
std::int32_t IntOf(const StoryObject& value) { return value.IsInt() ? value.AsInt() : -999999; }

TEST(StoryInstanceTest, StartHandlerRunsItsFirstCommandOnTheFirstTick)
{
    LogCapture log;
    StoryRunner story(StartStory("log(\"first\"); wait(100); log(\"second\");"));
    ASSERT_TRUE(story.Started());
    // Starting a story only queues its start message; no command runs before the first tick.
    EXPECT_TRUE(log.StoryLogLines().empty());
    story.Tick();
    EXPECT_EQ(log.StoryLogLines(), (std::vector<std::string>{"first"}));
}

// The keyword script loads just as story does. Of the eight local entries, @@global, plain and the
// valueless @empty are left out, and the two @count entries fall together, which leaves the four
// names counted below.
TEST(StoryInstanceTest, LoadsIdLocalsAndHandlersOfTheStoryForm)
{
    StoryRunner story(R"(
        script(7) {
            local { @count(3); @name("x"); @hex(0x10); @f(1.5); @@global(1); plain(2); @count(4); @empty(); };
            onmessage("start") { };
            onmessage("areadetect", 1001) { };
            onmessage() { };
        };)",
                      7, false);
    ASSERT_TRUE(story.Started());
    StoryInstance& instance = story.Instance();
    EXPECT_EQ(instance.GetStoryId(), 7);
    const auto& preset = instance.PreInitedLocalVariables();
    EXPECT_EQ(preset.size(), 4u);
    EXPECT_EQ(IntOf(preset.at("@count")), 4);  // the later entry replaces the first
    EXPECT_EQ(preset.at("@name").AsString(), "x");
    // A hex literal loads as an unsigned value, so it is read with AsUInt; IntOf is for signed
    // ints.
    EXPECT_EQ(preset.at("@hex").AsUInt(), 16u);
    EXPECT_EQ(preset.at("@f").AsFloat(), 1.5f);
    ASSERT_EQ(instance.MessageHandlerCount(), 3u);
    EXPECT_EQ(instance.MessageHandler(0).MessageId(), "start");
    // The arguments of onmessage are joined with a colon into one id. Without arguments the id is
    // the empty text, which is still a handler of its own.
    EXPECT_EQ(instance.MessageHandler(1).MessageId(), "areadetect:1001");
    EXPECT_EQ(instance.MessageHandler(2).MessageId(), "");
    // The presets become live locals at Start; loading alone fills only the preset table.
    instance.Start();
    EXPECT_EQ(IntOf(story.Local("@count")), 4);
}

TEST(StoryInstanceTest, TheSigilAloneNamesALocal)
{
    // The first read gives the preset 5. After the assignment, propget with the name as text finds
    // the same variable and gives 6.
    StoryRunner story(StartStory("@r = @; @ = 6; @s = propget(\"@\");", "@(5);"));
    ASSERT_TRUE(story.Started());
    EXPECT_EQ(IntOf(story.Instance().PreInitedLocalVariables().at("@")), 5);
    story.Tick();
    EXPECT_EQ(IntOf(story.Local("@r")), 5);
    EXPECT_EQ(IntOf(story.Local("@s")), 6);
}

TEST(StoryInstanceTest, MalformedSectionsAreLoggedAndTheRestLoads)
{
    LogCapture log;
    StoryRunner story(R"(
        story(3) {
            local(1);
            onmessage("a");
            whatever { };
            onmessage("start") { @ok = 1; };
            onmessage("start") { @second = 1; };
        };)",
                      3);
    ASSERT_TRUE(story.Started());
    EXPECT_TRUE(log.Contains("[Error]:Story 3 DSL, local must be a function !"));
    EXPECT_TRUE(log.Contains("[Error]:Story 3 DSL, onmessage must be a function !"));
    EXPECT_TRUE(log.Contains("[Error]:StoryInstance::Init, unknown part whatever"));
    EXPECT_TRUE(log.Contains("[Error]:Story 3 DSL, onmessage start duplicate, discard it !"));
    story.Tick();
    EXPECT_TRUE(story.HasLocal("@ok"));
    EXPECT_FALSE(story.HasLocal("@second"));
}

TEST(StoryInstanceTest, NonStoryStatementFailsInit)
{
    LogCapture log;
    ScriptableData::ScriptableDataFile file;
    ASSERT_TRUE(file.LoadFromString("other(1) { };", "t"));
    StoryInstance instance;
    EXPECT_FALSE(instance.Init(*file.ScriptableDatas()[0]));
    EXPECT_TRUE(log.Contains("[Error]:StoryInstance::Init, isn't story DSL"));
    // The debug line is written on failure too, with the handler count and the result of Init.
    EXPECT_TRUE(log.Contains("[Debug]:StoryInstance.Init message handler num:0 False"));
}

TEST(StoryInstanceTest, MessagesQueuePerIdInArrivalOrder)
{
    LogCapture log;
    StoryRunner story(R"(
        story(1) {
            onmessage("a") { log("a {0}", $0); wait(10); };
            onmessage("b") { log("b {0}", $0); };
        };)");
    StoryInstance& instance = story.Instance();
    instance.SendMessage("a", ObjectList{StoryObject(1)});
    instance.SendMessage("b", ObjectList{StoryObject(1)});
    instance.SendMessage("a", ObjectList{StoryObject(2)});
    instance.SendMessage("b", ObjectList{StoryObject(2)});
    // No handler has this id, so the message is dropped when it is sent and adds nothing to the
    // queue of "a".
    instance.SendMessage("A", ObjectList{});  // ids match exactly
    EXPECT_TRUE(log.Contains("[Info]:StoryInstance ignore message A"));
    EXPECT_EQ(instance.QueuedMessageCount("a"), 2u);
    story.Tick();
    // Handlers run from the last to the first; "a" waits, so its second
    // message waits in the queue.
    EXPECT_EQ(log.StoryLogLines(), (std::vector<std::string>{"b 1", "b 2", "a 1"}));
    story.Tick();
    // The second tick brings the wait's time to 40, but the wait ends only in the tick after that.
    // The third tick then finishes the run and starts the queued one, which logs "a 2".
    EXPECT_EQ(log.StoryLogLines().size(), 3u);
    story.Tick();
    EXPECT_EQ(log.StoryLogLines().back(), "a 2");
}

TEST(StoryInstanceTest, AtMost256MessagesPerHandlerPerTick)
{
    StoryRunner story(R"(
        story(1) {
            local { @n(0); };
            onmessage("m") { inc(@n); };
        };)");
    // Each run ends within its tick, so only the bound stops the first one: 256 messages are
    // handled, and the remaining 44 wait for the second tick.
    for (int i = 0; i < 300; ++i)
        story.Instance().SendMessage("m");
    story.Tick();
    EXPECT_EQ(IntOf(story.Local("@n")), 256);
    story.Tick();
    EXPECT_EQ(IntOf(story.Local("@n")), 300);
}

// Each run queues the message for the next, so the queue never empties. The bound is what lets a
// tick return; one message stays behind, and the count grows by 256 with each further tick.
TEST(StoryInstanceTest, AHandlerSendingItselfRunsAtMost256TimesPerTick)
{
    StoryRunner story(R"(
        story(1) {
            local { @n(0); };
            onmessage("start") { localmessage("again"); };
            onmessage("again") { inc(@n); localmessage("again"); };
        };)");
    // "again" is visited before "start", so the first message waits a tick.
    story.Tick();
    EXPECT_EQ(IntOf(story.Local("@n")), 0);
    story.Tick();
    EXPECT_EQ(IntOf(story.Local("@n")), 256);
    story.Tick();
    EXPECT_EQ(IntOf(story.Local("@n")), 512);
}

TEST(StoryInstanceTest, MessagesForLaterHandlersAreHandledInTheSameTick)
{
    LogCapture log;
    // Handlers are visited from the last to the first: "start" runs before
    // "early", so its message for "early" is handled in this tick; "late"
    // was visited before "start", so its message waits for the next tick.
    StoryRunner story(R"(
        story(1) {
            onmessage("early") { log("early"); };
            onmessage("start") { localmessage("early"); localmessage("late"); };
            onmessage("late") { log("late"); };
        };)");
    story.Tick();
    EXPECT_EQ(log.StoryLogLines(), (std::vector<std::string>{"early"}));
    // Only "late" is added here: the message for "early" was used up in the first tick.
    story.Tick();
    EXPECT_EQ(log.StoryLogLines(), (std::vector<std::string>{"early", "late"}));
}

TEST(StoryInstanceTest, MessageToARunningHandlerStartsTheNextRunAfterIt)
{
    LogCapture log;
    // $$ gives the number of arguments of the message: 0 for the start message, 1 for the one the
    // handler sends itself. The logged number thus tells the two runs apart.
    StoryRunner story(R"(
        story(1) {
            onmessage("start") { log("run {0}", $$); localmessage("start", 1); wait(0); };
        };)");
    story.Tick(40);  // delta 0: the wait keeps running
    story.Tick(40);  // the wait sees 0 and goes on
    EXPECT_EQ(log.StoryLogLines(), (std::vector<std::string>{"run 0"}));
    story.Tick(40);  // the wait ends, the queued message starts a new run with delta 0
    EXPECT_EQ(log.StoryLogLines(), (std::vector<std::string>{"run 0", "run 1"}));
}

// terminate only marks the story. The commands after it and the handlers still to be visited run
// to the end of the tick, unlike after a failed command, which ends the tick's work at once.
TEST(StoryInstanceTest, TerminateLetsTheTickFinish)
{
    LogCapture log;
    StoryRunner story(R"(
        story(1) {
            onmessage("other") { log("other"); };
            onmessage("start") { localmessage("other"); terminate(); log("after"); };
        };)");
    story.Tick();
    EXPECT_TRUE(story.Instance().IsTerminated());
    EXPECT_EQ(log.StoryLogLines(), (std::vector<std::string>{"after", "other"}));
    story.Instance().Reset();
    EXPECT_FALSE(story.Instance().IsTerminated());
    EXPECT_TRUE(story.Instance().LocalVariables().empty());
}

TEST(StoryInstanceTest, ClearMessageEmptiesTheNamedQueuesOrAll)
{
    StoryRunner story(R"(
        story(1) {
            onmessage("a") { };
            onmessage("b") { };
        };)",
                      1, false);
    StoryInstance& instance = story.Instance();
    instance.SendMessage("a");
    instance.SendMessage("b");
    // An id without a handler is passed over. The empty list further down is no such case: it
    // stands for all queues.
    instance.ClearMessage({"a", "missing"});
    EXPECT_EQ(instance.QueuedMessageCount("a"), 0u);
    EXPECT_EQ(instance.QueuedMessageCount("b"), 1u);
    // Refills the queue just emptied, so that both hold one message when all are cleared.
    instance.SendMessage("a");
    instance.ClearMessage({});
    EXPECT_EQ(instance.QueuedMessageCount("a"), 0u);
    EXPECT_EQ(instance.QueuedMessageCount("b"), 0u);
}

TEST(StoryInstanceTest, TheFirstTickAfterStartPassesZero)
{
    // A wait of 30 with ticks 40 apart: the first tick passes 0, then 40.
    StoryRunner story(StartStory("wait(30); @done = 1;"));
    // The wait compares the time gathered before the current tick. It sees 0 in the first tick, 0
    // in the second, which then adds 40, and 40 in the third, where it ends and @done is set.
    EXPECT_EQ(story.TicksUntilLocal("@done"), 3);
}

TEST(StoryInstanceTest, AFailingCommandIsLoggedOnceAndStopsTheStory)
{
    LogCapture log;
    // "&&" of a text raises an error; the story must end there, with one line.
    StoryRunner story(R"(
        story(1) {
            onmessage("other") { @other = 1; };
            onmessage("start") { @x = "abc"; @y = @x && 1; @after = 1; };
        };)");
    ASSERT_TRUE(story.Started());
    // Puts a message in the queue of "other", so that its handler would have something to run if
    // the tick went on after the failure.
    story.Instance().SendMessage("other");
    story.Tick();
    EXPECT_FALSE(story.HasLocal("@after"));
    EXPECT_FALSE(story.HasLocal("@y"));
    // Handlers tick last first: the failing story runs no further one.
    EXPECT_FALSE(story.HasLocal("@other"));
    EXPECT_TRUE(story.Instance().IsTerminated());
    EXPECT_TRUE(story.Instance().HasFailed());
    EXPECT_EQ(log.LinesOf(Log_Type::LT_Error).size(), 1u);
    EXPECT_TRUE(log.Contains("Story 1 message start: a command failed, the story stops"));
    // A failed story stays silent: another tick neither repeats the error nor runs the failed
    // command again.
    story.Tick();
    EXPECT_EQ(log.LinesOf(Log_Type::LT_Error).size(), 1u);
    // A reset clears the failure: the recycled instance runs again.
    story.Instance().Reset();
    EXPECT_FALSE(story.Instance().HasFailed());
    EXPECT_FALSE(story.Instance().IsTerminated());
}

TEST(StoryInstanceTest, AFailedPreparationStopsTheStoryAndARestartHasItsOwnArguments)
{
    LogCapture log;
    // listsize($0) raises while the run is prepared when $0 is no list; the
    // commands after it must not run with the previous message's $1.
    StoryRunner story(R"(
        story(1) {
            local { @runs(0); };
            onmessage("m") { log("size {0}", listsize($0)); @last = $1; inc(@runs); };
        };)");
    ASSERT_TRUE(story.Started());
    StoryInstance& instance = story.Instance();
    // The list is empty, so each message that is prepared without error logs "size 0".
    const StoryObject list = StoryObject::NewList();
    instance.SendMessage("m", ObjectList{list, StoryObject("a")});
    story.Tick();
    ASSERT_EQ(story.Local("@last").AsString(), "a");

    instance.SendMessage("m", ObjectList{StoryObject(5), StoryObject("b")});
    // A valid message is queued behind the bad one, to show that the failure holds back later
    // messages as well: @runs stays 1 and @last stays "a".
    instance.SendMessage("m", ObjectList{list, StoryObject("c")});
    story.Tick();
    EXPECT_EQ(IntOf(story.Local("@runs")), 1);
    EXPECT_EQ(story.Local("@last").AsString(), "a");
    EXPECT_TRUE(instance.HasFailed());
    const auto errors = log.LinesOf(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("preparing the commands failed, the story stops"), std::string::npos);
    // A run whose preparation failed must not count as under way, or a later tick would go on with
    // commands that hold only part of their arguments.
    EXPECT_FALSE(instance.MessageHandler(0).IsTriggered());

    // Recycled and started again, it takes each message's own arguments.
    instance.Reset();
    instance.Start();
    instance.SendMessage("m", ObjectList{list, StoryObject("d")});
    story.Tick();
    EXPECT_EQ(story.Local("@last").AsString(), "d");
    EXPECT_EQ(log.StoryLogLines(), (std::vector<std::string>{"size 0", "size 0"}));
}

TEST(StoryInstanceTest, AFailingCommandInsideALoopStopsTheStoryOnce)
{
    LogCapture log;
    // The target 5 is no list, so listset raises in the first pass. The loop must not go on to its
    // other two passes, which would log the error again.
    StoryRunner story(StartStory("loop(3) { listset(5, 0, 1); }; @after = 1;"));
    // -1 means that the variable did not appear within the three ticks allowed.
    EXPECT_EQ(story.TicksUntilLocal("@after", 3), -1);
    EXPECT_TRUE(story.Instance().IsTerminated());
    EXPECT_EQ(log.LinesOf(Log_Type::LT_Error).size(), 1u);
}

TEST(StoryInstanceTest, ResetAbandonsRunsAndARestartRunsAgain)
{
    LogCapture log;
    StoryRunner story(StartStory("log(\"go\"); wait(1000); log(\"never\");"));
    story.Tick();
    // Reset comes while the wait is under way and drops that run. The new start begins at the
    // first command, so "go" is logged twice and the text after the wait not at all.
    story.Instance().Reset();
    story.Instance().Start();
    story.Tick();
    EXPECT_EQ(log.StoryLogLines(), (std::vector<std::string>{"go", "go"}));
}

}
