/*
 * Drives an NPC through actions built from configuration tables. Idle or Patrol finds a target,
 * Pursuit plays the meeting phases, and ActionDrive then calls ExecAiAction tick by tick. That
 * call either runs the active action or chooses the next one, taking queued event actions before
 * the ordinary list. The lists in the NPC's data record own the actions, while the active pointer
 * and the stack only refer to them, so the lists must outlive both. Two tables filled at start-up
 * map an action's kind to its start and execute steps.
 */
#include "AiSystem/AiLogic_Npc_ActionDrive.h"

#include <cmath>
#include <memory>
#include <vector>

#include "AiSystem/AiActionInfo.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "Common/DataTable/Ai/AiActionConfigProvider.h"
#include "Common/DataTable/Ai/AiConfigProvider.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/SceneCharacters.h"
#include "SpatialSystem/ISpatialSystem.h"

using ScriptRuntime::Vector2;
using ScriptRuntime::Vector3;

namespace {

// The step time handed to the path mover for action and pursuit moves, whatever the length of the
// tick.
constexpr std::int64_t c_PathStepTime = 100;

// These numbers are compared with the AiActionType of the configuration, so they must match the
// table data. A new kind needs an entry in both handler maps: without an execute step an active
// action would never reach its own end.
enum ActionKind : int {
    Stand = 1,
    Walk = 2,
    Run = 3,
    Skill = 4,
    Taunt = 5,
    SelfImpact = 6,
    Flee = 7,
};

const Vector3& PosOf(const CharacterInfo& c) { return c.GetMovementStateInfo().GetPosition3D(); }

float DistanceSquare(const Vector3& a, const Vector3& b) { return (a - b).LengthSquared(); }

void Stop(NpcInfo& npc) { npc.GetMovementStateInfo().SetIsMoving(false); }

std::int64_t Now() { return TimeUtility::GetServerMilliseconds(); }

// The cool-down is stamped when the action ends, so the running time does not count towards it.
// Clearing the pointer lets the next ExecAiAction choose again.
void EndAction(AiData_Npc_ActionDrive& data)
{
    if (data.ActiveAction)
        data.ActiveAction->SetLastStartTime(Now());
    data.ActiveAction = nullptr;
}

// Null when the NPC is in no scene or the scene has no such character; callers have to test for
// it.
CharacterInfo* Owner(NpcInfo& npc)
{
    SceneContextInfo* scene = npc.SceneContext();
    return scene ? SceneCharacters::GetCharacterInfoById(*scene, npc.OwnerId()) : nullptr;
}

// Ids without a configuration are skipped, and the others keep their table order, which later
// decides priority. Each action is a separate heap object, so raw pointers to it stay valid when
// the vector grows.
void AppendActions(const std::vector<int>& ids, std::vector<std::unique_ptr<AiActionInfo>>& list)
{
    for (const int id : ids) {
        if (auto action = AiLogic_Npc_ActionDrive::CreateAiAction(id))
            list.push_back(std::move(action));
    }
}

// Event actions are filtered by cool-down and luck alone; distance, health and user conditions are
// not asked.
bool PassesCdAndLuck(const AiActionInfo& action) { return action.IsSatifyCD(Now()) && action.IsLuckyEnough(); }

}

AiData_Npc_ActionDrive& AiLogic_Npc_ActionDrive::GetAiData(NpcInfo& npc)
{
    return npc.GetAiStateInfo().AiDatas().GetOrAddData<AiData_Npc_ActionDrive>();
}

// The skill kind needs the derived type, because the skill steps reach the combo through a
// dynamic_cast to it. Null means that the id has no configuration.
std::unique_ptr<AiActionInfo> AiLogic_Npc_ActionDrive::CreateAiAction(int id)
{
    const AiActionConfig* config = AiActionConfigProvider::Instance().GetDataById(id);
    if (!config) {
        LogSystem::Warn("CreateAiAction:: can't find AiActionConfig {0}", id);
        return nullptr;
    }
    if (config->AiActionType == Skill)
        return std::make_unique<AiSkillActionInfo>(*config);
    return std::make_unique<AiActionInfo>(*config);
}

