#pragma once
// Publishes an event on the logic channel of the bridge.  Kept apart from
// the object model's headers: the bridge and the skill records both name a
// SkillCategory, so one file cannot include both.

#include <string>
#include <utility>

#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/LogicTopics.h"

class AiLogicEvent {
public:
    template <class... A, class... P>
    static void Publish(const LogicTopic<A...>& topic, P&&... values)
    {
        PublishBoxed(topic.NameText(), topic.GroupText(), topic.Box(std::forward<P>(values)...));
    }

private:
    static void PublishBoxed(const std::string& evt, const std::string& group, ObjectArray args);
};
