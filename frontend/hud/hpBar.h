#pragma once
// The health bar above a character: each frame, after the frame's movement,
// it stands `height` above the character and shows Blood / MaxBlood of the
// character's shared state record; it hides itself when the character dies
// and stays hidden once it has.  "ge_ui_unsubscribe" destroys a started bar.
// A bar without its progress bar still follows and still hides.  The values
// are the bridge's atomics, read on the main thread.  Main thread.
//
// The progress bar is the UIProgressBar on the bar's own object.

#include <memory>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/toolkitui/HeadBarWidget.h"

namespace Engine {
class GameObject;
}

class hpBar final : public HeadBarWidget {
public:
    static constexpr float c_DefaultHeight = 3.2f;
    static constexpr float c_NpcMargin = 0.05f;
    static constexpr float c_PlayerMargin = 0.85f;

    hpBar() = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void StartForShow() override;
    void SetPlayerGameObject(Engine::GameObject* character, std::shared_ptr<SharedGameObjectInfo> info) override;
    // Drops the receipts and destroys the bar's object.
    void UnSubscribe();

    float height = c_DefaultHeight;
    // The progress bar on the bar's own object.
    Ui::WidgetRef<Ui::UIProgressBar> ul;
    Engine::GameObject* Character() const { return playergo.Get(); }
    // The world point the bar was last anchored at.
    const Engine::Vector3& Anchor() const { return m_Anchor; }

protected:
    void OnFrame() override;

private:
    void Follow();

    Engine::ObjectRef<Engine::GameObject> playergo;
    std::shared_ptr<SharedGameObjectInfo> SharedInfo;
    Engine::Vector3 m_Anchor;
};
