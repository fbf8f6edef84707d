#pragma once
// The AI state record of a character: which logic drives it and with which
// parameters, its current state, its queue of AI commands, its timers and a
// bag of logic-specific data records.  The AI logics are shared objects;
// everything they remember about one character lives here.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Common/Foundation/TypedDataCollection.h"

class MapDataProvider;

// An AI command.  A queued command is its queue's until Recycle hands it
// back to the pool it came from (or frees it once that pool is gone).
class IAiCommand {
public:
    virtual ~IAiCommand() = default;
    // deltaTime in ms; true when the command is finished.
    virtual bool Execute(std::int64_t deltaTime) = 0;
    virtual void Recycle() = 0;
};

class AiStateInfo {
public:
    static constexpr int c_MaxAiParamNum = 8;

    AiStateInfo() = default;
    virtual ~AiStateInfo();
    AiStateInfo(const AiStateInfo&) = delete;
    AiStateInfo& operator=(const AiStateInfo&) = delete;

    // The top of the state stack, 0 when it is empty.
    int CurState() const { return m_StateStack.empty() ? 0 : m_StateStack.back(); }
    // The stack holds at most one state: the top is replaced.
    void ChangeToState(int state);
    // Empties the state stack and recycles every queued command, oldest
    // first.  Logic id, parameters, data records, times, home and target stay.
    void Reset();

    int AiLogic() const { return m_AiLogic; }
    void SetAiLogic(int id) { m_AiLogic = id; }
    // Eight slots; one that no loader filled holds no string.
    std::array<std::optional<std::string>, c_MaxAiParamNum>& AiParam() { return m_AiParam; }
    const std::array<std::optional<std::string>, c_MaxAiParamNum>& AiParam() const { return m_AiParam; }
    TypedDataCollection& AiDatas() { return m_AiDatas; }
    std::deque<IAiCommand*>& CommandQueue() { return m_CommandQueue; }
    std::int64_t Time() const { return m_Time; }
    void SetTime(std::int64_t ms) { m_Time = ms; }
    std::int64_t PatrolTime() const { return m_PatrolTime; }
    void SetPatrolTime(std::int64_t ms) { m_PatrolTime = ms; }

private:
    std::int64_t m_PatrolTime = 0;
    std::vector<int> m_StateStack;
    int m_AiLogic = 0;
    std::array<std::optional<std::string>, c_MaxAiParamNum> m_AiParam;
    TypedDataCollection m_AiDatas;
    std::deque<IAiCommand*> m_CommandQueue;
    std::int64_t m_Time = 0;
};

class NpcAiStateInfo final : public AiStateInfo {
public:
    NpcAiStateInfo();

    const ScriptRuntime::Vector3& HomePos() const { return m_HomePos; }
    void SetHomePos(const ScriptRuntime::Vector3& pos) { m_HomePos = pos; }
    const ScriptRuntime::Vector3& PatrolPos() const { return m_PatrolPos; }
    void SetPatrolPos(const ScriptRuntime::Vector3& pos) { m_PatrolPos = pos; }
    int Target() const { return m_Target; }
    // A target set here is the AI's own.
    void SetTarget(int id)
    {
        m_Target = id;
        m_IsExternalTarget = false;
    }
    int HateTarget() const { return m_HateTarget; }
    void SetHateTarget(int id) { m_HateTarget = id; }
    bool IsExternalTarget() const { return m_IsExternalTarget; }
    std::int64_t LastChangeTargetTime() const { return m_LastChangeTargetTime; }
    void SetLastChangeTargetTime(std::int64_t ms) { m_LastChangeTargetTime = ms; }
    // The target the last target update saw; a different one starts its hold anew.
    int HeldTarget() const { return m_HeldTarget; }
    void SetHeldTarget(int id) { m_HeldTarget = id; }
    std::mt19937& RandInfo() { return m_Random; }

private:
    ScriptRuntime::Vector3 m_HomePos;
    ScriptRuntime::Vector3 m_PatrolPos;
    int m_Target = 0;
    int m_HateTarget = 0;
    bool m_IsExternalTarget = false;
    std::int64_t m_LastChangeTargetTime = 0;
    int m_HeldTarget = 0;
    std::mt19937 m_Random;
};

class UserAiStateInfo final : public AiStateInfo {
public:
    const ScriptRuntime::Vector3& HomePos() const { return m_HomePos; }
    void SetHomePos(const ScriptRuntime::Vector3& pos) { m_HomePos = pos; }
    int Target() const { return m_Target; }
    void SetTarget(int id) { m_Target = id; }
    const ScriptRuntime::Vector3& TargetPos() const { return m_TargetPos; }
    void SetTargetPos(const ScriptRuntime::Vector3& pos) { m_TargetPos = pos; }
    bool FindingTarget() const { return m_FindingTarget; }
    void SetFindingTarget(bool v) { m_FindingTarget = v; }
    bool IsAttacked() const { return m_IsAttacked; }
    void SetIsAttacked(bool v) { m_IsAttacked = v; }
    float AttackRange() const { return m_attackRange; }
    void SetAttackRange(float v) { m_attackRange = v; }
    int SceneId() const { return m_SceneId; }
    void SetSceneId(int id) { m_SceneId = id; }
    const MapDataProvider* MapData() const { return m_MapData; }
    void SetMapData(const MapDataProvider* data) { m_MapData = data; }
    bool IsTargetPosChanged() const { return m_IsTargetPosChanged; }
    void SetIsTargetPosChanged(bool v) { m_IsTargetPosChanged = v; }

private:
    float m_attackRange = 0;
    bool m_IsAttacked = false;
    int m_SceneId = 0;
    const MapDataProvider* m_MapData = nullptr;
    bool m_IsTargetPosChanged = false;
    ScriptRuntime::Vector3 m_HomePos;
    int m_Target = 0;
    ScriptRuntime::Vector3 m_TargetPos;
    bool m_FindingTarget = false;
};
