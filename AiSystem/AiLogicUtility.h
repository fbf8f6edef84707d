#pragma once
// The routines every AI logic shares: target choice and visibility between
// camps, skill range and cool-down tests, and the movement along paths over
// the cell map.  Every target found is a user of the scene's user manager.

#include <cstdint>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GameObjects/Characters/CharacterStates.h"

class AbstractNpcStateLogic;
class AbstractUserStateLogic;
class AiCommandDispatcher;
class AiData_ForMoveCommand;
class AiData_ForPatrolCommand;
class AiData_ForPursuitCommand;
class AiPathData;
class AiStateInfo;
class CharacterInfo;
class ICellMapView;
class MechaInfo;
class NpcInfo;

enum class AiTargetType : std::int32_t {
    USER = 0,
    NPC = 1,
    ALL = 2,
    TOWER = 3,
    SOLDIER = 4,
};

class AiLogicUtility {
public:
    using Vector3 = ScriptRuntime::Vector3;

    static constexpr float c_MaxTargetDistanceSquare = 999999.0f;
    // A path step slower than this (µs) is logged with its inputs.
    static constexpr std::int64_t c_SlowStepUs = 10000;
    // The direction is refreshed once this much time (ms) has gathered.
    static constexpr std::int64_t c_DirectionRefreshTime = 100;

    // How much tick time a state handler gathers before it acts: 100 ms,
    // 10 ms for the client user logic.
    static constexpr std::int64_t c_AiPace = 100;
    static constexpr std::int64_t c_ClientUserAiPace = 10;
    // Adds the tick's time to the record's Time; once more than pace has
    // gathered, resets it and answers true.
    static bool PassTimeGate(AiStateInfo& record, std::int64_t deltaTime, std::int64_t pace = c_AiPace);

    // Lookups by id among the users of srcObj's scene.
    static CharacterInfo* GetLivingCharacterInfoHelper(const CharacterInfo& srcObj, int id);
    // Null too when the user is hidden or srcObj's camp cannot see it.
    static CharacterInfo* GetSeeingLivingCharacterInfoHelper(const CharacterInfo& srcObj, int id);
    static bool CanSee(const CharacterInfo& src, const CharacterInfo& target);

    // Target searches; null when none is found.
    static CharacterInfo* GetNearstTargetHelper(const CharacterInfo& srcObj, CharacterRelation relation,
                                                AiTargetType type = AiTargetType::ALL);
    static CharacterInfo* GetRandomTargetHelper(const CharacterInfo& srcObj, CharacterRelation relation,
                                                AiTargetType type = AiTargetType::ALL);
    // types in order of preference; empty means a random target of any kind.
    static CharacterInfo* GetInterestestTargetHelper(const CharacterInfo& srcObj, CharacterRelation relation,
                                                     const std::vector<int>& types);
    // The first living enemy user (manager order) within a squared distance.
    static CharacterInfo* GetRangeTargetHelper(const CharacterInfo& srcObj, int range);
    // The nearest living enemy user; ties go to the later user.
    static CharacterInfo* GetNearstTargetHelperNew(const CharacterInfo& srcObj, CharacterRelation relation);

    // Skill tests.
    static bool IsSkillInCD(CharacterInfo& character, int skillId);
    static bool IsSkillInRange(CharacterInfo& character, int skillId, float dis);
    static bool CanCastSkill(CharacterInfo* sender, int skillId, const CharacterInfo* target);
    static bool IsTooCloseToCastSkill(CharacterInfo* character, const CharacterInfo* target);

    // The smallest angle between two headings, around the circle, in [0, pi].
    // The facing tests use it: a plain difference would call a facing of 6.25
    // and a heading of 0.05 6.2 apart and refuse a cast aimed straight ahead.
    static float AngleDifference(float a, float b);

