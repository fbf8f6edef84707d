#pragma once
// The toolkit's tweener base: a value run from a start to an end over a
// duration, through a curve, once, looping or ping-ponging, after a delay,
// on the game clock or on the toolkit's real-time clock.
//
// The run is a factor from 0 (start) to 1 (end); the curve maps the factor
// to the amount of the way from start to end that is shown (it may
// overshoot).  Playing forward moves the factor towards 1, reverse towards
// 0.  A tween on the real-time clock keeps moving at time scale 0; one on
// the game clock stops with the game.  A run that plays once ends at its
// bound: the last value is shown, the tween disables itself, then its
// finished callbacks run (`Current()` names it meanwhile), and with
// destroy-on-finish it is destroyed unless a callback played it again.  A
// zero duration ends in the first frame that runs it.  Running allocates
// nothing.
//
// A derived tween says how its value is read and written (ValueTweener for
// the usual shape: a start and an end value and one target).
//
// Template fields: "style" (0 once, 1 loop, 2 ping-pong), "animationCurve"
// (keys as [time, value] or [time, value, in tangent, out tangent]),
// "ignoreTimeScale", "delay", "duration", "tweenGroup", "destroyOnFinish".

#include <cstdint>

#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/CallbackList.h"

namespace Ui {

enum class TweenStyle : std::uint8_t { Once = 0, Loop = 1, PingPong = 2 };
// Toggle turns a tween round; the numbers are the toolkit's own.
enum class TweenDirection : std::int8_t { Reverse = -1, Toggle = 0, Forward = 1 };

class UITweener : public Engine::Component {
public:
    // The tweener whose finished callbacks are running, or null.
    static UITweener* Current() { return s_Current; }
    // A straight line from (0, 0) to (1, 1): the curve of a new tween.
    static Engine::AnimationCurve DefaultCurve();

    TweenStyle Style() const { return m_Style; }
    void SetStyle(TweenStyle style) { m_Style = style; }
    const Engine::AnimationCurve& Curve() const { return m_Curve; }
    // A curve without keys reads as the default line.
    void SetCurve(Engine::AnimationCurve curve);
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_IgnoreTimeScale = ignore; }
    float Delay() const { return m_Delay; }
    // Seconds before the run starts, counted from the first frame after a
    // reset or a begin; negative or not a number reads as 0.
    void SetDelay(float seconds);
    float Duration() const { return m_Duration; }
    // Negative or not a number reads as 0.
    void SetDuration(float seconds);
    int TweenGroup() const { return m_TweenGroup; }
    void SetTweenGroup(int group) { m_TweenGroup = group; }
    bool DestroyOnFinish() const { return m_DestroyOnFinish; }
    void SetDestroyOnFinish(bool destroy) { m_DestroyOnFinish = destroy; }

    // Where the run is, 0 to 1.
    float TweenFactor() const { return m_Factor; }
    // Moves the run there (clamped) and shows it.
    void SetTweenFactor(float factor) { Sample(factor, false); }
    TweenDirection Direction() const { return m_Reversed ? TweenDirection::Reverse : TweenDirection::Forward; }
    // The factor's change per second, signed by direction.
    float AmountPerDelta() const;

    CallbackList& OnFinished() { return m_OnFinished; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Sets the direction and enables the tween; it moves from the next
    // frame on, from where its factor is.
    void Play(bool forward);
    void PlayByDirection(TweenDirection direction);
    // Plays the other way from where it is.
    void Toggle() { Play(m_Reversed); }
    // Back to the start of the current direction (factor 0 forward, 1 in
    // reverse), shown at once; the delay counts again.
    void ResetToBeginning();
    // Shows the factor (clamped) through the curve.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;
    virtual void SetCurrentValueToStart() = 0;
    virtual void SetCurrentValueToEnd() = 0;

    // Makes the object's tween of type T, or restarts the one it has, as a
    // fresh run forward, once, over the duration, enabled; its curve and
    // delay stay as they were (the default line for a new one).  Null when
    // the object refuses the component.
    template <class T>
    static T* Begin(Engine::GameObject& object, float duration);

    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    UITweener();
    UITweener(const UITweener& other) = default;

    // Shows the run: `amount` is the curve at the factor (0 start, 1 end).
    virtual void OnTweenUpdate(float amount, bool isFinished) = 0;

private:
    void Advance(float seconds);
    void Finish();
    void Restart(float duration);

    static inline UITweener* s_Current = nullptr;

    TweenStyle m_Style = TweenStyle::Once;
    Engine::AnimationCurve m_Curve;
    bool m_IgnoreTimeScale = true;
    bool m_DestroyOnFinish = false;
    float m_Delay = 0.0f;
    float m_Duration = 1.0f;
    int m_TweenGroup = 0;
    CallbackList m_OnFinished;

    float m_Factor = 0.0f;
    bool m_Reversed = false;
    bool m_Started = false;
    float m_DelayLeft = 0.0f;
};

template <class T>
T* UITweener::Begin(Engine::GameObject& object, float duration)
{
    static_assert(std::is_base_of_v<UITweener, T>, "Begin makes tweeners");
    T* tween = object.GetComponent<T>();
    if (!tween)
        tween = object.AddComponent<T>();
    if (!tween)
        return nullptr;
    static_cast<UITweener*>(tween)->Restart(duration);
    return tween;
}

}
