// City users reported by the lobby, mission path finding and moves to NPCs
// and points, obstacle reports to the room, and the script, GM and debug
// hooks of the world.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IWorldRoomClient.h"
#include "Client/Interfaces/IWorldViews.h"
#include "Client/World/GameObjectIdManager.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldObservers.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Scene/MapDataProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/Application.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "SpatialSystem/BlockType.h"
#include "StorySystem/StoryConfigManager.h"

namespace {
// The room client above the world.
IWorldRoomClient& Room() { return Environment::Instance().WorldRoomClient.Get(); }
// The views and input controllers above the world.
IWorldViews& Views() { return Environment::Instance().WorldViews.Get(); }

// Start means a goal is stored and waits for its scene; Finding means the player is on the way or
// in the goal's dialogue; Idle means there is nothing to do. Only Start makes
// MissionPathFindingTick act, only Finding lets an arrival count.
enum MissionPathFindingState : std::int32_t { Idle = 0, Start = 1, Finding = 2 };
// Values that m_MissionState is compared with when the player arrives or a dialogue ends.
enum MissionStateType : std::int32_t { UNRECEIVE = 0, RECEIVE = 1, COMPLETED = 2 };
// The task windows hear of a mission finished on arrival with the lobby's own topic.
constexpr MissionOperationType c_MissionFinish = static_cast<MissionOperationType>(1);  // FINISH
// AI state entered by StartMoveCommand, after the waypoints are in place.
constexpr int c_MoveCommandState = 11;
constexpr int c_AutoFightLogic = 10002;

IClientStoryCommands& Stories() { return Environment::Instance().StoryCommands.Get(); }
ILobbyClient& Lobby() { return Environment::Instance().LobbyClient.Get(); }

}  // namespace

// --- city users ---------------------------------------------------------------------------

WorldMissions::WorldMissions(::MechaManager& mechaMgr, ::SpatialSystem& spatialSystem, WorldSceneChange& scenes,
                             WorldCharacters& characters, WorldMechas& mechas, WorldServices& services)
    : m_MechaMgr(mechaMgr)
    , m_SpatialSystem(spatialSystem)
    , m_Scenes(scenes)
    , m_Characters(characters)
    , m_Mechas(mechas)
    , m_Services(services)
{ }

// Creates a city user the lobby reports, or sends a known one walking to its new place. Negative
// coordinates, scenes that are not purely client-side and a missing own player make it do nothing,
// since positions may be taken from the own player.
void WorldMissions::AddCityUser(std::uint64_t guid, std::int32_t heroid, const std::string& nick, float x, float z,
                                float facedir, const std::string& corpsName, std::int32_t corpsIconIndex)
{
    if (x < 0 || z < 0 || !m_Scenes.IsPureClientScene() || m_Characters.GetPlayerSelf() == nullptr)
        return;
    const ScriptRuntime::Vector3 self = m_Characters.GetPlayerSelf()->GetMovementStateInfo().GetPosition3D();
    // A coordinate below 10 is not used as a place; the user is put near the own player with a
    // random offset instead. X and Z are tested separately, so one may be replaced and the other
    // kept.
    if (x < 10)
        x = self.X + static_cast<float>(Helper::Random::Next(10)) - 5;
    if (z < 10)
        z = self.Z + static_cast<float>(Helper::Random::Next(10)) - 5;
    // A guid already known never gets a second character. Its user turns and is told by a story
    // message to move, instead of jumping to the new place.
    if (auto it = m_CityUsers.find(guid); it != m_CityUsers.end()) {
        if (MechaInfo* user = m_MechaMgr.GetMechaInfo(it->second)) {
            user->GetMovementStateInfo().SetWantFaceDir(facedir);
            Stories().SendStoryMessage("cityusermove", MakeArgs(it->second, x, z));
        }
        return;
    }
    // City users keep below the NPC ids, so that no look-up finds the wrong one.
    if (m_NextCityUserId >= NpcManager::c_StartId) {
        LogSystem::Error("AddCityUser {0}: no object id left for another city user", guid);
        return;
    }
    // Ids count up from 2 and are not given out again when a user leaves; only ClearCityUsers
    // starts the count anew. Id 1 is the one the own hero gets in WorldMechas.
    const std::int32_t id = m_NextCityUserId++;
    // The first 30 users keep their hero id and are counted. While the count stands at 30, further
    // ones get an id 200 higher, so hero 3 becomes 203, and are not counted.
    if (m_CurCityUserWithModelCount > 29) {
        heroid += 200;
    } else {
        ++m_CurCityUserWithModelCount;
    }
    MechaInfo* user = m_Characters.CreateUser(id, heroid);
    if (user == nullptr)
        return;
    // Entered only once the character exists, so that the map never names a user that could not be
    // created.
    m_CityUsers[guid] = id;
    user->SetCampId(3);
    user->SetNickName(nick);
    user->GetMovementStateInfo().SetPosition2D(x, z);
    user->GetMovementStateInfo().SetFaceDir(facedir);
    user->SetCorpsName(corpsName);
    user->SetCorpsIconIndex(corpsIconIndex);
    // The view is created after position, facing and names are set, and the sync then passes the
    // user's data to the graphics side.
    Views().CreateMechaView(id);
    m_Characters.SyncGfxMechaInfo(id);
}

