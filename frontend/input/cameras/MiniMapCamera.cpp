/*
 * Rewrites the transform's rotation in every late update, so a turn made earlier that frame does
 * not last.
 */
#include "frontend/input/cameras/MiniMapCamera.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Transform.h"

void MiniMapCamera::RegisterComponent() { Engine::ComponentRegistry::Register<MiniMapCamera>("MiniMapCamera"); }

void MiniMapCamera::OnLateUpdate() { GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f}); }