    // One movement step toward pathTargetPos: plans (or keeps) a path in
    // data and sets the movement state; the NPC form raises the AI events.
    static void PathToTargetWithoutObstacle(NpcInfo& npc, AiPathData* data, const Vector3& pathTargetPos,
                                            std::int64_t deltaTime, bool faceIsMoveFir, AbstractNpcStateLogic& logic);
    static void PathToTargetWithoutObstacle(MechaInfo& mecha, AiPathData* data, const Vector3& pathTargetPos,
                                            std::int64_t deltaTime, bool faceIsMoveFir, AbstractUserStateLogic& logic);
    // A passable cell beside targetPos's cell, on the side facing srcPos.
    static bool GetWalkablePosition(const ICellMapView& view, const Vector3& targetPos, const Vector3& srcPos,
                                    Vector3& pos);
    static bool GetForwardTargetPos(const CharacterInfo& character, const Vector3& endPos, float dis, Vector3& pos);
    static bool GetEscapeTargetPos(const NpcInfo& npc, const CharacterInfo& target, float dis, Vector3& escapePos);
    // atan2(to.x - from.x, to.z - from.z), in (-pi, pi].
    static float MoveDirection(const Vector3& from, const Vector3& to);

    // Move commands: arrival is by the estimated time, not the position.
    static bool WayPointArrived(const CharacterInfo& charObj, const AiData_ForMoveCommand& data);
    static void MoveToNext(CharacterInfo& charObj, AiData_ForMoveCommand& data, Vector3& targetPos);
    // The patrol of an NPC whose first AI parameter is 1: the points of the
    // second parameter, then home.
    static void InitPatrolData(NpcInfo& npc);

    // State handlers shared by the logics: Idle of users, Patrol of NPCs and
    // the command states that stories and the world start.  They tell the
    // stories how a command ended and leave the character in Idle or Pursuit.
    static void CommonIdleHandler(MechaInfo& mecha, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime,
                                  AbstractUserStateLogic& logic);
    static void CommonPatrolHandler(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime,
                                    AbstractNpcStateLogic& logic);
    static void DoMoveCommandState(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime,
                                   AbstractNpcStateLogic& logic);
    static void DoMoveCommandState(MechaInfo& mecha, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime,
                                   AbstractUserStateLogic& logic);
    static void DoPursuitCommandState(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime,
                                      AbstractNpcStateLogic& logic);
    static void DoPursuitCommandState(MechaInfo& mecha, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime,
                                      AbstractUserStateLogic& logic);
    static void DoPatrolCommandState(NpcInfo& npc, AiCommandDispatcher& aiCmdDispatcher, std::int64_t deltaTime,
                                     AbstractNpcStateLogic& logic);
    // The steps the patrol states share.  LeavePatrolToPursue: the NPC has
    // taken its target; it stops, raises the events, forgets the path found
    // (when there is one), tells the stories that the patrol ended and
    // pursues.  PatrolStep: walks on toward the current point, or takes the
    // next one once it is reached; true when the path is used up, so that
    // the caller starts a loop again or ends the patrol.
    static void LeavePatrolToPursue(NpcInfo& npc, AiPathData* foundPath, AbstractNpcStateLogic& logic);
    static bool PatrolStep(NpcInfo& npc, AiPathData& patrolPath, AiPathData& foundPath, std::int64_t elapsed,
                           bool notifyWalk, AbstractNpcStateLogic& logic);
    // The command records in the character's AI data, or null.
    static AiData_ForMoveCommand* GetAiDataForMoveCommand(NpcInfo& npc);
    static AiData_ForMoveCommand* GetAiDataForMoveCommand(MechaInfo& mecha);
    static AiData_ForPursuitCommand* GetAiDataForPursuitCommand(NpcInfo& npc);
    static AiData_ForPursuitCommand* GetAiDataForPursuitCommand(MechaInfo& mecha);
    static AiData_ForPatrolCommand* GetAiDataForPatrolCommand(NpcInfo& npc);

    // Path searches are kept while the goal cell and the map stay; with
    // this set, every step searches again (the reference for measurements).
    static void SetReplanEveryStep(bool replan) { s_ReplanEveryStep = replan; }
    static bool ReplanEveryStep() { return s_ReplanEveryStep; }

private:
    static inline bool s_ReplanEveryStep = false;
};
