/*
 * Drives a button's look and click handlers from pointer messages. UICamera sends OnPress, OnHover
 * and OnClick by name; the first two choose a state, and SetState writes that state's sprite,
 * colour and scale to the tween target. The resting look must be captured before the first such
 * write, so SetState starts with CaptureRest. Enabling and disabling go through SetIsEnabled,
 * which switches the colliders as well as the look.
 */
#include "Platform/Ui/UIButton.h"

#include <utility>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UISprite.h"

namespace Ui {

namespace {

// One slot shared by all buttons, set by OnClick for as long as its handlers run.
UIButton*& CurrentButton()
{
    static UIButton* s_Current = nullptr;
    return s_Current;
}

}

UIButton* UIButton::Current() { return CurrentButton(); }

UIWidget* UIButton::TweenTarget()
{
    if (m_TweenTarget.IsSet())
        return m_TweenTarget.Resolve(*this);
    return GetComponent<UIWidget>();
}

void UIButton::CaptureRest()
{
    // Captures once only: a later call could take a hover colour or pressed scale for the resting
    // look. Without a target the flag stays false, so the next SetState tries again.
    if (*m_RestCaptured)
        return;
    UIWidget* target = TweenTarget();
    if (!target)
        return;
    *m_RestCaptured = true;
    *m_RestScale = target->GetTransform().LocalScale();
    if (!m_DefaultColor)
        m_DefaultColor = target->GetColor();
    // An authored normal sprite or default colour is kept; only a missing one is taken from the
    // target.
    if (auto* sprite = dynamic_cast<UISprite*>(target); sprite && m_NormalSprite.empty())
        m_NormalSprite = sprite->SpriteName();
}

void UIButton::SetIsEnabled(bool enabled)
{
    m_IsEnabled = enabled;
    // The kept list, taken for the loop: a hook of the switch that comes back
    // here finds it taken and lists into one of its own.
    std::vector<Engine::Collider*> colliders = std::move(*m_Colliders);
    GetGameObject().GetComponents(colliders);
    for (Engine::Collider* collider : colliders)
        collider->SetEnabled(enabled);
    // Emptied before it is put back, so no collider pointers are held between calls.
    colliders.clear();
    *m_Colliders = std::move(colliders);
    SetState(enabled ? State::Normal : State::Disabled);
}

void UIButton::SetNormalSprite(std::string sprite)
{
    m_NormalSprite = std::move(sprite);
    // In another state the new name waits for the next SetState.
    if (*m_State == State::Normal)
        SetState(State::Normal);
}

void UIButton::SetDefaultColor(const Engine::Color& color)
{
    m_DefaultColor = color;
    if (*m_State == State::Normal)
        SetState(State::Normal);
}

void UIButton::SetState(State state)
{
    CaptureRest();
    *m_State = state;
    UIWidget* target = TweenTarget();
    // The state is already recorded here, so GetState is right even when there is nothing to draw
    // it on.
    if (!target)
        return;
    const std::string* sprite = &m_NormalSprite;
    Engine::Color color = DefaultColor();
    switch (state) {
    case State::Normal:
        break;
    case State::Hover:
        sprite = m_HoverSprite.empty() ? &m_NormalSprite : &m_HoverSprite;
        color = m_HoverColor;
        break;
    case State::Pressed:
        sprite = m_PressedSprite.empty() ? &m_NormalSprite : &m_PressedSprite;
        color = m_PressedColor;
        break;
    case State::Disabled:
        sprite = m_DisabledSprite.empty() ? &m_NormalSprite : &m_DisabledSprite;
        color = m_DisabledColor;
        break;
    }
    // With neither a state sprite nor a normal one named, the target keeps the sprite it has.
    if (auto* spriteWidget = dynamic_cast<UISprite*>(target); spriteWidget && !sprite->empty())
        spriteWidget->SetSpriteName(*sprite);
    target->SetColor(color);
    Engine::Vector3 rest = *m_RestScale;
    // Worked out from the resting scale, not the current one, so repeated presses do not add up:
    // rest 2 with pressed scale 1.1 gives 2.2 each time.
    Engine::Vector3 scale =
        state == State::Pressed
            ? Engine::Vector3{rest.x * m_PressedScale.x, rest.y * m_PressedScale.y, rest.z * m_PressedScale.z}
            : rest;
    if (target->GetTransform().LocalScale() != scale)
        target->GetTransform().SetLocalScale(scale);
}

void UIButton::OnClick()
{
    if (!m_IsEnabled || !IsActiveAndEnabled())
        return;
    UIButton* previous = CurrentButton();
    CurrentButton() = this;
    // Puts the outer button back when a handler clicks another button, and also when a handler
    // throws.
    struct Restore {
        UIButton* Previous;
        ~Restore() { CurrentButton() = Previous; }
    } restore{previous};
    onClick.Execute();
}

void UIButton::OnPress(bool pressed)
{
    if (!m_IsEnabled)
        return;
    SetState(pressed ? State::Pressed : State::Normal);
}

void UIButton::OnHover(bool over)
{
    // A held press keeps its look until OnPress(false), even if the pointer moves off.
    if (!m_IsEnabled || *m_State == State::Pressed)
        return;
    SetState(over ? State::Hover : State::Normal);
}

void UIButton::OnStart()
{
    CaptureRest();
    SetState(m_IsEnabled ? State::Normal : State::Disabled);
    // ReadFields sets only the flag, so the colliders of a button authored as disabled are
    // switched off here.
    if (!m_IsEnabled)
        SetIsEnabled(false);
}

// Before the rest is captured there is no look to undo, and a disabled button keeps its disabled
// look.
void UIButton::OnDisable()
{
    // A button hidden mid-press comes back at rest.
    if (*m_RestCaptured && *m_State != State::Disabled)
        SetState(State::Normal);
}

void UIButton::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("isEnabled", m_IsEnabled);
    m_TweenTarget.Read(fields, "tweenTarget");
    fields.Read("normalSprite", m_NormalSprite);
    fields.Read("hoverSprite", m_HoverSprite);
    fields.Read("pressedSprite", m_PressedSprite);
    fields.Read("disabledSprite", m_DisabledSprite);
    // Read into a local so that an absent field leaves m_DefaultColor empty, which tells
    // CaptureRest to take the target's colour.
    Engine::Color color;
    if (fields.Read("defaultColor", color))
        m_DefaultColor = color;
    fields.Read("hoverColor", m_HoverColor);
    fields.Read("pressedColor", m_PressedColor);
    fields.Read("disabledColor", m_DisabledColor);
    fields.Read("pressedScale", m_PressedScale);
}

void UIButton::DeclareMethods(Engine::MethodTable& methods)
{
    // These strings must match the message names UICamera sends.
    methods.Add("OnClick", &UIButton::OnClick);
    methods.Add("OnPress", &UIButton::OnPress);
    methods.Add("OnHover", &UIButton::OnHover);
}

}
