/*
 * Holds on/off values and keeps at most one toggle lit when a group is switched through SetValue.
 * The enabled toggles and the one now notifying sit in a single shared state. OnClick goes through
 * SetValue, which puts the others off before Change stores the value, shows it and runs the
 * handlers.
 */
#include "Platform/Ui/UIToggle.h"

#include <algorithm>

#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

namespace {

struct ToggleState {
    std::vector<UIToggle*> Enabled;
    UIToggle* Current = nullptr;
};

ToggleState& Toggles()
{
    static ToggleState s_State;
    return s_State;
}

}

UIToggle* UIToggle::Current() { return Toggles().Current; }

UIToggle* UIToggle::GetActiveToggle(int group)
{
    // The earliest enabled match wins. Group 0 is not special here: it finds a lit ungrouped
    // toggle.
    for (UIToggle* toggle : Toggles().Enabled)
        if (toggle->m_Group == group && toggle->m_Value)
            return toggle;
    return nullptr;
}

void UIToggle::SetValue(bool value)
{
    if (m_Value == value)
        return;
    if (value && m_Group != 0) {
        // A copy: handlers may enable or disable toggles.
        const std::vector<UIToggle*> others = Toggles().Enabled;
        for (UIToggle* other : others)
            if (other != this && other->m_Group == m_Group && other->m_Value &&
                std::find(Toggles().Enabled.begin(), Toggles().Enabled.end(), other) != Toggles().Enabled.end())
                other->Change(false);
    }
    Change(value);
}

void UIToggle::Change(bool value)
{
    // Tested again because handlers of the toggles put off first may already have set this one.
    if (m_Value == value)
        return;
    m_Value = value;
    // Value and sprite are updated before the handlers run, so they see the new state.
    ShowValue();
    ToggleState& state = Toggles();
    UIToggle* previous = state.Current;
    state.Current = this;
    // Handlers may change other toggles, which nests these calls; each level puts back the Current
    // it found.
    struct Restore {
        UIToggle* Previous;
        ~Restore() { Toggles().Current = Previous; }
    } restore{previous};
    onChange.Execute();
}

void UIToggle::SetGroup(int group)
{
    m_Group = group;
    if (m_Group != 0 && m_Value) {
        UIToggle* lit = nullptr;
        for (UIToggle* toggle : Toggles().Enabled)
            if (toggle != this && toggle->m_Group == m_Group && toggle->m_Value)
                lit = toggle;
        // Done after the loop, since handlers may alter the list being walked.
        if (lit)
            Change(false);
    }
}

void UIToggle::SetActiveSprite(UIWidget* widget)
{
    m_ActiveSprite.Set(widget);
    ShowValue();
}

void UIToggle::ShowValue()
{
    if (UIWidget* sprite = m_ActiveSprite.Resolve(*this))
        sprite->SetAlpha(m_Value ? 1.0f : 0.0f);
}

void UIToggle::OnClick()
{
    if (!IsActiveAndEnabled())
        return;
    if (m_Group != 0 && m_Value && !m_OptionCanBeNone)
        return;
    SetValue(!m_Value);
}

void UIToggle::ReadFields(Engine::FieldReader& fields)
{
    // Stored directly: a starting value raises no onChange, and OnEnable shows it.
    fields.Read("value", m_Value);
    fields.Read("group", m_Group);
    fields.Read("optionCanBeNone", m_OptionCanBeNone);
    m_ActiveSprite.Read(fields, "activeSprite");
}

void UIToggle::OnEnable()
{
    Toggles().Enabled.push_back(this);
    ShowValue();
}

void UIToggle::OnDisable()
{
    ToggleState& state = Toggles();
    std::erase(state.Enabled, this);
    if (state.Current == this)
        state.Current = nullptr;
}

void UIToggle::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &UIToggle::OnClick); }

}
