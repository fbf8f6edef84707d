#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

// A delegate of one callable that the callable itself clears, replaces or
// grows while it runs: the running callable keeps its captured state until
// it returns (under ASan a freed capture fails the run), and the delegate
// then holds what the change left.  Large captures live outside
// std::function's own storage, small ones inside it: both are run.
TEST(Delegate, ACallableMayChangeTheDelegateOfOneItRunsThrough)
{
    struct Case {
        const char* what;
        std::function<void(MyAction<>& event, const MyAction<>& self, const MyAction<>& other)> change;
        const char* after;  // what a second call runs; nullptr: the delegate is empty
    };
    std::string order;
    const MyAction<> other([&] { order += "o"; });
    const std::vector<Case> cases = {
        {"removes itself", [](MyAction<>& e, const MyAction<>& self, const MyAction<>&) { e -= self; }, nullptr},
        {"is cleared", [](MyAction<>& e, const MyAction<>&, const MyAction<>&) { e = nullptr; }, nullptr},
        {"is replaced", [](MyAction<>& e, const MyAction<>&, const MyAction<>& o) { e = o; }, "o"},
        {"is moved over", [](MyAction<>& e, const MyAction<>&, const MyAction<>& o) { e = MyAction<>(o); }, "o"},
        {"removes itself, then one comes",
         [](MyAction<>& e, const MyAction<>& self, const MyAction<>& o) {
             e -= self;
             e += o;
         },
         "o"},
        {"gains one, then removes itself",
         [](MyAction<>& e, const MyAction<>& self, const MyAction<>& o) {
             e += o;
             e -= self;
         },
         "o"},
        {"gains one", [](MyAction<>& e, const MyAction<>&, const MyAction<>& o) { e += o; }, "so"},
    };
    // Reached through one pointer, the small callable fits inside std::function.
    struct Context {
        bool* First;
        const Case* Change;
        MyAction<>* Event;
        const MyAction<>* Self;
        const MyAction<>* Other;
        std::string* Order;
    } context{};
    for (const Case& c : cases) {
        for (const bool large : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (large ? ", large capture" : ", small capture"));
            MyAction<> event;
            MyAction<> self;
            bool first = true;
            const std::string label(64, 's');
            if (large) {
                self = MyAction<>([&, label] {
                    if (first) {
                        first = false;
                        c.change(event, self, other);
                    }
                    order += label.substr(0, 1);
                });
            } else {
                context = {&first, &c, &event, &self, &other, &order};
                self = MyAction<>([ctx = &context] {
                    if (*ctx->First) {
                        *ctx->First = false;
                        ctx->Change->change(*ctx->Event, *ctx->Self, *ctx->Other);
                    }
                    *ctx->Order += "s";
                });
            }
            event += self;
            order.clear();
            event();
            EXPECT_EQ(order, "s");
            order.clear();
            if (c.after) {
                event();
                EXPECT_EQ(order, c.after);
                EXPECT_EQ(event.Count(), std::string(c.after).size());
            } else {
                EXPECT_TRUE(event.IsEmpty());
            }
        }
    }
}

// A callable that calls its delegate again and clears it there: the outer
// call still returns through a live callable.
TEST(Delegate, ANestedCallThatClearsTheDelegateLeavesTheOuterCallRunning)
{
    MyAction<int> event;
    std::vector<int> depths;
    const std::string big(100, 'x');
    event = MyAction<int>([&, big](int depth) {
        if (depth == 0)
            event(1);
        else
            event = nullptr;
        depths.push_back(depth + int(big.size()) - 100);
    });
    event(0);
    EXPECT_EQ(depths, (std::vector<int>{1, 0}));
    EXPECT_TRUE(event.IsEmpty());
}

// A callable that destroys the object holding the delegate it runs through
// (a window closed by its own button): the callable keeps its captured state
// until it returns (under ASan a freed capture or a touch of the destroyed
// delegate fails the run).  Large captures live outside std::function's own
// storage, small ones inside it; the delegate holds the callable alone or in
// a list.
TEST(Delegate, ACallableMayDestroyTheOwnerOfTheDelegateItRunsThrough)
{
    struct Owner {
        MyAction<int> OnClick;
    };
    struct Case {
        const char* what;
        bool nested;              // destroyed in a call of the delegate made by the callable
        bool removesItselfFirst;  // takes itself off the delegate, then destroys the owner
        bool inAList;             // the delegate holds one more callable
        const char* order;        // what the calls leave ("s" and the depth: the callable; "o": the other)
    };
    // In a list the other callable still runs: a call goes on over what it began with.
    const Case cases[] = {
        {"destroys the owner", false, false, false, "s0"},
        {"destroys the owner in a nested call", true, false, false, "s1s0"},
        {"removes itself, then destroys the owner", false, true, false, "s0"},
        {"destroys the owner, in a list", false, false, true, "s0o"},
        {"destroys the owner in a nested call, in a list", true, false, true, "s1os0o"},
    };
    std::string order;
    std::unique_ptr<Owner> owner;
    MyAction<int> self;
    const MyAction<int> other([&](int) { order += "o"; });
    // Reached through one pointer, the small callable fits inside std::function.
    struct Context {
        const Case* Change;
        std::unique_ptr<Owner>* Held;
        const MyAction<int>* Self;
        std::string* Order;
    } context{};
    const auto run = [](const Case& c, std::unique_ptr<Owner>& held, const MyAction<int>& me, int depth) {
        if (c.nested && depth == 0) {
            held->OnClick(1);
            return;
        }
        if (c.removesItselfFirst)
            held->OnClick -= me;
        held.reset();
    };
    for (const Case& c : cases) {
        for (const bool large : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (large ? ", large capture" : ", small capture"));
            const std::string label(64, 's');
            if (large) {
                self = MyAction<int>([&, label, c](int depth) {
                    run(c, owner, self, depth);
                    order += label.substr(0, 1) + std::to_string(depth);
                });
            } else {
                context = {&c, &owner, &self, &order};
                self = MyAction<int>([ctx = &context](int depth) {
                    const Case& change = *ctx->Change;
                    if (change.nested && depth == 0) {
                        (*ctx->Held)->OnClick(1);
                    } else {
                        if (change.removesItselfFirst)
                            (*ctx->Held)->OnClick -= *ctx->Self;
                        ctx->Held->reset();
                    }
                    *ctx->Order += "s" + std::to_string(depth);
                });
            }
            owner = std::make_unique<Owner>();
            owner->OnClick = self;
            if (c.inAList)
                owner->OnClick += other;
            order.clear();
            owner->OnClick(0);
            EXPECT_EQ(owner, nullptr);
            EXPECT_EQ(order, c.order);
        }
    }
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
