#pragma once
// Two finger slots from the mouse: slot 0 is the left button, slot 1 the
// right one, both at the mouse position.  The object made from the mouse
// template is named "MouseInput"; the two-finger rule of the finger events
// tells mouse input by that name.

#include <string_view>

#include "frontend/input/touch/InputProvider.h"

class MouseInputProvider final : public InputProvider {
public:
    static constexpr int maxFingers = 2;
    static constexpr std::string_view ObjectName = "MouseInput";

    int MaxSimultaneousFingers() const override { return maxFingers; }
    void GetInputState(int fingerIndex, bool& down, Engine::Vector2& position) override;
};
