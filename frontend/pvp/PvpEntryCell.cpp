/*
 * Shows the state of one entrance button through child objects found by path at each call. Nothing
 * is cached, and a missing child or component just skips that step.
 */
#include "frontend/pvp/PvpEntryCell.h"

#include "Common/DataTable/Text/Dict.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIWidget.h"

namespace {

Engine::GameObject* Child(Engine::Component& cell, std::string_view path)
{
    Engine::Transform* found = cell.GetGameObject().GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

void SetChildText(Engine::Component& cell, std::string_view path, std::string text)
{
    if (Engine::GameObject* object = Child(cell, path))
        if (auto* label = object->GetComponent<Ui::UILabel>())
            label->SetText(std::move(text));
}

}

void PvpEntryCell::ReadFields(Engine::FieldReader& fields)
{
    // The colours are read by these exact key names, so the stored data and the strings have to
    // match.
    fields.Read("openColor", m_OpenColor);
    fields.Read("lockColor", m_LockColor);
}

void PvpEntryCell::SetLblLock(int level)
{
    SetChildText(*this, "Lock/Label", Dict::Format(c_LockTextId, level));
}

void PvpEntryCell::SetLblTime(const std::string& text)
{
    SetChildText(*this, "Time", text);
}

void PvpEntryCell::UpdateOpen(bool open)
{
    // Colour and lock marker are set independently; a cell without a widget still shows or hides
    // its marker.
    if (auto* widget = GetGameObject().GetComponent<Ui::UIWidget>())
        widget->SetColor(open ? m_OpenColor : m_LockColor);
    if (Engine::GameObject* lock = Child(*this, "Lock"))
        lock->SetActive(!open);
}

void PvpEntryCell::PlayUnLock()
{
    // Counts requests, even when the cell has no effect child.
    ++m_UnlockPlays;
    if (Engine::GameObject* effect = Child(*this, "UnlockEffect")) {
        // Switched off first, because switching on an effect that is still active would not
        // restart it.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}
