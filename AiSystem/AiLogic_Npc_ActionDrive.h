#pragma once
// NPCs driven by configured actions: once the NPC has met an enemy it keeps
// picking an action from its table-ordered list (stand, walk, run, skill
// combo, taunt, self-impact, flee), starts it, runs it tick by tick and ends
// it.  Getting up from a knock-down and staying under control too long queue
// the actions configured for those events in place of the running one.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "AiSystem/AbstractNpcStateLogic.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class AiActionInfo;
class AiData_Npc_ActionDrive;

class AiLogic_Npc_ActionDrive final : public AbstractNpcStateLogic {
public:
    static constexpr int c_Id = 20005;
    // The events of OnEvent.
    static constexpr int c_EventMaxControl = 1;
    static constexpr int c_EventGetUp = 2;
    // The graphics flags of a knock-down and of getting up from one.
    static constexpr int c_GfxKnockDown = 4;
    static constexpr int c_GfxGetUp = 8;
    static constexpr float c_FleeDistance = 3.0f;
    // A partner NPC farther than this (squared) from its owner goes back to it.
    static constexpr float c_PartnerLeashSquare = 16.0f;

    static AiData_Npc_ActionDrive& GetAiData(NpcInfo& npc);
    static std::unique_ptr<AiActionInfo> CreateAiAction(int id);
    AiActionInfo* GetFitAiAction(NpcInfo& npc) const;
    static bool IsAiActionSatify(NpcInfo& npc, CharacterInfo& target, const AiActionInfo& action);
    static bool IsAiActionSatifyWithOutProbability(NpcInfo& npc, CharacterInfo& target, const AiActionInfo& action);
    void ExecAiAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime);
    static bool GetEscapeTargetPos(NpcInfo& npc, const CharacterInfo& target, float dis, float anglePlus,
                                   ScriptRuntime::Vector3& escapePos);
    void OnEvent(NpcInfo& npc, int eventId, CharacterInfo* target, std::int64_t deltaTime) override;

protected:
    void OnInitStateHandlers() override;
    void OnStateLogicInit(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime) override;

private:
    using StartStep = void (AiLogic_Npc_ActionDrive::*)(NpcInfo&, CharacterInfo*);
    using ExecuteStep = void (AiLogic_Npc_ActionDrive::*)(NpcInfo&, CharacterInfo*, std::int64_t);

    void IdleHandler(NpcInfo* npc, AiCommandDispatcher* dispatcher, std::int64_t deltaTime);
    void PartnerIdle(NpcInfo& npc, AiData_Npc_ActionDrive& data);
    void PursuitHandler(NpcInfo* npc, AiCommandDispatcher* dispatcher, std::int64_t deltaTime);
    void ActionDriveHandler(NpcInfo* npc, AiCommandDispatcher* dispatcher, std::int64_t deltaTime);
    void PatrolHandler(NpcInfo* npc, AiCommandDispatcher* dispatcher, std::int64_t deltaTime);
    // True for a partner whose owner exists and is out of the leash.
    static bool IsPartnerAway(NpcInfo& npc);

    void NormalActionStartHandler(NpcInfo& npc, CharacterInfo* target);
    void SkillActionStartHandler(NpcInfo& npc, CharacterInfo* target);
    void HandleStandAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime);
    void HandleWalkAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime);
    void HandleRunAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime);
    void HandleSkillAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime);
    void HandleTauntAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime);
    void HandleSelfImpactAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime);
    void HandleFleeAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime);
    void NormalForceStopHandler(NpcInfo& npc);
    // The end test of the plain kinds; true when it ended the action.
    bool EndWhenDone(NpcInfo& npc, CharacterInfo& target, AiData_Npc_ActionDrive& data);
    void PathStep(NpcInfo& npc, AiData_Npc_ActionDrive& data, const ScriptRuntime::Vector3& pos);

    std::unordered_map<int, StartStep> m_AiActionStartHandler;
    std::unordered_map<int, ExecuteStep> m_AiActionExcueteHandler;
};
