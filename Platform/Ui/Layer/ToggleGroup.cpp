/*
 * Keeps the toggles that registered themselves, without owning them, and turns the others off when
 * one goes on. Set with a false second argument does this without coming back into the group.
 */
#include "Platform/Ui/Layer/ToggleGroup.h"

#include <algorithm>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Ui/Layer/Toggle.h"

namespace Ui {

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const
{
    for (Toggle* toggle : m_Toggles)
        if (toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff()
{
    const std::vector<Toggle*> toggles = m_Toggles;
    for (Toggle* toggle : toggles)
        toggle->Set(false, false);
}

void ToggleGroup::EnsureValidState()
{
    // If several start on, the first registered one wins.
    if (Toggle* active = ActiveToggle()) {
        NotifyToggleOn(*active);
        return;
    }
    if (!m_AllowSwitchOff && !m_Toggles.empty())
        m_Toggles.front()->SetIsOn(true);
}

void ToggleGroup::Register(Toggle& toggle)
{
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end())
        m_Toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(m_Toggles, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle)
{
    // Listeners called by Set may register or unregister toggles, so the loop walks a copy, and
    // the search below skips any that have left since.
    const std::vector<Toggle*> toggles = m_Toggles;
    for (Toggle* other : toggles)
        if (other != &toggle && std::find(m_Toggles.begin(), m_Toggles.end(), other) != m_Toggles.end())
            other->Set(false, false);
}

void ToggleGroup::ReadFields(Engine::FieldReader& fields) { fields.Read("allowSwitchOff", m_AllowSwitchOff); }

void ToggleGroup::OnStart() { EnsureValidState(); }

void ToggleGroup::OnDestroy() { m_Toggles.clear(); }

}
