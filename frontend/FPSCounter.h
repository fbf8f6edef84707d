#pragma once
// The frame-rate label on the root object: "FPS: " and the rate over the
// last second or more, with two decimals.

#include <string>

#include "Platform/Engine/Component.h"

class FPSCounter : public Engine::Component {
public:
    static constexpr float updateTime = 1.0f;
    void OnUpdate() override;
    const std::string& Text() const { return fps; }

private:
    float frames = 0;
    float time = 0;
    std::string fps;
};
