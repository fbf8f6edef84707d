#pragma once
// The logic side's record of the player's own steering: the switches that
// allow move, rotate and skill input; the position, facing, movement input
// and chosen target that the player's view reports every frame; and, once
// per logic tick, the decision to send the player's position and facing to
// the room (at most once every 100 ms and only when something changed).

#include <atomic>
#include <cstdint>
#include <memory>

#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class GestureArgs;

class PlayerMovement {
public:
    enum class Motion : int {
        Moving = 0,
        Turning = 1,
        Stop = 2,
    };

    float MoveDir() const { return m_MoveDir; }
    void SetMoveDir(float dir) { m_MoveDir = dir; }
    Motion MotionStatus() const { return m_MotionStatus; }
    void SetMotionStatus(Motion status) { m_MotionStatus = status; }

private:
    float m_MoveDir = 0;
    Motion m_MotionStatus = Motion::Stop;
};

class PlayerControl final {
public:
    static PlayerControl& Instance();

    // The switches: written on the logic thread, EnableSkillInput read by the
    // touch layer on the main thread.
    bool EnableMoveInput() const { return m_EnableMoveInput.load(std::memory_order_relaxed); }
    void SetEnableMoveInput(bool value) { m_EnableMoveInput.store(value, std::memory_order_relaxed); }
    bool EnableRotateInput() const { return m_EnableRotateInput.load(std::memory_order_relaxed); }
    void SetEnableRotateInput(bool value) { m_EnableRotateInput.store(value, std::memory_order_relaxed); }
    bool EnableSkillInput() const { return m_EnableSkillInput.load(std::memory_order_relaxed); }
    void SetEnableSkillInput(bool value) { m_EnableSkillInput.store(value, std::memory_order_relaxed); }

    // Turns all three switches on.
    void Reset();
    // Listens to the touch layer's records (launch, main thread, once).
    void Init();
    // The sync step, once per logic loop.
    void Tick();

    // Main thread (the player's view, every frame): turns the actor id into a
    // logic id and queues the report onto the logic thread, where
    // ApplyInputReport takes it.
    void onInputTick(const ScriptRuntime::Vector2& _move, const ScriptRuntime::Vector3& _pos, float _face,
                     float _nowface, int actorID, bool _stopSyncMove);
    // Logic thread: takes one report of the player's view; targetId is a
    // logic id (-1 for none).
    void ApplyInputReport(ScriptRuntime::Vector2 _move, ScriptRuntime::Vector3 _pos, float _face, float _nowface,
                          int targetId, bool _stopSyncMove);

    // Logic thread: one record of the touch layer.  The first section of a
    // skill stroke waits in the battle input binding for the go-ahead
    // ("Ai_InputSkillCmd"), which is given while skill input is allowed; a
    // tap on an enemy and a long press start the common attack, on the enemy
    // or towards the pressed ground.
    void OnTouchInput(int code, std::shared_ptr<GestureArgs> e);

    static float angle2Rad(float _angle) { return _angle * 3.1415927f / 180.0f; }

    const PlayerMovement& Movement() const { return m_PlayerMovement; }
    // Logic thread; read back by tests.
    std::int64_t LastSycTime() const { return m_lastSycTime; }
    std::int64_t LastTickIntervalMs() const { return m_LastTickIntervalMs; }
    bool LastTickIsMoving() const { return m_LastTickIsMoving; }
    // Every field back to its first value (tests; the game never resets the sync state).
    void ResetForTests();

private:
    PlayerControl() = default;

    std::atomic<bool> m_EnableMoveInput{true};
    std::atomic<bool> m_EnableRotateInput{true};
    std::atomic<bool> m_EnableSkillInput{true};
    ScriptRuntime::Vector2 moveInput;
    float faceInput = 0;
    ScriptRuntime::Vector2 moveTemp;
    float faceTemp = 0;
    ScriptRuntime::Vector3 posSycTemp;
    float faceSycTemp = 0;
    int sycTime = 100;
    std::int64_t m_lastSycTime = 0;
    bool stopSyncMove = false;
    float m_lastMoveDir = -1;
    bool m_LastTickIsMoving = false;
    bool m_LastTickIsSkillMoving = false;
    std::int64_t m_LastTickTime = 0;
    std::int64_t m_LastTickIntervalMs = 0;
    // Main thread: the reports are being dropped for want of a logic queue
    // (said once, not every frame).
    bool m_ReportsDropped = false;
    PlayerMovement m_PlayerMovement;
};
