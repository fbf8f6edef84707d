/*
 * Drives a melee field NPC through Idle, Pursuit, GoHome and Patrol, with static steps that take
 * the logic and the record as arguments so that another logic can reuse them. Idle picks a target
 * or wanders, Pursuit plays the introduction and then chases or runs a tactic, and GoHome leads
 * back to Idle. Progress that must outlive a tick sits in the NPC's AI state and its AI data
 * record, not in the logic object. The states share one gate time in the AI state, so most
 * transitions reset it to zero before changing state.
 */
#include "AiSystem/AiLogic_FieldNpc_CommonMelee.h"

#include <memory>
#include <random>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "AiSystem/AiLogic_FieldNpc_CommonRange.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/Helper.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Characters/NpcInfo.h"

using ScriptRuntime::Vector3;

namespace {

constexpr std::int64_t c_PathStepTime = 100;
// Wandering re-plans on a fixed step, whatever time has passed.
constexpr std::int64_t c_PatrolStep = 100;
// Both limits are compared with squared distances: 0.0001 means 0.01 units from the patrol point,
// and 1 means one unit from home.
constexpr float c_PatrolArrivedSquare = 0.0001f;
constexpr float c_HomeArrivedSquare = 1.0f;

float DistanceSquare(const Vector3& a, const Vector3& b) { return (a - b).LengthSquared(); }

// In [0, max) from the NPC's own generator; 0 when the range is empty.
int RandInfoNext(NpcInfo& npc, int max)
{
    // The distribution below needs an upper bound no smaller than its lower one, so an empty range
    // must not reach it.
    if (max <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, max - 1)(npc.GetAiStateInfo().RandInfo());
}

// Picks evenly among the hate list entries, whatever their order, and falls back to a random enemy
// only when the list is empty. The result can be null, which the caller treats as having no
// target.
CharacterInfo* ChooseTarget(NpcInfo& npc)
{
    const std::vector<CharacterInfo*>& hate = npc.Vitals().HateList();
    if (hate.empty())
        return AiLogicUtility::GetRandomTargetHelper(npc, RELATION_ENEMY, AiTargetType::ALL);
    // The pointer is copied out of the list, so it can still be returned after the removal below
    // changes the list.
    CharacterInfo* entry = hate[std::size_t(Helper::Random::Next(static_cast<int>(hate.size())))];
    MechaManager* users = npc.UserManager();
    // Only known users stay on the list; anything else is taken this once.
    if (!entry || !users || !users->GetMechaInfo(entry->GetId()))
        npc.Vitals().RemoveFromHateList(entry);
    return entry;
}

void Wander(NpcInfo& npc, AiData_PveNpc_General& record, AbstractNpcStateLogic& logic)
{
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    MovementStateInfo& movement = npc.GetMovementStateInfo();
    // The patrol time counts down to the next decision. At zero or below the NPC either gets a new
    // point to walk to or stands for the coming interval.
    if (ai.PatrolTime() <= 0) {
        ai.SetPatrolTime(npc.Behaviour().PatrolInterval());
        const int r = RandInfoNext(npc, 100);
        // With a PatrolRate of 30 the roll must be 71 to 99 for the NPC to walk.
        if (r > 100 - npc.Behaviour().PatrolRate()) {
            // The range is in hundredths of a unit, and the shift by 1 is fixed. A range of 200
            // rolls 0 to 199, which places the point from 1 unit below home to 0.99 above it on
            // each axis.
            const int n = static_cast<int>(npc.Behaviour().PatrolRange());
            const int a = RandInfoNext(npc, n);
            const int b = RandInfoNext(npc, n);
            const Vector3& home = ai.HomePos();
            ai.SetPatrolPos(Vector3(home.X - 1 + static_cast<float>(a) / 100.0f, ai.PatrolPos().Y,
                                    home.Z - 1 + static_cast<float>(b) / 100.0f));
            npc.Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, npc.Attributes().GetBaseProperty().WalkSpeed());
            movement.SetMovementMode(MovementMode::LowSpeed);
            movement.SetIsMoving(true);
            // The path is requested once, when the point is chosen; later passes only test for
            // arrival.
            AiLogic_FieldNpc_CommonMelee::PathStep(npc, record, ai.PatrolPos(), logic);
        } else {
            AiLogic_FieldNpc_CommonMelee::Stop(npc);
            AbstractNpcStateLogic::NotifyNpcMove(npc);
        }
    }
    if (DistanceSquare(movement.GetPosition3D(), ai.PatrolPos()) <= c_PatrolArrivedSquare) {
        AiLogic_FieldNpc_CommonMelee::Stop(npc);
        AbstractNpcStateLogic::NotifyNpcMove(npc);
    }
    // An interval of 1000 is used up after ten passes, and the eleventh makes the next decision.
    ai.SetPatrolTime(ai.PatrolTime() - c_PatrolStep);
}

}

