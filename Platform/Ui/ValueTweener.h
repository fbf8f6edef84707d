#pragma once
// The tweener base for a value with a start and an end on one target: a
// derived tween says only how the target's value is read and written.  The
// value shown is start × (1 − amount) + end × amount, where the amount is
// the curve at the run's factor (so a curve may overshoot either end).
//
// Template fields: those of UITweener, and "from" and "to".

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/UITweener.h"

namespace Ui {

// The value between two others at an amount (not clamped: curves may
// overshoot): start × (1 − amount) + end × amount.  Types without that
// arithmetic get a specialisation.
template <class Value>
struct TweenInterpolation {
    static Value Between(const Value& start, const Value& end, float amount)
    {
        return start * (1.0f - amount) + end * amount;
    }
};

template <>
struct TweenInterpolation<Engine::Color> {
    static Engine::Color Between(const Engine::Color& start, const Engine::Color& end, float amount)
    {
        float keep = 1.0f - amount;
        return Engine::Color(start.r * keep + end.r * amount, start.g * keep + end.g * amount,
                             start.b * keep + end.b * amount, start.a * keep + end.a * amount);
    }
};

template <class Value>
class ValueTweener : public UITweener {
public:
    const Value& From() const { return m_From; }
    void SetFrom(const Value& value) { m_From = value; }
    const Value& To() const { return m_To; }
    void SetTo(const Value& value) { m_To = value; }

    // The target's value as it stands.
    virtual Value CurrentValue() const = 0;
    virtual void SetCurrentValue(const Value& value) = 0;

    void SetStartToCurrentValue() override { m_From = CurrentValue(); }
    void SetEndToCurrentValue() override { m_To = CurrentValue(); }
    void SetCurrentValueToStart() override { SetCurrentValue(m_From); }
    void SetCurrentValueToEnd() override { SetCurrentValue(m_To); }

    void ReadFields(Engine::FieldReader& fields) override
    {
        UITweener::ReadFields(fields);
        fields.Read("from", m_From);
        fields.Read("to", m_To);
    }

protected:
    ValueTweener(const Value& from, const Value& to)
        : m_From(from)
        , m_To(to)
    { }
    ValueTweener(const ValueTweener& other) = default;

    void OnTweenUpdate(float amount, bool isFinished) override
    {
        (void)isFinished;
        SetCurrentValue(TweenInterpolation<Value>::Between(m_From, m_To, amount));
    }

    // The static begin of a value tween: a fresh run of T on the object from
    // its current value to `to`.  A duration of 0 or less shows the end at
    // once and leaves the tween disabled, without finished callbacks.
    template <class T>
    static T* BeginTo(Engine::GameObject& object, float duration, const Value& to)
    {
        T* tween = UITweener::Begin<T>(object, duration);
        if (!tween)
            return nullptr;
        tween->SetFrom(tween->CurrentValue());
        tween->SetTo(to);
        if (!(duration > 0.0f)) {
            tween->Sample(1.0f, true);
            tween->SetEnabled(false);
        }
        return tween;
    }

private:
    Value m_From;
    Value m_To;
};

}
