/*
 * Supplies ValueTweener with a position to read and write, taken from the object's transform. One
 * flag picks the space for both directions, so a value read back is in the space it was written
 * in.
 */
#pragma once
// Moves its object from one position to another: local, or in the world
// with "worldSpace".

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/ValueTweener.h"

namespace Ui {

class TweenPosition : public ValueTweener<Engine::Vector3> {
public:
    TweenPosition()
        : ValueTweener(Engine::Vector3(), Engine::Vector3())
    { }

    static TweenPosition* Begin(Engine::GameObject& object, float duration, const Engine::Vector3& position)
    {
        return BeginTo<TweenPosition>(object, duration, position);
    }

    bool WorldSpace() const { return m_WorldSpace; }
    void SetWorldSpace(bool world) { m_WorldSpace = world; }

    Engine::Vector3 CurrentValue() const override
    {
        return m_WorldSpace ? GetTransform().Position() : GetTransform().LocalPosition();
    }
    void SetCurrentValue(const Engine::Vector3& value) override
    {
        // Must branch as CurrentValue does, or a tween under a moved parent would read one space
        // and write the other.
        if (m_WorldSpace)
            GetTransform().SetPosition(value);
        else
            GetTransform().SetLocalPosition(value);
    }

    void ReadFields(Engine::FieldReader& fields) override
    {
        // Without this call the fields the base class reads would be skipped.
        ValueTweener::ReadFields(fields);
        fields.Read("worldSpace", m_WorldSpace);
    }

private:
    // Changing this leaves the stored end positions as they are; they are then taken in the new
    // space.
    bool m_WorldSpace = false;
};

}
