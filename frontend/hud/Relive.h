#pragma once
// The relive panel ("UI/Relive"): its button ("Button") asks the logic to
// revive the player ("ge_player_relive", group "player") and closes the
// panel.  ReliveCtrl puts the panel under a parent object.  Main thread.

#include <span>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class Relive final : public WindowBase {
public:
    Relive()
        : WindowBase(WindowFamily::Hud)
    { }
    Relive(const Relive& other)
        : WindowBase(other)
        , m_Button(other.m_Button)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;
    // Sends the request once and destroys the panel.
    void OnBtnClick();

    Ui::WidgetRef<Ui::UIButton> m_Button;

protected:
    void OnInit() override;

private:
    bool m_Used = false;
};

class ReliveCtrl {
public:
    static ReliveCtrl& Instance();
    void Init(Engine::GameObject* father) { m_FatherGo = father; }
    // A copy of "UI/Relive" under the parent; nothing without the template
    // or the parent.  Returns the copy.
    Engine::GameObject* ShowReliveUi();

private:
    Engine::ObjectRef<Engine::GameObject> m_FatherGo;
};