// Brings a known city user in line with the lobby's latest report. Unknown guids are ignored; only
// AddCityUser creates characters.
void WorldMissions::UpdateCityUser(std::uint64_t guid, float x, float z, float facedir, const std::string& corpsName,
                                   std::int32_t iconIndex)
{
    if (!m_Scenes.IsPureClientScene() || m_Characters.GetPlayerSelf() == nullptr)
        return;
    auto it = m_CityUsers.find(guid);
    if (it == m_CityUsers.end())
        return;
    MechaInfo* user = m_MechaMgr.GetMechaInfo(it->second);
    if (user == nullptr)
        return;
    user->GetMovementStateInfo().SetWantFaceDir(facedir);
    const ScriptRuntime::Vector3 pos = user->GetMovementStateInfo().GetPosition3D();
    const float dx = pos.X - x;
    const float dz = pos.Z - z;
    // The limit is a distance of 2, compared as squares, with the user's height counted from 0. At
    // height 0, a move of 2 gives 4 and the user walks there; a move of 1.5 gives 2.25 and the
    // user only turns on the spot.
    if (dx * dx + pos.Y * pos.Y + dz * dz >= 4) {
        Stories().SendStoryMessage("cityusermove", MakeArgs(it->second, x, z));
    } else {
        user->GetMovementStateInfo().SetFaceDir(facedir);
    }
    user->SetCorpsName(corpsName);
    user->SetCorpsIconIndex(iconIndex);
    m_Characters.SyncGfxMechaInfo(it->second);
}

// Takes a city user out of the map, the windows, the views, the spatial system and the manager, in
// that order, because each step still needs what the next one removes.
void WorldMissions::RemoveCityUser(std::uint64_t guid)
{
    if (!m_Scenes.IsPureClientScene())
        return;
    auto it = m_CityUsers.find(guid);
    if (it == m_CityUsers.end())
        return;
    // Copied before the erase, which makes the iterator invalid.
    const std::int32_t id = it->second;
    m_CityUsers.erase(it);
    // Link ids from 0 to 199 mark the users that AddCityUser counted; the ones moved up by 200 lie
    // above. Giving the place back lets a later user keep its own hero id.
    if (MechaInfo* user = m_MechaMgr.GetMechaInfo(id);
        user != nullptr && user->GetLinkId() >= 0 && user->GetLinkId() <= 199) {
        --m_CurCityUserWithModelCount;
    }
    // The actor id comes from the view, so the hide events have to go out before DestroyUserView.
    // A user without a view has nothing to hide.
    if (std::optional<int> actor = Views().UserViewActor(id)) {
        for (const GfxTopic<std::int32_t>* topic :
             {&GfxTopics::GeHideNamePlate, &GfxTopics::GeHidePvpHpbar, &GfxTopics::GeUiPvpmapHideplayer,
              &GfxTopics::GeHidePlayerCorpsInfo}) {
            GfxSystem::PublishGfxEvent(*topic, *actor);
        }
    }
    Views().DestroyUserView(id, false);
    // Controller and space object are reached through the character, so both are released before
    // RemoveMecha takes it away.
    if (MechaInfo* user = m_MechaMgr.GetMechaInfo(id)) {
        m_Characters.DetachSkillController(*user);
        m_SpatialSystem.RemoveObj(user->SpaceObject());
    }
    m_MechaMgr.RemoveMecha(id);
}

// Polls the lobby at most once a second: each run asks for the position of one city user, and each
// tenth run also reports the own position. Asking for one at a time keeps the traffic the same
// however many users there are.
void WorldMissions::TickCityUsers()
{
    if (!Lobby().IsReadyForCityUsers())
        return;
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    if (now <= m_LastCityUserTickTime + 1000)
        return;
    m_LastCityUserTickTime = now;
    // The counter runs from 0 to 29, so this holds at 0, 10 and 20, about every ten seconds.
    if (m_CurCityUserTickCount % 10 == 0 && m_Characters.GetPlayerSelf() != nullptr) {
        const MovementStateInfo& move = m_Characters.GetPlayerSelf()->GetMovementStateInfo();
        Lobby().SendUpdatePosition(move.PositionX(), move.GetPosition3D().Z, move.GetFaceDir());
    }
    if (!m_CityUsers.empty()) {
        // Goes round the users by counter: with three users, runs 0, 1, 2 and 3 ask for entries 0,
        // 1, 2 and 0. The map must not be empty here, or the remainder would divide by zero.
        std::size_t index = static_cast<std::size_t>(m_CurCityUserTickCount) % m_CityUsers.size();
        auto it = m_CityUsers.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(index));
        Lobby().RequestUserPosition(it->first);
    }
    // Wraps at 30, a multiple of 10, so the rhythm of the own position reports goes on evenly
    // across the wrap.
    m_CurCityUserTickCount = (m_CurCityUserTickCount + 1) % 30;
}

