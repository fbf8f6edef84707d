#pragma once
// The movement half of a character: where it stands and heads, which way it
// faces, and whether it moves.  A plain record; it moves nothing by itself.

#include <cstdint>

#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

enum class MovementMode : std::int32_t {
    Normal = 0,
    LowSpeed = 1,
    HighSpeed = 2,
};

class MovementStateInfo {
public:
    using Vector2 = ScriptRuntime::Vector2;
    using Vector3 = ScriptRuntime::Vector3;

    const Vector3& GetPosition3D() const { return m_Position; }
    void SetPosition(float x, float y, float z) { m_Position = Vector3(x, y, z); }
    void SetPosition(const Vector3& pos) { m_Position = pos; }
    // Height is kept.
    void SetPosition2D(float x, float z)
    {
        m_Position.X = x;
        m_Position.Z = z;
    }
    void SetPosition2D(const Vector2& pos) { SetPosition2D(pos.X, pos.Y); }
    Vector2 GetPosition2D() const { return Vector2(m_Position.X, m_Position.Z); }
    float PositionX() const { return m_Position.X; }
    float PositionY() const { return m_Position.Y; }
    float PositionZ() const { return m_Position.Z; }
    void SetPositionX(float v) { m_Position.X = v; }
    void SetPositionY(float v) { m_Position.Y = v; }
    void SetPositionZ(float v) { m_Position.Z = v; }

    const Vector3& TargetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(const Vector3& pos) { m_TargetPosition = pos; }
    // Room-clock milliseconds at which a relayed move was sent.  Kept whole:
    // a float holds whole milliseconds only up to 2^24 (under five hours), so
    // a room clock past that would be stored rounded by seconds to minutes.
    std::int64_t TargetTime() const { return m_TargetTime; }
    void SetTargetTime(std::int64_t ms) { m_TargetTime = ms; }
    // On the ground plane.
    float CalcDistancSquareToTarget() const;

    float GetFaceDir() const { return m_FaceDir; }
    void SetFaceDir(float angle) { m_FaceDir = angle; }
    float GetWantFaceDir() const { return m_WantFaceDir; }
    void SetWantFaceDir(float angle) { m_WantFaceDir = angle; }
    float GetMoveDir() const { return m_MoveDir; }
    void SetMoveDir(float angle) { m_MoveDir = angle; }
    // (sin d, 0, cos d).
    Vector3 GetMoveDir3D() const;
    float GetBodyDir() const { return m_BodyDir; }

    bool IsMoving() const { return m_IsMoving; }
    // A move that starts has met no obstacle yet.
    void SetIsMoving(bool moving)
    {
        m_IsMoving = moving;
        if (moving)
            m_IsMoveMeetObstacle = false;
    }
    void StartMove() { SetIsMoving(true); }
    void StopMove() { m_IsMoving = false; }
    bool IsSkillMoving() const { return m_IsSkillMoving; }
    void SetIsSkillMoving(bool v) { m_IsSkillMoving = v; }
    bool IsMoveMeetObstacle() const { return m_IsMoveMeetObstacle; }
    void SetIsMoveMeetObstacle(bool v) { m_IsMoveMeetObstacle = v; }
    MovementMode GetMovementMode() const { return m_MovementMode; }
    void SetMovementMode(MovementMode mode) { m_MovementMode = mode; }

    // Everything but the body direction.
    void Reset();

private:
    bool m_IsMoving = false;
    bool m_IsSkillMoving = false;
    bool m_IsMoveMeetObstacle = false;
    Vector3 m_Position{0, 0, 0};
    Vector3 m_TargetPosition{0, 0, 0};
    std::int64_t m_TargetTime = 0;
    float m_FaceDir = 0;
    float m_BodyDir = 0;
    float m_WantFaceDir = 0;
    float m_MoveDir = 0;
    MovementMode m_MovementMode = MovementMode::Normal;
};
