#pragma once
// Moves the users that other clients control, as the room reports them:
// the room's handlers set Move (8) with a target position or Wait (9); in
// between this logic keeps the user heading for that position.

#include <cstdint>

#include "AiSystem/AbstractUserStateLogic.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class AiLogic_User_Client final : public AbstractUserStateLogic {
public:
    // Within 0.5 units of the reported position the user counts as there.
    static constexpr float c_ReachedDistanceSquare = 0.25f;

    static bool IsReached(const ScriptRuntime::Vector3& src, const ScriptRuntime::Vector3& target);

protected:
    void OnInitStateHandlers() override;
    void OnStateLogicInit(MechaInfo& mecha, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime) override;

private:
    void IdleHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void MoveHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
    void WaitHandler(MechaInfo* mecha, AiCommandDispatcher* aiCmdDispatcher, std::int64_t deltaTime);
};