// --- mission path finding ------------------------------------------------------------------

void WorldMissions::StartMissionFindPath(std::int32_t missionID, std::int32_t sceneID, std::int32_t npcLinkID,
                                         std::int32_t monsterLinkID, std::int32_t storyID, std::int32_t state,
                                         bool autoFinish, std::int32_t logicMove)
{
    // Only stores the goal; nothing moves yet. MissionPathFindingTick picks it up once the right
    // scene is loaded, so it may be called before a scene change. A new call replaces an
    // unfinished goal.
    m_CurPathFindingMissionID = missionID;
    m_SceneID = sceneID;
    m_NpcLinkID = npcLinkID;
    m_MonsterLinkID = monsterLinkID;
    m_StoryID = storyID;
    m_MissionState = state;
    m_autoFinish = autoFinish;
    m_logicMove = logicMove;
    // Start makes the tick look at the goal; it stays so until a move begins or the goal turns out
    // to be unknown.
    m_MissionPathFindingState = Start;
}

void WorldMissions::MissionPathFindingTick()
{
    if (!m_Scenes.IsPureClientScene() && !m_Scenes.IsFieldScene())
        return;
    // While the loaded scene is not the goal's scene the state stays Start and the test is
    // repeated on each tick.
    if (m_MissionPathFindingState != Start || m_CurPathFindingMissionID <= 0 || m_SceneID != m_Scenes.LoadedSceneId())
        return;
    // One target is chosen, in this order: NPC, monster, logic move. The first two share the walk
    // to a unit, which sets Finding itself when it succeeds; if it cannot start yet, the next tick
    // tries again.
    if (m_NpcLinkID >= 1) {
        PlayerSelfMoveToNpc(m_NpcLinkID);
    } else if (m_MonsterLinkID >= 1) {
        PlayerSelfMoveToNpc(m_MonsterLinkID);
    } else if (m_logicMove >= 1) {
        LogicSystem::SendStoryMessage("cityplayermove", MakeArgs(m_logicMove));
        // Here the story moves the player and not PlayerSelfMoveToNpc, so the state has to be set
        // by hand; otherwise the message would be sent on every tick.
        m_MissionPathFindingState = Finding;
    }
}

// Hands a path to the own player's AI. Callers must have checked that the own player exists. The
// move data is created once and used again for later moves.
void WorldMissions::StartMoveCommand(std::vector<ScriptRuntime::Vector3> waypoints)
{
    UserAiStateInfo& ai = m_Characters.GetPlayerSelf()->GetAiStateInfo();
    AiData_ForMoveCommand* data = ai.AiDatas().GetData<AiData_ForMoveCommand>();
    if (data == nullptr)
        data = ai.AiDatas().AddData(std::make_shared<AiData_ForMoveCommand>(waypoints));
    data->WayPoints = std::move(waypoints);
    // Index, time and finish flag of the last move have to be reset, since the data object may be
    // left over from it. The AI state changes only after that, so that it starts with the new
    // path.
    data->Index = 0;
    data->EstimateFinishTime = 0;
    data->IsFinish = false;
    m_Characters.GetPlayerSelf()->Behaviour().SetAIEnable(true);
    ai.ChangeToState(c_MoveCommandState);
}

// Walks the own player to a scene unit and stops a little before it. Auto fight is ended first,
// even when the walk then cannot start, because it would steer the same AI.
void WorldMissions::PlayerSelfMoveToNpc(std::int32_t unitLinkID)
{
    m_Services.OnStopAutoFight();
    GfxSystem::PublishGfxEvent(GfxTopics::GeUiAutofightChangeui, false);
    if (m_Characters.GetPlayerSelf() == nullptr)
        return;
    const std::shared_ptr<SharedGameObjectInfo> shared = LogicSystem::PlayerSelfInfo();
    // Waits until the position shared with the graphics side equals the logic position exactly.
    // Until then the call returns without changing the mission state, so the tick tries again.
    if (shared == nullptr || shared->X.load() != m_Characters.GetPlayerSelf()->GetMovementStateInfo().PositionX())
        return;
    const std::int32_t unitId = GetUnitIdByLinkId(unitLinkID);
    const Data_Unit* unit = unitId != 0 ? m_Characters.FindUnit(unitId) : nullptr;
    // A link id without a unit can never be reached, so the goal is dropped here instead of being
    // tried again on each tick.
    if (unit == nullptr) {
        m_MissionPathFindingState = Idle;
        m_CurPathFindingMissionID = 0;
        return;
    }
    const ScriptRuntime::Vector3 target = unit->m_Pos;
    // A blocked target leaves the state at Start, so a mission's walk is tried again later.
    if (!m_SpatialSystem.CanPass(target, 1))
        return;
    std::vector<ScriptRuntime::Vector3> waypoints =
        m_SpatialSystem.FindPath(m_Characters.GetPlayerSelf()->GetMovementStateInfo().GetPosition3D(), target, 1);
    // The target itself is added as the last point, and CalculatePathEnding then pulls the end
    // back so that the player does not walk into the unit.
    waypoints.push_back(target);
    CalculatePathEnding(waypoints);
    StartMoveCommand(std::move(waypoints));
    m_MissionPathFindingState = Finding;
}

