#pragma once
// The finger slots of a touch screen.  The slot of a touch is its finger id,
// which stays the same while the finger touches the screen; ids of 5 or more
// have no slot.  A touch in its ended or cancelled phase reads as up in the
// frame the engine reports the end.

#include <array>

#include "Platform/Engine/Input/Input.h"
#include "frontend/input/touch/InputProvider.h"

class TouchInputProvider final : public InputProvider {
public:
    static constexpr int maxTouches = 5;

    TouchInputProvider() { finger2touchMap.fill(-1); }
    TouchInputProvider(const TouchInputProvider&) = default;

    int MaxSimultaneousFingers() const override { return maxTouches; }
    void GetInputState(int fingerIndex, bool& down, Engine::Vector2& position) override;
    void RefreshForFrame() override;

    bool HasValidTouch(int fingerIndex) const;
    // The slot's touch, or an all-zero touch.
    const Engine::Touch& GetTouch(int fingerIndex) const;

    void OnUpdate() override;

private:
    void UpdateFingerTouchMap();

    std::array<int, maxTouches> finger2touchMap{};
    int m_MappedFrame = -1;
    static const Engine::Touch nullTouch;
};
