#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GfxLogicBridge/EventTopic.h"
#include "GfxLogicBridge/GfxTopics.h"

namespace {

constexpr GfxTopic<std::int32_t, std::string> c_Score{"ge_test_score", "ui"};
constexpr GfxTopic<std::string, std::any, MyAction<std::int32_t>> c_Slots{"ge_test_slots", "ui"};

// A typed publication is the argument array a subscriber by name receives,
// and a publication by name reaches a typed subscriber: at run time a topic is
// its name and group, so the story scripts and the room relay still meet the
// typed handlers.
TEST(EventTopicTest, TypedAndNamedUsesMeetOnTheSameTopic)
{
    GfxEventChannel channel;
    std::vector<std::string> calls;
    channel.Subscribe(c_Score, [&calls](std::int32_t score, const std::string& who) {
        calls.push_back("typed " + who + " " + std::to_string(score));
    });
    channel.Subscribe("ge_test_score", "ui",
                      MyAction<std::int32_t, std::string>([&calls](std::int32_t s, std::string w) {
                          calls.push_back("named " + w + " " + std::to_string(s));
                      }));
    channel.Publish(c_Score, 7, "ann");
    channel.Publish("ge_test_score", "ui", MakeArgs(8, std::string("bob")));
    EXPECT_EQ(calls, (std::vector<std::string>{"typed ann 7", "named ann 7", "typed bob 8", "named bob 8"}));
    EXPECT_EQ(channel.SubscriberCount(c_Score), 2);
}

// Each value is boxed as its slot's type: a text literal as std::string, a
// boxed slot as the value itself (never an any inside an any, an empty one
// stays empty).
TEST(EventTopicTest, ValuesAreBoxedAsTheirSlotsTypes)
{
    MyAction<std::int32_t> callback([](std::int32_t) {});
    const ObjectArray filled = c_Slots.Box("text", std::string("caption"), callback);
    ASSERT_EQ(filled.size(), 3u);
    EXPECT_EQ(std::any_cast<std::string>(filled[0]), "text");
    EXPECT_EQ(std::any_cast<std::string>(filled[1]), "caption");
    EXPECT_NE(std::any_cast<MyAction<std::int32_t>>(&filled[2]), nullptr);

    const ObjectArray empty = c_Slots.Box(std::string("text"), std::any(), callback);
    EXPECT_FALSE(empty[1].has_value());
    const ObjectArray literal = c_Slots.Box("text", "caption", callback);
    EXPECT_EQ(std::any_cast<std::string>(literal[1]), "caption");
}

// Receipts and lifetime tokens end typed subscriptions as they end named ones.
TEST(EventTopicTest, ReceiptsAndLifetimesEndTypedSubscriptions)
{
    GfxEventChannel channel;
    int heard = 0;
    auto owner = std::make_shared<int>(0);
    channel.Subscribe(
        c_Score, [&heard](std::int32_t, const std::string&) { ++heard; }, std::weak_ptr<const void>(owner));
    {
        ScopedReceipts receipts;
        receipts.Add(channel, channel.Subscribe(c_Score, [&heard](std::int32_t, const std::string&) { heard += 10; }));
        channel.Publish(c_Score, 1, "a");
        EXPECT_EQ(heard, 11);
    }
    owner.reset();
    channel.Publish(c_Score, 1, "a");
    EXPECT_EQ(heard, 11);
    EXPECT_EQ(channel.SubscriberCount(c_Score), 0);
}

// A catalogue topic keeps the system's texts exactly.
TEST(EventTopicTest, CatalogueTopicsKeepTheirTexts)
{
    EXPECT_EQ(GfxTopics::GeShowDialog.Name(), "ge_show_dialog");
    EXPECT_EQ(GfxTopics::GeShowDialogHall.Name(), "ge_show_dialog");
    EXPECT_EQ(GfxTopics::GeShowDialog.Group(), "ui");
    EXPECT_EQ(GfxTopics::GeShowSelectRobot.Name(), "ge_showSelectRobot");
}

}
