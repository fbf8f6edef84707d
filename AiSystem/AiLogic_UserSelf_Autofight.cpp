/*
 * Plays a mecha on its own: Idle looks for an enemy and otherwise walks to the current stage's
 * point, and Pursuit casts, fires the mounted weapons and chases until the target is gone. The
 * stage points are loaded once by OnStateLogicInit and picked by the index that
 * OnCombatStageChanged stores. After a path step or a stop, PlanNextPoint writes the position
 * expected shortly ahead into the AI state, so it has to run after the movement has been changed.
 */
#include "AiSystem/AiLogic_UserSelf_Autofight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "Common/DataTable/Scene/SceneWayPointConfigProvider.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GameObjects/Skills/SkillInfo.h"

using ScriptRuntime::Vector3;

namespace {

float DistanceSquare3D(const Vector3& a, const Vector3& b) { return (a - b).LengthSquared(); }

float ServerSeconds() { return static_cast<float>(TimeUtility::GetServerMilliseconds()) / 1000.0f; }

void Stop(MechaInfo& mecha)
{
    // Movement must stop first: PlanNextPoint reads the moving flag, and a standing mecha gets its
    // own position as the next point.
    mecha.GetMovementStateInfo().StopMove();
    AiLogic_UserSelf_Autofight::PlanNextPoint(mecha);
}

// The user search sees users only; a stage's enemies are often monsters.
// The nearest living, visible enemy NPC past its birth within view, or none.
CharacterInfo* NearestEnemyNpc(MechaInfo& mecha)
{
    NpcManager* npcs = mecha.GetNpcManager();
    if (npcs == nullptr)
        return nullptr;
    const Vector3& pos = mecha.GetMovementStateInfo().GetPosition3D();
    // Starting from the squared view range lets one comparison do both jobs, the view limit and
    // the nearest pick. With a view of 10, an NPC at exactly 100 is not taken; of two equally
    // near, the first one met stays.
    float bestSqr = mecha.Behaviour().ViewRange() * mecha.Behaviour().ViewRange();
    CharacterInfo* best = nullptr;
    for (const auto* node = npcs->Npcs().FirstValue(); node; node = node->Next()) {
        NpcInfo* npc = node->Value().get();
        if (npc == nullptr || npc->Vitals().IsDead() || npc->IsBorning() || !npc->IsCombatNpc() ||
            npc->StateFlags().IsHaveStateFlag(CST_Hidden) || CharacterInfo::GetRelation(&mecha, npc) != RELATION_ENEMY)
            continue;
        const float distSqr = DistanceSquare3D(pos, npc->GetMovementStateInfo().GetPosition3D());
        if (distSqr < bestSqr) {
            best = npc;
            bestSqr = distSqr;
        }
    }
    return best;
}

// The target by id: a living user, or else a living NPC.
CharacterInfo* LivingTarget(MechaInfo& mecha, int id)
{
    // Users are asked first, so a living user wins if an NPC has the same id. The NPC branch tests
    // life only: visibility, relation and view range matter when a target is picked, not while it
    // is kept.
    if (CharacterInfo* user = AiLogicUtility::GetLivingCharacterInfoHelper(mecha, id))
        return user;
    NpcManager* npcs = mecha.GetNpcManager();
    NpcInfo* npc = npcs != nullptr ? npcs->GetNpcInfo(id) : nullptr;
    return npc != nullptr && !npc->Vitals().IsDead() ? npc : nullptr;
}

// Both bounds are inclusive; they drive the slot loop and size the array in GetCanCastSkillId, so
// the two cannot drift apart.
constexpr int c_FirstSlot = static_cast<int>(SkillCategory::kAttack);
constexpr int c_LastSlot = static_cast<int>(SkillCategory::kSkillD);

}

AiData_UserSelf_Autofight& AiLogic_UserSelf_Autofight::GetAiData(MechaInfo& mecha)
{
    return mecha.GetAiStateInfo().AiDatas().GetOrAddData<AiData_UserSelf_Autofight>();
}

