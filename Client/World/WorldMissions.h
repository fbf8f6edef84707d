/*
 * Declares the class that keeps city user bookkeeping, the state of one mission path search, the
 * flag and time of obstacle reports, and the actors of a debug overlay. It owns only that state
 * and reaches the rest of the world through six references handed to its constructor. The tick
 * methods take no time argument, and the state that lasts between calls sits in the private
 * fields.
 */
#pragma once
// City users reported by the lobby, mission path finding and moves to NPCs
// and points, obstacle reports to the room, and the script, GM and debug
// hooks of the world.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

// Forward declarations are enough here because these types appear only as references; code that
// calls into them needs their full headers.
class MechaManager;
class SpatialSystem;
class WorldCharacters;
class WorldMechas;
class WorldSceneChange;
class WorldServices;

class WorldMissions {
public:
    // All six arguments are bound as references and cannot be rebound, so each object must outlive
    // this one.
    WorldMissions(::MechaManager& mechaMgr, ::SpatialSystem& spatialSystem, WorldSceneChange& scenes,
                  WorldCharacters& characters, WorldMechas& mechas, WorldServices& services);
    // A copy would duplicate the user map, counters and path state while still pointing at the
    // same six collaborators, so copying is ruled out.
    WorldMissions(const WorldMissions&) = delete;
    WorldMissions& operator=(const WorldMissions&) = delete;

    // --- city users ---------------------------------------------------------------------
    void AddCityUser(std::uint64_t guid, std::int32_t heroid, const std::string& nick, float x, float z, float facedir,
                     const std::string& corpsName, std::int32_t corpsIconIndex);
    void UpdateCityUser(std::uint64_t guid, float x, float z, float facedir, const std::string& corpsName,
                        std::int32_t iconIndex);
    void RemoveCityUser(std::uint64_t guid);
    void TickCityUsers();
    void ClearCityUsers();

    // --- mission path finding and moves -----------------------------------------------------
    void StartMissionFindPath(std::int32_t missionID, std::int32_t sceneID, std::int32_t npcLinkID,
                              std::int32_t monsterLinkID, std::int32_t storyID, std::int32_t state, bool autoFinish,
                              std::int32_t logicMove);
    void MissionPathFindingTick();
    void PlayerSelfMoveToNpc(std::int32_t unitLinkID);
    void PlayerSelfMove(const ScriptRuntime::Vector3& pos);
    // Takes the list by non-const reference, so the caller's own waypoints can change; pass a copy
    // if the original route is still needed.
    void CalculatePathEnding(std::vector<ScriptRuntime::Vector3>& waypoints);
    ScriptRuntime::Vector3 CaclEndPos(const ScriptRuntime::Vector3& spos, const ScriptRuntime::Vector3& tpos,
                                      float distant) const;
    std::int32_t GetUnitIdByLinkId(std::int32_t unitLinkID) const;
    ScriptRuntime::Vector3 GetNpcPosition(std::int32_t unitID) const;
    void MissionPathfindingArrived(std::int32_t id);
    void MissionDlgOver(std::int32_t storyid);
    void NotifyMoveMeetObstacle(bool force);
    void TickMoveMeetObstacle();
    bool IsAlreadyNotifyMeetObstacle() const { return m_IsAlreadyNotifyMeetObstacle; }
    // Stores the flag only and leaves m_LastNotifyMoveMeetObstacleTime as it was.
    void SetIsAlreadyNotifyMeetObstacle(bool v) { m_IsAlreadyNotifyMeetObstacle = v; }
    void GuideMoved();
    void GuideAttacked();

    // --- script, GM and debug hooks ------------------------------------------------------
    void ResetDsl();
    void ExecScript(const std::string& scriptFile);
    void ExecCommand(const std::string& cmd);
    // The GM requests of the logic channel ("ge_execscript", "ge_execcommand"):
    // run only in debug mode, whoever published them (a story, the console,
    // a downloaded script); refused with one line otherwise.
    void ExecScriptRequest(const std::string& scriptFile);
    void ExecCommandRequest(const std::string& cmd);
    void SetStoryState(std::int32_t state);
    void SwitchDebug();
    void ShowObstacle(bool isShow);
    void DestroyObstacleObjects();
    void ResetForTests();

private:
    // Taken by value: a caller that is done with its list can std::move it in, otherwise the whole
    // list is copied.
    void StartMoveCommand(std::vector<ScriptRuntime::Vector3> waypoints);
    void SwitchToAutoFight();
    void PublishMissionFinished(bool withProgress);

    ::MechaManager& m_MechaMgr;
    ::SpatialSystem& m_SpatialSystem;
    WorldSceneChange& m_Scenes;
    WorldCharacters& m_Characters;
    WorldMechas& m_Mechas;
    WorldServices& m_Services;

    // City users.
    std::unordered_map<std::uint64_t, std::int32_t> m_CityUsers;
    std::int64_t m_LastCityUserTickTime = 0;
    std::int32_t m_CurCityUserTickCount = 0;
    // Starts at 2, unlike the counters around it, so setting it to 0 would not restore the initial
    // state.
    std::int32_t m_NextCityUserId = 2;
    std::int32_t m_CurCityUserWithModelCount = 0;

    // Mission path finding.
    bool m_IsAlreadyNotifyMeetObstacle = false;
    std::int64_t m_LastNotifyMoveMeetObstacleTime = 0;
    std::int32_t m_MissionPathFindingState = 0;
    // This field and the seven after it correspond to the eight parameters of
    // StartMissionFindPath, so keep both lists in step when one changes.
    std::int32_t m_CurPathFindingMissionID = 0;
    std::int32_t m_NpcLinkID = 0;
    std::int32_t m_MonsterLinkID = 0;
    std::int32_t m_SceneID = 0;
    std::int32_t m_StoryID = 0;
    std::int32_t m_MissionState = 0;
    bool m_autoFinish = false;
    std::int32_t m_logicMove = 0;

    // Debug obstacle overlay.
    bool m_IsDebugObstacleCreated = false;
    // Holds plain integers, not owning pointers: clearing the vector does not by itself remove an
    // actor from the scene.
    std::vector<std::int32_t> m_DebugObstacleActors;
};
