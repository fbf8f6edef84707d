#pragma once
// Springs a panel's object towards a local position while its clip offset
// moves the other way by as much, so that the window stays where it is and
// the contents slide inside it (through the panel's scroll view when it has
// one).  Each frame the object covers the share 1 − e^(−strength × seconds)
// of the way left; once within the finish distance it is placed on the
// target, disables itself and runs its finished callbacks.  It runs on the
// toolkit's real-time clock (it keeps moving at time scale 0) unless
// "ignoreTimeScale" is false.  Running allocates nothing.
//
// Template fields: "target", "strength", "finishDistance", "ignoreTimeScale".

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/CallbackList.h"

namespace Ui {

class SpringPanel : public Engine::Component {
public:
    static constexpr float kDefaultFinishDistance = 0.1f;

    // Takes or adds the object's spring, aims it at the local position with
    // the strength and enables it.  Null when the object refuses it.
    static SpringPanel* Begin(Engine::GameObject& object, const Engine::Vector3& localPosition, float strength);

    const Engine::Vector3& Target() const { return m_Target; }
    void SetTarget(const Engine::Vector3& target) { m_Target = target; }
    float Strength() const { return m_Strength; }
    // Not a number or negative reads as 0.
    void SetStrength(float strength);
    float FinishDistance() const { return m_FinishDistance; }
    // Not a number or negative reads as 0.
    void SetFinishDistance(float distance);
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_IgnoreTimeScale = ignore; }

    CallbackList& OnFinished() { return m_OnFinished; }

    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    // Moves the object by the local amount, the clip offset against it.
    void MoveBy(const Engine::Vector3& relative);

    Engine::Vector3 m_Target;
    float m_Strength = 10.0f;
    float m_FinishDistance = kDefaultFinishDistance;
    bool m_IgnoreTimeScale = true;
    CallbackList m_OnFinished;
};

}
