#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/ClientConcurrentObjectPool.h"
#include "Common/Foundation/ClientConcurrentTypedDataCollection.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ClientObjectBlocks.h"
#include "Common/Foundation/PostedCall.h"
#include "Common/Support/LogCapture.h"

namespace {

const std::string kPoolLinePrefix =
    "ActionPool ClientConcurrentObjectPool<ClientConcurrentPoolAllocatedAction> buffered ";

std::vector<std::string> PoolLines(ClientConcurrentActionProcessor& processor)
{
    std::vector<std::string> lines;
    processor.DebugPoolCount(MyAction<std::string>([&lines](std::string line) { lines.push_back(std::move(line)); }));
    return lines;
}

std::string PoolLine(int count) { return kPoolLinePrefix + std::to_string(count) + " objects"; }

class Recorder {
public:
    void Add(int value) { m_Values.push_back(value); }
    void Fail(int value) { throw InvalidOperationException("failed on " + std::to_string(value)); }
    std::vector<int> m_Values;
};

class ActionProcessorTest : public ::testing::Test {
protected:
    LogCapture m_Log;
    ClientAsyncActionProcessor m_Processor;
    std::vector<int> m_Ran;

    MyAction<> Record(int value)
    {
        return MyAction<>([this, value] { m_Ran.push_back(value); });
    }
};

TEST_F(ActionProcessorTest, RunsPostedActionsInOrderWithinTheBudget)
{
    for (int i = 0; i < 5; ++i)
        m_Processor.QueueAction(Record(i));
    EXPECT_EQ(m_Processor.CurActionNum(), 5);
    m_Processor.HandleActions(0);
    EXPECT_TRUE(m_Ran.empty());
    m_Processor.HandleActions(3);
    EXPECT_EQ(m_Ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m_Processor.CurActionNum(), 2);
    m_Processor.HandleActions(100);
    EXPECT_EQ(m_Ran, (std::vector<int>{0, 1, 2, 3, 4}));
    m_Processor.HandleActions(100);  // empty: returns at once
    EXPECT_EQ(m_Processor.CurActionNum(), 0);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(ActionProcessorTest, TwoHundredFiftyActionsRunAsHundredHundredFifty)
{
    for (int i = 0; i < 250; ++i)
        m_Processor.QueueAction(Record(i));
    std::vector<std::size_t> perCall;
    for (int call = 0; call < 4; ++call) {
        const std::size_t before = m_Ran.size();
        m_Processor.HandleActions(100);
        perCall.push_back(m_Ran.size() - before);
    }
    EXPECT_EQ(perCall, (std::vector<std::size_t>{100, 100, 50, 0}));
}

TEST_F(ActionProcessorTest, ActionsPostedWhileRunningAreTakenWhileTheBudgetLasts)
{
    m_Processor.QueueAction(MyAction<>([this] {
        m_Ran.push_back(0);
        m_Processor.QueueAction(Record(1));
        m_Processor.QueueAction(Record(2));
    }));
    m_Processor.HandleActions(2);
    EXPECT_EQ(m_Ran, (std::vector<int>{0, 1}));
    EXPECT_EQ(m_Processor.CurActionNum(), 1);
}

TEST_F(ActionProcessorTest, EmptyActionsAreSkipped)
{
    m_Processor.QueueAction(MyAction<>());
    m_Processor.QueueAction(Record(1));
    m_Processor.HandleActions(10);
    EXPECT_EQ(m_Ran, std::vector<int>{1});
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(ActionProcessorTest, AFailingActionEndsTheCallAndTheRestWait)
{
    m_Processor.QueueAction(Record(1));
    m_Processor.QueueAction(MyAction<>([] { throw InvalidOperationException("bad action"); }));
    m_Processor.QueueAction(Record(3));
    m_Processor.HandleActions(10);
    EXPECT_EQ(m_Ran, std::vector<int>{1});
    auto errors = m_Log.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[Error]:ClientConcurrentActionProcessor.HandleActions throw exception:bad action\n", 0),
              0u)
        << errors[0];
    // The stack trace of where the exception was made follows the message.
    EXPECT_GT(errors[0].size(),
              std::string("[Error]:ClientConcurrentActionProcessor.HandleActions throw exception:bad action\n").size());
    EXPECT_EQ(m_Processor.CurActionNum(), 1);
    m_Processor.HandleActions(10);
    EXPECT_EQ(m_Ran, (std::vector<int>{1, 3}));
}

TEST_F(ActionProcessorTest, NonStandardExceptionsAreCaughtToo)
{
    m_Processor.QueueAction(MyAction<>([] { throw 42; }));
    m_Processor.QueueAction(Record(2));
    m_Processor.HandleActions(10);
    EXPECT_EQ(
        m_Log.CountContaining("ClientConcurrentActionProcessor.HandleActions throw exception:unknown exception\n"), 1u);
    m_Processor.HandleActions(10);
    EXPECT_EQ(m_Ran, std::vector<int>{2});
}

TEST_F(ActionProcessorTest, PostsWithArgumentsCallTheDelegateWithThem)
{
    Recorder recorder;
    auto add = std::make_shared<const MyAction<int>>(MyAction<int>::Bind(&recorder, &Recorder::Add, "Add"));
    m_Processor.QueueActionWithDelegation(add, MakeArgs(1));
    m_Processor.QueueAction(Record(100));
    m_Processor.QueueActionWithDelegation(
        MyAction<int, std::string>([this](int a, std::string b) { m_Ran.push_back(a + int(b.size())); }),
        MakeArgs(10, "abc"));
    m_Processor.QueueActionWithDelegation(add, MakeArgs(2));
    EXPECT_EQ(m_Processor.CurActionNum(), 4);
    m_Processor.HandleActions(10);
    EXPECT_EQ(recorder.m_Values, (std::vector<int>{1, 2}));
    EXPECT_EQ(m_Ran, (std::vector<int>{100, 13}));
    EXPECT_TRUE(m_Log.Lines().empty());
}

// A pooled call that fails is logged by the record, in the form for a bound
// method or for a free callable; the record goes back to its pool and the
// batch goes on.
TEST_F(ActionProcessorTest, PooledCallFailuresAreLoggedAndTheBatchGoesOn)
{
    Recorder recorder;
    const MyAction<int> bound = MyAction<int>::Bind(&recorder, &Recorder::Fail, "Fail");
    const MyAction<int> free([](int value) { throw ArgumentException("free failed on " + std::to_string(value)); });
    struct Case {
        const char* name;
        std::shared_ptr<const IDelegate> action;
        ObjectArray args;
        std::string expectedStart;
    };
    const Case cases[] = {
        {"bound method", std::make_shared<const MyAction<int>>(bound), MakeArgs(5),
         "[Error]:ClientConcurrentPoolAllocatedAction.Run throw exception " + bound.MethodText() + "[" +
             bound.TargetText() + "] failed on 5\n"},
        {"free callable", std::make_shared<const MyAction<int>>(free), MakeArgs(6),
         "[Error]:ClientConcurrentPoolAllocatedAction.Run throw exception " + free.MethodText() +
             " free failed on 6\n"},
        {"wrong argument count", std::make_shared<const MyAction<int>>(free), MakeArgs(1, 2),
         "[Error]:ClientConcurrentPoolAllocatedAction.Run throw exception " + free.MethodText() +
             " Parameter count mismatch"},
        {"wrong argument type", std::make_shared<const MyAction<int>>(bound), MakeArgs("text"),
         "[Error]:ClientConcurrentPoolAllocatedAction.Run throw exception " + bound.MethodText() + "[" +
             bound.TargetText() + "] Object of type"},
    };
    EXPECT_EQ(bound.TargetText(), "(anonymous namespace)::Recorder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Log.Clear();
        m_Ran.clear();
        m_Processor.QueueActionWithDelegation(c.action, c.args);
        m_Processor.QueueAction(Record(1));
        m_Processor.HandleActions(10);
        EXPECT_EQ(m_Ran, std::vector<int>{1});
        auto errors = m_Log.Texts(Log_Type::LT_Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(c.expectedStart, 0), 0u) << errors[0];
        EXPECT_EQ(PoolLines(m_Processor), std::vector<std::string>{PoolLine(1)});
    }
}

TEST_F(ActionProcessorTest, NullDelegateIsRefusedWithAnError)
{
    m_Processor.QueueActionWithDelegation(std::shared_ptr<const IDelegate>(), MakeArgs(1));
    EXPECT_EQ(m_Processor.CurActionNum(), 0);
    EXPECT_EQ(m_Log.CountContaining("QueueActionWithDelegation null delegate"), 1u);
}

TEST_F(ActionProcessorTest, PoolGrowsToTheBurstAndIsReused)
{
    EXPECT_TRUE(PoolLines(m_Processor).empty());  // no pool before the first post
    int sum = 0;
    auto add = std::make_shared<const MyAction<int>>([&sum](int v) { sum += v; });
    for (int burst = 0; burst < 2; ++burst) {
        SCOPED_TRACE(burst);
        for (int i = 0; i < 300; ++i)
            m_Processor.QueueActionWithDelegation(add, MakeArgs(1));
        // Every record is out while its call waits.
        EXPECT_EQ(PoolLines(m_Processor), std::vector<std::string>{PoolLine(0)});
        m_Processor.HandleActions(1000);
        // The second burst took the 300 idle records and made none.
        EXPECT_EQ(PoolLines(m_Processor), std::vector<std::string>{PoolLine(300)});
    }
    EXPECT_EQ(sum, 600);
}

TEST_F(ActionProcessorTest, ClearPoolEmptiesOnlyPoolsAboveTheSize)
{
    auto noop = std::make_shared<const MyAction<int>>([](int) {});
    struct Case {
        int burst;
        int clearOnSize;
        int left;
    };
    const Case cases[] = {{1024, 1024, 1024}, {1025, 1024, 0}, {10, 9, 0}, {9, 9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.burst);
        ClientAsyncActionProcessor processor;
        processor.QueueActionWithDelegation(noop, MakeArgs(0));
        processor.HandleActions(1);
        processor.ClearPool(0);  // start from an empty pool
        for (int i = 0; i < c.burst; ++i)
            processor.QueueActionWithDelegation(noop, MakeArgs(i));
        processor.HandleActions(c.burst);
        processor.ClearPool(c.clearOnSize);
        EXPECT_EQ(PoolLines(processor), std::vector<std::string>{PoolLine(c.left)});
    }
}

// A record back in its pool holds nothing of the call it ran: the delegate
// and every argument are released when the call ends, not when the record
// is next used.
TEST_F(ActionProcessorTest, ARunCallReleasesItsDelegateAndArgumentsAtOnce)
{
    auto captured = std::make_shared<int>(1);
    auto argument = std::make_shared<int>(2);
    std::weak_ptr<int> capturedWatch = captured;
    std::weak_ptr<int> argumentWatch = argument;
    int seen = 0;
    m_Processor.QueueActionWithDelegation(
        MyAction<std::shared_ptr<int>>([captured, &seen](std::shared_ptr<int> value) { seen = *captured + *value; }),
        MakeArgs(std::move(argument)));
    captured.reset();
    m_Processor.HandleActions(1);
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(capturedWatch.expired());
    EXPECT_TRUE(argumentWatch.expired());
    EXPECT_EQ(PoolLines(m_Processor), (std::vector<std::string>{PoolLine(1)}));
}

// Within one HandleActions call too: whatever runs next, a call, a ready-made
// action or one that fails, finds the calls before it released and their
// records back in the pool.
TEST_F(ActionProcessorTest, EveryCallIsReleasedBeforeTheNextActionRuns)
{
    struct Watched {
        std::weak_ptr<int> m_Captured;
        std::weak_ptr<int> m_Argument;
        bool Released() const { return m_Captured.expired() && m_Argument.expired(); }
    };
    auto post = [this](Watched& watched) {
        auto captured = std::make_shared<int>(1);
        auto argument = std::make_shared<int>(2);
        watched = Watched{captured, argument};
        m_Processor.QueueActionWithDelegation(MyAction<std::shared_ptr<int>>([captured](std::shared_ptr<int>) {}),
                                              MakeArgs(std::move(argument)));
    };
    Watched first;
    Watched second;
    Watched third;
    std::vector<std::string> seen;
    post(first);
    m_Processor.QueueActionWithDelegation(MyAction<>([&] {
                                              seen.push_back("call after call: " + std::to_string(first.Released()));
                                              seen.push_back(PoolLines(m_Processor).at(0));
                                          }),
                                          ObjectArray());
    post(second);
    m_Processor.QueueAction(
        MyAction<>([&] { seen.push_back("action after call: " + std::to_string(second.Released())); }));
    post(third);
    m_Processor.QueueAction(MyAction<>([&] {
        seen.push_back("failing action after call: " + std::to_string(third.Released()));
        throw InvalidOperationException("bad action");
    }));
    m_Processor.HandleActions(100);
    EXPECT_EQ(seen, (std::vector<std::string>{"call after call: 1", PoolLine(1), "action after call: 1",
                                              "failing action after call: 1"}));
    EXPECT_EQ(m_Log.CountContaining("HandleActions throw exception:bad action"), 1u);
    // The four records are all back: nothing held one past its call.
    EXPECT_EQ(PoolLines(m_Processor), (std::vector<std::string>{PoolLine(4)}));
}

// Actions still queued when a processor goes are dropped with it, records included.
TEST(ClientConcurrentActionProcessor, QueuedCallsAreReleasedWithTheProcessor)
{
    auto payload = std::make_shared<int>(5);
    std::weak_ptr<int> watch = payload;
    {
        ClientDelayActionProcessor processor;
        processor.QueueActionWithDelegation(MyAction<std::shared_ptr<int>>([](std::shared_ptr<int>) {}),
                                            MakeArgs(payload));
        processor.QueueAction(MyAction<>([payload] {}));
        payload.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

// Calls placed in records: each runs once, in posting order with every
// other post, with its own values and texts, also when the record it takes
// last held a longer text, a text too long to keep, or a call that failed.
class TextRecorder {
public:
    void Add(int number, const std::string& text) { m_Seen.push_back(std::to_string(number) + ":" + text); }
    void AddTwo(std::string first, int number, std::string second)
    {
        m_Seen.push_back(first + "/" + std::to_string(number) + "/" + second);
    }
    void Fail(int number) { throw InvalidOperationException("failed on " + std::to_string(number)); }
    std::vector<std::string> m_Seen;
};

TEST_F(ActionProcessorTest, PlacedCallsRunOnceInOrderWithTheirOwnValuesAndTexts)
{
    TextRecorder recorder;
    const std::string longText(40, 'x');
    const std::string tooLongToKeep(1000, 'y');
    struct Case {
        const char* name;
        std::vector<std::string> texts;  // one call each, the texts cycling through both shapes
    };
    const Case cases[] = {
        {"short texts", {"a", "bc", ""}},
        {"a long text, then shorter ones in the same records", {longText, "z", longText + "!", "q"}},
        {"a text longer than a record keeps", {tooLongToKeep, "after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.m_Seen.clear();
        m_Ran.clear();
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            const int number = int(i);
            if (i % 2 == 0) {
                BoundCall call(&recorder, &TextRecorder::Add, "Add", number, c.texts[i]);
                m_Processor.QueueCall(call);
                expected.push_back(std::to_string(number) + ":" + c.texts[i]);
            } else {
                BoundCall call(&recorder, &TextRecorder::AddTwo, "AddTwo", c.texts[i], number, "lit");
                m_Processor.QueueCall(call);
                expected.push_back(c.texts[i] + "/" + std::to_string(number) + "/lit");
            }
            m_Processor.QueueAction(Record(number));
        }
        m_Processor.HandleActions(1);
        EXPECT_EQ(recorder.m_Seen.size(), 1u);
        m_Processor.HandleActions(100);
        EXPECT_EQ(recorder.m_Seen, expected);
        EXPECT_EQ(m_Ran.size(), c.texts.size());
        EXPECT_EQ(m_Processor.CurActionNum(), 0);
        m_Processor.HandleActions(100);  // nothing runs twice
        EXPECT_EQ(recorder.m_Seen, expected);
    }
    EXPECT_TRUE(m_Log.Lines().empty());
}

// A text longer than a string's own room travels in a spare buffer of the
// processor, lent to the record while its call waits and given back when the
// call has run: calls waiting at once never share one, a spare too small
// grows, one grown past what is kept is freed, and a trim cuts the spares
// down to its size (the records' pool is still emptied).
TEST_F(ActionProcessorTest, LongTextsBorrowSpareBuffersThatComeBackWhenTheirCallsHaveRun)
{
    TextRecorder recorder;
    auto post = [&recorder](ClientConcurrentActionProcessor& processor, int number, const std::string& text) {
        BoundCall call(&recorder, &TextRecorder::Add, "Add", number, text);
        processor.QueueCall(call);
    };
    const std::string shortText = "short";
    const std::string longText(40, 'l');
    const std::string longer(200, 'm');
    const std::string tooLongToKeep(300, 'h');

    EXPECT_EQ(m_Processor.SpareTextCount(), 0);
    post(m_Processor, 0, longText);
    post(m_Processor, 1, shortText);
    post(m_Processor, 2, longer);
    post(m_Processor, 3, longText);
    EXPECT_EQ(m_Processor.SpareTextCount(), 0);
    m_Processor.HandleActions(100);
    EXPECT_EQ(m_Processor.SpareTextCount(), 3);  // one for each long text; the short one needs none
    post(m_Processor, 4, longer);
    post(m_Processor, 5, longText);
    EXPECT_EQ(m_Processor.SpareTextCount(), 1);
    post(m_Processor, 6, tooLongToKeep);
    post(m_Processor, 7, longer);
    EXPECT_EQ(m_Processor.SpareTextCount(), 0);
    m_Processor.HandleActions(100);
    EXPECT_EQ(m_Processor.SpareTextCount(), 3);  // the buffer grown past what is kept is freed
    const std::vector<std::string> expected = {"0:" + longText, "1:" + shortText, "2:" + longer,        "3:" + longText,
                                               "4:" + longer,   "5:" + longText,  "6:" + tooLongToKeep, "7:" + longer};
    EXPECT_EQ(recorder.m_Seen, expected);

    struct Case {
        int spares;
        int clearOnSize;
        int left;
    };
    const Case cases[] = {{3, 5, 3}, {3, 3, 3}, {3, 2, 2}, {3, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spares << " spares, trimmed at " << c.clearOnSize);
        ClientAsyncActionProcessor processor;
        for (int i = 0; i < c.spares; ++i)
            post(processor, i, longText);
        processor.HandleActions(100);
        ASSERT_EQ(processor.SpareTextCount(), c.spares);
        processor.ClearPool(c.clearOnSize);
        EXPECT_EQ(processor.SpareTextCount(), c.left);
        // The calls waited at once, each in a record of its own; no post made no pool.
        if (c.spares == 0)
            EXPECT_TRUE(PoolLines(processor).empty());
        else
            EXPECT_EQ(PoolLines(processor),
                      std::vector<std::string>{PoolLine(c.spares > c.clearOnSize ? 0 : c.spares)});
    }
    EXPECT_TRUE(m_Log.Lines().empty());
}

// A call too large for a record's room, or with more texts than a record
// keeps, goes as a bound delegate with boxed arguments: it runs the same,
// and a failure is logged in the same words either way.
TEST_F(ActionProcessorTest, CallsThatDoNotFitARecordGoBoxedAndRunTheSame)
{
    struct Wide {
        void Take(int a, std::string b, std::string c, std::string d, std::string e)
        {
            m_Seen = std::to_string(a) + b + c + d + e;
        }
        void Big(std::array<char, 400> bytes) { m_Seen = std::string(bytes.data(), 3); }
        std::string m_Seen;
    } wide;
    const std::string longText(30, 'e');
    BoundCall texts(&wide, &Wide::Take, "Take", 1, "b", "c", "d", longText);
    m_Processor.QueueCall(texts);
    m_Processor.HandleActions(1);
    EXPECT_EQ(wide.m_Seen, "1bcd" + longText);
    std::array<char, 400> bytes{'a', 'b', 'c'};
    BoundCall big(&wide, &Wide::Big, "Big", bytes);
    m_Processor.QueueCall(big);
    m_Processor.HandleActions(1);
    EXPECT_EQ(wide.m_Seen, "abc");

    Recorder recorder;
    const MyAction<int> bound = MyAction<int>::Bind(&recorder, &Recorder::Fail, "Fail");
    const std::string expected = "[Error]:ClientConcurrentPoolAllocatedAction.Run throw exception " +
                                 bound.MethodText() + "[" + bound.TargetText() + "] failed on 5\n";
    BoundCall placed(&recorder, &Recorder::Fail, "Fail", 5);
    m_Processor.QueueCall(placed);
    m_Processor.QueueActionWithDelegation(std::make_shared<const MyAction<int>>(bound), MakeArgs(5));
    m_Processor.QueueAction(Record(1));
    m_Processor.HandleActions(10);
    EXPECT_EQ(m_Ran, std::vector<int>{1});
    auto errors = m_Log.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors)
        EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
}

// A placed call's values go when its call ends, or with the processor when
// it never ran; a record never holds one past that.
TEST(ClientConcurrentActionProcessor, PlacedCallValuesGoWhenTheCallEndsOrWithTheProcessor)
{
    struct Sink {
        void Keep(std::shared_ptr<int> value) { m_Sum += *value; }
        int m_Sum = 0;
    } sink;
    auto ran = std::make_shared<int>(2);
    auto waiting = std::make_shared<int>(3);
    std::weak_ptr<int> ranWatch = ran;
    std::weak_ptr<int> waitingWatch = waiting;
    {
        ClientAsyncActionProcessor processor;
        BoundCall first(&sink, &Sink::Keep, "Keep", std::move(ran));
        processor.QueueCall(first);
        processor.HandleActions(1);
        EXPECT_EQ(sink.m_Sum, 2);
        EXPECT_TRUE(ranWatch.expired());
        BoundCall second(&sink, &Sink::Keep, "Keep", std::move(waiting));
        processor.QueueCall(second);
        EXPECT_FALSE(waitingWatch.expired());
        EXPECT_EQ(PoolLines(processor), std::vector<std::string>{PoolLine(0)});  // the one record is out again
    }
    EXPECT_TRUE(waitingWatch.expired());
    EXPECT_EQ(sink.m_Sum, 2);
}

// A queue that keeps delegates with boxed arguments gets a posted call as
// the bound delegate and the arguments boxed as its parameter types.
TEST(ClientConcurrentActionProcessor, APostedCallGoesBoxedToAQueueOfDelegates)
{
    struct Boxes final : IActionQueue {
        void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override
        {
            m_Action = std::move(action);
            m_Args = std::move(args);
        }
        void QueueAction(MyAction<>) override { }
        std::shared_ptr<const IDelegate> m_Action;
        ObjectArray m_Args;
    } queue;
    TextRecorder recorder;
    const std::string text(20, 't');
    BoundCall call(&recorder, &TextRecorder::Add, "Add", 7, text);
    static_cast<IActionQueue&>(queue).QueueCall(call);
    ASSERT_TRUE(queue.m_Action);
    using Add = MyAction<int, std::string>;
    EXPECT_EQ(queue.m_Action->MethodText(), Add::Bind(&recorder, &TextRecorder::Add, "Add").MethodText());
    ASSERT_EQ(queue.m_Args.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(queue.m_Args[0]), 7);
    EXPECT_EQ(std::any_cast<std::string>(queue.m_Args[1]), text);
    queue.m_Action->DynamicInvoke(queue.m_Args);
    EXPECT_EQ(recorder.m_Seen, std::vector<std::string>{"7:" + text});
}

struct PooledThing : IClientConcurrentPoolAllocatedObject<PooledThing>, std::enable_shared_from_this<PooledThing> {
    void InitPool(std::weak_ptr<ClientConcurrentObjectPool<PooledThing>> pool) override
    {
        m_Pool = std::move(pool);
        ++m_InitCount;
    }
    std::shared_ptr<PooledThing> Downcast() override { return shared_from_this(); }
    std::weak_ptr<ClientConcurrentObjectPool<PooledThing>> m_Pool;
    int m_InitCount = 0;
};

TEST(ClientConcurrentObjectPool, AllocReusesIdleObjectsAndInitsNewOnes)
{
    auto pool = std::make_shared<ClientConcurrentObjectPool<PooledThing>>();
    auto first = pool->Alloc();
    EXPECT_EQ(first->m_InitCount, 1);
    EXPECT_EQ(first->m_Pool.lock(), pool);
    EXPECT_EQ(pool->Count(), 0);
    pool->Recycle(first);
    pool->Recycle(nullptr);
    EXPECT_EQ(pool->Count(), 1);
    auto again = pool->Alloc();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->m_InitCount, 1);
    auto other = pool->Alloc();
    EXPECT_NE(other, first);
    pool->Recycle(first);
    pool->Recycle(other);
    EXPECT_EQ(pool->Count(), 2);
    pool->Clear();
    EXPECT_EQ(pool->Count(), 0);
}

// Idle objects know their pool only weakly, so a pool with idle objects is freed.
TEST(ClientConcurrentObjectPool, IdleObjectsDoNotKeepThePoolAlive)
{
    auto pool = std::make_shared<ClientConcurrentObjectPool<PooledThing>>();
    std::weak_ptr<ClientConcurrentObjectPool<PooledThing>> watch = pool;
    auto held = pool->Alloc();
    pool->Recycle(pool->Alloc());
    pool.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(held->m_Pool.expired());
}

// New objects are made in blocks, and a block goes with the last object in
// it: no object is handed out twice, emptying the pool frees every block no
// object holds, and a block kept by one object lends its free slots to the
// next new objects before another block is made.
TEST(ClientConcurrentObjectPool, ObjectsComeInBlocksThatGoWithTheirLastObject)
{
    auto pool = std::make_shared<ClientConcurrentObjectPool<PooledThing>>();
    auto expectDistinct = [](std::vector<std::shared_ptr<PooledThing>> objects) {
        std::sort(objects.begin(), objects.end());
        for (std::size_t i = 1; i < objects.size(); ++i) {
            const auto* previous = reinterpret_cast<const char*>(objects[i - 1].get());
            const auto* next = reinterpret_cast<const char*>(objects[i].get());
            EXPECT_GE(std::size_t(next - previous), sizeof(PooledThing)) << "objects " << i - 1 << " and " << i;
        }
    };
    constexpr std::size_t kMany = 600;
    std::vector<std::shared_ptr<PooledThing>> out;
    for (std::size_t i = 0; i < kMany; ++i)
        out.push_back(pool->Alloc());
    expectDistinct(out);
    EXPECT_EQ(pool->LiveCount(), kMany);
    EXPECT_GT(pool->BlockCount(), 1u);
    EXPECT_LT(pool->BlockCount(), kMany / ClientObjectBlocks::c_MinBlockSlots);
    for (auto& object : out)
        pool->Recycle(object);
    out.clear();
    EXPECT_EQ(pool->Count(), int(kMany));
    pool->Clear();
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->LiveCount(), 0u);
    EXPECT_EQ(pool->BlockCount(), 0u);

    // The first object made lies in the first, smallest block; kept, it keeps that block alone.
    auto kept = pool->Alloc();
    for (std::size_t i = 0; i < 3 * ClientObjectBlocks::c_MinBlockSlots; ++i)
        out.push_back(pool->Alloc());
    for (auto& object : out)
        pool->Recycle(object);
    out.clear();
    pool->Clear();
    EXPECT_EQ(pool->LiveCount(), 1u);
    EXPECT_EQ(pool->BlockCount(), 1u);
    for (std::size_t i = 1; i < ClientObjectBlocks::c_MinBlockSlots; ++i)
        out.push_back(pool->Alloc());
    EXPECT_EQ(pool->BlockCount(), 1u);
    out.push_back(kept);
    expectDistinct(out);
    out.push_back(pool->Alloc());
    EXPECT_EQ(pool->BlockCount(), 2u);

    // Objects out outlive the pool, and their blocks with them.
    pool.reset();
    for (auto& object : out)
        EXPECT_EQ(++object->m_InitCount, 2);
}

TEST(ClientConcurrentTypedDataCollection, OneObjectPerType)
{
    ClientConcurrentTypedDataCollection collection;
    EXPECT_EQ(collection.GetData<int>(), nullptr);
    auto created = collection.GetOrNewData<int>();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(collection.GetOrNewData<int>(), created);
    collection.AddData(std::make_shared<int>(5));
    EXPECT_EQ(*collection.GetData<int>(), 5);
    collection.AddData(std::shared_ptr<int>());
    EXPECT_EQ(*collection.GetData<int>(), 5);
    collection.AddData(std::make_shared<std::string>("s"));
    std::vector<std::string> visited;
    collection.Visit(
        ClientConcurrentTypedDataCollection::Visitor([&visited](std::type_index type, std::shared_ptr<void> data) {
            if (type == typeid(int))
                visited.push_back("int " + std::to_string(*std::static_pointer_cast<int>(data)));
            else if (type == typeid(std::string))
                visited.push_back("string " + *std::static_pointer_cast<std::string>(data));
        }));
    std::sort(visited.begin(), visited.end());
    EXPECT_EQ(visited, (std::vector<std::string>{"int 5", "string s"}));
}

}
