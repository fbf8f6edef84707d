#include "frontend/toolkitui/CloseOnClick.h"

Engine::GameObject* CloseOnClick::Target()
{
    Engine::Transform* target = m_Target.Resolve(*this);
    return target ? &target->GetGameObject() : nullptr;
}

void CloseOnClick::SetTarget(Engine::GameObject* target) { m_Target.Set(target ? &target->GetTransform() : nullptr); }

void CloseOnClick::OnClick()
{
    // Only the target's window knows how it closes; one that does not
    // answer is logged by the engine.
    if (Engine::GameObject* target = Target())
        target->SendMessage(c_Message);
}

void CloseOnClick::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &CloseOnClick::OnClick); }
