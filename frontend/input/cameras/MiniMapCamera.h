#pragma once
// On the camera that renders the mini-map: after all frame updates it looks
// straight down, with the world's z axis up on the picture, whatever its
// parent's turn.  Main thread only.

#include "Platform/Engine/Core/Component.h"

class MiniMapCamera : public Engine::Component {
public:
    // Registers the component type under "MiniMapCamera" (idempotent).
    static void RegisterComponent();
    void OnLateUpdate() override;
};
