#pragma once
// Raises "OnFingerDown" in the frame a finger goes down.

#include <string>

#include "frontend/input/touch/FingerEventDetector.h"

class FingerDown final : public FingerEventDetectorOf<FingerDownEvent> {
public:
    FingerEventHandler OnFingerDown;
    std::string MessageName = "OnFingerDown";

    FingerDown() = default;
    FingerDown(const FingerDown& other);

    void ProcessFinger(TouchManager::Finger& finger) override;
    void ReadFields(Engine::FieldReader& fields) override;
};
