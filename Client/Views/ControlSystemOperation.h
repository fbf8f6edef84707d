#pragma once
// Turns and places characters that the room or the AI turn or move: a
// face-direction controller turns a character over time (500 ms for a whole
// turn, always the short way), and a reported position is corrected against
// the character's own.  Logic thread only.

#include <memory>

#include "Common/Foundation/ObjectPool.h"
#include "GameObjects/Control/AbstractController.h"
#include "GameObjects/Control/ControlSystem.h"

class FaceDirController final : public AbstractController<FaceDirController> {
public:
    // Milliseconds per radian of turn.
    static constexpr float c_MsPerRadian = 79.57747f;

    void Init(int id, int objId, float faceDir);
    void Adjust() override;

    int ObjId() const { return m_ObjId; }
    float TotalTime() const { return m_TotalTime; }
    float DeltaDir() const { return m_DeltaDir; }

private:
    float m_CurTotalTime = 0;
    float m_LastTime = 0;
    float m_TotalTime = 0;
    int m_ObjId = 0;
    float m_FaceDir = 0;
    float m_DeltaDir = 0;
};

// Turns a character's move direction; nothing starts one yet.
class MoveDirController final : public AbstractController<MoveDirController> {
public:
    void Init(int id, int objId, float moveDir);
    void Adjust() override;

private:
    float m_CurTotalTime = 0;
    float m_LastTime = 0;
    float m_TotalTime = 0;
    int m_ObjId = 0;
    float m_MoveDir = 0;
    float m_DeltaDir = 0;
};

class ControlSystemOperation {
public:
    static constexpr float c_TwoPi = 6.2831855f;
    static constexpr float c_Pi = 3.1415927f;
    // Turns this small or smaller are applied at once (radians).
    static constexpr float c_TurnAtOnce = 0.1f;
    // Reports this old or older (ms) are placed without prediction.
    static constexpr double c_MaxPredictAge = 1000.0;
    static constexpr float c_SmoothTime = 0.5f;

    class ControlSystemHelper {
    public:
        static constexpr int c_PoolSize = 128;
        ControlSystemHelper();
        ObjectPool<FaceDirController>& FaceControllerPool() { return m_FaceControllerPool; }
        ObjectPool<MoveDirController>& MoveDirControllerPool() { return m_MoveDirControllerPool; }
        ControlSystem& System() { return m_ControlSystem; }

    private:
        ObjectPool<FaceDirController> m_FaceControllerPool;
        ObjectPool<MoveDirController> m_MoveDirControllerPool;
        ControlSystem m_ControlSystem;
    };

    static void AdjustCharacterFaceDir(int id, float faceDir);
    static void AdjustCharacterPosition(int id, float x, float z, double time, float dir);
    static void Tick();
    static void Reset();
    static ControlSystemHelper& Helper();

    // (to + 2π − from) mod 2π, the floating remainder.
    static float TurnFrom(float from, float to);
};
