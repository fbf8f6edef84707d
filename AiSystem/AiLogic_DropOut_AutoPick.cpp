/*
 * Runs a dropped item as an NPC with a single Idle handler: each pass that clears the time gate
 * first settles the birth, then looks for a friendly user, runs toward one in range and pays out
 * on contact. The birth progress and the reward live in the DropOutInfo record among the NPC's AI
 * data, so the logic object holds no state for a drop. Payment is followed by marking the NPC for
 * deletion, and that mark blocks a second payment.
 */
#include "AiSystem/AiLogic_DropOut_AutoPick.h"

#include <cmath>
#include <numbers>

#include "AiSystem/AiLogicUtility.h"
#include "Common/Foundation/Helper.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Characters/NpcInfo.h"

using ScriptRuntime::Vector2;
using ScriptRuntime::Vector3;

namespace {

// Health and energy pick-ups give a share of the maximum, never above it.
int RestoreAmount(int max, int percent)
{
    // The product is taken in 64 bits because a large maximum times a percentage can exceed an
    // int. A maximum of 250 at 15 percent gives 37.5 before truncation to a whole number.
    return TruncateToInt(static_cast<float>(static_cast<std::int64_t>(max) * percent) / 100.0f);
}

}

void AiLogic_DropOut_AutoPick::OnInitStateHandlers()
{
    SetStateHandler(AiStateId::Idle,
                    NpcAiStateHandler::Bind(this, &AiLogic_DropOut_AutoPick::IdleHandler, "IdleHandler"));
}

void AiLogic_DropOut_AutoPick::OnStateLogicInit(NpcInfo& npc, AiCommandDispatcher&, std::int64_t)
{
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    ai.SetTime(0);
    npc.GetMovementStateInfo().SetIsMoving(false);
    ai.SetHomePos(npc.GetMovementStateInfo().GetPosition3D());
    ai.SetTarget(0);
}

bool AiLogic_DropOut_AutoPick::Settle(NpcInfo& npc, DropOutInfo& info, std::int64_t elapsed)
{
    if (npc.IsBorning()) {
        // A zero BornTarget means that no landing point has been chosen yet, so the rolls happen
        // once. Rolls of 0.5 and 0.5 give an angle of half pi and an offset of 1.5 units along Z.
        if (info.BornTarget == Vector3()) {
            const float r1 = Helper::Random::NextFloat();
            const float r2 = Helper::Random::NextFloat();
            const float angle = r1 * std::numbers::pi_v<float>;
            const Vector3 offset(std::cos(angle) * r2 * c_BornScatter, 0, std::sin(angle) * r2 * c_BornScatter);
            info.BornTarget = npc.GetMovementStateInfo().GetPosition3D() + offset;
            info.BornAngle = angle;
        }
        // The birth lasts as long as the NPC's birth animation; after it the
        // drop can be picked up.
        info.BornElapsed += elapsed;
        if (info.BornElapsed >= npc.BornAnimTimeMs())
            npc.SetIsBorning(false);
        // The pass that ends the birth also returns false, so the search for a user begins on a
        // later pass.
        return false;
    }
    if (!info.IsBornOver) {
        npc.GetMovementStateInfo().SetIsMoving(false);
        NotifyNpcMove(npc);
    }
    return true;
}

void AiLogic_DropOut_AutoPick::IdleHandler(NpcInfo* npc, AiCommandDispatcher*, std::int64_t deltaTime)
{
    NpcAiStateInfo& ai = npc->GetAiStateInfo();
    // Taken before the gate is called, so the birth is credited with the stored time plus this
    // tick, whatever the gate does to the stored time.
    const std::int64_t elapsed = ai.Time() + deltaTime;
    if (!AiLogicUtility::PassTimeGate(ai, deltaTime))
        return;
    DropOutInfo* info = ai.AiDatas().GetData<DropOutInfo>();
    if (info && !Settle(*npc, *info, elapsed))
        return;

    CharacterInfo* found = AiLogicUtility::GetNearstTargetHelper(*npc, RELATION_FRIEND, AiTargetType::USER);
    auto* user = dynamic_cast<MechaInfo*>(found);
    // The cast yields null both for no target and for one that is not a MechaInfo. A drop already
    // marked for deletion stops here, which keeps it from paying twice.
    if (!user || npc->NeedDelete())
        return;

    MovementStateInfo& move = npc->GetMovementStateInfo();
    const Vector3 dropPos = move.GetPosition3D();
    const Vector3 userPos = user->GetMovementStateInfo().GetPosition3D();
    const float dist = Vector3::Distance(dropPos, userPos);
    if (dist > c_RunDistance)
        return;
    if (dist > c_PickDistance) {
        move.SetMoveDir(Geometry::GetYAngle(Vector2(dropPos.X, dropPos.Z), Vector2(userPos.X, userPos.Z)));
        move.SetIsMoving(true);
        NotifyNpcRun(*npc);
        return;
    }
    move.SetIsMoving(false);
    NotifyNpcMove(*npc);
    // A drop without a record gives nothing, but is still removed on contact.
    if (info)
        PickUp(*user, *npc, *info);
    npc->SetNeedDelete(true);
}

void AiLogic_DropOut_AutoPick::PickUp(MechaInfo& user, NpcInfo& drop, const DropOutInfo& info)
{
    MechaManager* users = user.UserManager();
    std::string path;
    switch (info.DropType) {
    case DropOutType::GOLD:
    case DropOutType::MULT_GOLD:
        if (users)
            users->FireGainMoneyEvent(user.GetId(), info.Value);
        path = "ef_head";
        break;
    case DropOutType::HP: {
        const int max = user.Attributes().GetActualProperty().HpMax();
        const int amount = RestoreAmount(max, info.Value);
        // With a maximum of 1000 and an amount of 100, health 800 is raised by 100, while health
        // 950 is set to 1000. The event below reports the full 100 in both cases.
        if (max > user.Vitals().Hp() + amount)
            user.Vitals().SetHp(OT_Relative, amount);
        else
            user.Vitals().SetHp(OT_Absolute, max);
        if (users)
            users->FireDamageEvent(user.GetId(), -1, false, false, amount, 0);
        path = "Bone_Root";
        break;
    }
    case DropOutType::MP: {
        const int max = user.Attributes().GetActualProperty().EnergyMax();
        const int amount = RestoreAmount(max, info.Value);
        if (max > user.Vitals().Energy() + amount)
            user.Vitals().SetEnergy(OT_Relative, amount);
        else
            user.Vitals().SetEnergy(OT_Absolute, max);
        if (users)
            users->FireDamageEvent(user.GetId(), -1, false, false, 0, amount);
        path = "Bone_Root";
        break;
    }
    }
    // Reached for each drop type, and also when the user has no manager and no event was fired.
    OnDropoutPlayEffect.InvokeIfAny(&user, &drop, info.Particle, path, info.DropType, info.Value);
}