AiData_Npc_CommonMelee& AiLogic_FieldNpc_CommonMelee::GetAiData(NpcInfo& npc)
{
    return npc.GetAiStateInfo().AiDatas().GetOrAddData<AiData_Npc_CommonMelee>();
}

AiAction AiLogic_FieldNpc_CommonMelee::RollAction(int walkBelow, int tauntBelow, int skillBelow)
{
    // The limits are cumulative and tested in rising order, so each tactic's share is the gap
    // between its limit and the one before it.
    const int r = Helper::Random::Next(100);
    if (r < walkBelow)
        return AiAction::WALK;
    if (r < tauntBelow)
        return AiAction::TAUNT;
    if (r < skillBelow)
        return AiAction::SKILL;
    return AiAction::STAND;
}

// A roll of 0 walks, 1 to 30 taunts and 31 to 99 uses a skill. The last limit lies above every
// roll, so STAND is not chosen here.
AiAction AiLogic_FieldNpc_CommonMelee::GetNextAction() { return RollAction(1, 31, 101); }

int AiLogic_FieldNpc_CommonMelee::RandomSkill(NpcInfo& npc, float dis, RangeFits fits)
{
    // Candidates are gathered first so that each fitting skill has the same chance. Empty slots
    // and skills without a table row are passed over.
    std::vector<int> skills;
    for (const auto& skill : npc.GetSkillStateInfo().GetAllSkill()) {
        if (skill && skill->ConfigData && fits(skill->ConfigData->SkillRangeMin, skill->ConfigData->SkillRangeMax, dis))
            skills.push_back(skill->SkillId);
    }
    if (skills.empty())
        return -1;
    return skills[std::size_t(Helper::Random::Next(static_cast<int>(skills.size())))];
}

int AiLogic_FieldNpc_CommonMelee::GetCanCastSkillId(NpcInfo& npc, float dis)
{
    // A negative minimum or maximum rules a skill out; the distance is passed along only to match
    // the RangeFits signature.
    return RandomSkill(npc, dis, [](float rangeMin, float rangeMax, float) { return rangeMin >= 0 && rangeMax >= 0; });
}

void AiLogic_FieldNpc_CommonMelee::Stop(NpcInfo& npc) { npc.GetMovementStateInfo().SetIsMoving(false); }

void AiLogic_FieldNpc_CommonMelee::PathStep(NpcInfo& npc, AiData_PveNpc_General& record, const Vector3& pos,
                                            AbstractNpcStateLogic& logic)
{
    // The found path is kept in the NPC's record, so it carries over from one step to the next.
    AiLogicUtility::PathToTargetWithoutObstacle(npc, &record.FoundPath, pos, c_PathStepTime, true, logic);
}

void AiLogic_FieldNpc_CommonMelee::OnInitStateHandlers()
{
    SetStateHandler(AiStateId::Idle,
                    NpcAiStateHandler::Bind(this, &AiLogic_FieldNpc_CommonMelee::IdleHandler, "IdleHandler"));
    SetStateHandler(AiStateId::Pursuit,
                    NpcAiStateHandler::Bind(this, &AiLogic_FieldNpc_CommonMelee::PursuitHandler, "PursuitHandler"));
    SetStateHandler(AiStateId::GoHome,
                    NpcAiStateHandler::Bind(this, &AiLogic_FieldNpc_CommonMelee::GoHomeHandler, "GoHomeHandler"));
    SetStateHandler(AiStateId::Patrol, NpcAiStateHandler([this](NpcInfo* npc, AiCommandDispatcher* d, std::int64_t dt) {
                        AiLogicUtility::CommonPatrolHandler(*npc, *d, dt, *this);
                    }));
    SetCommandStateHandlers();
}

