/*
 * Exercises the publish/subscribe channel, where a topic is an event name plus a group and its
 * handlers run in the order they were subscribed. The fixture routes LogSystem output into a
 * member list, so the tests judge both what the handlers record in m_Calls and what the channel
 * logs. Subscribing gives a receipt, and that receipt is the way a handler is taken off again. The
 * cases cover handlers that throw or do not fit the arguments, changes made in the middle of a
 * publication, and handlers bound to the life of an owner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"

namespace {

class PublishSubscribeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The callback captures the fixture by pointer. TearDown must put an empty one in its
        // place, or a line logged after the test would be written into a destroyed m_Lines.
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            m_Lines.push_back({type, std::move(text)});
        }));
    }
    void TearDown() override { LogSystem::SetOnOutput({}); }

    std::vector<std::string> Lines(Log_Type type) const
    {
        std::vector<std::string> out;
        // Keeps the order in which the lines were logged, so callers may index the result.
        for (const auto& [t, text] : m_Lines)
            if (t == type)
                out.push_back(text);
        return out;
    }

    PublishSubscribeSystem m_Channel;
    std::vector<std::pair<Log_Type, std::string>> m_Lines;
    std::vector<std::string> m_Calls;
};

// Bound by address in the tests below, so a listener must neither move nor go away while it is
// subscribed.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnEvent(int value) { calls->push_back(name + ":" + std::to_string(value)); }
};

// Each handler is contained on its own: a throwing handler and one whose
// parameters do not fit are passed over and the later handlers run, on the
// logic channel and on the graphics channel alike.
TEST_F(PublishSubscribeTest, AThrowingHandlerIsLoggedAndTheLaterHandlersRun)
{
    struct Case {
        bool logicChannel;
        std::size_t infoLines;  // "Publish" trace lines of the two publications
    };
    // The info count is the visible difference between the two kinds of channel: the logic channel
    // traces each of the two publications, the graphics channel traces none.
    for (const Case& c : {Case{true, 2u}, Case{false, 0u}}) {
        SCOPED_TRACE(c.logicChannel ? "logic channel" : "graphics channel");
        // A new channel for each case, so no handler is carried over. The two record lists belong
        // to the fixture and have to be cleared by hand.
        PublishSubscribeSystem channel;
        channel.SetRunInLogicThread(c.logicChannel);
        m_Lines.clear();
        m_Calls.clear();
        channel.Subscribe("ge_x", "ui", MyAction<int>([this](int v) { m_Calls.push_back("a" + std::to_string(v)); }));
        channel.Subscribe("ge_x", "ui", MyAction<int>([](int) { throw InvalidOperationException("boom"); }));
        channel.Subscribe("ge_x", "ui", MyAction<int>([this](int v) { m_Calls.push_back("c" + std::to_string(v)); }));

        // The value 7 gives "a7", the second handler throws, and the third still gives "c7".
        channel.Publish("ge_x", "ui", MakeArgs(7));
        // A topic nobody subscribed to is no error. On the logic channel it accounts for the
        // second trace line.
        channel.Publish("ge_none", "ui");

        EXPECT_EQ(m_Calls, (std::vector<std::string>{"a7", "c7"}));
        EXPECT_EQ(Lines(Log_Type::LT_Info).size(), c.infoLines);
        const auto errors = Lines(Log_Type::LT_Error);
        // An assertion that ends the test, because errors[0] is read next. The rfind with position
        // 0 can match only at the start, so it is a prefix check.
        ASSERT_EQ(errors.size(), 1u);
        // The topic, then the handler, then the message.
        EXPECT_EQ(errors[0].rfind("[Error]:PublishSubscribe.Publish(ge_x,ui) handler ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(" exception:boom\n"), std::string::npos) << errors[0];
        // The failing handler stays subscribed; the channel stays usable.
        EXPECT_EQ(channel.SubscriberCount("ge_x", "ui"), 3);
    }
}

TEST_F(PublishSubscribeTest, AValuesHandlerTakesEveryCountAndIsContainedAndUnsubscribed)
{
    // A values handler gets the whole argument array, so no argument count is a misfit for it,
    // unlike the int handler subscribed next to it.
    auto receipt = m_Channel.SubscribeValues("ge_any", "ui",
                                             PublishSubscribeSystem::ValuesHandler([this](const ObjectArray& values) {
                                                 // Throws before recording, so the publication with
                                                 // three values leaves no entry in m_Calls.
                                                 if (values.size() == 3)
                                                     throw InvalidOperationException("three");
                                                 m_Calls.push_back(std::to_string(values.size()));
                                             }));
    m_Channel.Subscribe("ge_any", "ui", MyAction<int>([this](int v) { m_Calls.push_back("int" + std::to_string(v)); }));
    // No arguments give "0" and pass over the int handler; one gives "1" and then "int5"; three
    // make the values handler throw and do not fit the int one; fourteen give "14".
    m_Channel.Publish("ge_any", "ui");
    m_Channel.Publish("ge_any", "ui", MakeArgs(5));
    m_Channel.Publish("ge_any", "ui", MakeArgs(1, std::string("a"), 2.5f));
    m_Channel.Publish("ge_any", "ui", MakeArgs(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"0", "1", "int5", "14"}));
    // Exactly one error line, so the publications that do not fit the int handler are not logged
    // as errors.
    EXPECT_EQ(Lines(Log_Type::LT_Error).size(), 1u) << "the throw is contained and logged";
    // The receipt of a values handler goes through the same Unsubscribe as the others, and the int
    // handler stays.
    m_Channel.Unsubscribe(receipt);
    EXPECT_EQ(m_Channel.SubscriberCount("ge_any", "ui"), 1);
    m_Calls.clear();
    m_Channel.Publish("ge_any", "ui", MakeArgs(6));
    EXPECT_EQ(m_Calls, std::vector<std::string>{"int6"});
}

TEST_F(PublishSubscribeTest, AHandlerWhoseParametersDoNotFitIsSkippedAndLoggedOnce)
{
    for (bool logicChannel : {true, false}) {
        SCOPED_TRACE(logicChannel ? "logic channel" : "graphics channel");
        PublishSubscribeSystem channel;
        channel.SetRunInLogicThread(logicChannel);
        m_Lines.clear();
        m_Calls.clear();
        // Three signatures on one topic, so that each publication below fits exactly one of them.
        channel.Subscribe("ge_two", "ui", MyAction<int, int>([this](int, int) { m_Calls.push_back("two"); }));
        channel.Subscribe("ge_two", "ui",
                          MyAction<int>([this](int v) { m_Calls.push_back("one" + std::to_string(v)); }));
        channel.Subscribe("ge_two", "ui",
                          MyAction<std::string, int>([this](std::string, int) { m_Calls.push_back("text"); }));
        // Value 1 skips and logs the two-int and the text handler, and value 2 skips the same two
        // silently. The pair of text and 2 has the right count for the two-int handler but the
        // wrong type; only the one-int handler is new to the log there, which makes three debug
        // lines.
        channel.Publish("ge_two", "ui", MakeArgs(1));
        channel.Publish("ge_two", "ui", MakeArgs(2));
        channel.Publish("ge_two", "ui", MakeArgs(std::string("a"), 2));
        EXPECT_EQ(m_Calls, (std::vector<std::string>{"one1", "one2", "text"}));
        EXPECT_TRUE(Lines(Log_Type::LT_Error).empty());
        // Once per handler: the two-int one, the text one, and the one-int one
        // on the last publication.
        const auto debug = Lines(Log_Type::LT_Debug);
        ASSERT_EQ(debug.size(), 3u);
        EXPECT_EQ(debug[0].rfind("[Debug]:PublishSubscribe.Publish(ge_two,ui) handler ", 0), 0u) << debug[0];
        EXPECT_NE(debug[0].find("does not take the 1 argument(s), skipped"), std::string::npos) << debug[0];

        // A handler without parameters fits a publication without arguments.
        channel.Subscribe("ge_none", "ui", MyAction<>([this] { m_Calls.push_back("none"); }));
        channel.Publish("ge_none", "ui");
        EXPECT_EQ(m_Calls.back(), "none");
    }
}

TEST_F(PublishSubscribeTest, ReceiptsUnsubscribeTheLaterEqualHandler)
{
    Listener listener{&m_Calls, "l"};
    // Subscribing the same bound handler twice makes two entries that compare equal. A receipt
    // finds its entry by that equality, so either receipt can take off either entry.
    auto handler = MyAction<int>::Bind(&listener, &Listener::OnEvent, "OnEvent");
    auto first = m_Channel.Subscribe("ge_x", "ui", handler);
    auto second = m_Channel.Subscribe("ge_x", "ui", handler);
    m_Channel.Publish("ge_x", "ui", MakeArgs(1));
    EXPECT_EQ(m_Calls.size(), 2u);

    m_Channel.Unsubscribe(first);
    EXPECT_EQ(m_Channel.SubscriberCount("ge_x", "ui"), 1);
    m_Channel.Unsubscribe(first);  // removes the other equal one
    EXPECT_EQ(m_Channel.SubscriberCount("ge_x", "ui"), 0);
    // Receipts with no match, of a foreign type or without a value are passed over without a
    // throw.
    m_Channel.Unsubscribe(second);  // nothing left to remove
    m_Channel.Unsubscribe(std::any(42));
    m_Channel.Unsubscribe(std::any());

    // Drops the lines of the first publication, so the exact comparison below sees those of the
    // next one alone.
    m_Lines.clear();
    m_Channel.Publish("ge_x", "ui", MakeArgs(2));
    EXPECT_EQ(Lines(Log_Type::LT_Error),
              (std::vector<std::string>{"[Error]:Publish ge_x ui, Subscriber is null, Remove it"}));
    // A count of 0 means the topic exists without handlers, and -1 means there is no such topic.
    // Unsubscribing the last handler leaves the empty topic behind; the next publication logs the
    // error and removes it.
    EXPECT_EQ(m_Channel.SubscriberCount("ge_x", "ui"), -1);
    m_Lines.clear();
    // With the topic gone this is an ordinary publication nobody hears: one trace line and no
    // error.
    m_Channel.Publish("ge_x", "ui", MakeArgs(3));
    EXPECT_TRUE(Lines(Log_Type::LT_Error).empty());
    EXPECT_EQ(Lines(Log_Type::LT_Info).size(), 1u);
    EXPECT_EQ(m_Calls.size(), 2u);
}

// Many handlers on one topic, each taken off by its receipt in an order
// unlike the one they came in: the others stay, in their order.
TEST_F(PublishSubscribeTest, EachReceiptTakesOffItsOwnHandlerAmongMany)
{
    // Filled completely before anything is bound. Bind is given the address of an element, and a
    // later push_back could move the elements away from it.
    std::vector<Listener> listeners;
    for (int i = 0; i < 8; ++i)
        listeners.push_back({&m_Calls, std::to_string(i)});
    std::vector<PublishSubscribeSystem::Receipt> receipts;
    for (Listener& listener : listeners)
        receipts.push_back(
            m_Channel.Subscribe("ge_x", "ui", MyAction<int>::Bind(&listener, &Listener::OnEvent, "OnEvent")));
    // Taking off 5, 0, 7 and 3 leaves 1, 2, 4 and 6. Each handler has its own listener, so no two
    // are equal and each receipt matches one entry.
    for (int i : {5, 0, 7, 3})
        m_Channel.Unsubscribe(receipts[std::size_t(i)]);
    m_Channel.Publish("ge_x", "ui", MakeArgs(1));
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"1:1", "2:1", "4:1", "6:1"}));
    EXPECT_EQ(m_Channel.SubscriberCount("ge_x", "ui"), 4);
}

TEST_F(PublishSubscribeTest, ChangesDuringAPublicationTakeEffectFromTheNextOne)
{
    // Captured by reference, because it gets its value only after the first handler has been
    // subscribed.
    PublishSubscribeSystem::Receipt later;
    m_Channel.Subscribe("ge_x", "ui", MyAction<>([this, &later] {
                            m_Calls.push_back("first");
                            m_Channel.Subscribe("ge_x", "ui", MyAction<>([this] { m_Calls.push_back("added"); }));
                            m_Channel.Unsubscribe(later);
                        }));
    later = m_Channel.Subscribe("ge_x", "ui", MyAction<>([this] { m_Calls.push_back("later"); }));

    // The first handler adds one and takes "later" off, yet this publication still runs "later"
    // and not "added".
    m_Channel.Publish("ge_x", "ui");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"first", "later"}));
    m_Calls.clear();
    // Runs the handler added last time. The one that is added during this run has to wait again,
    // so "added" appears once.
    m_Channel.Publish("ge_x", "ui");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(PublishSubscribeTest, KeysAreJoinedTextAndProxyHearsOnlyItsTopic)
{
    // The key is the group, a '#' and the event name: "a#b" with "c" and "a" with "b#c" both
    // become "a#b#c". Names containing '#' can therefore meet on one topic.
    m_Channel.Subscribe("c", "a#b", MyAction<>([this] { m_Calls.push_back("joined"); }));
    m_Channel.Publish("b#c", "a");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"joined"}));

    m_Channel.ProxySubscribe(
        MyAction<ProxyPublishData>([this](ProxyPublishData d) { m_Calls.push_back(d.m_EventName); }));
    // An ordinary publication does not reach the proxy handler, so the count stays at the one call
    // from before.
    m_Channel.Publish("ge_other", "ui");
    EXPECT_EQ(m_Calls.size(), 1u);
    // The proxy handler listens on this fixed topic and takes a single ProxyPublishData argument,
    // so the data has to be wrapped as the one element of the array.
    m_Channel.Publish("sys_proxy_publish", "sys", ObjectArray{std::any(ProxyPublishData{"ge_y", "ui", {}})});
    EXPECT_EQ(m_Calls.back(), "ge_y");
}

TEST_F(PublishSubscribeTest, HandlersEndWithTheirOwner)
{
    auto owner = std::make_shared<int>(0);
    // The channel gets only a weak pointer, so the subscription does not keep the owner alive.
    m_Channel.Subscribe("ge_x", "ui", MyAction<>([this] { m_Calls.push_back("owned"); }),
                        std::weak_ptr<const void>(owner));
    {
        // The receipts unsubscribe when this block ends, so "scoped" is gone before the second
        // publication.
        ScopedReceipts receipts;
        receipts.Add(m_Channel, m_Channel.Subscribe("ge_x", "ui", MyAction<>([this] { m_Calls.push_back("scoped"); })));
        m_Channel.Publish("ge_x", "ui");
        EXPECT_EQ(m_Calls, (std::vector<std::string>{"owned", "scoped"}));
    }
    owner.reset();
    m_Calls.clear();
    m_Channel.Publish("ge_x", "ui");
    EXPECT_TRUE(m_Calls.empty());
    // The expired handler is dropped as well.
    EXPECT_EQ(m_Channel.SubscriberCount("ge_x", "ui"), 0);
}

}
