/*
 * Ticks a mecha under AI control: queued commands hold the state handlers back, and with an empty
 * queue the current state selects the handler from a table. A mecha without a valid state first
 * goes through the start-up step and then enters its first state. The command queue runs last in
 * each enabled tick, after the handler that may have filled it.
 */
#include "AiSystem/AbstractUserStateLogic.h"

#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicUtility.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/MechaInfo.h"

void AbstractUserStateLogic::Execute(MechaInfo& mecha, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime)
{
    if (!mecha.Behaviour().GetAIEnable())
        return;
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    if (ai.CommandQueue().empty()) {
        const int state = ai.CurState();
        if (!AiStateId::IsValid(state)) {
            OnStateLogicInit(mecha, aiCmdDispatcher, deltaTime);
            // Users start waiting; a logic that serves no Wait starts idle
            // instead of logging an unserved state on every tick.
            ChangeToState(mecha, HasStateHandler(AiStateId::Wait) ? AiStateId::Wait : AiStateId::Idle);
        } else if (HasStateHandler(state)) {
            m_Handlers[state].Invoke(&mecha, &aiCmdDispatcher, deltaTime);
        } else {
            // Reached only for a valid state number with no handler; the state is not changed
            // here.
            LogSystem::Error("Illegal ai state: {0} user:{1}", state, mecha.GetId());
        }
    }
    // A skill command queued by the handler above finishes in this same tick, while a face command
    // stays for one more and keeps the handlers from running in it.
    RunAiCommandQueue(ai, deltaTime);
}

// The default ignores the stage; a logic that reacts to it overrides this.
void AbstractUserStateLogic::OnCombatStageChanged(MechaInfo&, int) { }

void AbstractUserStateLogic::ChangeToState(MechaInfo& mecha, int state) const
{
    mecha.GetAiStateInfo().ChangeToState(state);
}

void AbstractUserStateLogic::SetStateHandler(int state, UserAiStateHandler handler)
{
    // Guards the array index below, as the state number is used as the slot.
    if (!AiStateId::IsValid(state))
        return;
    m_Handlers[state] = std::move(handler);
}

void AbstractUserStateLogic::OnStateLogicInit(MechaInfo& mecha, AiCommandDispatcher&, std::int64_t)
{
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    ai.SetHomePos(mecha.GetMovementStateInfo().GetPosition3D());
    ai.SetTime(0);
    mecha.GetMovementStateInfo().SetIsMoving(false);
}

void AbstractUserStateLogic::SetCommandStateHandlers()
{
    // Only the move and pursuit orders are covered. A logic that can enter PatrolCommand has to
    // register its own handler, or Execute logs that state as illegal.
    SetStateHandler(AiStateId::MoveCommand,
                    UserAiStateHandler([this](MechaInfo* mecha, AiCommandDispatcher* d, std::int64_t dt) {
                        AiLogicUtility::DoMoveCommandState(*mecha, *d, dt, *this);
                    }));
    SetStateHandler(AiStateId::PursuitCommand,
                    UserAiStateHandler([this](MechaInfo* mecha, AiCommandDispatcher* d, std::int64_t dt) {
                        AiLogicUtility::DoPursuitCommandState(*mecha, *d, dt, *this);
                    }));
}