// The spot where the NPC stands becomes its home, the centre of its wandering and the place it
// returns to. The patrol point starts there too, so it counts as arrived until a first point is
// chosen.
void AiLogic_FieldNpc_CommonMelee::OnStateLogicInit(NpcInfo& npc, AiCommandDispatcher&, std::int64_t)
{
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    ai.SetTime(0);
    Stop(npc);
    ai.SetHomePos(npc.GetMovementStateInfo().GetPosition3D());
    ai.SetPatrolPos(ai.HomePos());
    ai.SetTarget(0);
}

void AiLogic_FieldNpc_CommonMelee::IdleSteps(NpcInfo& npc, std::int64_t deltaTime, AbstractNpcStateLogic& logic,
                                             RecordGetter getRecord)
{
    // Checked ahead of the gate, so a tick spent in a skill or dead is not passed to it.
    if (npc.GetSkillStateInfo().IsSkillActivated() || npc.Vitals().IsDead())
        return;
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    if (!AiLogicUtility::PassTimeGate(ai, deltaTime))
        return;
    AiData_PveNpc_General& record = getRecord(npc);
    // Patrol data takes precedence over fighting: such an NPC leaves for Patrol before any target
    // is looked for.
    if (GetAiPatrolData(npc)) {
        Stop(npc);
        logic.ChangeToState(npc, AiStateId::Patrol);
        return;
    }
    if (CharacterInfo* target = ChooseTarget(npc)) {
        // The target is stored before the notification, so that a listener reading it finds the
        // new one.
        ai.SetTarget(target->GetId());
        NotifyNpcTargetChange(npc);
        Stop(npc);
        NotifyNpcMove(npc);
        ai.SetTime(0);
        logic.ChangeToState(npc, AiStateId::Pursuit);
        return;
    }
    // A range of zero keeps the NPC where it is while it has no target.
    if (npc.Behaviour().PatrolRange() > 0)
        Wander(npc, record, logic);
}

void AiLogic_FieldNpc_CommonMelee::IdleHandler(NpcInfo* npc, AiCommandDispatcher*, std::int64_t deltaTime)
{
    // The getter returns the melee record as its base type, which is all the shared steps need. It
    // is called only after the gate, so the record is not fetched on ticks that end early.
    IdleSteps(*npc, deltaTime, *this, [](NpcInfo& n) -> AiData_PveNpc_General& { return GetAiData(n); });
}

void AiLogic_FieldNpc_CommonMelee::GoHomeSteps(NpcInfo& npc, AiData_PveNpc_General& record, std::int64_t deltaTime,
                                               AbstractNpcStateLogic& logic)
{
    if (!CanAiControl(npc)) {
        Stop(npc);
        return;
    }
    // Done ahead of the gate, on every tick the AI has control, so hate gathered on the way back
    // does not build up and Idle starts with an empty list.
    npc.Vitals().ClearHateList();
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    if (!AiLogicUtility::PassTimeGate(ai, deltaTime))
        return;
    // Arrival within one unit restores health to the base maximum and hands over to Idle; until
    // then each gated pass takes one more path step.
    if (DistanceSquare(npc.GetMovementStateInfo().GetPosition3D(), ai.HomePos()) <= c_HomeArrivedSquare) {
        Stop(npc);
        npc.Vitals().SetHp(OT_Absolute, npc.Attributes().GetBaseProperty().HpMax());
        ai.SetTime(0);
        logic.ChangeToState(npc, AiStateId::Idle);
        Stop(npc);
        NotifyNpcMove(npc);
        return;
    }
    PathStep(npc, record, ai.HomePos(), logic);
}

void AiLogic_FieldNpc_CommonMelee::GoHomeHandler(NpcInfo* npc, AiCommandDispatcher*, std::int64_t deltaTime)
{
    GoHomeSteps(*npc, GetAiData(*npc), deltaTime, *this);
}

