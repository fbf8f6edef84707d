#pragma once
// Resizes its object's widget along one side between two sizes (100 by
// default): TweenWidth the width, TweenHeight the height.  Widget sizes are
// whole units, so the value shown is rounded to the nearest one; the run
// itself keeps its fraction.  An object without a widget keeps the value
// on the tween.

#include "Platform/Ui/ValueTweener.h"

namespace Ui {

class TweenWidth : public ValueTweener<float> {
public:
    TweenWidth()
        : ValueTweener(100.0f, 100.0f)
    { }

    static TweenWidth* Begin(Engine::GameObject& object, float duration, int width)
    {
        return BeginTo<TweenWidth>(object, duration, static_cast<float>(width));
    }

    float CurrentValue() const override;
    void SetCurrentValue(const float& value) override;

private:
    float m_Detached = 100.0f;
};

class TweenHeight : public ValueTweener<float> {
public:
    TweenHeight()
        : ValueTweener(100.0f, 100.0f)
    { }

    static TweenHeight* Begin(Engine::GameObject& object, float duration, int height)
    {
        return BeginTo<TweenHeight>(object, duration, static_cast<float>(height));
    }

    float CurrentValue() const override;
    void SetCurrentValue(const float& value) override;

private:
    float m_Detached = 100.0f;
};

}