void AiLogic_Npc_ActionDrive::OnInitStateHandlers()
{
    using Self = AiLogic_Npc_ActionDrive;
    SetStateHandler(AiStateId::Idle, NpcAiStateHandler::Bind(this, &Self::IdleHandler, "IdleHandler"));
    SetStateHandler(AiStateId::Pursuit, NpcAiStateHandler::Bind(this, &Self::PursuitHandler, "PursuitHandler"));
    SetStateHandler(AiStateId::ActionDrive,
                    NpcAiStateHandler::Bind(this, &Self::ActionDriveHandler, "ActionDriveHandler"));
    SetStateHandler(AiStateId::Patrol, NpcAiStateHandler::Bind(this, &Self::PatrolHandler, "PatrolHandler"));
    SetCommandStateHandlers();
    // Only the skill kind has a start step of its own, since it must choose a combo; the others
    // just record the time.
    m_AiActionStartHandler = {{Stand, &Self::NormalActionStartHandler}, {Walk, &Self::NormalActionStartHandler},
                              {Run, &Self::NormalActionStartHandler},   {Skill, &Self::SkillActionStartHandler},
                              {Taunt, &Self::NormalActionStartHandler}, {SelfImpact, &Self::NormalActionStartHandler},
                              {Flee, &Self::NormalActionStartHandler}};
    m_AiActionExcueteHandler = {{Stand, &Self::HandleStandAction}, {Walk, &Self::HandleWalkAction},
                                {Run, &Self::HandleRunAction},     {Skill, &Self::HandleSkillAction},
                                {Taunt, &Self::HandleTauntAction}, {SelfImpact, &Self::HandleSelfImpactAction},
                                {Flee, &Self::HandleFleeAction}};
}

// Fills the NPC's record from the configuration whose id is in the AI parameter at index 2. If
// that is absent, not a number or unknown, the lists get nothing and the NPC has no action to
// pick. Entries are appended, not replaced, so this counts on running once per record.
void AiLogic_Npc_ActionDrive::OnStateLogicInit(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher,
                                               std::int64_t deltaTime)
{
    AbstractNpcStateLogic::OnStateLogicInit(npc, aiCmdDispatcher, deltaTime);
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    const std::optional<std::string>& param = npc.GetAiStateInfo().AiParam()[2];
    if (!param || param->empty())
        return;
    const std::optional<int> configId = Converter::TryParseInt(*param);
    const AiConfig* config = configId ? AiConfigProvider::Instance().GetDataById(*configId) : nullptr;
    if (!config)
        return;
    AppendActions(config->ActionList, data.Actions);
    AppendActions(config->MaxControlEvent, data.MaxControlEventActions);
    AppendActions(config->MaxControlEventPlus, data.MaxControlEventPlusActions);
    AppendActions(config->GetUpEvent, data.GetUpEventActions);
    data.TargetPriorityQueue.insert(data.TargetPriorityQueue.end(), config->TargetPriorityQueue.begin(),
                                    config->TargetPriorityQueue.end());
    data.MaxControlTime = config->MaxControlTime;
}

// Holds the conditions that do not depend on chance, so a running skill action can be tested again
// on each tick without a new roll.
bool AiLogic_Npc_ActionDrive::IsAiActionSatifyWithOutProbability(NpcInfo& npc, CharacterInfo& target,
                                                                 const AiActionInfo& action)
{
    const float dis = Vector3::Distance(PosOf(npc), PosOf(target));
    return action.IsSatifyCD(Now()) && action.IsSatifyDis(dis) &&
           action.IsSatisfySelfHp(static_cast<float>(npc.Vitals().Hp()),
                                  static_cast<float>(npc.Attributes().GetActualProperty().HpMax())) &&
           action.IsSatisfyTargetHp(static_cast<float>(target.Vitals().Hp()),
                                    static_cast<float>(target.Attributes().GetActualProperty().HpMax())) &&
           action.IsSatifyUser(npc);
}