// Walks to a free point. Unlike the walk to a unit, the path runs right up to the given position
// and is not shortened.
void WorldMissions::PlayerSelfMove(const ScriptRuntime::Vector3& pos)
{
    m_Services.OnStopAutoFight();
    GfxSystem::PublishGfxEvent(GfxTopics::GeUiAutofightChangeui, false);
    if (m_Characters.GetPlayerSelf() == nullptr || !m_SpatialSystem.CanPass(pos, 1))
        return;
    std::vector<ScriptRuntime::Vector3> waypoints =
        m_SpatialSystem.FindPath(m_Characters.GetPlayerSelf()->GetMovementStateInfo().GetPosition3D(), pos, 1);
    waypoints.push_back(pos);
    StartMoveCommand(std::move(waypoints));
    m_MissionPathFindingState = Finding;
}

// Shortens the path to end 1.5 before the target. Paths with fewer than three points stay as they
// are, because the fallback below drops one point and still needs two.
void WorldMissions::CalculatePathEnding(std::vector<ScriptRuntime::Vector3>& waypoints)
{
    if (waypoints.size() < 3)
        return;
    std::size_t n = waypoints.size();
    ScriptRuntime::Vector3 end = CaclEndPos(waypoints[n - 2], waypoints[n - 1], 1.5f);
    // Getting the start of the leg back means the last leg is no longer than 1.5. The target is
    // then dropped and the leg before it is shortened by 1.4 instead, measured from its own end
    // point.
    if (end == waypoints[n - 2]) {
        waypoints.pop_back();
        n = waypoints.size();
        end = CaclEndPos(waypoints[n - 2], waypoints[n - 1], 1.4f);
    }
    waypoints[n - 1] = end;
}

// The point on the way from spos to tpos that lies distant before tpos. From (0, 0, 0) to (3, 7,
// 4) with 1.5 the flat length is 5, so d is 3.5 and the result is (2.1, 0, 2.8). When the way is
// shorter than distant, spos comes back.
ScriptRuntime::Vector3 WorldMissions::CaclEndPos(const ScriptRuntime::Vector3& spos, const ScriptRuntime::Vector3& tpos,
                                                 float distant) const
{
    // The angle is measured from the Z axis, as X is the first argument; that is why the sine
    // gives X and the cosine gives Z below.
    const double angle = std::atan2(static_cast<double>(tpos.X - spos.X), static_cast<double>(tpos.Z - spos.Z));
    // The target's height is dropped, and the result keeps the height of spos.
    const ScriptRuntime::Vector3 flat(tpos.X, 0, tpos.Z);
    const float d = (flat - spos).Length() - distant;
    if (d < 0)
        return spos;
    return spos +
           ScriptRuntime::Vector3(static_cast<float>(d * std::sin(angle)), 0, static_cast<float>(d * std::cos(angle)));
}

// Searches the scene's unit rows and returns the first with that link id; 0 means no scene data or
// no match, and callers treat it as no unit.
std::int32_t WorldMissions::GetUnitIdByLinkId(std::int32_t unitLinkID) const
{
    if (m_Scenes.GetCurScene() == nullptr || m_Scenes.GetCurScene()->StaticData() == nullptr)
        return 0;
    for (const auto& unit : m_Scenes.GetCurScene()->StaticData()->GetUnitMgr().Rows()) {
        if (unit != nullptr && unit->m_LinkId == unitLinkID)
            return unit->GetId();
    }
    return 0;
}

// An unknown unit gives the zero vector, which a caller cannot tell from a unit standing at the
// origin.
ScriptRuntime::Vector3 WorldMissions::GetNpcPosition(std::int32_t unitID) const
{
    const Data_Unit* unit = m_Characters.FindUnit(unitID);
    return unit != nullptr ? unit->m_Pos : ScriptRuntime::Vector3::Zero;
}

