#pragma once
// Fades its object's widget, or its panel when the object has no widget,
// between two alphas (one by default).  An object with neither keeps the
// value on the tween, so a fade on a bare object still runs and finishes.

#include "Platform/Ui/ValueTweener.h"

namespace Ui {

class TweenAlpha : public ValueTweener<float> {
public:
    TweenAlpha()
        : ValueTweener(1.0f, 1.0f)
    { }

    static TweenAlpha* Begin(Engine::GameObject& object, float duration, float alpha)
    {
        return BeginTo<TweenAlpha>(object, duration, alpha);
    }

    float CurrentValue() const override;
    void SetCurrentValue(const float& value) override;

private:
    float m_Detached = 1.0f;
};

}
