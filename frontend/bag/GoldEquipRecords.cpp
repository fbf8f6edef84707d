#include "frontend/bag/GoldEquipRecords.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/bag/GoldEquipUI.h"

namespace {

void SetChildActive(const Engine::Component& owner, const char* child, bool active)
{
    if (Engine::Transform* node = owner.GetTransform().Find(child))
        node->GetGameObject().SetActive(active);
}

bool ChildActive(const Engine::Component& owner, const char* child)
{
    Engine::Transform* node = owner.GetTransform().Find(child);
    return node && node->GetGameObject().ActiveSelf();
}

}

void ArtifactItem::SetSelected(bool selected) { SetChildActive(*this, "selected", selected); }

bool ArtifactItem::IsSelected() const { return ChildActive(*this, "selected"); }

void OnRuneItemClick::OnClick()
{
    auto* rune = GetGameObject().GetComponent<RuneItemManager>();
    auto* panel = GetGameObject().GetComponentInParent<GoldEquipUI>();
    if (!rune || !panel) {
        LogicSystem::LogicErrorLog("OnRuneItemClick: a rune cell without its rune or its inlay panel");
        return;
    }
    panel->RuneSlotClick(*rune);
}
