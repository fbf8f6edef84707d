#include "GfxLogicBridge/RoomTopics.h"

#include <algorithm>

namespace RoomTopics {

bool MayPublish(std::string_view name, std::string_view group)
{
    const std::span<const RoomTopicName> topics = Publishable();
    return std::any_of(topics.begin(), topics.end(),
                       [&](const RoomTopicName& topic) { return topic.Name == name && topic.Group == group; });
}

}
