/*
 * Holds an on/off value and keeps it in step with an optional group. Clicks and SetIsOn both end
 * in Set, which lets the group refuse a switch-off, stores the value, has the group turn the
 * others off and then tells the listeners. The toggle is registered with its group while enabled.
 */
#include "Platform/Ui/Layer/Toggle.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/Layer/ToggleGroup.h"

namespace Ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::Set(bool on, bool notifyGroup)
{
    if (m_IsOn == on)
        return;
    // The group passes false when it turns members off, which skips its own refusal and keeps it
    // from being called back.
    ToggleGroup* group = notifyGroup ? Group() : nullptr;
    if (!on && group && !group->AllowSwitchOff())
        return;
    m_IsOn = on;
    if (on && group)
        group->NotifyToggleOn(*this);
    // Comes last, so the group's other toggles have already reported going off.
    m_OnValueChanged.Invoke(on);
}

ToggleGroup* Toggle::Group() const { return m_Group.Get(); }

void Toggle::SetGroup(ToggleGroup* group)
{
    // Otherwise the next OnEnable would replace this group with the authored one.
    m_HasGroupPath = false;
    if (ToggleGroup* old = m_Group.Get())
        old->Unregister(*this);
    m_Group = group;
    // A disabled toggle only stores the group and registers in OnEnable.
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (m_IsOn)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    (void)data;
    if (IsInteractable())
        SetIsOn(!m_IsOn);
}

void Toggle::ReadFields(Engine::FieldReader& fields)
{
    Selectable::ReadFields(fields);
    fields.Read("isOn", m_IsOn);
    m_HasGroupPath = fields.Read("group", m_GroupPath);
}

void Toggle::OnEnable()
{
    // An authored group is found from this toggle's own place, also in a
    // copy whose reference still names the original's group.
    if (m_HasGroupPath) {
        Engine::Transform* parent = GetTransform().Parent();
        // An empty path means the parent itself holds the group.
        Engine::Transform* holder = !parent || m_GroupPath.empty() ? parent : parent->Find(m_GroupPath);
        m_Group = holder ? holder->GetGameObject().GetComponent<ToggleGroup>() : nullptr;
    }
    if (ToggleGroup* group = m_Group.Get())
        group->Register(*this);
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = m_Group.Get())
        group->Unregister(*this);
}

}
