#pragma once
// Publishes an event on the logic channel of the bridge.  Kept apart from
// the object model's headers: the bridge and the skill records both name a
// SkillCategory, so one file cannot include both.

#include <string>

#include "Common/Foundation/ObjectArray.h"

class AiLogicEvent {
public:
    static void Publish(const std::string& evt, const std::string& group, ObjectArray args);
};
