/*
 * Moves a tween's factor frame by frame and hands the curve's value there to the derived class.
 * OnUpdate takes the frame's seconds, spends the delay first and passes the rest to Advance, which
 * moves the factor, applies the style and calls Sample; a finished run then goes on to Finish.
 * Play sets only the direction and the enabled state, so a run resumes from its current factor,
 * while ResetToBeginning and Restart clear m_Started so that the next update loads the delay
 * afresh.
 */
#include "Platform/Ui/UITweener.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/Animation/CurveField.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Mathf.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/MotionMath.h"

namespace Ui {

namespace {

// The factor's change per second of a zero duration: any frame ends it.
constexpr float kInstant = 1000.0f;

}

Engine::AnimationCurve UITweener::DefaultCurve()
{
    return Engine::AnimationCurve({Engine::Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Engine::Keyframe(1.0f, 1.0f, 1.0f, 0.0f)});
}

UITweener::UITweener()
    : m_Curve(DefaultCurve())
{ }

void UITweener::SetCurve(Engine::AnimationCurve curve)
{
    m_Curve = curve.Length() > 0 ? std::move(curve) : DefaultCurve();
}

void UITweener::SetDelay(float seconds) { m_Delay = Motion::NonNegative(seconds); }

void UITweener::SetDuration(float seconds) { m_Duration = Motion::NonNegative(seconds); }

float UITweener::AmountPerDelta() const
{
    // SetDuration lets 0 through, so the division needs this guard. A duration of 0.25 gives 4 per
    // second, or -4 in reverse.
    float amount = m_Duration > 0.0f ? 1.0f / m_Duration : kInstant;
    return m_Reversed ? -amount : amount;
}

void UITweener::Play(bool forward)
{
    m_Reversed = !forward;
    SetEnabled(true);
}

void UITweener::PlayByDirection(TweenDirection direction)
{
    switch (direction) {
    case TweenDirection::Forward:
        Play(true);
        break;
    case TweenDirection::Reverse:
        Play(false);
        break;
    case TweenDirection::Toggle:
        Toggle();
        break;
    }
}

void UITweener::ResetToBeginning()
{
    m_Started = false;
    Sample(m_Reversed ? 1.0f : 0.0f, false);
}

void UITweener::Sample(float factor, bool isFinished)
{
    // NaN and either infinity become 0. The clamp turns a once run's overshoot, say 1.2, into
    // exactly 1, so the last value shown is the curve's end.
    m_Factor = std::isfinite(factor) ? Engine::Mathf::Clamp01(factor) : 0.0f;
    OnTweenUpdate(m_Curve.Evaluate(m_Factor), isFinished);
}

void UITweener::Restart(float duration)
{
    // Nothing is sampled here, so the target keeps its value until the next sample and a caller of
    // Begin can still read it as the start.
    m_Started = false;
    SetDuration(duration);
    m_Factor = 0.0f;
    m_Reversed = false;
    m_Style = TweenStyle::Once;
    SetEnabled(true);
}

void UITweener::OnUpdate()
{
    float seconds = Motion::FrameSeconds(m_IgnoreTimeScale);
    // The delay is copied once per run, so a SetDelay made later counts only after m_Started is
    // cleared again.
    if (!m_Started) {
        m_Started = true;
        m_DelayLeft = m_Delay;
    }
    // With 0.1 left and a frame of 0.25 the remainder is -0.15, so 0.15 seconds go into the run.
    if (m_DelayLeft > 0.0f) {
        m_DelayLeft -= seconds;
        if (m_DelayLeft > 0.0f)
            return;
        // The run starts inside this frame, with what is left of it.
        seconds = -m_DelayLeft;
        m_DelayLeft = 0.0f;
    }
    Advance(seconds);
}

void UITweener::Advance(float seconds)
{
    float factor = m_Factor + AmountPerDelta() * seconds;
    bool finished = false;
    // A zero duration finishes under every style, the looping ones included.
    if (m_Duration <= 0.0f || m_Style == TweenStyle::Once) {
        if (m_Duration <= 0.0f)
            factor = m_Reversed ? 0.0f : 1.0f;
        finished = m_Reversed ? factor <= 0.0f : factor >= 1.0f;
    } else if (m_Style == TweenStyle::Loop) {
        // 1.25 wraps to 0.25; in reverse, -0.25 wraps to 0.75 because its floor is -1.
        if (factor > 1.0f || factor < 0.0f)
            factor -= std::floor(factor);
    } else if (factor > 1.0f || factor < 0.0f) {
        // Ping-pong: fold the factor onto a triangle of period 2; every
        // bound it passed turns the run round.
        float folded = factor - 2.0f * std::floor(factor * 0.5f);
        // 1.25 becomes 0.75 and turns; -0.25 folds to 1.75, becomes 0.25 and turns too. 2.25
        // passed two bounds, so it lands on 0.25 with its direction kept.
        if (folded > 1.0f) {
            factor = 2.0f - folded;
            m_Reversed = !m_Reversed;
        } else {
            factor = folded;
        }
    }
    Sample(factor, finished);
    if (finished)
        Finish();
}

void UITweener::Finish()
{
    // Disabling comes before the callbacks: one that plays the tween again leaves it enabled,
    // which the check at the end takes as a reason to keep it.
    SetEnabled(false);
    // Puts back the previous tween rather than null, so that a run finished inside another's
    // callback leaves Current() naming the outer one.
    struct CurrentScope {
        UITweener* Previous;
        explicit CurrentScope(UITweener* tween)
            : Previous(s_Current)
        {
            s_Current = tween;
        }
        ~CurrentScope() { s_Current = Previous; }
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;
    } scope(this);
    m_OnFinished.Invoke();
    if (m_DestroyOnFinish && !Enabled())
        Engine::Destroy(this);
}

void UITweener::ReadFields(Engine::FieldReader& fields)
{
    ReadEnumByNumber(fields, "style", 3, "0 (once), 1 (loop) or 2 (ping-pong)", m_Style);
    // Curve, delay and duration go through locals and their setters, so template values meet the
    // same rules as values set by code.
    Engine::AnimationCurve curve;
    if (Engine::ReadCurveField(fields, "animationCurve", curve))
        SetCurve(std::move(curve));
    fields.Read("ignoreTimeScale", m_IgnoreTimeScale);
    float seconds = m_Delay;
    if (fields.Read("delay", seconds))
        SetDelay(seconds);
    seconds = m_Duration;
    if (fields.Read("duration", seconds))
        SetDuration(seconds);
    fields.Read("tweenGroup", m_TweenGroup);
    fields.Read("destroyOnFinish", m_DestroyOnFinish);
}

}
