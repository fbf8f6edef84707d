#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Delegate.h"

namespace {

struct Counter {
    int m_Total = 0;
    void Add(int v) { m_Total += v; }
    void Sub(int v) { m_Total -= v; }
    int Twice(int v) { return 2 * v; }
};

void FreeAppend(std::vector<int>* out, int v) { out->push_back(v); }

TEST(Delegate, TypedCallOfLambdaFreeFunctionAndMethod)
{
    std::vector<int> seen;
    MyAction<std::vector<int>*, int> free(&FreeAppend);
    free(&seen, 3);
    EXPECT_EQ(seen, std::vector<int>{3});

    Counter c;
    auto add = MyAction<int>::Bind(&c, &Counter::Add, "Add");
    add(5);
    EXPECT_EQ(c.m_Total, 5);

    MyFunc<int, int> twice = MyFunc<int, int>::Bind(&c, &Counter::Twice, "Twice");
    EXPECT_EQ(twice(21), 42);
    MyFunc<int, int, bool> less([](int a, int b) { return a < b; });
    EXPECT_TRUE(less(1, 2));
}

TEST(Delegate, CombinedCallablesRunInOrderAndRemoveByIdentity)
{
    std::vector<std::string> order;
    MyAction<> a([&] { order.push_back("a"); });
    MyAction<> b([&] { order.push_back("b"); });
    MyAction<> all;
    all += a;
    all += b;
    all += a;
    all();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a"}));

    order.clear();
    all -= a;  // removes the last occurrence
    all();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));

    // A separately made lambda with the same body is a different callable.
    all -= MyAction<>([&] { order.push_back("b"); });
    EXPECT_EQ(all.Count(), 2u);

    Counter c;
    MyAction<int> methods = MyAction<int>::Bind(&c, &Counter::Add) + MyAction<int>::Bind(&c, &Counter::Sub);
    methods -= MyAction<int>::Bind(&c, &Counter::Add);
    methods(4);
    EXPECT_EQ(c.m_Total, -4);
    Counter other;
    methods -= MyAction<int>::Bind(&other, &Counter::Sub);  // other target: not removed
    EXPECT_EQ(methods.Count(), 1u);
}

TEST(Delegate, DynamicInvokeChecksCountAndTypes)
{
    int got = 0;
    std::string text;
    MyAction<int, std::string> action([&](int v, std::string s) {
        got = v;
        text = s;
    });
    action.DynamicInvoke(MakeArgs(7, "seven"));
    EXPECT_EQ(got, 7);
    EXPECT_EQ(text, "seven");

    EXPECT_THROW(action.DynamicInvoke(MakeArgs(7)), ArgumentException);
    EXPECT_THROW(action.DynamicInvoke(MakeArgs(7, "a", 1)), ArgumentException);
    EXPECT_THROW(action.DynamicInvoke(MakeArgs("seven", 7)), ArgumentException);
    EXPECT_THROW(action.DynamicInvoke(MakeArgs(7L, "x")), ArgumentException);  // long is not int

    MyFunc<int, int> square([](int v) { return v * v; });
    EXPECT_EQ(std::any_cast<int>(square.DynamicInvoke(MakeArgs(9))), 81);

    // An empty value passes as a null pointer.
    MyAction<Counter*> nullable([&](Counter* p) { got = p == nullptr ? -1 : 1; });
    nullable.DynamicInvoke(ObjectArray{std::any()});
    EXPECT_EQ(got, -1);
}

TEST(Delegate, DescribesMethodAndTarget)
{
    Counter c;
    auto bound = MyAction<int>::Bind(&c, &Counter::Add, "Add");
    EXPECT_TRUE(bound.HasTarget());
    EXPECT_NE(bound.MethodText().find("Counter::Add"), std::string::npos);
    EXPECT_NE(bound.MethodText().find("int"), std::string::npos);
    EXPECT_NE(bound.TargetText().find("Counter"), std::string::npos);

    MyAction<int> lambda([](int) {});
    EXPECT_FALSE(lambda.HasTarget());
    EXPECT_EQ(lambda.TargetText(), "");
    EXPECT_NE(lambda.MethodText().find("(int)"), std::string::npos);
}

TEST(Delegate, EmptyDelegateCallFails)
{
    MyAction<> none;
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == nullptr);
    EXPECT_THROW(none(), InvalidOperationException);
}

TEST(Delegate, OptionalHooksSkipOrFallBackWhenEmpty)
{
    MyAction<int> hook;
    EXPECT_NO_THROW(hook.InvokeIfAny(1));
    MyFunc<int, int> query;
    EXPECT_EQ(query.InvokeOr(-1, 5), -1);

    Counter counter;
    hook += MyAction<int>::Bind(&counter, &Counter::Add, "Add");
    hook += MyAction<int>::Bind(&counter, &Counter::Add, "Add");
    hook.InvokeIfAny(3);
    EXPECT_EQ(counter.m_Total, 6);
    query = MyFunc<int, int>::Bind(&counter, &Counter::Twice, "Twice");
    EXPECT_EQ(query.InvokeOr(-1, 5), 10);
}