// Handles whatever can end a pursuit tick before distances matter. Data needs only WaitTime and
// HasMeetEnemy here, which is why both record types fit.
template <class Data>
CharacterInfo* AiLogic_FieldNpc_CommonMelee::OpenPursuit(NpcInfo& npc, std::int64_t deltaTime,
                                                         AbstractNpcStateLogic& logic)
{
    if (!CanAiControl(npc)) {
        Stop(npc);
        return nullptr;
    }
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    Data& data = ai.AiDatas().GetOrAddData<Data>();
    // Looked up again from the stored id on each tick, so a target that died or vanished sends the
    // NPC back to Idle.
    CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(npc, ai.Target());
    if (!target) {
        NotifyNpcTargetChange(npc);
        Stop(npc);
        NotifyNpcMove(npc);
        ai.SetTime(0);
        logic.ChangeToState(npc, AiStateId::Idle);
        return nullptr;
    }
    // The comparison includes equality, so even a stay time of 0 costs one tick. Starting from 0
    // with a stay time of 100 and ticks of 50, the ticks at 0, 50 and 100 pause and the fourth
    // goes on. The flag limits the notification to the first of them.
    if (data.WaitTime <= npc.MeetEnemyStayTime()) {
        if (!data.HasMeetEnemy) {
            NotifyNpcMeetEnemy(npc, Animation_Type::AT_Attack);
            data.HasMeetEnemy = true;
        }
        logic.TrySeeTarget(npc, *target);
        data.WaitTime += deltaTime;
        return nullptr;
    }
    return target;
}

// The template's body is in this source file, so both record types are instantiated here for
// callers elsewhere to link against.
template CharacterInfo* AiLogic_FieldNpc_CommonMelee::OpenPursuit<AiData_Npc_CommonMelee>(NpcInfo&, std::int64_t,
                                                                                          AbstractNpcStateLogic&);
template CharacterInfo* AiLogic_FieldNpc_CommonMelee::OpenPursuit<AiData_Npc_CommonRange>(NpcInfo&, std::int64_t,
                                                                                          AbstractNpcStateLogic&);

void AiLogic_FieldNpc_CommonMelee::PursuitHandler(NpcInfo* npcPtr, AiCommandDispatcher*, std::int64_t deltaTime)
{
    NpcInfo& npc = *npcPtr;
    CharacterInfo* target = OpenPursuit<AiData_Npc_CommonMelee>(npc, deltaTime, *this);
    if (!target)
        return;
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    AiData_Npc_CommonMelee& data = GetAiData(npc);
    const Vector3& pos = npc.GetMovementStateInfo().GetPosition3D();
    const Vector3& targetPos = target->GetMovementStateInfo().GetPosition3D();
    const float d2 = DistanceSquare(pos, targetPos);
    const float h2 = DistanceSquare(pos, ai.HomePos());
    // The cases below are tried in order: the introductory walk, the return home, then the run
    // toward a distant target. When none applies, the tactic gets the tick.
    bool chase = false;
    // While this walk lasts, the distance from home is not tested, so the NPC cannot turn back
    // during it.
    if (data.MeetEnemyWalkTime < npc.MeetEnemyWalkTime()) {
        data.MeetEnemyWalkTime += deltaTime;
        NotifyNpcWalk(npc);
        chase = true;
    } else if (h2 > npc.Behaviour().GohomeRange() * npc.Behaviour().GohomeRange()) {
        // Both sides of the test are squared: with a GohomeRange of 10, the NPC turns back once
        // the squared distance exceeds 100.
        Stop(npc);
        ai.SetTime(0);
        data.Time = 0;
        ChangeToState(npc, AiStateId::GoHome);
        return;
    } else if (d2 > c_TacticRangeSquare && data.CurAiAction == AiAction::NONE) {
        // Running needs both a target more than 2 units away and no tactic under way, so a tactic
        // once begun continues even if the target moves off.
        npc.SetIsTaunt(false);
        NotifyNpcRun(npc);
        chase = true;
    }
    if (!chase) {
        RunTactic(npc, data, *target, deltaTime);
        return;
    }
    // The walk or run notification goes out on every chasing tick, but path steps wait for the
    // gate.
    if (AiLogicUtility::PassTimeGate(ai, deltaTime))
        PathStep(npc, data, targetPos, *this);
}

