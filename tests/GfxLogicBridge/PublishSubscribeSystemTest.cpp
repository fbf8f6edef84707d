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
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            m_Lines.push_back({type, std::move(text)});
        }));
    }
    void TearDown() override { LogSystem::SetOnOutput({}); }

    std::vector<std::string> Lines(Log_Type type) const
    {
        std::vector<std::string> out;
        for (const auto& [t, text] : m_Lines)
            if (t == type)
                out.push_back(text);
        return out;
    }

    PublishSubscribeSystem m_Channel;
    std::vector<std::pair<Log_Type, std::string>> m_Lines;
    std::vector<std::string> m_Calls;
};

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnEvent(int value) { calls->push_back(name + ":" + std::to_string(value)); }
};

TEST_F(PublishSubscribeTest, HandlersRunOldestFirstAndFirstFailureEndsThePublication)
{
    m_Channel.Subscribe("ge_x", "ui", MyAction<int>([this](int v) { m_Calls.push_back("a" + std::to_string(v)); }));
    m_Channel.Subscribe("ge_x", "ui", MyAction<int>([](int) { throw InvalidOperationException("boom"); }));
    m_Channel.Subscribe("ge_x", "ui", MyAction<int>([this](int v) { m_Calls.push_back("c" + std::to_string(v)); }));

    m_Channel.Publish("ge_x", "ui", MakeArgs(7));

    EXPECT_EQ(m_Calls, (std::vector<std::string>{"a7"}));
    EXPECT_EQ(Lines(Log_Type::LT_Info), (std::vector<std::string>{"[Info]:Publish ge_x ui"}));
    const auto errors = Lines(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[Error]:PublishSubscribe.Publish(ge_x,ui) exception:boom\n", 0), 0u);
    // The failing handler stays subscribed; the channel stays usable.
    EXPECT_EQ(m_Channel.SubscriberCount("ge_x", "ui"), 3);
}

TEST_F(PublishSubscribeTest, GraphicsChannelFailsTheSameWaySilently)
{
    m_Channel.SetRunInLogicThread(false);
    m_Channel.Subscribe("ge_x", "ui", MyAction<>([this] { m_Calls.push_back("a"); }));
    m_Channel.Subscribe("ge_x", "ui", MyAction<>([] { throw InvalidOperationException("boom"); }));
    m_Channel.Subscribe("ge_x", "ui", MyAction<>([this] { m_Calls.push_back("c"); }));
    m_Channel.Publish("ge_x", "ui");
    m_Channel.Publish("ge_none", "ui");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(m_Lines.empty());
}

TEST_F(PublishSubscribeTest, ArgumentsThatDoNotFitFailAtThatHandler)
{
    m_Channel.Subscribe("ge_two", "ui", MyAction<int, int>([this](int, int) { m_Calls.push_back("two"); }));
    m_Channel.Publish("ge_two", "ui", MakeArgs(1));
    m_Channel.Publish("ge_two", "ui", MakeArgs(std::string("a"), 2));
    EXPECT_TRUE(m_Calls.empty());
    EXPECT_EQ(Lines(Log_Type::LT_Error).size(), 2u);

    m_Channel.Subscribe("ge_none", "ui", MyAction<>([this] { m_Calls.push_back("none"); }));
    m_Channel.Publish("ge_none", "ui");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"none"}));
}

TEST_F(PublishSubscribeTest, ReceiptsUnsubscribeTheLaterEqualHandler)
{
    Listener listener{&m_Calls, "l"};
    auto handler = MyAction<int>::Bind(&listener, &Listener::OnEvent, "OnEvent");
    auto first = m_Channel.Subscribe("ge_x", "ui", handler);
    auto second = m_Channel.Subscribe("ge_x", "ui", handler);
    m_Channel.Publish("ge_x", "ui", MakeArgs(1));
    EXPECT_EQ(m_Calls.size(), 2u);

    m_Channel.Unsubscribe(first);
    EXPECT_EQ(m_Channel.SubscriberCount("ge_x", "ui"), 1);
    m_Channel.Unsubscribe(first);  // removes the other equal one
    EXPECT_EQ(m_Channel.SubscriberCount("ge_x", "ui"), 0);
    m_Channel.Unsubscribe(second);  // nothing left to remove
    m_Channel.Unsubscribe(std::any(42));
    m_Channel.Unsubscribe(std::any());

    m_Lines.clear();
    m_Channel.Publish("ge_x", "ui", MakeArgs(2));
    EXPECT_EQ(Lines(Log_Type::LT_Error),
              (std::vector<std::string>{"[Error]:Publish ge_x ui, Subscriber is null, Remove it"}));
    EXPECT_EQ(m_Channel.SubscriberCount("ge_x", "ui"), -1);
    m_Lines.clear();
    m_Channel.Publish("ge_x", "ui", MakeArgs(3));
    EXPECT_TRUE(Lines(Log_Type::LT_Error).empty());
    EXPECT_EQ(Lines(Log_Type::LT_Info).size(), 1u);
    EXPECT_EQ(m_Calls.size(), 2u);
}

TEST_F(PublishSubscribeTest, ChangesDuringAPublicationTakeEffectFromTheNextOne)
{
    PublishSubscribeSystem::Receipt later;
    m_Channel.Subscribe("ge_x", "ui", MyAction<>([this, &later] {
                            m_Calls.push_back("first");
                            m_Channel.Subscribe("ge_x", "ui", MyAction<>([this] { m_Calls.push_back("added"); }));
                            m_Channel.Unsubscribe(later);
                        }));
    later = m_Channel.Subscribe("ge_x", "ui", MyAction<>([this] { m_Calls.push_back("later"); }));

    m_Channel.Publish("ge_x", "ui");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"first", "later"}));
    m_Calls.clear();
    m_Channel.Publish("ge_x", "ui");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(PublishSubscribeTest, KeysAreJoinedTextAndProxyHearsOnlyItsTopic)
{
    m_Channel.Subscribe("c", "a#b", MyAction<>([this] { m_Calls.push_back("joined"); }));
    m_Channel.Publish("b#c", "a");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"joined"}));

    m_Channel.ProxySubscribe(
        MyAction<ProxyPublishData>([this](ProxyPublishData d) { m_Calls.push_back(d.m_EventName); }));
    m_Channel.Publish("ge_other", "ui");
    EXPECT_EQ(m_Calls.size(), 1u);
    m_Channel.Publish("sys_proxy_publish", "sys", ObjectArray{std::any(ProxyPublishData{"ge_y", "ui", {}})});
    EXPECT_EQ(m_Calls.back(), "ge_y");
}

TEST_F(PublishSubscribeTest, HandlersEndWithTheirOwner)
{
    auto owner = std::make_shared<int>(0);
    m_Channel.Subscribe("ge_x", "ui", MyAction<>([this] { m_Calls.push_back("owned"); }),
                        std::weak_ptr<const void>(owner));
    {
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
