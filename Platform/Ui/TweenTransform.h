#pragma once
// Moves its object from one transform's pose to another's: world position,
// world rotation and local scale.  The poses are read from the two
// transforms at every step, so a moving target is followed.  Without a
// "from" transform the start is the object's own pose when the run first
// shows (or when SetStartToCurrentValue took it); without a "to" transform
// the end is a pose SetEndToCurrentValue took, and without either nothing
// moves.
//
// Template fields: those of UITweener.  The two transforms are set by code:
// a template reaches only the objects below the tween's own, and those move
// with it.

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UITweener.h"

namespace Ui {

class TweenTransform : public UITweener {
public:
    struct Pose {
        Engine::Vector3 Position;
        Engine::Quaternion Rotation;
        Engine::Vector3 Scale = Engine::Vector3::One();
    };

    // A fresh run from the object's pose (from == null) or from's to to's.
    static TweenTransform* Begin(Engine::GameObject& object, float duration, Engine::Transform* to);
    static TweenTransform* Begin(Engine::GameObject& object, float duration, Engine::Transform* from,
                                 Engine::Transform* to);

    // Null when not set or destroyed.
    Engine::Transform* From() const { return Live(m_From); }
    void SetFrom(Engine::Transform* from);
    Engine::Transform* To() const { return Live(m_To); }
    void SetTo(Engine::Transform* to) { m_To = to; }

    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;
    void SetCurrentValueToStart() override;
    void SetCurrentValueToEnd() override;

protected:
    void OnTweenUpdate(float amount, bool isFinished) override;

private:
    static Engine::Transform* Live(const Engine::ObjectRef<Engine::Transform>& reference);
    static Pose PoseOf(const Engine::Transform& transform);
    void Apply(const Pose& pose);
    bool StartPose(Pose& pose);
    bool EndPose(Pose& pose);

    Engine::ObjectRef<Engine::Transform> m_From;
    Engine::ObjectRef<Engine::Transform> m_To;
    Pose m_Start;
    Pose m_End;
    bool m_HasStart = false;
    bool m_HasEnd = false;
};

}