void AiLogic_UserSelf_Autofight::OnInitStateHandlers()
{
    using Self = AiLogic_UserSelf_Autofight;
    SetStateHandler(AiStateId::Idle, UserAiStateHandler::Bind(this, &Self::IdleHandler, "IdleHandler"));
    SetStateHandler(AiStateId::Pursuit, UserAiStateHandler::Bind(this, &Self::PursuitHandler, "PursuitHandler"));
    // The command states that stories and the world start go to the shared handlers.
    SetCommandStateHandlers();
    SetStateHandler(AiStateId::PatrolCommand,
                    UserAiStateHandler::Bind(this, &Self::PatrolCommandHandler, "PatrolCommandHandler"));
}

void AiLogic_UserSelf_Autofight::OnStateLogicInit(MechaInfo& mecha, AiCommandDispatcher& dispatcher,
                                                  std::int64_t deltaTime)
{
    AbstractUserStateLogic::OnStateLogicInit(mecha, dispatcher, deltaTime);
    UserAiStateInfo& ai = mecha.GetAiStateInfo();
    AiData_UserSelf_Autofight& data = GetAiData(mecha);
    // A scene without a row leaves StageHomePos as it is, and IdleHandler does not walk for a
    // stage index that has no point.
    const SceneWayPointConfig* row = SceneWayPointConfigProvider::Instance().GetDataById(ai.SceneId());
    if (!row)
        return;
    // Whole triples only; a trailing one or two numbers make no point.
    const std::vector<float>& w = row->WayPoints;
    // Seven numbers give two points: i = 0 and 3 pass, while 6 fails because 8 is not below 7.
    // Adding to i, not subtracting from the unsigned size, keeps an empty list from wrapping
    // around.
    for (std::size_t i = 0; i + 2 < w.size(); i += 3)
        data.StageHomePos.emplace_back(w[i], w[i + 1], w[i + 2]);
}

void AiLogic_UserSelf_Autofight::OnCombatStageChanged(MechaInfo& mecha, int stage)
{
    // Stored unchecked; IdleHandler tests it against the number of points before using it as an
    // index.
    GetAiData(mecha).CurCombatStage = stage;
}

void AiLogic_UserSelf_Autofight::IdleHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    if (mecha->GetSkillStateInfo().IsSkillActivated() || mecha->Vitals().IsDead())
        return;
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    AiData_UserSelf_Autofight& data = GetAiData(*mecha);
    if (!AiLogicUtility::PassTimeGate(ai, deltaTime))
        return;
    // NPCs are searched only when no user is found, so a user in reach is preferred even to a
    // closer NPC.
    CharacterInfo* enemy = AiLogicUtility::GetNearstTargetHelper(*mecha, RELATION_ENEMY, AiTargetType::ALL);
    if (enemy == nullptr)
        enemy = NearestEnemyNpc(*mecha);
    if (enemy != nullptr) {
        ai.SetTarget(enemy->GetId());
        Stop(*mecha);
        ai.SetTime(0);
        ChangeToState(*mecha, AiStateId::Pursuit);
        return;
    }
    const int stage = data.CurCombatStage;
    // With three points, stages 0 to 2 are valid; -1 or 3 ends the tick with the movement
    // untouched.
    if (stage < 0 || stage >= static_cast<int>(data.StageHomePos.size()))
        return;
    const Vector3& point = data.StageHomePos[static_cast<std::size_t>(stage)];
    if (DistanceSquare3D(mecha->GetMovementStateInfo().GetPosition3D(), point) > c_StageReachedDistanceSquare) {
        AiLogicUtility::PathToTargetWithoutObstacle(*mecha, &data.FoundPath, point, c_PathStepTime, true, *this);
        // Has to follow the path step, since it reads the direction and goal which that step sets.
        PlanNextPoint(*mecha);
    } else {
        Stop(*mecha);
    }
}

