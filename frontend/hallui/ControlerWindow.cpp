/*
 * Draws the current battle target on the overlay and animates two short effects. Every frame
 * OnFrame fetches the target, onTargetInfoUpdate places the frame and cross and sets the health
 * bar and distance, and then StepBlood and StepHit advance the trailing bar and the hit pulse by
 * the frame time. The two effects each have a running flag and a timer, and lastActor tells a new
 * target from a change of health on the same one. OnInitMenu binds the widget pointers, and they
 * are cleared again when the container is destroyed.
 */
#include "frontend/hallui/ControlerWindow.h"

#include <cmath>
#include <limits>
#include <string>

#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/Interfaces/IMechaWindows.h"

namespace {

Engine::GameObject* ObjectOf(Engine::Component* component) { return component ? &component->GetGameObject() : nullptr; }

// A fraction from outside: NaN reads as 0 (an empty bar), the rest is
// clamped to 0 to 1.
float Fraction(float value)
{
    // NaN fails both comparisons below and would pass through unclamped; being unequal even to
    // itself, it would also restart the trailing bar each frame.
    if (std::isnan(value))
        return 0.0f;
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// t of elapsed over length; a zero (or broken) length is finished at once.
float Progress(float elapsed, float length) { return length > 0.0f ? elapsed / length : 1.0f; }

}

std::span<const WidgetPath> ControlerWindow::WidgetPaths() const
{
    using W = ControlerWindow;
    // The aim frame and the target-change animation sit on the same object, so one path is bound
    // twice under different types.
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_TargetRect>("aim_rec", R),
        Widget<&W::m_AimCross>("aim_cross", R),
        Widget<&W::m_MovePanel>("moveCtrl", WidgetNeed::Optional),
        Widget<&W::m_BloodBar>("aim_rec/blood", R),
        Widget<&W::m_BloodEffectBar>("aim_rec/bloodEffect", R),
        Widget<&W::m_DistanceText>("aim_rec/dis_txt", R),
        Widget<&W::m_HitEffect>("aim_rec/hitEffect", R),
        Widget<&W::m_ChangeTargetAnim>("aim_rec", R),
    };
    return s_Widgets;
}

void ControlerWindow::OnInitMenu()
{
    targetRect = ObjectOf(m_TargetRect.Resolve(*this));
    aimCross = ObjectOf(m_AimCross.Resolve(*this));
    movePanel = ObjectOf(m_MovePanel.Resolve(*this));
    bloodBar = m_BloodBar.Resolve(*this);
    bloodEffectBar = m_BloodEffectBar.Resolve(*this);
    distanceText = m_DistanceText.Resolve(*this);
    hitEffect = ObjectOf(m_HitEffect.Resolve(*this));
    changeTargetAnim = m_ChangeTargetAnim.Resolve(*this);
    // Forgets the shown number, so the new text widget is written even when the distance is the
    // same as before, for example 0.
    m_ShownDistance = -1;
}

void ControlerWindow::Show()
{
    Open();
    // The move control is an optional widget, so the window also works without it.
    if (!movePanel)
        return;
    // Written on the logic thread; an atomic there, read here.
    movePanel->SetActive(WorldSystem::Instance().Mechas().gameStarted.load());
}

void ControlerWindow::HidenMoveCtr()
{
    if (movePanel)
        movePanel->SetActive(false);
}

void ControlerWindow::HidenTarget()
{
    if (targetRect)
        targetRect->SetActive(false);
    if (aimCross)
        aimCross->SetActive(false);
}

void ControlerWindow::OnHitTarget()
{
    // A hit during a running pulse is ignored: it neither restarts nor lengthens it.
    if (hitTarget || !hitEffect)
        return;
    hitTarget = true;
    hitTargetTime = 0.0f;
    hitEffect->SetActive(true);
    // Set at once, so the effect does not appear at the scale where the last pulse stopped.
    SetHitScale(hit_start_Scale);
}

void ControlerWindow::onTargetInfoUpdate(std::int32_t actorId, const Engine::Vector3& screenPos, float bloodPct,
                                         float /*maskPct*/)
{
    if (!targetRect)
        return;
    // Without a target the bars and the distance keep their last values, since they are hidden
    // along with the frame.
    if (actorId == c_NoActor) {
        HidenTarget();
    } else {
        const float blood = Fraction(bloodPct);
        targetRect->SetActive(true);
        if (aimCross)
            aimCross->SetActive(true);
        const float width = static_cast<float>(Engine::Screen::Width());
        const float height = static_cast<float>(Engine::Screen::Height());
        // A screen height of 0 gives an aspect of 0, which avoids the division and keeps the frame
        // horizontally centred.
        const float aspect = height > 0.0f ? width / height : 0.0f;
        const float reference = static_cast<float>(resolutionHeight);
        // The viewport centre (0.5, 0.5) becomes the local origin, and positions scale with the
        // reference height, not with pixels. On a 1920 by 1080 screen x = 0.75 lands at 0.25 *
        // 1.778, about 0.444 reference heights to the right.
        const float y = (screenPos.y - 0.5f) * reference;
        targetRect->GetTransform().SetLocalPosition(
            Engine::Vector3((screenPos.x - 0.5f) * reference * aspect, y, 0.0f));
        if (aimCross)
            aimCross->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, y, 0.0f));
        if (bloodBar)
            bloodBar->SetFillAmount(blood);
        // For a new target the trailing bar jumps to its health, because the difference between
        // two targets is not a loss to animate.
        if (actorId != lastActor) {
            _lastBlood = blood;
            if (bloodEffectBar)
                bloodEffectBar->SetFillAmount(blood);
        } else if (blood != _destBlood) {
            // The comparison is with the destination and not with the bar's current fill, so
            // steady health during a move does not keep resetting the timer.
            updateBlood = true;
            updateBloodTime = 0.0f;
            _destBlood = blood;
        }
        ShowDistance(screenPos.z);
    }
    // Updated last, because the health branch above still needs the previous actor. Losing the
    // target also counts as a change, so the same actor coming back is treated as new.
    if (actorId != lastActor) {
        lastActor = actorId;
        if (changeTargetAnim) {
            changeTargetAnim->SetEnabled(true);
            changeTargetAnim->Play();
        }
    }
}