// Luck comes last, so the roll is made only for an action that meets every other condition.
bool AiLogic_Npc_ActionDrive::IsAiActionSatify(NpcInfo& npc, CharacterInfo& target, const AiActionInfo& action)
{
    return IsAiActionSatifyWithOutProbability(npc, target, action) && action.IsLuckyEnough();
}

// The first satisfied entry wins, so table order is priority. If A and B are listed in that order,
// B gets its turn only when A is cooling down, fails a condition or loses its roll. Null without a
// living target.
AiActionInfo* AiLogic_Npc_ActionDrive::GetFitAiAction(NpcInfo& npc) const
{
    CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(npc, npc.GetAiStateInfo().Target());
    if (!target)
        return nullptr;
    for (const auto& action : GetAiData(npc).Actions) {
        if (IsAiActionSatify(npc, *target, *action))
            return action.get();
    }
    return nullptr;
}

// Does one thing per call: it runs the active action, or picks and starts the next. An action
// picked here therefore gets its first execute step on the following call. If nothing fits, the
// active pointer stays null and the next call tries again.
void AiLogic_Npc_ActionDrive::ExecAiAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime)
{
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    if (data.ActiveAction) {
        auto it = m_AiActionExcueteHandler.find(data.ActiveAction->Config().AiActionType);
        if (it != m_AiActionExcueteHandler.end())
            (this->*(it->second))(npc, target, deltaTime);
        return;
    }
    AiActionInfo* next = nullptr;
    // Queued actions are taken without testing their conditions again; what filtering they get was
    // done when OnEvent pushed them.
    if (!data.ActionStack.empty()) {
        next = data.ActionStack.top();
        data.ActionStack.pop();
    } else {
        next = GetFitAiAction(npc);
    }
    data.ActiveAction = next;
    if (!next)
        return;
    auto it = m_AiActionStartHandler.find(next->Config().AiActionType);
    if (it != m_AiActionStartHandler.end())
        (this->*(it->second))(npc, target);
}

// Looks for a place dis units from the NPC, in the direction given by the target's and the NPC's
// ground positions, turned by anglePlus degrees. Returns false without a cell map view for the
// NPC's avoidance radius, or when no walkable position is found.
bool AiLogic_Npc_ActionDrive::GetEscapeTargetPos(NpcInfo& npc, const CharacterInfo& target, float dis, float anglePlus,
                                                 Vector3& escapePos)
{
    ISpatialSystem* spatial = npc.SpatialSystem();
    const std::shared_ptr<ICellMapView> view =
        spatial ? spatial->GetCellMapView(npc.Behaviour().AvoidanceRadius()) : nullptr;
    if (!view)
        return false;
    const Vector3& p = PosOf(npc);
    const Vector3& t = PosOf(target);
    // Sine goes to X and cosine to Z, so angle 0 points along +Z. From x 1, z 2 with dis 3, angle
    // 0 gives x 1, z 5 and a quarter turn gives x 4, z 2.
    const float a = Geometry::GetYAngle(Vector2(t.X, t.Z), Vector2(p.X, p.Z)) + Helper::DegreeToRadian(anglePlus);
    const Vector3 candidate(p.X + std::sin(a) * dis, p.Y, p.Z + std::cos(a) * dis);
    return AiLogicUtility::GetWalkablePosition(*view, candidate, p, escapePos);
}

// Undoes what any kind of action may have left behind, namely movement, the taunt flag and walking
// pace, and starts the cool-down of the one cut short.
void AiLogic_Npc_ActionDrive::NormalForceStopHandler(NpcInfo& npc)
{
    Stop(npc);
    npc.SetIsTaunt(false);
    NotifyNpcRun(npc);
    EndAction(GetAiData(npc));
}

