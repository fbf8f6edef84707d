#pragma once
// The frame-rate label on the root object: "FPS: " and the rate over the
// last second or more of game time, with two decimals, drawn by the
// immediate-mode interface near the bottom right corner of the screen.

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/Rect.h"

class FPSCounter : public Engine::Component {
public:
    static constexpr float updateTime = 1.0f;
    static constexpr float c_LabelWidth = 100.0f;
    static constexpr float c_LabelHeight = 20.0f;
    // The box's left edge from the right of the screen, and its top from
    // the bottom.
    static constexpr float c_FromRight = 100.0f;
    static constexpr float c_FromBottom = 45.0f;

    void OnUpdate() override;
    void OnGUI() override;
    const std::string& Text() const { return fps; }
    // Where the label goes on the current screen.
    static Ui::Rect LabelBox();

private:
    float frames = 0;
    float time = 0;
    std::string fps;
};
