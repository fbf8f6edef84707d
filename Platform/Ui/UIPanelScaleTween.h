#pragma once
// Animates the clip region of the panel on its object (centre x, centre y,
// width, height), so a window can grow out of a rectangle or shrink into
// one.  Reading the value reads the panel's base clip region; writing sets
// it.  An object without a panel keeps the value on the tween.
//
// Template fields: those of UITweener, and "from" and "to" (four floats,
// (1, 1, 1, 1) by default).

#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Ui/ValueTweener.h"

namespace Ui {

class UIPanel;

class UIPanelScaleTween : public ValueTweener<Engine::Vector4> {
public:
    UIPanelScaleTween()
        : ValueTweener(Engine::Vector4(1.0f, 1.0f, 1.0f, 1.0f), Engine::Vector4(1.0f, 1.0f, 1.0f, 1.0f))
    { }

    static UIPanelScaleTween* Begin(Engine::GameObject& object, float duration, const Engine::Vector4& region)
    {
        return BeginTo<UIPanelScaleTween>(object, duration, region);
    }

    Engine::Vector4 CurrentValue() const override;
    void SetCurrentValue(const Engine::Vector4& value) override;

private:
    Engine::Vector4 m_Detached{1.0f, 1.0f, 1.0f, 1.0f};
};

}
