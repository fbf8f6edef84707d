// Each case below must not compile; case 0 must.  The CTest test
// EventTopics.MismatchDoesNotCompile compiles this file once per case
// (scripts/check-topic-mismatch.py) and expects each case's diagnostic.
//
// CASE 1: the handler's parameter types differ from the topic's
// CASE 2: the handler's parameter types differ from the topic's
// CASE 3: a value's type differs from the topic's
// CASE 4: the number of values differs from the topic's
// CASE 5: the topic belongs to the other channel
// CASE 6: a logic-channel topic cannot be published by a room

#include <cstdint>
#include <string>

#include "GfxLogicBridge/GfxEventChannels.h"

void Cases(GfxEventChannels& channels)
{
    GfxEventChannel& gfx = channels.ForGfx();
    // The right types: what every case below gets wrong once.
    gfx.Subscribe(GfxTopics::GeLoginResult, MyAction<std::int32_t, std::string>([](std::int32_t, std::string) {}));
    gfx.Subscribe(GfxTopics::GeLoginResult, [](std::int32_t, const std::string&) {});
    gfx.Publish(GfxTopics::GeFriendOnline, std::uint64_t{7});
    gfx.Publish(GfxTopics::GeLoginResult, 0, "account");
    channels.ForLogic().Publish(LogicTopics::GeChangeScene, 3);
#if TOPIC_CASE == 1
    // A delegate whose parameters are not the topic's.
    gfx.Subscribe(GfxTopics::GeLoginResult, MyAction<std::int32_t, std::int32_t>([](std::int32_t, std::int32_t) {}));
#elif TOPIC_CASE == 2
    // A lambda that would take the values through a conversion.
    gfx.Subscribe(GfxTopics::GeLoginResult, [](std::int64_t, const std::string&) {});
#elif TOPIC_CASE == 3
    // An int where the topic carries a std::uint64_t.
    gfx.Publish(GfxTopics::GeFriendOnline, 7);
#elif TOPIC_CASE == 4
    gfx.Publish(GfxTopics::GeLoginResult, 0);
#elif TOPIC_CASE == 5
    gfx.Publish(LogicTopics::GeChangeScene, 3);
#elif TOPIC_CASE == 6
    // A world command marked as one a room may publish.
    static constexpr LogicTopic<std::int32_t> s_RoomSceneChange{"ge_change_scene", "game", TopicPublisher::Room};
    channels.ForLogic().Publish(s_RoomSceneChange, 3);
#endif
}
