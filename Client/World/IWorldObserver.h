#pragma once
// What the world tells whoever watches it (the offline battle's summary), on
// the logic thread.  Observers are registered with the world's observers at
// start-up (the composition root) and outlive their registration.

#include <cstdint>
#include <string>

class IWorldObserver {
public:
    virtual ~IWorldObserver() = default;
    // A message of the battle guide handed to the stories ("guidemoved", "guideattacked").
    virtual void OnGuideMessage(const std::string& message) = 0;
    // A start or break of a skill the graphics side asked of a character, by category.
    virtual void OnSkillRequest(std::int32_t objectId, int category, bool start) = 0;
    // A start or break of an equipment skill the graphics side asked of a robot, by slot.
    virtual void OnEquipmentRequest(std::int32_t robotId, int slot, bool start) = 0;
};
