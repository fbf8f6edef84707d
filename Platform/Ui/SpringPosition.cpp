/*
 * Moves an object by reading its position, closing a share of the gap and writing the result back,
 * once per frame. Position and Place both follow the world-space flag, so the target is understood
 * in that same space. Switching the flag converts nothing: the stored target is simply read in the
 * other space.
 */
#include "Platform/Ui/SpringPosition.h"


#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/MotionMath.h"

namespace Ui {

SpringPosition* SpringPosition::Begin(Engine::GameObject& object, const Engine::Vector3& position, float strength)
{
    SpringPosition* spring = object.GetOrAddComponent<SpringPosition>();
    if (!spring)
        return nullptr;
    // Only target, strength and enabled state are set here; a reused spring keeps its space,
    // clock, finish distance and callbacks.
    spring->m_Target = position;
    spring->SetStrength(strength);
    spring->SetEnabled(true);
    return spring;
}

void SpringPosition::SetStrength(float strength) { m_Strength = Motion::NonNegative(strength); }

void SpringPosition::SetFinishDistance(float distance) { m_FinishDistance = Motion::NonNegative(distance); }

Engine::Vector3 SpringPosition::Position() const
{
    return m_WorldSpace ? GetTransform().Position() : GetTransform().LocalPosition();
}

void SpringPosition::Place(const Engine::Vector3& position)
{
    if (m_WorldSpace)
        GetTransform().SetPosition(position);
    else
        GetTransform().SetLocalPosition(position);
}

void SpringPosition::OnUpdate()
{
    const float seconds = Motion::FrameSeconds(m_IgnoreTimeScale);
    Engine::Vector3 position = Position();
    const float share = Motion::SpringShare(m_Strength, seconds);
    position = Engine::Vector3::LerpUnclamped(position, m_Target, share);
    Engine::Vector3 left = m_Target - position;
    // Compares squares to avoid a root: with finish distance 0.1, a gap of 0.08 gives 0.0064
    // against 0.01 and finishes.
    if (left.SqrMagnitude() > m_FinishDistance * m_FinishDistance) {
        Place(position);
        return;
    }
    Place(m_Target);
    SetEnabled(false);
    m_OnFinished.Invoke();
}

void SpringPosition::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("target", m_Target);
    float value = m_Strength;
    // Goes through the setter so that an authored negative becomes 0; an unread field leaves the
    // strength alone.
    if (fields.Read("strength", value))
        SetStrength(value);
    fields.Read("worldSpace", m_WorldSpace);
    fields.Read("ignoreTimeScale", m_IgnoreTimeScale);
    value = m_FinishDistance;
    if (fields.Read("finishDistance", value))
        SetFinishDistance(value);
}

}
