/*
 * Keeps what an AI logic must remember about one character from one tick to the next: paths being
 * walked, time counters, and how far a fight or a command has got. The move-command record is
 * driven by AiLogicUtility::MoveToNext and WayPointArrived, which advance its index and arrival
 * time. The PvP record is used by the client logic through the server logic's GetAiData, so both
 * forms work on the same type.
 */
#pragma once
// The per-logic working records that AI logics keep in a character's AI
// data collection, one per record type.  Plain data: the logics read and
// write the fields directly.

#include <cstdint>
#include <memory>
#include <stack>
#include <utility>
#include <vector>

#include "AiSystem/AiActionInfo.h"
#include "AiSystem/AiPathData.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

enum class AiAction : std::int32_t {
    NONE = 0,
    STAND = 1,
    WALK = 2,
    TAUNT = 3,
    SKILL = 4,
};

class AiData_ForMoveCommand {
public:
    explicit AiData_ForMoveCommand(std::vector<ScriptRuntime::Vector3> wayPoints)
        : WayPoints(std::move(wayPoints))
    { }
    std::vector<ScriptRuntime::Vector3> WayPoints;
    // The waypoint now headed for. MoveToNext raises it before reading, so the first move goes to
    // WayPoints[1] and point 0 is taken as the start.
    int Index = 0;
    // Set by MoveToNext once Index runs past the last waypoint; with a single waypoint the first
    // call already sets it.
    bool IsFinish = false;
    // Server ms; a double, since a float loses whole seconds at clock magnitudes.
    double EstimateFinishTime = 0;
};

class AiData_ForPatrol {
public:
    AiPathData PatrolPath;
    AiPathData FoundPath;
    bool IsLoopPatrol = false;
};

class AiData_ForPatrolCommand {
public:
    AiPathData PatrolPath;
    AiPathData FoundPath;
    bool IsLoopPatrol = false;
};

class AiData_ForPursuitCommand {
public:
    AiPathData FoundPath;
};

class AiData_PveNpc_General {
public:
    std::int64_t Time = 0;
    AiPathData FoundPath;
};

class AiData_Npc_CommonMelee : public AiData_PveNpc_General {
public:
    bool HasMeetEnemy = false;
    std::int64_t MeetEnemyWalkTime = 0;
    std::int64_t ChaseWalkTime = 0;
    std::int64_t ChaseStandTime = 0;
    std::int64_t TauntTime = 0;
    std::int64_t WaitTime = 0;
    int SkillToCast = 0;
    AiAction CurAiAction = AiAction::NONE;
};

class AiData_Npc_CommonRange : public AiData_PveNpc_General {
public:
    bool HasMeetEnemy = false;
    std::int64_t MeetEnemyWalkTime = 0;
    std::int64_t ChaseWalkTime = 0;
    std::int64_t ChaseStandTime = 0;
    std::int64_t TauntTime = 0;
    std::int64_t WaitTime = 0;
    AiAction CurAiAction = AiAction::NONE;
    std::int64_t EscapeTime = 0;
    std::int64_t LastEscapeTime = 0;
};

// The actions are owned by their lists; ActiveAction and ActionStack point
// into them.
class AiData_Npc_ActionDrive : public AiData_PveNpc_General {
public:
    bool HasMeetEnemy = false;
    std::int64_t MeetEnemyWalkTime = 0;
    std::int64_t WaitTime = 0;
    std::int64_t ControlTime = 0;
    std::int64_t MaxControlTime = 0;
    int LastGfxState = 0;
    std::vector<std::unique_ptr<AiActionInfo>> Actions;
    std::vector<std::unique_ptr<AiActionInfo>> MaxControlEventActions;
    std::vector<std::unique_ptr<AiActionInfo>> MaxControlEventPlusActions;
    std::vector<std::unique_ptr<AiActionInfo>> GetUpEventActions;
    // The pointer stays good while its list grows, since the vector moves the unique_ptr and not
    // the action, but it dangles once the action is removed from the list.
    AiActionInfo* ActiveAction = nullptr;
    std::stack<AiActionInfo*> ActionStack;
    std::vector<int> TargetPriorityQueue;
};

class AiData_UserSelf_General {
public:
    std::int64_t Time = 0;
    AiPathData FoundPath;
};

class AiData_UserSelf_Autofight : public AiData_UserSelf_General {
public:
    std::vector<ScriptRuntime::Vector3> StageHomePos;
    int CurCombatStage = 0;
};

class AiData_PvpUser_Server {
public:
    std::int64_t Time = 0;
    AiPathData FoundPath;
    // The robot's goal position. AiLogicPvpUserClient reads a value within 1 unit of the origin as
    // no goal yet.
    ScriptRuntime::Vector3 TergetPos;
};
