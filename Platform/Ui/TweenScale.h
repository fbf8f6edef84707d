#pragma once
// Scales its object's local scale between two values (one by default).

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/ValueTweener.h"

namespace Ui {

class TweenScale : public ValueTweener<Engine::Vector3> {
public:
    TweenScale()
        : ValueTweener(Engine::Vector3::One(), Engine::Vector3::One())
    { }

    static TweenScale* Begin(Engine::GameObject& object, float duration, const Engine::Vector3& scale)
    {
        return BeginTo<TweenScale>(object, duration, scale);
    }

    Engine::Vector3 CurrentValue() const override { return GetTransform().LocalScale(); }
    void SetCurrentValue(const Engine::Vector3& value) override { GetTransform().SetLocalScale(value); }
};

}
