#pragma once
// A logic-channel publication kept for later, as a row of a table of
// requests: made from a topic of the catalogue and its values, so a row
// whose values do not fit its topic does not compile, as a direct
// publication would not.  Queued rows go through LogicSystem (queued for
// the logic thread, which the test runs); OnChannel rows publish at once
// on the logic channel, for a test thread that plays the logic thread.
// The ...ByName forms keep a publication that the catalogue cannot express
// on purpose (a wrong type or group that the handler must skip or tolerate).

#include <functional>
#include <string>
#include <utility>

#include "Common/Foundation/ObjectArray.h"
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

inline LogicPublication QueuedByName(std::string name, std::string group, ObjectArray args = {})
{
    return {name, [name, group = std::move(group), args = std::move(args)] {
                LogicSystem::PublishLogicEvent(name, group, args);
            }};
}

inline LogicPublication OnChannelByName(std::string name, std::string group, ObjectArray args = {})
{
    return {name, [name, group = std::move(group), args = std::move(args)] {
                GfxSystem::EventChannelForLogic().Publish(name, group, args);
            }};
}

}  // namespace LobbyTests
