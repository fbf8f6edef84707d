#pragma once
// Raises "OnFingerUp" in the frame a finger goes up, with how long it was
// down, and puts the touch state back to Regognizer at every finger-up.

#include <string>

#include "frontend/input/touch/FingerEventDetector.h"

class FingerUp final : public FingerEventDetectorOf<FingerUpEvent> {
public:
    FingerEventHandler OnFingerUp;
    std::string MessageName = "OnFingerUp";

    FingerUp() = default;
    FingerUp(const FingerUp& other);

    void ProcessFinger(TouchManager::Finger& finger) override;
    void ReadFields(Engine::FieldReader& fields) override;
};
