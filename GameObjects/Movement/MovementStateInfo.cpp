/*
 * Holds where something stands, heads and faces, and answers distance and direction questions from
 * that state.
 */
#include "GameObjects/Movement/MovementStateInfo.h"

#include <cmath>

#include "Common/Shapes/Geometry.h"

float MovementStateInfo::CalcDistancSquareToTarget() const
{
    return Geometry::DistanceSquare(m_Position, m_TargetPosition);
}

MovementStateInfo::Vector3 MovementStateInfo::GetMoveDir3D() const
{
    // The angle is in radians, measured from +Z towards +X: 0 gives (0, 0, 1) and pi/2 about (1,
    // 0, 0).
    return Vector3(std::sin(m_MoveDir), 0.0f, std::cos(m_MoveDir));
}

void MovementStateInfo::Reset()
{
    m_Position = Vector3(0, 0, 0);
    m_TargetPosition = Vector3(0, 0, 0);
    m_TargetTime = 0;
    m_IsMoving = false;
    m_IsSkillMoving = false;
    m_IsMoveMeetObstacle = false;
    m_FaceDir = 0;
    m_MoveDir = 0;
    m_WantFaceDir = 0;
    m_MovementMode = MovementMode::Normal;
}
