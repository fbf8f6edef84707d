/*
 * Keeps a clamped, optionally stepped value, shows it on the foreground widget and turns pointer
 * positions back into fractions of the bar. SetValue snaps the value, stores it, redraws through
 * ForceUpdate and then runs the change handlers, so handlers see the new state. ShowRange maps
 * fractions to the sprite and FractionAt maps world points to fractions, both following the fill
 * direction.
 */
#include "Platform/Ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/UIBasicSprite.h"
#include "Platform/Ui/UICamera.h"

namespace Ui {

namespace {

UIProgressBar*& CurrentBar()
{
    static UIProgressBar* s_Current = nullptr;
    return s_Current;
}

}

UIProgressBar* UIProgressBar::Current() { return CurrentBar(); }

// Steps count the stops, ends included: with 5 steps there are 4 intervals, so 0.6 becomes
// round(2.4) / 4 = 0.5. Step counts of 0 and 1 leave the value continuous and avoid a division by
// zero.
float UIProgressBar::Snapped(float value) const
{
    value = std::clamp(value, 0.0f, 1.0f);
    if (m_NumberOfSteps > 1) {
        auto stops = static_cast<float>(m_NumberOfSteps - 1);
        value = std::round(value * stops) / stops;
    }
    return value;
}

void UIProgressBar::SetValue(float value)
{
    if (std::isnan(value)) {
        Engine::Console::LogError(std::string(KindName()) + " '" + Name() + "': the value is not a number; kept " +
                                  std::to_string(m_Value));
        return;
    }
    float snapped = Snapped(value);
    // Compared after snapping, so a drag within one step neither redraws nor raises the event.
    if (snapped == m_Value)
        return;
    m_Value = snapped;
    ForceUpdate();
    UIProgressBar* previous = CurrentBar();
    CurrentBar() = this;
    // Handlers may set another bar, which nests this call. The destructor puts the outer bar back,
    // also when a handler throws.
    struct Restore {
        UIProgressBar* Previous;
        ~Restore() { CurrentBar() = Previous; }
    } restore{previous};
    onChange.Execute();
}

void UIProgressBar::SetNumberOfSteps(int steps)
{
    m_NumberOfSteps = std::max(0, steps);
    // Snaps the present value to the new stops, which raises onChange if it moves.
    SetValue(m_Value);
}

void UIProgressBar::SetFillDirection(FillDirection direction)
{
    m_FillDirection = direction;
    ForceUpdate();
}

void UIProgressBar::SetForegroundWidget(UIWidget* widget)
{
    m_Foreground.Set(widget);
    ForceUpdate();
}

void UIProgressBar::ShowRange(UIWidget& widget, float from, float to) const
{
    bool vertical = m_FillDirection == FillDirection::BottomToTop || m_FillDirection == FillDirection::TopToBottom;
    bool reversed = m_FillDirection == FillDirection::RightToLeft || m_FillDirection == FillDirection::TopToBottom;
    auto* sprite = dynamic_cast<UIBasicSprite*>(&widget);
    if (!sprite)
        return;
    // Fill amount can only express a range that starts at 0; other ranges on a filled sprite use
    // the draw region below.
    if (sprite->GetType() == UIBasicSprite::Type::Filled && from == 0.0f) {
        sprite->SetFillAmount(to);
        sprite->SetInvert(reversed);
        return;
    }
    // Mirrors the range for reversed directions: 0 to 0.3 becomes 0.7 to 1.
    if (reversed) {
        float start = 1.0f - to;
        to = 1.0f - from;
        from = start;
    }
    sprite->SetDrawRegion(vertical ? Engine::Vector4{0.0f, from, 1.0f, to} : Engine::Vector4{from, 0.0f, to, 1.0f});
}

bool UIProgressBar::FractionAt(const Engine::Vector3& worldPoint, float& fraction)
{
    UIWidget* foreground = ForegroundWidget();
    if (!foreground)
        return false;
    Engine::Vector3 local = foreground->GetTransform().InverseTransformPoint(worldPoint);
    Engine::Vector4 d = foreground->DrawingDimensions();
    bool vertical = m_FillDirection == FillDirection::BottomToTop || m_FillDirection == FillDirection::TopToBottom;
    float from = vertical ? d.y : d.x;
    float to = vertical ? d.w : d.z;
    float along = vertical ? local.y : local.x;
    // An empty rectangle would divide by zero. On false, `fraction` is left unwritten. For a
    // rectangle from -100 to 100, a point at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    if (to <= from || std::isnan(along))
        return false;
    fraction = (along - from) / (to - from);
    bool reversed = m_FillDirection == FillDirection::RightToLeft || m_FillDirection == FillDirection::TopToBottom;
    if (reversed)
        fraction = 1.0f - fraction;
    return true;
}

bool UIProgressBar::PointerFraction(float& fraction)
{
    const UITouch* touch = UICamera::CurrentTouch();
    UIWidget* foreground = ForegroundWidget();
    Engine::Camera* camera = UICamera::MainCamera();
    if (!touch || !foreground || !camera)
        return false;
    Engine::Ray ray = camera->ScreenPointToRay({touch->Position.x, touch->Position.y, 0.0f});
    const Engine::Transform& plane = foreground->GetTransform();
    Engine::Vector3 normal = plane.Forward();
    float facing = Engine::Vector3::Dot(ray.Direction, normal);
    // A ray nearly parallel to the widget's plane has no usable meeting point, and the division
    // below would blow up.
    if (std::abs(facing) < 1e-6f)
        return false;
    float distance = Engine::Vector3::Dot(plane.Position() - ray.Origin, normal) / facing;
    return FractionAt(ray.GetPoint(distance), fraction);
}

void UIProgressBar::ForceUpdate()
{
    if (UIWidget* foreground = ForegroundWidget())
        ShowRange(*foreground, 0.0f, m_Value);
}

void UIProgressBar::ReadFields(Engine::FieldReader& fields)
{
    float value = m_Value;
    if (fields.Read("value", value))
        m_Value = std::isnan(value) ? m_Value : std::clamp(value, 0.0f, 1.0f);
    int steps = m_NumberOfSteps;
    if (fields.Read("numberOfSteps", steps))
        m_NumberOfSteps = std::max(0, steps);
    // Snaps once both value and steps are read. The value is stored directly, so loading raises no
    // onChange; OnStart draws it.
    m_Value = Snapped(m_Value);
    m_Foreground.Read(fields, "foregroundWidget");
    ReadEnumByNumber(fields, "fillDirection", 4, "0 to 3", m_FillDirection);
}

}