// Stops the running action before anything is queued, so that its cool-down is stamped before the
// active pointer is replaced. Older queued actions are dropped only if the event has actions of
// its own configured.
void AiLogic_Npc_ActionDrive::OnEvent(NpcInfo& npc, int eventId, CharacterInfo* target, std::int64_t deltaTime)
{
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    NormalForceStopHandler(npc);
    auto clearStack = [&data] { data.ActionStack = {}; };
    auto pushSatisfied = [&data](const std::vector<std::unique_ptr<AiActionInfo>>& list) {
        // Last to first, so that the stack pops them in table order.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (PassesCdAndLuck(**it))
                data.ActionStack.push(it->get());
        }
    };
    if (eventId == c_EventGetUp) {
        if (!data.GetUpEventActions.empty())
            clearStack();
        pushSatisfied(data.GetUpEventActions);
    } else if (eventId == c_EventMaxControl) {
        if (!data.MaxControlEventActions.empty())
            clearStack();
        const auto& plus = data.MaxControlEventPlusActions;
        // One extra action is drawn at random, with no cool-down or luck test. Pushed first, it is
        // popped last: with P drawn and A and B both passing, the pushes are P, B, A and the order
        // of play is A, B, P.
        if (!plus.empty())
            data.ActionStack.push(plus[std::size_t(Helper::Random::Next(static_cast<int>(plus.size())))].get());
        pushSatisfied(data.MaxControlEventActions);
    }
    if (!data.ActionStack.empty()) {
        data.ActiveAction = data.ActionStack.top();
        data.ActionStack.pop();
    }
    ExecAiAction(npc, target, deltaTime);
}

// Records when the action began, for the time-out test in its execute steps.
void AiLogic_Npc_ActionDrive::NormalActionStartHandler(NpcInfo& npc, CharacterInfo* target)
{
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    if (target && data.ActiveAction)
        data.ActiveAction->SetStartTime(Now());
}

// The combo must be chosen before the first execute step reads it. The index is reset as well,
// because an interrupted run can leave it in the middle of the old combo.
void AiLogic_Npc_ActionDrive::SkillActionStartHandler(NpcInfo& npc, CharacterInfo* target)
{
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    if (!target || !data.ActiveAction)
        return;
    if (auto* skill = dynamic_cast<AiSkillActionInfo*>(data.ActiveAction)) {
        skill->SetCurSkillIndex(0);
        skill->ChooseSkillCombo();
    }
    data.ActiveAction->SetStartTime(Now());
}

// Advances by a fixed time per call, so callers go through PassTimeGate first; calling it on each
// tick would tie the speed to the tick rate.
void AiLogic_Npc_ActionDrive::PathStep(NpcInfo& npc, AiData_Npc_ActionDrive& data, const Vector3& pos)
{
    AiLogicUtility::PathToTargetWithoutObstacle(npc, &data.FoundPath, pos, c_PathStepTime, true, *this);
}

// An interruptible action ends as soon as its conditions fail, for example when the target leaves
// its distance range, and the luck roll is part of that test. Any other action runs until its
// time-out. False also covers the case of no active action.
bool AiLogic_Npc_ActionDrive::EndWhenDone(NpcInfo& npc, CharacterInfo& target, AiData_Npc_ActionDrive& data)
{
    AiActionInfo* action = data.ActiveAction;
    if (!action)
        return false;
    const bool interrupted = action->Config().CanInterrupt && !IsAiActionSatify(npc, target, *action);
    if (!interrupted && !action->IsTimeOut(Now()))
        return false;
    EndAction(data);
    return true;
}

// As in the other plain kinds, an active skill suspends the whole step, including the end test, so
// a time-out takes effect only after the skill is over.
void AiLogic_Npc_ActionDrive::HandleStandAction(NpcInfo& npc, CharacterInfo* target, std::int64_t)
{
    if (!target || npc.GetSkillStateInfo().IsSkillActivated())
        return;
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    Stop(npc);
    NotifyNpcMove(npc);
    EndWhenDone(npc, *target, data);
}

