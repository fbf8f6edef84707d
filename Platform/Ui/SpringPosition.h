#pragma once
// Springs its object towards a target position, local or in the world: each
// frame the object covers the share 1 − e^(−strength × seconds) of the way
// left, so the motion does not depend on the frame rate.  Once within the
// finish distance of the target it is placed on the target, disables
// itself and runs its finished callbacks.  On the real-time clock
// ("ignoreTimeScale") it keeps moving at time scale 0.  Running allocates
// nothing.
//
// Template fields: "target", "strength", "worldSpace", "ignoreTimeScale",
// "finishDistance".

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/CallbackList.h"

namespace Ui {

class SpringPosition : public Engine::Component {
public:
    static constexpr float kDefaultFinishDistance = 0.1f;

    // Takes or adds the object's spring, aims it at the position with the
    // strength and enables it.  Null when the object refuses the component.
    static SpringPosition* Begin(Engine::GameObject& object, const Engine::Vector3& position, float strength);

    const Engine::Vector3& Target() const { return m_Target; }
    void SetTarget(const Engine::Vector3& target) { m_Target = target; }
    float Strength() const { return m_Strength; }
    // Not a number or negative reads as 0 (no motion until finished by
    // distance).
    void SetStrength(float strength);
    bool WorldSpace() const { return m_WorldSpace; }
    void SetWorldSpace(bool world) { m_WorldSpace = world; }
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_IgnoreTimeScale = ignore; }
    float FinishDistance() const { return m_FinishDistance; }
    // Negative or not a number reads as 0: the spring then ends only when
    // the object stands on the target.
    void SetFinishDistance(float distance);

    CallbackList& OnFinished() { return m_OnFinished; }

    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Vector3 Position() const;
    void Place(const Engine::Vector3& position);

    Engine::Vector3 m_Target;
    float m_Strength = 10.0f;
    float m_FinishDistance = kDefaultFinishDistance;
    bool m_WorldSpace = false;
    bool m_IgnoreTimeScale = false;
    CallbackList m_OnFinished;
};

}
