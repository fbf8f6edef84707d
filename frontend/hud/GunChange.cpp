/*
 * Switches the window's whole game object on and off; no flag of its own records the state.
 */
#include "frontend/hud/GunChange.h"

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"

void GunChange::OnInit() { GetGameObject().SetActive(false); }

void GunChange::SetActive(bool active) { GetGameObject().SetActive(active); }