// Counterpart of the OnStopAutoFight calls in the moves above. The window is told first, also when
// there is no own player whose AI could be switched.
void WorldMissions::SwitchToAutoFight()
{
    GfxSystem::PublishGfxEvent(GfxTopics::GeUiAutofightChangeui, true);
    if (m_Characters.GetPlayerSelf() == nullptr)
        return;
    m_Characters.GetPlayerSelf()->Behaviour().SetAIEnable(true);
    m_Characters.GetPlayerSelf()->GetAiStateInfo().SetAiLogic(c_AutoFightLogic);
}

// Tells the task windows that the current mission is done. With progress, the text comes from the
// lobby and nothing is sent if there is no role or no progress; without it a fixed text is used.
// It reads the stored mission id, so callers clear that only afterwards.
void WorldMissions::PublishMissionFinished(bool withProgress)
{
    if (withProgress) {
        std::string progress;
        if (Lobby().HasCurrentRole() && Lobby().CompletedMissionProgress(m_CurPathFindingMissionID, progress)) {
            GfxSystem::PublishGfxEvent(GfxTopics::GeAboutTask, m_CurPathFindingMissionID, c_MissionFinish, progress);
        }
        return;
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeAboutTask, m_CurPathFindingMissionID, c_MissionFinish,
                               std::string("已完成"));
}

// Called when a character reaches the end of its path; it counts only for the own player and only
// while a goal is under way.
void WorldMissions::MissionPathfindingArrived(std::int32_t id)
{
    if (m_MissionPathFindingState != Finding || id != m_Characters.PlayerSelfId())
        return;
    // An NPC with a story: the dialogue starts now and the state stays Finding on purpose, because
    // MissionDlgOver finishes the goal when the dialogue ends.
    if (m_NpcLinkID >= 1 && m_StoryID > 0) {
        GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "TriggerStory", std::any(m_StoryID));
        if (m_MissionState == UNRECEIVE)
            LogicSystem::PublishLogicEvent(LogicTopics::GeReceiveMission, m_CurPathFindingMissionID);
        return;
    }
    if (m_NpcLinkID >= 1) {
        if (m_MissionState == COMPLETED)
            PublishMissionFinished(true);
        // A mission not yet taken is received on arrival at the NPC, and the player then goes on
        // by fighting.
        if (m_MissionState == UNRECEIVE) {
            LogicSystem::PublishLogicEvent(LogicTopics::GeReceiveMission, m_CurPathFindingMissionID);
            SwitchToAutoFight();
        }
        if (m_autoFinish)
            PublishMissionFinished(false);
    } else if (m_MonsterLinkID >= 1) {
        // At a monster nothing is handed in; the arrival just starts the auto fight.
        SwitchToAutoFight();
    } else {
        // A logic move ends here without a change: the state stays Finding and the mission id is
        // kept.
        return;
    }
    m_MissionPathFindingState = Idle;
    m_CurPathFindingMissionID = 0;
}

// Second half of an arrival with a story. When the dialogue was the goal's own, the mission events
// go out; a dialogue of another story sends none, but still ends the path finding.
void WorldMissions::MissionDlgOver(std::int32_t storyid)
{
    if (m_MissionPathFindingState != Finding)
        return;
    if (m_NpcLinkID > 0 && storyid == m_StoryID) {
        if (m_MissionState == COMPLETED)
            PublishMissionFinished(true);
        if (m_MissionState == UNRECEIVE)
            LogicSystem::PublishLogicEvent(LogicTopics::GeReceiveMission, m_CurPathFindingMissionID);
        if (m_autoFinish)
            PublishMissionFinished(false);
    }
    m_MissionPathFindingState = Idle;
    m_CurPathFindingMissionID = 0;
}

// Reports to the room where the own player stands when a move is blocked. Without force it is sent
// only as long as no report has gone out, since each report sets the flag; force sends it
// regardless.
void WorldMissions::NotifyMoveMeetObstacle(bool force)
{
    if ((!force && m_IsAlreadyNotifyMeetObstacle) || m_Characters.GetPlayerSelf() == nullptr)
        return;
    MerrowgateMessage::Msg_CRC_MoveMeetObstacle msg;
    msg.set_cur_pos_x(m_Characters.GetPlayerSelf()->GetMovementStateInfo().PositionX());
    msg.set_cur_pos_z(m_Characters.GetPlayerSelf()->GetMovementStateInfo().GetPosition3D().Z);
    msg.set_send_time(TimeUtility::GetServerMilliseconds());
    Room().SendMessage(msg);
    m_IsAlreadyNotifyMeetObstacle = true;
}