void AiLogic_Npc_ActionDrive::HandleWalkAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime)
{
    if (!target || npc.GetSkillStateInfo().IsSkillActivated())
        return;
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    if (AiLogicUtility::PassTimeGate(npc.GetAiStateInfo(), deltaTime)) {
        NotifyNpcWalk(npc);
        PathStep(npc, data, PosOf(*target));
    }
    // Running pace is restored at the end, so that walking does not carry over into the next
    // action.
    if (EndWhenDone(npc, *target, data))
        NotifyNpcRun(npc);
}

void AiLogic_Npc_ActionDrive::HandleRunAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime)
{
    if (!target || npc.GetSkillStateInfo().IsSkillActivated())
        return;
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    if (AiLogicUtility::PassTimeGate(npc.GetAiStateInfo(), deltaTime)) {
        NotifyNpcRun(npc);
        PathStep(npc, data, PosOf(*target));
    }
    EndWhenDone(npc, *target, data);
}

// The taunt flag is set again on each tick and cleared when the action ends by itself; if an event
// cuts it short, NormalForceStopHandler clears it.
void AiLogic_Npc_ActionDrive::HandleTauntAction(NpcInfo& npc, CharacterInfo* target, std::int64_t)
{
    if (!target || npc.GetSkillStateInfo().IsSkillActivated())
        return;
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    Stop(npc);
    npc.SetIsTaunt(true);
    TrySeeTarget(npc, *target);
    if (EndWhenDone(npc, *target, data))
        npc.SetIsTaunt(false);
}

// Acts once: it applies the impact and ends in the same step, without a time-out test. An empty or
// unreadable parameter ends it too, so its cool-down starts in either case.
void AiLogic_Npc_ActionDrive::HandleSelfImpactAction(NpcInfo& npc, CharacterInfo* target, std::int64_t)
{
    if (!target || npc.GetSkillStateInfo().IsSkillActivated())
        return;
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    if (!data.ActiveAction)
        return;
    const std::string& param = data.ActiveAction->Config().ActionParam;
    if (!param.empty()) {
        if (const std::optional<int> impactId = Converter::TryParseInt(param))
            NotifyNpcAddImpact(npc, *impactId);
        else
            LogSystem::Error("AiLogic_Npc_ActionDrive: action {0} names no impact id: {1}",
                             data.ActiveAction->Config().Id, param);
    }
    EndAction(data);
}

// The parameter is an angle in degrees added to the direction of flight. The goal is worked out
// anew on each tick from the current positions, so the NPC keeps adjusting as the target moves.
void AiLogic_Npc_ActionDrive::HandleFleeAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime)
{
    if (!target || npc.GetSkillStateInfo().IsSkillActivated())
        return;
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    if (!data.ActiveAction)
        return;
    const float angle = Converter::TryParseFloat(data.ActiveAction->Config().ActionParam).value_or(0.0f);
    Vector3 fleePos;
    // Text that is not a number counts as 0, and so does a non-finite value, which would otherwise
    // spoil the sine and cosine of the goal. The time gate is asked only once a place has been
    // found.
    if (GetEscapeTargetPos(npc, *target, c_FleeDistance, std::isfinite(angle) ? angle : 0.0f, fleePos) &&
        AiLogicUtility::PassTimeGate(npc.GetAiStateInfo(), deltaTime)) {
        NotifyNpcRun(npc);
        PathStep(npc, data, fleePos);
    }
    if (EndWhenDone(npc, *target, data)) {
        Stop(npc);
        NotifyNpcMove(npc);
    }
}