void ControlerWindow::ShowDistance(float distance)
{
    if (!distanceText)
        return;
    // Truncated towards zero; a value past the int range (or NaN) shows 0.
    const float scaled = std::trunc(distance * 10.0f);
    // The largest float below 2 to the power 31, so the conversion to an integer stays in range.
    // As an example of the scaling, a distance of 12.34 becomes 123.4 and is shown as "123m".
    constexpr float c_Limit = 2147483520.0f;
    const std::int64_t number =
        std::isfinite(scaled) && std::abs(scaled) <= c_Limit ? static_cast<std::int64_t>(scaled) : 0;
    if (number == m_ShownDistance)
        return;
    m_ShownDistance = number;
    distanceText->SetText(std::to_string(number) + "m");
}

void ControlerWindow::OnFrame()
{
    const BattleTargetInfo target = Environment::Instance().MechaWindows->CurrentTarget();
    // The target is taken in before the steps, so a health change seen in this frame already moves
    // the trailing bar in it.
    onTargetInfoUpdate(target.ActorId, target.ScreenPos, target.BloodPct, target.MaskPct);
    const float dt = Engine::Time::DeltaTime();
    StepBlood(dt);
    StepHit(dt);
}

void ControlerWindow::StepBlood(float dt)
{
    if (!updateBlood)
        return;
    updateBloodTime += dt;
    if (updateBloodTime >= maxupdateBloodTime) {
        updateBlood = false;
        // Sets the exact end value, since the last frame time normally overshoots the length; the
        // destination then becomes the start of the next move.
        if (bloodEffectBar)
            bloodEffectBar->SetFillAmount(_destBlood);
        _lastBlood = _destBlood;
        return;
    }
    // With health falling from 1.0 to 0.7 and the default 0.3 seconds, the bar stands at 0.85
    // after 0.15 seconds.
    if (bloodEffectBar)
        bloodEffectBar->SetFillAmount(Lerp(_lastBlood, _destBlood, Progress(updateBloodTime, maxupdateBloodTime)));
}

void ControlerWindow::StepHit(float dt)
{
    if (!hitTarget)
        return;
    hitTargetTime += dt;
    if (hitTargetTime >= Max_Hit_Time) {
        hitTarget = false;
        if (hitEffect)
            hitEffect->SetActive(false);
        return;
    }
    // With the defaults the scale is 1.15 halfway through, at 0.1 seconds.
    SetHitScale(Lerp(hit_start_Scale, hit_end_Scale, Progress(hitTargetTime, Max_Hit_Time)));
}

void ControlerWindow::SetHitScale(float scale)
{
    if (hitEffect)
        hitEffect->GetTransform().SetLocalScale(Engine::Vector3(scale, scale, scale));
}

void ControlerWindow::OnClosed() { EndMotions(); }

// The widgets go with the container: nothing may reach them afterwards.
void ControlerWindow::OnDestroyUIContainer()
{
    // Must come before Unbind, as it still uses the effect and bar pointers to put them into their
    // end state.
    EndMotions();
    Unbind();
}

void ControlerWindow::Unbind()
{
    targetRect = aimCross = movePanel = hitEffect = nullptr;
    bloodBar = bloodEffectBar = nullptr;
    distanceText = nullptr;
    changeTargetAnim = nullptr;
    m_ShownDistance = -1;
}

void ControlerWindow::EndMotions()
{
    if (hitTarget && hitEffect)
        hitEffect->SetActive(false);
    hitTarget = false;
    hitTargetTime = 0.0f;
    // A move cut short is completed at once, so the bar does not stay at a halfway fill.
    if (updateBlood && bloodEffectBar)
        bloodEffectBar->SetFillAmount(_destBlood);
    updateBlood = false;
    updateBloodTime = 0.0f;
    _lastBlood = _destBlood;
    // Makes the next target count as new, so its health is set directly and the change animation
    // plays.
    lastActor = c_NoActor;
}
