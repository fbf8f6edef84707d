#pragma once
// The handlers of the mini-map's three buttons: back to the town's gate
// (the player's own character walks there, on the logic thread), and the
// field map and field boss windows.  Main thread.

#include "Platform/Engine/Core/Component.h"

class MiniMapButtonEvents : public Engine::Component {
public:
    static constexpr const char* c_BigMapWindow = "FieldMapUI";
    static constexpr const char* c_BossWindow = "FieldBossInfoUI";

    void BackButtonClick();
    void BigMapButtonClick();
    void BossButtonClick();
};