// Plays the chosen combo one skill at a time, waiting for the active skill to finish before trying
// the next. While a skill cannot be cast, the NPC moves closer or backs off until it can.
void AiLogic_Npc_ActionDrive::HandleSkillAction(NpcInfo& npc, CharacterInfo* target, std::int64_t deltaTime)
{
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    auto* action = dynamic_cast<AiSkillActionInfo*>(data.ActiveAction);
    if (!target || !action)
        return;
    if (!npc.GetSkillStateInfo().IsSkillActivated()) {
        const std::vector<int>& combo = action->CurSkillCombo();
        const int index = action->CurSkillIndex();
        if (index >= 0 && index < static_cast<int>(combo.size())) {
            const int skillId = combo[std::size_t(index)];
            if (AiLogicUtility::CanCastSkill(&npc, skillId, target)) {
                Stop(npc);
                NotifyNpcMove(npc);
                // The index moves on only after a successful cast, so a refused skill is tried
                // again instead of being skipped.
                if (TryCastSkill(npc, skillId, target, true))
                    action->SetCurSkillIndex(index + 1);
            } else if (AiLogicUtility::PassTimeGate(npc.GetAiStateInfo(), deltaTime)) {
                Vector3 escapePos;
                if (AiLogicUtility::IsTooCloseToCastSkill(&npc, target)) {
                    if (AiLogicUtility::GetEscapeTargetPos(npc, *target, c_FleeDistance, escapePos)) {
                        NotifyNpcRun(npc);
                        PathStep(npc, data, escapePos);
                    }
                } else {
                    NotifyNpcRun(npc);
                    PathStep(npc, data, PosOf(*target));
                }
            }
        }
        // Reached in the same tick as the last cast: with two skills, the second cast moves the
        // index from 1 to 2 and the action ends. An empty combo ends at once, as 0 >= 0.
        if (action->CurSkillIndex() >= static_cast<int>(action->CurSkillCombo().size())) {
            action->SetCurSkillIndex(0);
            EndAction(data);
        }
    }
    // The luck roll is left out here, since repeating it on each tick would soon break off a combo
    // by chance.
    const bool interrupted =
        action->Config().CanInterrupt && !IsAiActionSatifyWithOutProbability(npc, *target, *action);
    // A time-out waits for the active skill to finish, whereas an interruption does not.
    const bool timedOut = action->IsTimeOut(Now()) && !npc.GetSkillStateInfo().IsSkillActivated();
    if (interrupted || timedOut) {
        // The action may have ended above; its cool-down starts again here.
        action->SetLastStartTime(Now());
        if (data.ActiveAction == action)
            data.ActiveAction = nullptr;
        NotifyNpcStopSkill(npc);
    }
}

// The leash is 4 units: a distance of exactly 4 gives 16 and still counts as near, while 5 gives
// 25 and counts as away.
bool AiLogic_Npc_ActionDrive::IsPartnerAway(NpcInfo& npc)
{
    if (npc.NpcType() != NpcInfo::c_TypePartner)
        return false;
    CharacterInfo* owner = Owner(npc);
    return owner && DistanceSquare(PosOf(npc), PosOf(*owner)) > c_PartnerLeashSquare;
}

// Gathers time and looks around only once it exceeds the AI pace, which limits how often the
// target search runs. An enemy takes precedence over a patrol route.
void AiLogic_Npc_ActionDrive::IdleHandler(NpcInfo* npcPtr, AiCommandDispatcher*, std::int64_t deltaTime)
{
    NpcInfo& npc = *npcPtr;
    if (npc.GetSkillStateInfo().IsSkillActivated() || npc.Vitals().IsDead())
        return;
    if (npc.StateFlags().IsUnderControl())
        ChangeToState(npc, AiStateId::ActionDrive);
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    ai.SetTime(ai.Time() + deltaTime);
    if (ai.Time() <= AiLogicUtility::c_AiPace)
        return;
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    // A partner keeps its gathered time: it looks again on every tick.
    if (npc.NpcType() == NpcInfo::c_TypePartner) {
        PartnerIdle(npc, data);
        return;
    }
    if (CharacterInfo* target =
            AiLogicUtility::GetInterestestTargetHelper(npc, RELATION_ENEMY, data.TargetPriorityQueue)) {
        ai.SetTarget(target->GetId());
        NotifyNpcTargetChange(npc);
        Stop(npc);
        NotifyNpcMove(npc);
        ai.SetTime(0);
        ChangeToState(npc, AiStateId::Pursuit);
    } else if (GetAiPatrolData(npc)) {
        Stop(npc);
        ChangeToState(npc, AiStateId::Patrol);
    }
    ai.SetTime(0);
}