// Repeats the report while the player keeps pushing against an obstacle, at most once in 100
// milliseconds.
void WorldMissions::TickMoveMeetObstacle()
{
    if (m_Characters.GetPlayerSelf() == nullptr)
        return;
    const MovementStateInfo& move = m_Characters.GetPlayerSelf()->GetMovementStateInfo();
    if (!move.IsMoving() || !move.IsMoveMeetObstacle())
        return;
    if (TimeUtility::GetLocalMilliseconds() < m_LastNotifyMoveMeetObstacleTime + 100)
        return;
    // Forced, because the flag set by the first report would hold back all later ones.
    NotifyMoveMeetObstacle(true);
    m_LastNotifyMoveMeetObstacleTime = TimeUtility::GetLocalMilliseconds();
}

// Guide steps go two ways: to the observers and to the stories, which may wait for this message.
// GuideAttacked does the same.
void WorldMissions::GuideMoved()
{
    WorldObservers::Instance().GuideMessage("guidemoved");
    Stories().SendStoryMessage("guidemoved", {});
}

void WorldMissions::GuideAttacked()
{
    WorldObservers::Instance().GuideMessage("guideattacked");
    Stories().SendStoryMessage("guideattacked", {});
}

// --- script, GM and debug hooks ----------------------------------------------------------

namespace {

// GM script files are read from this folder under the data root, and only
// from it: the name arrives as an event's text, and taken as any path it
// would have the client read and run whatever file the text names.
constexpr const char* c_GmScriptFolder = "Public/Gm";

// A name below the GM script folder: not rooted and never climbing out.
bool IsGmScriptName(const std::string& name)
{
    if (name.empty() || HomePath::IsPathRooted(name))
        return false;
    // Checks the name part by part, split at both kinds of slash. "a/../b" is refused for its
    // middle part, while "a..b" passes because no whole part equals "..".
    std::size_t begin = 0;
    // The equals sign lets a name ending in a slash run once more with an empty last part; begin
    // then goes past the size and the loop ends.
    while (begin <= name.size()) {
        std::size_t end = name.find_first_of("/\\", begin);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(begin, end - begin, "..") == 0)
            return false;
        begin = end + 1;
    }
    return true;
}

// The text of story 1 whose "start" handler runs the GM command text, or
// none when the text would close that handler or add to the script.
std::optional<std::string> GmCommandScript(const std::string& cmd)
{
    // The command "a();" becomes script(1){onmessage("start"){a();}}. The checks below parse this
    // text and accept it only if it still has just that shape.
    std::string text = "script(1){onmessage(\"start\"){" + cmd + "}}";
    ScriptableData::ScriptableDataFile file;
    if (!file.LoadFromString(text, "gm"))
        return std::nullopt;
    const auto& statements = file.ScriptableDatas();
    // Text that closes both braces and opens another block would show up here as a second
    // statement or a second section.
    if (statements.size() != 1 || !statements[0] || statements[0]->Functions().size() != 1)
        return std::nullopt;
    const auto& body = statements[0]->First()->Statements();
    if (body.size() != 1 || !body[0] || body[0]->GetId() != "onmessage")
        return std::nullopt;
    // "a(){}b(){}" is one statement of two sections: a second handler after
    // the closed "start" one parses as such a chain.
    const ScriptableData::SyntaxKind kind = body[0]->GetSyntaxKind();
    const bool oneHandler = kind == ScriptableData::SyntaxKind::Function ||
                            (kind == ScriptableData::SyntaxKind::Statement &&
                             static_cast<const ScriptableData::StatementData&>(*body[0]).Functions().size() == 1);
    if (!oneHandler)
        return std::nullopt;
    return text;
}

// The current scene's story texts as its files now read under the data
// root; empty when any of them cannot be read (loose files only in the editor).
std::vector<std::string> ReadSceneStoryTexts(const Data_SceneConfig* row)
{
    std::vector<std::string> texts;
    if (row == nullptr || !Engine::Application::IsEditor())
        return texts;
    for (const std::string& entry : row->m_StoryDslFile) {
        const std::string path = HomePath::GetAbsolutePath(entry);
        std::optional<std::vector<std::uint8_t>> bytes =
            FileReaderProxy::Exists(path) ? FileReaderProxy::ReadFileAsArray(path) : std::nullopt;
        // All or nothing: one unreadable file discards the texts already read, because filling the
        // store with only some of them would lose the other stories.
        if (!bytes) {
            LogSystem::Error("ResetDsl: story file {0} cannot be read, the loaded stories are kept", path);
            return {};
        }
        texts.emplace_back(bytes->begin(), bytes->end());
    }
    return texts;
}

}  // namespace

