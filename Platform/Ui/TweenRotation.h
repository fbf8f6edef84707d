#pragma once
// Turns its object's local rotation between two sets of Euler angles
// (degrees).  The angles themselves are interpolated, so 0 to 360 is a
// whole turn.

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/ValueTweener.h"

namespace Ui {

class TweenRotation : public ValueTweener<Engine::Vector3> {
public:
    TweenRotation()
        : ValueTweener(Engine::Vector3(), Engine::Vector3())
    { }

    static TweenRotation* Begin(Engine::GameObject& object, float duration, const Engine::Vector3& eulerDegrees)
    {
        return BeginTo<TweenRotation>(object, duration, eulerDegrees);
    }

    Engine::Vector3 CurrentValue() const override { return GetTransform().LocalEulerAngles(); }
    void SetCurrentValue(const Engine::Vector3& value) override
    {
        GetTransform().SetLocalRotation(Engine::Quaternion::Euler(value));
    }
};

}
