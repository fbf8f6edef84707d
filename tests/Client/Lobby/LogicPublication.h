#pragma once
// A logic-channel publication kept for later, as a row of a table of
// requests: made from a topic of the catalogue and its values, so a row
// whose values do not fit its topic does not compile, as a direct
// publication would not.  Queued rows go through LogicSystem (queued for
// the logic thread, which the test runs); OnChannel rows publish at once
// on the logic channel, for a test thread that plays the logic thread.

#include <functional>
#include <string>
#include <utility>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace LobbyTests {

struct LogicPublication {
    // The event name, for a trace.
    std::string Name;
    std::function<void()> Send;
};

template <class... A, class... P>
LogicPublication Queued(const LogicTopic<A...>& topic, P&&... values)
{
    return {topic.NameText(),
            [&topic, ... values = std::forward<P>(values)] { LogicSystem::PublishLogicEvent(topic, values...); }};
}

template <class... A, class... P>
LogicPublication OnChannel(const LogicTopic<A...>& topic, P&&... values)
{
    return {topic.NameText(), [&topic, ... values = std::forward<P>(values)] {
                GfxSystem::EventChannelForLogic().Publish(topic, values...);
            }};
}

}  // namespace LobbyTests
