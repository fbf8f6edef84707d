#include "frontend/hallui/UIDragDropItemForQOR.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"

void UIDragDropItemForQOR::OnDragDropRelease(Engine::GameObject* surface)
{
    Engine::Destroy(&GetGameObject());
    if (IsClone() || CloneOnDrag() || !onRealse)
        return;
    // Taken first: the callback may set another one or drop this item.
    OnRealse released = onRealse;
    released(surface);
}