// Restarts the scene's stories. A local story scene reloads and restarts them here, with fresh
// file texts when there are any; a room scene asks the room to do it; other scenes do nothing.
void WorldMissions::ResetDsl()
{
    try {
        if (m_Scenes.IsLocalStoryScene()) {
            // Read again first: the store is emptied only when there is something to fill it with.
            const std::int32_t sceneId = m_Scenes.GetCurSceneId();
            const std::vector<std::string> texts = ReadSceneStoryTexts(
                m_Scenes.GetCurScene() != nullptr ? m_Scenes.GetCurScene()->SceneConfig() : nullptr);
            // Running stories and pooled instances go first, so that the preloading below builds
            // new instances from the texts now in the store.
            Stories().ResetStories();
            Stories().ClearStoryInstancePool();
            if (!texts.empty()) {
                StoryConfigManager::Instance().Clear();
                for (const std::string& text : texts)
                    StoryConfigManager::Instance().LoadStoryText(text, sceneId);
            }
            // Instances of stories 1 to 9 are prepared after the store is filled and before story
            // 1 starts.
            for (int storyId = 1; storyId <= 9; ++storyId)
                Stories().PreloadStoryInstance(storyId);
            Stories().StartStory(1);
        } else if (m_Scenes.IsRoomScene()) {
            MerrowgateMessage::Msg_CR_GmCommand msg;
            // The GM command types used here: 0 for this reset, 1 for a script file in ExecScript,
            // 2 for a command text in ExecCommand.
            msg.set_type(0);
            Room().SendMessage(msg);
        }
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception:{0}\n{1}");
    }
}

// Runs a GM script file. Only local story scenes load it in the client; a room scene passes the
// name on to the room and returns, and other scenes do nothing.
void WorldMissions::ExecScript(const std::string& scriptFile)
{
    try {
        if (!m_Scenes.IsLocalStoryScene()) {
            if (m_Scenes.IsRoomScene()) {
                MerrowgateMessage::Msg_CR_GmCommand msg;
                msg.set_type(1);
                msg.set_content(scriptFile);
                Room().SendMessage(msg);
            }
            return;
        }
        if (!IsGmScriptName(scriptFile)) {
            LogSystem::Error("ExecScript: {0} is refused, a GM script is named below {1}", scriptFile,
                             c_GmScriptFolder);
            return;
        }
        std::string file = std::string(c_GmScriptFolder) + "/" + scriptFile;
        // On a device the relative path is turned into an absolute one under the data root;
        // elsewhere it is passed on as it is.
        if (GlobalVariables::Instance().IsDevice())
            file = HomePath::GetAbsolutePath(file);
        // Reset, load, start, in this order: the reset clears the GM story of an earlier request,
        // and story 1 can start only once it is loaded.
        Stories().GmReset();
        Stories().GmLoadStory(file);
        Stories().GmStartStory(1);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ExecScript exception:{0}\n{1}");
    }
}

void WorldMissions::ExecCommand(const std::string& cmd)
{
    try {
        // Checked before GmReset, so a refused command leaves the GM story that is loaded now as
        // it is.
        std::optional<std::string> script = GmCommandScript(cmd);
        if (!script) {
            LogSystem::Error("ExecCommand: '{0}' is refused, it does not stay inside one command body", cmd);
            return;
        }
        Stories().GmReset();
        Stories().GmLoadStoryText(*script);
        Stories().GmStartStory(1);
        // In a room scene the command runs in the client and is also sent to the room, which gets
        // the bare command and not the script wrapped round it.
        if (m_Scenes.IsRoomScene()) {
            MerrowgateMessage::Msg_CR_GmCommand msg;
            msg.set_type(2);
            msg.set_content(cmd);
            Room().SendMessage(msg);
        }
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ExecCommand exception:{0}\n{1}");
    }
}

namespace {

// False (and one line) outside debug mode.
bool MayRunGmRequest(const char* request, const std::string& text)
{
    if (GlobalVariables::Instance().IsDebug())
        return true;
    LogSystem::Error("{0} '{1}' is refused: GM requests run only in debug mode", request, text);
    return false;
}

}  // namespace

void WorldMissions::ExecScriptRequest(const std::string& scriptFile)
{
    if (MayRunGmRequest("ge_execscript", scriptFile))
        ExecScript(scriptFile);
}

void WorldMissions::ExecCommandRequest(const std::string& cmd)
{
    if (MayRunGmRequest("ge_execcommand", cmd))
        ExecCommand(cmd);
}

// Switches the world between story and normal play: 0 means no story runs, any other value means
// one does. The camera is updated at once instead of waiting for its next turn.
void WorldMissions::SetStoryState(std::int32_t state)
{
    m_Services.SetStoryProceed(state != 0);
    m_Services.ForceCameraUpdate();
    const Data_SceneConfig* row = m_Scenes.GetCurScene() != nullptr ? m_Scenes.GetCurScene()->SceneConfig() : nullptr;
    // The music event is sent only in scenes of type 1 and subtype 0; it carries 1 while a story
    // runs with a positive state and 0 after it.
    if (row != nullptr && row->m_Type == 1 && row->m_SubType == 0) {
        GfxSystem::PublishGfxEvent(GfxTopics::GePauseOrResumeBackgroudMusic, state > 0 ? 1 : 0, 1);
    }
}

