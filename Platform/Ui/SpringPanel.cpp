/*
 * Runs the spring as a component that is enabled while it moves and switches itself off on
 * arrival. Begin aims and enables it, OnUpdate works out each frame's step, and MoveBy applies
 * that step to the contents and the clip offset together. Steps are passed as differences, since a
 * scroll view takes a relative move.
 */
#include "Platform/Ui/SpringPanel.h"


#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/MotionMath.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIScrollView.h"

namespace Ui {

SpringPanel* SpringPanel::Begin(Engine::GameObject& object, const Engine::Vector3& localPosition, float strength)
{
    SpringPanel* spring = object.GetOrAddComponent<SpringPanel>();
    if (!spring)
        return nullptr;
    spring->m_Target = localPosition;
    spring->SetStrength(strength);
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::SetStrength(float strength) { m_Strength = Motion::NonNegative(strength); }

void SpringPanel::SetFinishDistance(float distance) { m_FinishDistance = Motion::NonNegative(distance); }

void SpringPanel::MoveBy(const Engine::Vector3& relative)
{
    // The scroll view takes over the whole move; going on to the code below would shift the object
    // twice.
    if (auto* view = GetComponent<UIScrollView>()) {
        view->MoveRelative(relative);
        return;
    }
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + relative);
    if (auto* panel = GetComponent<UIPanel>())
        panel->SetClipOffset(panel->ClipOffset() - Engine::Vector2(relative.x, relative.y));
}

void SpringPanel::OnUpdate()
{
    const float seconds = Motion::FrameSeconds(m_IgnoreTimeScale);
    Engine::Vector3 from = GetTransform().LocalPosition();
    // At strength 10 and 0.1 seconds the share is 1 − e^(−1), about 0.632, so a gap of 100 shrinks
    // to about 36.8.
    const float share = Motion::SpringShare(m_Strength, seconds);
    Engine::Vector3 to = Engine::Vector3::LerpUnclamped(from, m_Target, share);
    Engine::Vector3 left = m_Target - to;
    if (left.SqrMagnitude() > m_FinishDistance * m_FinishDistance) {
        MoveBy(to - from);
        return;
    }
    // Measured from the frame's starting position, because the step to `to` was never applied.
    MoveBy(m_Target - from);
    // Disabled before the callbacks run, so one that calls Begin again leaves the spring enabled.
    SetEnabled(false);
    m_OnFinished.Invoke();
}

void SpringPanel::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("target", m_Target);
    float value = m_Strength;
    if (fields.Read("strength", value))
        SetStrength(value);
    value = m_FinishDistance;
    if (fields.Read("finishDistance", value))
        SetFinishDistance(value);
    fields.Read("ignoreTimeScale", m_IgnoreTimeScale);
}

}