void AiLogic_UserSelf_Autofight::PursuitHandler(MechaInfo* mecha, AiCommandDispatcher*, std::int64_t deltaTime)
{
    // A mecha under control keeps its target and stays in Pursuit, so the chase resumes when the
    // control ends.
    if (mecha->Vitals().IsDead() || mecha->StateFlags().IsUnderControl()) {
        Stop(*mecha);
        return;
    }
    UserAiStateInfo& ai = mecha->GetAiStateInfo();
    AiData_UserSelf_Autofight& data = GetAiData(*mecha);
    CharacterInfo* target = LivingTarget(*mecha, ai.Target());
    if (!target) {
        Stop(*mecha);
        ai.SetTime(0);
        ChangeToState(*mecha, AiStateId::Idle);
        return;
    }
    const Vector3 targetPos = target->GetMovementStateInfo().GetPosition3D();
    const float powDis = DistanceSquare3D(mecha->GetMovementStateInfo().GetPosition3D(), targetPos);
    // Every tick, so that a combo goes on as soon as the skill takes input.
    TryCastSkill(mecha, target, powDis);
    // The weapons have their own skill states, so they may fire while the body's skill is running.
    // They take a plain distance, not the squared one.
    FireWeapons(*mecha, *target, std::sqrt(powDis));
    // Tested after the cast, so a skill that has become active by now stops the walk on the same
    // tick.
    if (mecha->GetSkillStateInfo().IsSkillActivated() || powDis <= c_ChaseStopDistanceSquare) {
        Stop(*mecha);
        return;
    }
    if (AiLogicUtility::PassTimeGate(ai, deltaTime)) {
        AiLogicUtility::PathToTargetWithoutObstacle(*mecha, &data.FoundPath, targetPos, c_PathStepTime, true, *this);
        PlanNextPoint(*mecha);
    }
}

int AiLogic_UserSelf_Autofight::FireWeapons(MechaInfo& mecha, const CharacterInfo& target, float dis)
{
    const float now = ServerSeconds();
    const Vector3 targetPos = target.GetMovementStateInfo().GetPosition3D();
    int fired = 0;
    bool faced = false;
    for (int i = 0; i < mecha.EquipCount(); ++i) {
        EquipmentInfo* weapon = mecha.GetEquipByIndex(i);
        ISkillController* controller = weapon != nullptr ? weapon->SkillController() : nullptr;
        // A weapon still busy with its own skill is passed over without holding up the others.
        if (controller == nullptr || weapon->GetSkillStateInfo().IsSkillActivated())
            continue;
        const auto& skills = weapon->GetSkillStateInfo().GetAllSkill();
        const SkillInfo* skill = skills.empty() ? nullptr : skills.front().get();
        // The null tests must stay in front of the range tests, which read ConfigData. Both range
        // ends count as inside: with limits 2 and 8, a distance of 8 fires and 8.1 does not.
        if (skill == nullptr || skill->ConfigData == nullptr || skill->IsInCd(now) ||
            dis < skill->ConfigData->SkillRangeMin || dis > skill->ConfigData->SkillRangeMax)
            continue;
        // The turn is made once per call, and only if some weapon is about to fire; with none
        // ready the facing stays as it was.
        if (!faced) {
            // The weapons hang on the upper body, which turns to the facing.
            const Vector3 pos = mecha.GetMovementStateInfo().GetPosition3D();
            mecha.GetMovementStateInfo().SetFaceDir(Geometry::GetYAngle(
                ScriptRuntime::Vector2(pos.X, pos.Z), ScriptRuntime::Vector2(targetPos.X, targetPos.Z)));
            faced = true;
        }
        controller->PushSkill(static_cast<int>(SkillCategory::kSkillA), targetPos);
        ++fired;
    }
    // Counts the skills pushed, not hits or confirmed casts.
    return fired;
}

