/*
 * Keeps a mecha fighting one target at a time: the shared idle handler covers Idle, and
 * PursuitHandler casts, closes in or stands, returning to Idle once the target is gone. The target
 * id and the state clock sit in UserAiStateInfo, the path in the AiData_UserSelf_General record.
 * Slot choice is borrowed from AiLogic_UserSelf_Autofight, so a change there alters the casting
 * here too.
 */
#include "AiSystem/AiLogic_UserMirror_General.h"

#include <cmath>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "AiSystem/AiLogic_UserSelf_Autofight.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GameObjects/Characters/MechaInfo.h"

using ScriptRuntime::Vector3;

namespace {

float ServerSeconds() { return static_cast<float>(TimeUtility::GetServerMilliseconds()) / 1000.0f; }

}

AiData_UserSelf_General& AiLogic_UserMirror_General::GetAiData(MechaInfo& mecha)
{
    return mecha.GetAiStateInfo().AiDatas().GetOrAddData<AiData_UserSelf_General>();
}

void AiLogic_UserMirror_General::OnInitStateHandlers()
{
    using Self = AiLogic_UserMirror_General;
    SetStateHandler(AiStateId::Idle,
                    UserAiStateHandler([this](MechaInfo* mecha, AiCommandDispatcher* d, std::int64_t dt) {
                        AiLogicUtility::CommonIdleHandler(*mecha, *d, dt, *this);
                    }));
    SetStateHandler(AiStateId::Pursuit, UserAiStateHandler::Bind(this, &Self::PursuitHandler, "PursuitHandler"));
    // The command states that stories and the world start go to the shared handlers.
    SetCommandStateHandlers();
    // A patrol order leaves the user standing until something else changes its state.
    SetStateHandler(AiStateId::PatrolCommand,
                    UserAiStateHandler([](MechaInfo*, AiCommandDispatcher*, std::int64_t) {}));
}

void AiLogic_UserMirror_General::PursuitHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    MovementStateInfo& move = mecha->GetMovementStateInfo();
    // The target and state are kept: the fight goes on once the user is free.
    if (mecha->Vitals().IsDead() || mecha->StateFlags().IsUnderControl() || mecha->GetSkillStateInfo().IsSkillActivated()) {
        move.SetIsMoving(false);
        return;
    }
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    AiData_UserSelf_General& data = GetAiData(*mecha);
    CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(*mecha, ai.Target());
    if (!target) {
        move.SetIsMoving(false);
        // The state clock is cleared so that Idle does not inherit time gathered during the chase.
        ai.SetTime(0);
        ChangeToState(*mecha, AiStateId::Idle);
        return;
    }
    const Vector3 targetPos = target->GetMovementStateInfo().GetPosition3D();
    const float powDis = (move.GetPosition3D() - targetPos).LengthSquared();
    // Casting comes before both the distance test and the time gate, so it is tried on every free
    // tick, whether the mecha stands or walks.
    TryCastSkill(*mecha, *target, powDis);
    if (powDis <= c_AttackDistanceSquare) {
        move.SetIsMoving(false);
        return;
    }
    // The gate holds back path steps only, which is why the step gets the fixed c_PathStepTime and
    // not the tick's own deltaTime.
    if (AiLogicUtility::PassTimeGate(ai, deltaTime))
        AiLogicUtility::PathToTargetWithoutObstacle(*mecha, &data.FoundPath, targetPos, c_PathStepTime, true, *this);
}

bool AiLogic_UserMirror_General::TryCastSkill(MechaInfo& mecha, const CharacterInfo& target, float powDis)
{
    // Slot ranges are plain distances, so the squared value needs its root first: a powDis of 9 is
    // tested as 3.
    const int category = GetCanCastSkillId(&mecha, std::sqrt(powDis));
    if (category == -1)
        return false;
    ISkillController* controller = mecha.SkillController();
    if (!controller)
        return false;
    const Vector3 targetPos = target.GetMovementStateInfo().GetPosition3D();
    const SkillStateInfo& skills = mecha.GetSkillStateInfo();
    if (skills.IsSkillActivated()) {
        const SkillInfo* current = skills.GetCurSkillInfo();
        // A running skill accepts a follow-up only in its input window; outside it, or with no
        // current skill info, nothing is pushed and the result is still true.
        if (current && current->IsSuitStartTime(ServerSeconds()))
            controller->PushSkill(category, targetPos);
    } else {
        controller->PushSkill(category, targetPos);
    }
    return true;
}

// Also gives -1 for a null mecha or one without a skill controller.
int AiLogic_UserMirror_General::GetCanCastSkillId(MechaInfo* mecha, float dis)
{
    // The same slot choice as the auto-fight logic's.
    return AiLogic_UserSelf_Autofight::GetCanCastSkillId(mecha, dis);
}
