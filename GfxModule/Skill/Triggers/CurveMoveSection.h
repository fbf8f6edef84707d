#pragma once
// One piece of a scripted path: constant acceleration for a span of time,
// in the frame the owning trigger moves in (x right, y up, z forward).
// Shared by the curve movement triggers and the camera move trigger.

#include <memory>

#include "Platform/Engine/Math/Vector3.h"
#include "SkillSystem/TrigerRunState.h"

// Where a run is in a section; a copy of the section starts it fresh.
struct MoveSectionRun {
    // Movement clock at the section's start and at its last step, seconds.
    float startTime = 0.0f;
    float lastUpdateTime = 0.0f;
    Engine::Vector3 curSpeedVect;
    // Homing state of the target-following curve.
    bool correct = false;
    bool isHeight = false;
    bool isOnce = false;
    bool isStep1 = true;
    int status = 90;
};

class MoveSectionInfo : private TrigerRunState<MoveSectionRun> {
public:
    // The loaded values and fresh run state (the section's copy).
    std::shared_ptr<MoveSectionInfo> Clone() const { return std::make_shared<MoveSectionInfo>(*this); }

    // Lower bound of a duration derived from a distance, seconds.
    float minMoveTime = 0.0f;
    float moveTime = 0.0f;
    Engine::Vector3 speedVect;
    Engine::Vector3 accelVect;
    using MoveSectionRun::correct;
    using MoveSectionRun::curSpeedVect;
    using MoveSectionRun::isHeight;
    using MoveSectionRun::isOnce;
    using MoveSectionRun::isStep1;
    using MoveSectionRun::lastUpdateTime;
    using MoveSectionRun::startTime;
    using MoveSectionRun::status;
    float rangeCoefficient = 10.0f;
    float curvCoefficient = 1.5f;
    float heightSpeedCofficient = 2.0f;
};