TEST(Delegate, HandlerMayRemoveItselfWhileCalled)
{
    MyAction<> event;
    int calls = 0;
    MyAction<> self;
    self = MyAction<>([&] {
        ++calls;
        event -= self;
    });
    event += self;
    event += MyAction<>([&] { ++calls; });
    event();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event.Count(), 1u);
}

// One callable is kept inside the delegate and two or more elsewhere: every
// change between the two keeps the callables and their order, and copies
// stay apart from their originals.
TEST(Delegate, CallablesAndOrderSurviveGrowingAndShrinking)
{
    std::string order;
    MyAction<> a([&] { order += "a"; });
    MyAction<> b([&] { order += "b"; });
    MyAction<> c([&] { order += "c"; });
    struct Step {
        const char* what;
        std::function<void(MyAction<>&)> change;
        const char* runs;  // nullptr: the delegate is empty
    };
    const std::vector<Step> steps = {
        {"one", [&](MyAction<>& d) { d += a; }, "a"},
        {"two", [&](MyAction<>& d) { d += b; }, "ab"},
        {"a third", [&](MyAction<>& d) { d += c; }, "abc"},
        {"a pair appended", [&](MyAction<>& d) { d += (b + a); }, "abcba"},
        {"the middle ones removed", [&](MyAction<>& d) { d -= (c + b); }, "aba"},
        {"back to two", [&](MyAction<>& d) { d -= a; }, "ab"},
        {"itself appended", [](MyAction<>& d) { d += d; }, "abab"},
        {"last a removed", [&](MyAction<>& d) { d -= a; }, "abb"},
        {"a pair removed", [&](MyAction<>& d) { d -= (a + b); }, "b"},
        {"one more", [&](MyAction<>& d) { d += c; }, "bc"},
        {"down to one", [&](MyAction<>& d) { d -= b; }, "c"},
        {"none", [&](MyAction<>& d) { d -= c; }, nullptr},
        {"one after none", [&](MyAction<>& d) { d += b; }, "b"},
    };
    MyAction<> d;
    std::string previous;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const MyAction<> before = d;
        step.change(d);
        if (step.runs) {
            order.clear();
            d();
            EXPECT_EQ(order, step.runs);
            EXPECT_EQ(d.Count(), order.size());
        } else {
            EXPECT_TRUE(d.IsEmpty());
            EXPECT_EQ(d.Count(), 0u);
        }
        // The copy made before the change still holds what it had.
        order.clear();
        before.InvokeIfAny();
        EXPECT_EQ(order, previous);
        previous = step.runs ? step.runs : "";
    }
}

// Adding a callable copies that callable only: an event that gains its
// handlers one by one does not copy the ones it has each time.
TEST(Delegate, AddingCallablesOneByOneCopiesEachOnce)
{
    struct Copied {
        int* m_Copies;
        Copied(int* copies)
            : m_Copies(copies)
        { }
        Copied(const Copied& other)
            : m_Copies(other.m_Copies)
        {
            ++*m_Copies;
        }
        Copied(Copied&&) noexcept = default;
        Copied& operator=(const Copied&) = delete;
        Copied& operator=(Copied&&) = delete;
        ~Copied() = default;
        void operator()() const { }
    };
    constexpr int kHandlers = 200;
    int copies = 0;
    std::vector<MyAction<>> handlers;
    handlers.reserve(kHandlers);
    for (int i = 0; i < kHandlers; ++i)
        handlers.emplace_back(Copied(&copies));
    copies = 0;
    MyAction<> event;
    for (const MyAction<>& handler : handlers)
        event += handler;
    EXPECT_EQ(event.Count(), std::size_t(kHandlers));
    // One copy per handler added, and one more for the first that moved
    // into the list when the second came.
    EXPECT_LE(copies, kHandlers + 1);
}

// A delegate moved from is empty, whether it held one callable or several
// (queues test a taken slot's action for emptiness).
TEST(Delegate, AMovedFromDelegateIsEmpty)
{
    int calls = 0;
    MyAction<> one([&] { ++calls; });
    MyAction<> several = one + one;
    for (MyAction<>* source : {&one, &several}) {
        const std::size_t count = source->Count();
        MyAction<> moved(std::move(*source));
        EXPECT_TRUE(source->IsEmpty());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
        EXPECT_EQ(moved.Count(), count);
        MyAction<> assigned;
        assigned = std::move(moved);
        EXPECT_TRUE(moved.IsEmpty());  // NOLINT(bugprone-use-after-move)
        EXPECT_FALSE(moved);           // NOLINT(bugprone-use-after-move)
        calls = 0;
        assigned();
        EXPECT_EQ(calls, int(count));
    }
}

}  // namespace