void AiLogic_UserSelf_Autofight::PlanNextPoint(MechaInfo& mecha)
{
    const MovementStateInfo& movement = mecha.GetMovementStateInfo();
    const Vector3 pos = movement.GetPosition3D();
    Vector3 next = pos;
    if (movement.IsMoving()) {
        const Vector3 goal = movement.TargetPosition();
        // The goal is put at the mecha's own height, so only the distance along the ground is
        // measured.
        const float left = std::sqrt(DistanceSquare3D(Vector3(goal.X, pos.Y, goal.Z), pos));
        // Speed times milliseconds over 1000 gives the way covered in one relay step: at a speed
        // of 5, a step time of 200 would give 1 unit.
        const float step =
            mecha.Attributes().GetActualProperty().WalkSpeed() * static_cast<float>(c_RelayStepTime) / 1000.0f;
        const Vector3 way = movement.GetMoveDir3D();
        // A goal that is not finite, or is already reached, leaves the point at the current
        // position. Otherwise the shorter length wins, so the point never lies past the goal: step
        // 1 with 0.4 left moves 0.4.
        if (std::isfinite(left) && left > 0.0f)
            next = pos + way * std::min(step, left);
    }
    mecha.GetAiStateInfo().SetTargetPos(next);
}

// A tick in this state changes nothing, so the mecha stays in it until other code changes the
// state.
void AiLogic_UserSelf_Autofight::PatrolCommandHandler(MechaInfo*, AiCommandDispatcher*, std::int64_t) { }

bool AiLogic_UserSelf_Autofight::TryCastSkill(MechaInfo* mecha, const CharacterInfo* target, float powDis) const
{
    if (!mecha || !target)
        return false;
    const float dis = std::sqrt(powDis);
    const float now = ServerSeconds();
    // The slot is drawn afresh on each call, so a push that had to wait for the input window may
    // go to another slot next tick.
    const int category = GetCanCastSkillId(mecha, dis);
    if (category == -1)
        return false;
    ISkillController* controller = mecha->SkillController();
    if (!controller)
        return false;
    const Vector3 targetPos = target->GetMovementStateInfo().GetPosition3D();
    const SkillStateInfo& skills = mecha->GetSkillStateInfo();
    if (skills.IsSkillActivated()) {
        const SkillInfo* current = skills.GetCurSkillInfo();
        // Pushing only in the running skill's input window is what chains a combo; before it opens
        // the call still returns true, as a slot was found.
        if (current && current->IsSuitStartTime(now))
            controller->PushSkill(category, targetPos);
    } else {
        controller->PushSkill(category, targetPos);
    }
    return true;
}

// Works in two passes: collect the slots whose head skill is known, off cooldown and in range,
// then draw one of them. Both callers treat -1 as nothing to cast.
int AiLogic_UserSelf_Autofight::GetCanCastSkillId(MechaInfo* mecha, float dis)
{
    if (!mecha)
        return -1;
    ISkillController* controller = mecha->SkillController();
    if (!controller)
        return -1;
    const float now = ServerSeconds();
    // One entry per slot at most: a list on the stack.
    std::array<int, c_LastSlot - c_FirstSlot + 1> ready{};
    std::size_t readyCount = 0;
    for (int category = c_FirstSlot; category <= c_LastSlot; ++category) {
        const SkillNode* head = controller->GetHead(category);
        if (!head)
            continue;
        // Only the head skill of a slot is judged, so a slot whose head is cooling down is out,
        // whatever follows it.
        const SkillInfo* skill = mecha->GetSkillStateInfo().GetSkillInfoById(head->SkillId);
        if (!skill || skill->IsInCd(now) || !skill->ConfigData)
            continue;
        if (skill->ConfigData->SkillRangeMin <= dis && dis <= skill->ConfigData->SkillRangeMax)
            ready[readyCount++] = category;
    }
    // Must come before the draw: with no entries there is no valid index.
    if (readyCount == 0)
        return -1;
    // The draw picks a position in the list, not a slot number: with slots 1, 3 and 4 ready,
    // readyCount is 3 and position 2 yields slot 4.
    return ready[static_cast<std::size_t>(Helper::Random::Next(static_cast<int>(readyCount)))];
}
