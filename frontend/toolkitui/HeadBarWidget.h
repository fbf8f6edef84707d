#pragma once
// What the window root needs of an overhead health bar ("PVPAllyHpBar",
// "PVPEnemyHpBar"): the bar's component is the battle HUD's, above the
// toolkit, so the root reaches it through this base.  Main thread.

#include <memory>

#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}
class SharedGameObjectInfo;

class HeadBarWidget : public WindowBase {
public:
    // Holds a subscription to "ge_ui_unsubscribe", on which the bar
    // destroys itself.
    virtual void StartForShow() = 0;
    // Binds (or binds again) the bar to a character and its shared record.
    virtual void SetPlayerGameObject(Engine::GameObject* character, std::shared_ptr<SharedGameObjectInfo> info) = 0;

protected:
    HeadBarWidget()
        : WindowBase(WindowFamily::Hud)
    { }
    HeadBarWidget(const HeadBarWidget& other) = default;
};