// Handles a partner in three steps: find an owner, return to it, and only then look for enemies.
// Being out of the leash ends the tick early, so following the owner comes before fighting.
void AiLogic_Npc_ActionDrive::PartnerIdle(NpcInfo& npc, AiData_Npc_ActionDrive& data)
{
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    CharacterInfo* owner = Owner(npc);
    if (!owner) {
        CharacterInfo* friendUser = AiLogicUtility::GetRandomTargetHelper(npc, RELATION_FRIEND, AiTargetType::USER);
        // The cast yields null both for no candidate and for one that is not a MechaInfo, so
        // neither becomes the owner. Following starts on a later tick.
        if (dynamic_cast<MechaInfo*>(friendUser))
            npc.SetOwnerId(friendUser->GetId());
        return;
    }
    if (DistanceSquare(PosOf(npc), PosOf(*owner)) > c_PartnerLeashSquare) {
        AiLogicUtility::PathToTargetWithoutObstacle(npc, &data.FoundPath, PosOf(*owner), ai.Time(), true, *this);
        return;
    }
    Stop(npc);
    NotifyNpcMove(npc);
    if (CharacterInfo* target =
            AiLogicUtility::GetInterestestTargetHelper(npc, RELATION_ENEMY, data.TargetPriorityQueue)) {
        ai.SetTarget(target->GetId());
        NotifyNpcTargetChange(npc);
        ai.SetTime(0);
        ChangeToState(npc, AiStateId::Pursuit);
    }
}

// Leads from the first sight of a target to ActionDrive through a standing phase and a walking
// phase. The handler only adds to the totals of both phases and never resets them, so a later
// return to Pursuit does not replay them by itself.
void AiLogic_Npc_ActionDrive::PursuitHandler(NpcInfo* npcPtr, AiCommandDispatcher*, std::int64_t deltaTime)
{
    NpcInfo& npc = *npcPtr;
    if (npc.GetSkillStateInfo().IsSkillActivated() || npc.Vitals().IsDead())
        return;
    if (npc.StateFlags().IsUnderControl())
        ChangeToState(npc, AiStateId::ActionDrive);
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(npc, ai.Target());
    if (!target) {
        ChangeToState(npc, AiStateId::Idle);
        return;
    }
    if (IsPartnerAway(npc))
        ChangeToState(npc, AiStateId::Idle);
    // Because of <=, even a stay time of 0 takes one tick, on which the meeting is announced;
    // HasMeetEnemy keeps that to a single time.
    if (data.WaitTime <= npc.MeetEnemyStayTime()) {
        if (!data.HasMeetEnemy) {
            NotifyNpcMeetEnemy(npc, Animation_Type::AT_Attack);
            data.HasMeetEnemy = true;
        }
        TrySeeTarget(npc, *target);
        data.WaitTime += deltaTime;
        return;
    }
    // Here the comparison is strict, so a walk time of 0 skips the phase, and 500 with ticks of
    // 100 lasts five ticks.
    if (data.MeetEnemyWalkTime < npc.MeetEnemyWalkTime()) {
        data.MeetEnemyWalkTime += deltaTime;
        NotifyNpcWalk(npc);
        if (AiLogicUtility::PassTimeGate(ai, deltaTime))
            PathStep(npc, data, PosOf(*target));
        return;
    }
    ChangeToState(npc, AiStateId::ActionDrive);
}

