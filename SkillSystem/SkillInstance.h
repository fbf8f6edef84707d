#pragma once
// One skill script: a template kept by SkillConfigManager, or a running
// copy made from it by Clone.  A copy is a timeline of sections run one
// after another, message handlers started by queued messages, and the
// "onstop" and "oninterrupt" handlers that end a run.  Times are in
// microseconds per tick and section lengths in milliseconds.
//
// Templates are never run.  A copy shares nothing with its template or
// with other copies, and belongs to the one thread that ticks it.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/TypedDataCollection.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "SkillSystem/SkillMessageHandler.h"
#include "SkillSystem/SkillSection.h"

namespace ScriptableData {
class StatementData;
}

class SkillInstance {
public:
    SkillInstance() = default;
    SkillInstance(const SkillInstance&) = delete;
    SkillInstance& operator=(const SkillInstance&) = delete;

    // From a "skill(id) { ... }" statement.  Malformed parts are logged and
    // skipped; false when the statement is not a skill.  A section time
    // that is not a number raises FormatException.
    bool Init(const ScriptableData::StatementData& config);
    // An independent copy ready for Start.
    std::unique_ptr<SkillInstance> Clone() const;

    void Start(Engine::GameObject* sender);
    // deltaTime in microseconds.
    void Tick(Engine::GameObject* sender, std::int64_t deltaTime);
    void SendMessage(const std::string& msgId);
    // End the run, with the "onstop" or the "oninterrupt" handler ticked
    // once with delta.  A finished run is not ended again.
    void OnSkillStop(Engine::GameObject* sender, std::int64_t delta);
    void OnInterrupt(Engine::GameObject* sender, std::int64_t delta);
    // Leave the current section at the end of this tick.
    void StopCurSection() { m_IsStopCurSection = true; }
    void SetGoToSection(int index) { m_GoToSectionId = index; }
    void ResetTarget();
    // Ready to be started again.
    void Reset();
    // A copy that ran and was reset, made to start as a new copy of its
    // template does (what Clone gives): the run's scales, clocks and flags,
    // no message handler running, and each trigger renewed in the order
    // Clone copies them.  `prototype` is the template it was copied from.
    void Renew(const SkillInstance& prototype);

    int SkillId() const { return m_SkillId; }
    bool IsEquipSkill() const { return m_IsEquipSkill; }
    void SetIsEquipSkill(bool value) { m_IsEquipSkill = value; }
    int TargetID() const { return m_TargetID; }
    void SetTargetID(int id) { m_TargetID = id; }
    // Null when none, or once the object is gone.
    Engine::GameObject* Target() const { return m_Context.Get(); }
    void SetTarget(Engine::GameObject* target) { m_Context = Engine::ObjectRef<Engine::GameObject>(target); }

    bool IsFinished() const { return m_IsFinished; }
    bool IsInterrupted() const { return m_IsInterrupted; }
    bool IsControlMove() const { return m_IsControlMove; }
    void SetIsControlMove(bool value) { m_IsControlMove = value; }
    bool IsCurveMoveEnable() const { return m_IsCurveMoveEnable; }
    void SetIsCurveMoveEnable(bool value) { m_IsCurveMoveEnable = value; }
    bool IsRotateEnable() const { return m_IsRotateEnable; }
    void SetIsRotateEnable(bool value) { m_IsRotateEnable = value; }
    bool IsDamageEnable() const { return m_IsDamageEnable; }
    void SetIsDamageEnable(bool value) { m_IsDamageEnable = value; }
    bool IsMoving() const { return m_IsMoving; }
    void SetIsMoving(bool value) { m_IsMoving = value; }

    // Milliseconds since Start.
    std::int64_t CurTime() const { return m_CurTime / 1000; }
    // The unscaled delta of the last tick, microseconds.
    std::int64_t OrigDelta() const { return m_OrigDelta; }
    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    float EffectScale() const { return m_EffectScale; }
    void SetEffectScale(float scale) { m_EffectScale = scale; }
    float MoveScale() const { return m_MoveScale; }
    void SetMoveScale(float scale) { m_MoveScale = scale; }
    TypedDataCollection& CustomDatas() { return m_CustomDatas; }

    // -1 before Start.
    int CurSection() const { return m_CurSection; }
    int SectionCount() const { return static_cast<int>(m_Sections.size()); }
    const SkillSection* Section(int index) const;
    int MessageHandlerCount() const { return static_cast<int>(m_MessageHandlers.size()); }
    const SkillMessageHandler* MessageHandler(int index) const;
    const SkillMessageHandler* StopSection() const { return m_StopSection.get(); }
    const SkillMessageHandler* InterruptSection() const { return m_InterruptSection.get(); }
    std::size_t QueuedMessageCount() const { return m_MessageQueue.size(); }

private:
    void ChangeToSection(int index);
    bool IsSectionDone(int index) const;
    void ResetSection(int index);
    void TickMessageHandlers(Engine::GameObject* sender, std::int64_t delta);
    void EndRun(SkillMessageHandler* handler, Engine::GameObject* sender, std::int64_t delta);

    int m_SkillId = 0;
    bool m_IsEquipSkill = false;
    int m_TargetID = -1;
    Engine::ObjectRef<Engine::GameObject> m_Context;
    bool m_IsInterrupted = false;
    bool m_IsFinished = false;
    bool m_IsControlMove = false;
    bool m_IsCurveMoveEnable = true;
    bool m_IsRotateEnable = true;
    bool m_IsDamageEnable = true;
    bool m_IsMoving = false;
    bool m_IsStopCurSection = false;
    // Inside OnSkillStop or OnInterrupt.
    bool m_IsEnding = false;
    int m_CurSection = -1;
    int m_GoToSectionId = -1;
    std::int64_t m_CurTime = 0;
    std::int64_t m_OrigDelta = 0;
    float m_TimeScale = 1.0f;
    float m_EffectScale = 1.0f;
    float m_MoveScale = 1.0f;
    std::vector<SkillSection> m_Sections;
    std::deque<std::string> m_MessageQueue;
    std::vector<SkillMessageHandler> m_MessageHandlers;
    std::unique_ptr<SkillMessageHandler> m_StopSection;
    std::unique_ptr<SkillMessageHandler> m_InterruptSection;
    TypedDataCollection m_CustomDatas;
};