// Flips the debug mode in the client, tells the room if there is one, and shows or hides the
// obstacle meshes to match the new mode.
void WorldMissions::SwitchDebug()
{
    const bool debug = !GlobalVariables::Instance().IsDebug();
    GlobalVariables::Instance().SetIsDebug(debug);
    if (m_Scenes.IsRoomScene()) {
        MerrowgateMessage::Msg_CR_SwitchDebug msg;
        msg.set_is_debug(debug);
        Room().SendMessage(msg);
    }
    ShowObstacle(debug);
}

// Draws the blocked cells of the map as flat squares. The meshes are built once, which takes a
// pass over all cells; later calls only switch their visibility.
void WorldMissions::ShowObstacle(bool isShow)
{
    if (m_IsDebugObstacleCreated) {
        for (std::int32_t id : m_DebugObstacleActors)
            GfxSystem::Instance().Objects().SetGameObjectVisible(id, isShow);
        return;
    }
    if (m_Characters.GetPlayerSelf() == nullptr)
        return;
    CellManager& cells = m_SpatialSystem.GetCellManager();
    // Half a cell, so that the four corners lie around the cell's centre.
    const float h = cells.GetCellWidth() * 0.5f;
    auto vertices = std::make_shared<std::vector<float>>();
    auto triangles = std::make_shared<std::vector<int>>();
    // Sends off the mesh gathered so far and starts a new one. New vectors are made instead of
    // clearing the old ones, since those are shared with the call that creates the object.
    auto flush = [&] {
        const int id = GameObjectIdManager::Instance().GenNextId();
        GfxSystem::Instance().Objects().CreateGameObjectWithMeshData(id, vertices, triangles, "Obstacle", true);
        m_DebugObstacleActors.push_back(id);
        vertices = std::make_shared<std::vector<float>>();
        triangles = std::make_shared<std::vector<int>>();
    };
    for (std::int32_t row = 0; row < cells.GetMaxRow(); ++row) {
        for (std::int32_t col = 0; col < cells.GetMaxCol(); ++col) {
            if (BlockType::GetBlockType(cells.GetCellStatus(row, col)) == 0)
                continue;
            const ScriptRuntime::Vector3 c = cells.GetCellCenter(row, col);
            // Read before the cell is added, so that the cell still goes into the present mesh. A
            // cell adds 12 floats: after 2500 cells the size is 30000, and the next cell brings it
            // to 30012, or 10004 vertices, before the mesh is sent off.
            const bool full = vertices->size() >= 30000;
            // Index of the cell's first vertex, at three floats each, so it has to be taken before
            // the corners are added. The second cell in a mesh starts at 12 / 3 = 4.
            const int b = static_cast<int>(vertices->size() / 3);
            for (float v :
                 {c.X - h, 0.0f, c.Z - h, c.X + h, 0.0f, c.Z - h, c.X - h, 0.0f, c.Z + h, c.X + h, 0.0f, c.Z + h}) {
                vertices->push_back(v);
            }
            // Two triangles share the diagonal between the second and third corner. For b = 4 they
            // are 4, 6, 5 and 5, 6, 7.
            for (int t : {b, b + 2, b + 1, b + 1, b + 2, b + 3})
                triangles->push_back(t);
            if (full)
                flush();
        }
    }
    // Sends the rest that did not fill a mesh; with no blocked cell left over, no empty object is
    // made.
    if (!vertices->empty())
        flush();
    m_IsDebugObstacleCreated = true;
}

void WorldMissions::DestroyObstacleObjects()
{
    for (std::int32_t id : m_DebugObstacleActors)
        GfxSystem::Instance().Objects().DestroyGameObject(id);
    // Makes the next ShowObstacle build the meshes again from the cells as they are then, instead
    // of switching the destroyed ones.
    m_IsDebugObstacleCreated = false;
}

// Resets only the records of the city users; characters and views are not removed here. Ids start
// again at 2, so the old users' objects have to be gone before new ones are added.
void WorldMissions::ClearCityUsers()
{
    m_CityUsers.clear();
    m_LastCityUserTickTime = 0;
    m_CurCityUserTickCount = 0;
    m_NextCityUserId = 2;
    m_CurCityUserWithModelCount = 0;
}

// Puts the obstacle report, its timer and the path finding back to their first state; the city
// users have their own reset in ClearCityUsers.
void WorldMissions::ResetForTests()
{
    m_DebugObstacleActors.clear();
    m_IsAlreadyNotifyMeetObstacle = false;
    m_LastNotifyMoveMeetObstacleTime = 0;
    m_MissionPathFindingState = 0;
}