// Watches for the two events and otherwise lets the chosen actions run. Without a living target it
// falls back to Pursuit, which goes on to Idle if there is still none.
void AiLogic_Npc_ActionDrive::ActionDriveHandler(NpcInfo* npcPtr, AiCommandDispatcher*, std::int64_t deltaTime)
{
    NpcInfo& npc = *npcPtr;
    if (npc.Vitals().IsDead()) {
        Stop(npc);
        return;
    }
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    CharacterInfo* target = AiLogicUtility::GetLivingCharacterInfoHelper(npc, npc.GetAiStateInfo().Target());
    if (!target) {
        // No force-stop step is registered: an active action waits for the NPC's return.
        if (!data.ActiveAction)
            Stop(npc);
        ChangeToState(npc, AiStateId::Pursuit);
        return;
    }
    if (IsPartnerAway(npc))
        ChangeToState(npc, AiStateId::Idle);
    const int flags = npc.StateFlags().GfxStateFlag();
    if (flags != data.LastGfxState) {
        // The event depends on the direct change from 4 to 8, compared as whole values; going from
        // 4 to 0 and then to 8 does not raise it. Storing the flag afterwards makes each change
        // count once.
        if (data.LastGfxState == c_GfxKnockDown && flags == c_GfxGetUp)
            OnEvent(npc, c_EventGetUp, target, deltaTime);
        data.LastGfxState = flags;
    }
    if (!npc.StateFlags().IsUnderControl()) {
        ExecAiAction(npc, target, deltaTime);
        return;
    }
    // The time under control is cleared here only when the event fires, so separate spells add up:
    // with a limit of 3000, two spells of 2000 raise it during the second. If CanDisControl
    // refuses, the total keeps growing and the event comes once it is allowed.
    data.ControlTime += deltaTime;
    if (data.ControlTime > data.MaxControlTime && npc.StateFlags().CanDisControl()) {
        data.ControlTime = 0;
        OnEvent(npc, c_EventMaxControl, target, deltaTime);
    }
}

// Searches for enemies before taking a patrol step, so a target found on this tick ends the patrol
// without further movement along the route.
void AiLogic_Npc_ActionDrive::PatrolHandler(NpcInfo* npcPtr, AiCommandDispatcher*, std::int64_t deltaTime)
{
    NpcInfo& npc = *npcPtr;
    if (!CanAiControl(npc))
        return;
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    ai.SetTime(ai.Time() + deltaTime);
    if (ai.Time() <= AiLogicUtility::c_AiPace)
        return;
    // The gathered time is saved before the reset because PatrolStep needs all of it, not just the
    // last tick's share.
    const std::int64_t elapsed = ai.Time();
    ai.SetTime(0);
    AiData_Npc_ActionDrive& data = GetAiData(npc);
    AiData_ForPatrol* patrol = GetAiPatrolData(npc);
    if (CharacterInfo* target =
            AiLogicUtility::GetInterestestTargetHelper(npc, RELATION_ENEMY, data.TargetPriorityQueue)) {
        ai.SetTarget(target->GetId());
        AiLogicUtility::LeavePatrolToPursue(npc, patrol ? &patrol->FoundPath : nullptr, *this);
        return;
    }
    if (!patrol) {
        ai.SetTime(0);
        ChangeToState(npc, AiStateId::Idle);
        return;
    }
    // True means that the route is finished: a looping patrol starts over, any other goes back to
    // Idle.
    if (AiLogicUtility::PatrolStep(npc, patrol->PatrolPath, patrol->FoundPath, elapsed, true, *this)) {
        if (patrol->IsLoopPatrol) {
            patrol->PatrolPath.Restart();
        } else {
            ai.SetTime(0);
            ChangeToState(npc, AiStateId::Idle);
        }
    }
    // The home position moves along with the patrol. Ticks that find a target return earlier, so
    // it then keeps the place of the last patrol step.
    ai.SetHomePos(PosOf(npc));
}
