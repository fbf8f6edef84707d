#pragma once
// One section of the launch sequence: synchronous set-up, a routine stepped
// once per frame, synchronous wind-up, and the section that follows (none
// ends the chain).

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Core/Routine.h"

class ILaunchState {
public:
    virtual ~ILaunchState() = default;
    virtual void StartSection() = 0;
    virtual Engine::Routine ProcessSection() = 0;
    virtual void EndSection() = 0;
    virtual std::unique_ptr<ILaunchState> NextSection() = 0;
    virtual std::int32_t SectionPercent() const = 0;
    virtual std::string Name() const = 0;
    // The logic cannot run without this section: when it fails the launch
    // stops instead of going on with the next section.
    virtual bool IsCritical() const { return false; }
};
