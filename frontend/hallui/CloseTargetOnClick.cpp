/*
 * Registers the click handler under the name OnClick and, on a click, resolves the target afresh;
 * an unresolved target or one already switched off is left alone.
 */
#include "frontend/hallui/CloseTargetOnClick.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"

void CloseTargetOnClick::OnClick()
{
    Engine::Transform* target = Target.Resolve(*this);
    if (target && target->GetGameObject().ActiveSelf())
        target->GetGameObject().SetActive(false);
}

void CloseTargetOnClick::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &CloseTargetOnClick::OnClick);
}

void CloseTargetOnClick::ReadFields(Engine::FieldReader& fields) { Target.Read(fields, "Target"); }
