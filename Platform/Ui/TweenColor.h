#pragma once
// Tints its object's widget between two colours (white by default), alpha
// included.  An object without a widget keeps the value on the tween.

#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/ValueTweener.h"

namespace Ui {

class TweenColor : public ValueTweener<Engine::Color> {
public:
    TweenColor()
        : ValueTweener(Engine::Color::White(), Engine::Color::White())
    { }

    static TweenColor* Begin(Engine::GameObject& object, float duration, const Engine::Color& color)
    {
        return BeginTo<TweenColor>(object, duration, color);
    }

    Engine::Color CurrentValue() const override;
    void SetCurrentValue(const Engine::Color& value) override;

private:
    Engine::Color m_Detached = Engine::Color::White();
};

}
