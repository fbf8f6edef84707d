#pragma once
// The state machine under every NPC logic: a handler per state, the start-up
// step, the target update and the AI events through which the logics tell
// the views what an NPC does.  A subclass registers its handlers in
// OnInitStateHandlers; MakeLogic builds it and runs that registration.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "AiSystem/IAiStateLogic.h"
#include "Common/DataTable/Action/Animation_Type.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"

class AiData_ForPatrol;
class CharacterInfo;

using NpcMoveDelegation = MyAction<NpcInfo*>;
using NpcFaceDelegation = MyAction<NpcInfo*>;
using NpcTargetDelegation = MyAction<NpcInfo*>;
using NpcSkillDelegation = MyAction<NpcInfo*, int>;
using NpcStopSkillDelegation = MyAction<NpcInfo*>;
using NpcAddImpactDelegation = MyAction<NpcInfo*, int>;
using NpcMeetEnemy = MyAction<NpcInfo*, Animation_Type>;
using NpcSendStoryMessageDelegation = MyAction<NpcInfo*, std::string, ObjectArray>;

class AbstractNpcStateLogic : public INpcStateLogic {
public:
    // Two facings closer than this (radians, around the circle) count as one.
    static constexpr float c_FaceTolerance = 0.1f;
    // A target is held at least this long before the target update drops it.
    static constexpr std::int64_t c_TargetHoldTime = 8000;

    template <class T>
    static std::unique_ptr<T> MakeLogic()
    {
        auto logic = std::make_unique<T>();
        // Through the base: the subclass may keep its override protected.
        static_cast<AbstractNpcStateLogic&>(*logic).OnInitStateHandlers();
        return logic;
    }

    void Execute(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime) final;
    void UpdateTarget(NpcInfo& npc) final;
    virtual void OnEvent(NpcInfo& npc, int eventId, CharacterInfo* target, std::int64_t deltaTime);

    void ChangeToState(NpcInfo& npc, int state) const;
    static bool CanAiControl(NpcInfo& npc);
    static AiData_ForPatrol* GetAiPatrolData(NpcInfo& npc);
    // Turns the NPC toward the target and starts the skill when it is in
    // range and out of cool-down (and, when asked, already faces it).
    bool TryCastSkill(NpcInfo& npc, int skillId, CharacterInfo* target, bool needFaceToTarget) const;
    // Turns the NPC toward the target; true when it already faces it.
    bool TrySeeTarget(NpcInfo& npc, const CharacterInfo& target) const;
    bool HasStateHandler(int state) const { return AiStateId::IsValid(state) && !m_Handlers[state].IsEmpty(); }

    // The AI events; subscribers run inside the raise, on the logic thread.
    static inline NpcMoveDelegation OnNpcMove;
    static inline NpcFaceDelegation OnNpcFace;
    static inline NpcTargetDelegation OnNpcTargetChange;
    static inline NpcSkillDelegation OnNpcSkill;
    static inline NpcStopSkillDelegation OnNpcStopSkill;
    static inline NpcAddImpactDelegation OnNpcAddImpact;
    static inline NpcMeetEnemy OnNpcMeetEnemy;
    static inline NpcSendStoryMessageDelegation OnNpcSendStoryMessage;

    static void NotifyNpcMove(NpcInfo& npc) { OnNpcMove.InvokeIfAny(&npc); }
    // Walk and run also set the move speed and the movement mode.
    static void NotifyNpcWalk(NpcInfo& npc);
    static void NotifyNpcRun(NpcInfo& npc);
    static void NotifyNpcFace(NpcInfo& npc) { OnNpcFace.InvokeIfAny(&npc); }
    static void NotifyNpcTargetChange(NpcInfo& npc) { OnNpcTargetChange.InvokeIfAny(&npc); }
    static void NotifyNpcSkill(NpcInfo& npc, int skillId) { OnNpcSkill.InvokeIfAny(&npc, skillId); }
    static void NotifyNpcStopSkill(NpcInfo& npc) { OnNpcStopSkill.InvokeIfAny(&npc); }
    static void NotifyNpcAddImpact(NpcInfo& npc, int impactId) { OnNpcAddImpact.InvokeIfAny(&npc, impactId); }
    static void NotifyNpcMeetEnemy(NpcInfo& npc, Animation_Type type) { OnNpcMeetEnemy.InvokeIfAny(&npc, type); }
    static void NpcSendStoryMessage(NpcInfo& npc, const std::string& msgId, const ObjectArray& args)
    {
        OnNpcSendStoryMessage.InvokeIfAny(&npc, msgId, args);
    }

protected:
    AbstractNpcStateLogic() = default;

    virtual void OnInitStateHandlers() = 0;
    // The start-up step of a character that has no state yet.
    virtual void OnStateLogicInit(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime);
    // A state outside 1 to 13 is ignored; an empty handler removes the entry.
    void SetStateHandler(int state, NpcAiStateHandler handler);
    // The states that stories and the world start (move, pursue and patrol
    // orders) go to the shared handlers.
    void SetCommandStateHandlers();

private:
    std::array<NpcAiStateHandler, AiStateId::Last + 1> m_Handlers;
};
