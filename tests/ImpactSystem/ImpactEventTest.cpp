// The impact events: safe with no subscriber, and with handlers that
// unsubscribe or throw while an event is raised.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Common/Support/LogCapture.h"
#include "ImpactSystem/ImpactEvent.h"

namespace {

using IntEvent = ImpactEvent<int>;

TEST(ImpactEventTest, RaisingWithoutSubscribersDoesNothing)
{
    IntEvent event("test");
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(1);
    // An empty action gives a handle that is not subscribed and adds nothing to the count, so a
    // raise has no empty function to call.
    IntEvent::Subscription none = event.Subscribe(MyAction<int>());
    EXPECT_FALSE(none.IsSubscribed());
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(ImpactEventTest, HandlersRunInOrderUntilTheirHandleIsDropped)
{
    IntEvent event("test");
    std::vector<int> heard;
    // Held in an optional so that reset() destroys the handle in mid-test; destroying it ends the
    // subscription just as Unsubscribe does.
    auto first = std::make_optional(event.Subscribe([&](int v) { heard.push_back(v); }));
    IntEvent::Subscription second = event.Subscribe([&](int v) { heard.push_back(v * 10); });
    event.Raise(1);
    first.reset();
    event.Raise(2);
    second.Unsubscribe();
    event.Raise(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 20}));
    EXPECT_FALSE(second.IsSubscribed());
}

TEST(ImpactEventTest, AHandlerMayUnsubscribeItselfOrALaterOneDuringARaise)
{
    IntEvent event("test");
    std::vector<int> heard;
    // Declared before the handlers because their lambdas capture these handles by reference and
    // use them during the raise.
    IntEvent::Subscription later;
    IntEvent::Subscription self;
    self = event.Subscribe([&](int v) {
        heard.push_back(v);
        self.Unsubscribe();   // the running handler stays alive until it returns
        later.Unsubscribe();  // a handler dropped meanwhile is skipped
        heard.push_back(-v);
    });
    later = event.Subscribe([&](int v) { heard.push_back(100 + v); });
    IntEvent::Subscription added;
    IntEvent::Subscription adder = event.Subscribe([&](int v) {
        if (!added.IsSubscribed())
            added = event.Subscribe([&](int w) { heard.push_back(1000 + w); });  // heard from the next raise
        heard.push_back(10 + v);
    });
    event.Raise(1);
    event.Raise(2);
    // The first raise gives 1 and -1, skips the dropped handler and gives 11. The second reaches
    // the adder with 12 and then the handler it added, with 1002.
    EXPECT_EQ(heard, (std::vector<int>{1, -1, 11, 12, 1002}));
}

TEST(ImpactEventTest, AThrowingHandlerIsLoggedAndTheOthersStillRun)
{
    LogCapture log;
    IntEvent event("EventProbe");
    int heard = 0;
    // Subscribed first, so an exception that escaped it would keep the good handler from running.
    auto bad = event.Subscribe([](int) { throw std::runtime_error("probe failure"); });
    auto good = event.Subscribe([&](int v) { heard = v; });
    event.Raise(7);
    EXPECT_EQ(heard, 7);
    const std::vector<std::string> errors = log.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    // The log entry has to carry both the event's name and the exception's text.
    EXPECT_NE(errors[0].find("EventProbe"), std::string::npos);
    EXPECT_NE(errors[0].find("probe failure"), std::string::npos);
}

// The handle must notice that its event is gone: it reports no subscription, and a late
// Unsubscribe does nothing.
TEST(ImpactEventTest, AHandleMayOutliveItsEvent)
{
    IntEvent::Subscription handle;
    {
        IntEvent event("short-lived");
        handle = event.Subscribe([](int) {});
        EXPECT_TRUE(handle.IsSubscribed());
    }
    EXPECT_FALSE(handle.IsSubscribed());
    handle.Unsubscribe();
}

}
