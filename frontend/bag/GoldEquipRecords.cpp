/*
 * Turns presses on artifact and rune cells into calls on the panel above them. An artifact cell
 * wires its own button at start and passes itself upward by message name, so it does not depend on
 * the receiver's type; a rune cell finds its panel by type and calls RuneSlotClick directly.
 * Whether an artifact cell is selected is read back from its marker child, not from a field.
 */
#include "frontend/bag/GoldEquipRecords.h"

#include <any>

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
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

void ArtifactItem::SetSelected(bool selected) { SetChildActive(*this, "Selected", selected); }

bool ArtifactItem::IsSelected() const { return ChildActive(*this, "Selected"); }

void ArtifactItem::ReadFields(Engine::FieldReader& fields) { fields.Read("artifactIndex", artifactIndex); }

void ArtifactItem::OnStart()
{
    if (auto* button = GetGameObject().GetComponent<Ui::UIButton>()) {
        // The handler keeps a reference instead of this, so a press after the cell is gone finds
        // null and does nothing.
        Engine::ObjectRef<ArtifactItem> self(this);
        button->onClick.Add([self] {
            if (ArtifactItem* live = self.Get())
                live->OnClick();
        });
    }
}

Ui::UITexture* ArtifactItem::MyTexture()
{
    // The lookup runs once even when it finds nothing, and a texture given earlier through
    // SetMyTexture is kept.
    if (!m_TextureTaken) {
        m_TextureTaken = true;
        if (!myTexture.Get())
            myTexture = GetGameObject().GetComponent<Ui::UITexture>();
    }
    return myTexture.Get();
}

void ArtifactItem::OnClick()
{
    Engine::Transform* owner = &GetTransform();
    // Level 0 moves to the parent and level 3 to the fourth ancestor; a shallower hierarchy ends
    // in null.
    for (int level = 0; owner && level < c_OwnerLevels; ++level)
        owner = owner->Parent();
    // An owner without the operation takes nothing.
    if (owner)
        owner->GetGameObject().SendMessage("OnArtifactItemClick", std::any(this), Engine::MessageOptions::DontRequireReceiver);
}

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
