/*
 * Turns a reported target position into a heading and a moving flag; the position itself is not
 * changed here. Idle passes straight on to Wait, and Wait does nothing. Move stays active after
 * arrival, so a new target position is picked up on a later pass.
 */
#include "AiSystem/AiLogic_User_Client.h"

#include "AiSystem/AiLogicUtility.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/MechaInfo.h"

using ScriptRuntime::Vector2;
using ScriptRuntime::Vector3;

bool AiLogic_User_Client::IsReached(const Vector3& src, const Vector3& target)
{
    return (src - target).LengthSquared() <= c_ReachedDistanceSquare;
}

void AiLogic_User_Client::OnInitStateHandlers()
{
    SetStateHandler(AiStateId::Idle, UserAiStateHandler::Bind(this, &AiLogic_User_Client::IdleHandler, "IdleHandler"));
    SetStateHandler(AiStateId::Move, UserAiStateHandler::Bind(this, &AiLogic_User_Client::MoveHandler, "MoveHandler"));
    SetStateHandler(AiStateId::Wait, UserAiStateHandler::Bind(this, &AiLogic_User_Client::WaitHandler, "WaitHandler"));
}

void AiLogic_User_Client::OnStateLogicInit(MechaInfo& mecha, AiCommandDispatcher&, std::int64_t)
{
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    ai.SetTime(0);
    ai.SetTarget(0);
}

// Clears a leftover moving flag once, since Wait does not touch it afterwards.
void AiLogic_User_Client::IdleHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t)
{
    mecha->GetMovementStateInfo().SetIsMoving(false);
    ChangeToState(*mecha, AiStateId::Wait);
}

void AiLogic_User_Client::MoveHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    MovementStateInfo& move = mecha->GetMovementStateInfo();
    // Checked before the time gate, so a dead user stops on this very pass rather than when the
    // gate next opens.
    if (mecha->Vitals().IsDead()) {
        move.SetIsMoving(false);
        ChangeToState(*mecha, AiStateId::Wait);
        return;
    }
    if (!AiLogicUtility::PassTimeGate(mecha->GetAiStateInfo(), deltaTime, AiLogicUtility::c_ClientUserAiPace))
        return;
    const Vector3 pos = move.GetPosition3D();
    const Vector3 target = move.TargetPosition();
    // There already: the moving flag stays as the room set it.
    if (IsReached(pos, target))
        return;
    // Only X and Z give the direction, while IsReached also counts height.
    move.SetMoveDir(Geometry::GetYAngle(Vector2(pos.X, pos.Z), Vector2(target.X, target.Z)));
    move.SetIsMoving(true);
}

void AiLogic_User_Client::WaitHandler(MechaInfo*, AiCommandDispatcher*, std::int64_t) { }
