#pragma once
// A button: a collider on its object takes the pointer; a click while the
// button is enabled raises `onClick` (UIButton::Current() is the button,
// and UICamera::CurrentObject() its object, in the handlers).
//
// Its look follows its state on the tween target (a widget: the "tweenTarget"
// path, else the widget on the button's own object):
//   Normal, Hover, Pressed, Disabled — the sprite named for the state (when
//   the target is a sprite and the name is set; hover and pressed fall back
//   to the normal sprite) and the colour for the state (the default colour
//   is the target's colour when the button first starts, unless authored);
//   while pressed the target's scale is its resting scale times
//   `PressedScale`.
// Disabling the button disables the collider on its object, so the pointer
// passes through to what lies under it, and shows the disabled look.
//
// Template fields: "isEnabled", "tweenTarget", "normalSprite", "hoverSprite",
// "pressedSprite", "disabledSprite", "defaultColor", "hoverColor",
// "pressedColor", "disabledColor", "pressedScale".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/EventDelegate.h"
#include "Platform/Ui/Transient.h"
#include "Platform/Ui/UIWidget.h"
#include "Platform/Ui/WidgetRef.h"

namespace Ui {

class UIButton final : public Engine::Component {
public:
    enum class State : std::uint8_t { Normal, Hover, Pressed, Disabled };

    UIButton() = default;
    UIButton(const UIButton&) = default;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool enabled);
    State GetState() const { return *m_State; }

    const std::string& NormalSprite() const { return m_NormalSprite; }
    // Shown at once when the button is in its normal state.
    void SetNormalSprite(std::string sprite);
    void SetHoverSprite(std::string sprite) { m_HoverSprite = std::move(sprite); }
    void SetPressedSprite(std::string sprite) { m_PressedSprite = std::move(sprite); }
    void SetDisabledSprite(std::string sprite) { m_DisabledSprite = std::move(sprite); }
    Engine::Color DefaultColor() const { return m_DefaultColor.value_or(Engine::Color::White()); }
    void SetDefaultColor(const Engine::Color& color);
    void SetHoverColor(const Engine::Color& color) { m_HoverColor = color; }
    void SetPressedColor(const Engine::Color& color) { m_PressedColor = color; }
    Engine::Color DisabledColor() const { return m_DisabledColor; }
    void SetDisabledColor(const Engine::Color& color) { m_DisabledColor = color; }
    Engine::Vector3 PressedScale() const { return m_PressedScale; }
    void SetPressedScale(const Engine::Vector3& scale) { m_PressedScale = scale; }
    UIWidget* TweenTarget();
    void SetTweenTarget(UIWidget* widget) { m_TweenTarget.Set(widget); }

    EventDelegate onClick;
    // The button whose click handlers run; null outside them.
    static UIButton* Current();

    void OnClick();
    void OnPress(bool pressed);
    void OnHover(bool over);

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;
    void OnDisable() override;
    static void DeclareMethods(Engine::MethodTable& methods);

private:
    void SetState(State state);
    void CaptureRest();

    bool m_IsEnabled = true;
    WidgetRef<UIWidget> m_TweenTarget;
    std::string m_NormalSprite;
    std::string m_HoverSprite;
    std::string m_PressedSprite;
    std::string m_DisabledSprite;
    std::optional<Engine::Color> m_DefaultColor;
    Engine::Color m_HoverColor{225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
    Engine::Color m_PressedColor{183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
    Engine::Color m_DisabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Vector3 m_PressedScale = Engine::Vector3::One();

    Transient<State> m_State;
    Transient<bool> m_RestCaptured;
    Transient<Engine::Vector3> m_RestScale;
    // The colliders SetIsEnabled switches, kept between calls.
    Transient<std::vector<Engine::Collider*>> m_Colliders;
};

}