template <class Logic, class Data>
bool AiLogic_FieldNpc_CommonMelee::RunSharedTactic(NpcInfo& npc, Data& data, CharacterInfo& target,
                                                   std::int64_t deltaTime, AbstractNpcStateLogic& logic)
{
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    // NONE marks the end of the previous tactic. The NPC is halted before the roll, so it does not
    // carry the chase's movement into a tactic that stands still.
    if (data.CurAiAction == AiAction::NONE) {
        Stop(npc);
        NotifyNpcMove(npc);
        data.CurAiAction = Logic::GetNextAction();
    }
    switch (data.CurAiAction) {
    case AiAction::STAND:
        data.ChaseStandTime += deltaTime;
        logic.TrySeeTarget(npc, target);
        // The limit must be exceeded, not just reached: with a limit of 1000 and ticks of 100, the
        // tactic ends on the eleventh tick. The next one is rolled on the following tick.
        if (data.ChaseStandTime > Logic::c_ChaseStandTime) {
            data.ChaseStandTime = 0;
            data.CurAiAction = AiAction::NONE;
        }
        return false;
    case AiAction::WALK:
        data.ChaseWalkTime += deltaTime;
        // The tactic's time grows on every tick, while the walking itself advances only when the
        // gate opens.
        if (AiLogicUtility::PassTimeGate(ai, deltaTime)) {
            NotifyNpcWalk(npc);
            PathStep(npc, data, target.GetMovementStateInfo().GetPosition3D(), logic);
        }
        if (data.ChaseWalkTime > Logic::c_ChaseWalkTime) {
            data.ChaseWalkTime = 0;
            data.CurAiAction = AiAction::NONE;
        }
        return false;
    case AiAction::TAUNT:
        Stop(npc);
        NotifyNpcMove(npc);
        // Set again on each tick of the taunt and cleared only when its time runs out.
        npc.SetIsTaunt(true);
        data.TauntTime += deltaTime;
        logic.TrySeeTarget(npc, target);
        if (data.TauntTime > Logic::c_TauntTime) {
            npc.SetIsTaunt(false);
            data.TauntTime = 0;
            data.CurAiAction = AiAction::NONE;
        }
        return false;
    case AiAction::SKILL:
        // No timer ends this tactic. It stays current until the caller sets the action back to
        // NONE.
        return true;
    default:
        return false;
    }
}

// Logic supplies the time limits and the roll, Data the matching record, so each pair gets its own
// instantiation.
template bool AiLogic_FieldNpc_CommonMelee::RunSharedTactic<AiLogic_FieldNpc_CommonMelee>(NpcInfo&,
                                                                                          AiData_Npc_CommonMelee&,
                                                                                          CharacterInfo&, std::int64_t,
                                                                                          AbstractNpcStateLogic&);
template bool AiLogic_FieldNpc_CommonMelee::RunSharedTactic<AiLogic_FieldNpc_CommonRange>(NpcInfo&,
                                                                                          AiData_Npc_CommonRange&,
                                                                                          CharacterInfo&, std::int64_t,
                                                                                          AbstractNpcStateLogic&);

void AiLogic_FieldNpc_CommonMelee::RunTactic(NpcInfo& npc, AiData_Npc_CommonMelee& data, CharacterInfo& target,
                                             std::int64_t deltaTime)
{
    if (!RunSharedTactic<AiLogic_FieldNpc_CommonMelee>(npc, data, target, deltaTime, *this))
        return;
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    const Vector3& targetPos = target.GetMovementStateInfo().GetPosition3D();
    // A value below 1 means no skill is chosen. A chosen skill is kept across ticks until its cast
    // succeeds, so the NPC does not switch skills while closing in.
    if (data.SkillToCast < 1) {
        const float dis = Vector3::Distance(npc.GetMovementStateInfo().GetPosition3D(), targetPos);
        data.SkillToCast = GetCanCastSkillId(npc, dis);
    }
    if (data.SkillToCast > 0 && AiLogicUtility::CanCastSkill(&npc, data.SkillToCast, &target)) {
        Stop(npc);
        NotifyNpcMove(npc);
        // If the cast fails, both the tactic and the skill stay, and the next tactic tick tries
        // the same skill again.
        if (TryCastSkill(npc, data.SkillToCast, &target, true)) {
            data.CurAiAction = AiAction::NONE;
            data.SkillToCast = -1;
        }
        return;
    }
    // Reached when no skill was found or the chosen one cannot be cast yet. The NPC takes one step
    // closer and drops the tactic but not the skill, so the next tick may run after a distant
    // target or roll afresh, and a later SKILL roll resumes with the same skill.
    if (!AiLogicUtility::PassTimeGate(ai, deltaTime))
        return;
    NotifyNpcRun(npc);
    PathStep(npc, data, targetPos, *this);
    data.CurAiAction = AiAction::NONE;
}
