/*
 * Plays the room's part for a battle inside the client: it builds the messages itself and hands
 * them to the room client's Dispatch. init resets the shared AiClientDatas, puts the player first
 * in its user list, adds eleven AI users and starts the countdown. Tick then spawns AI robots,
 * reports their moves and broadcasts the tower state, where deaths are counted and the winner is
 * decided. Setting timeToClose ends that phase, and five seconds later Tick clears the users and
 * picks the way out. Spawning and results treat user 0 as the player, so the list order matters.
 */
#include "Client/World/AiClientRoomManager.h"
#include "Client/Interfaces/IWorldRoomClient.h"

#include <algorithm>

#include "Client/Interfaces/ILobbyClient.h"
#include "Client/World/OfflineBattle.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/LobbyRequests.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "Common/DataTable/Ai/AiRobotConfigProvider.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Scene/MapDataProvider.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Scene/PowerTowerLogicInfo.h"
#include "GameObjects/Scene/SceneLogicInfo.h"
#include "GfxLogicBridge/Environment.h"

using namespace MerrowgateMessage;

namespace {
// The room client above the world.
IWorldRoomClient& Room() { return Environment::Instance().WorldRoomClient.Get(); }

constexpr float c_Pi = 3.1415927f;

std::int64_t Now() { return TimeUtility::GetServerMilliseconds(); }

// The low 32 bits of a guid: the ids the room hands out for robots and items.
std::int32_t Low32(std::int64_t id) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(id)); }

// The room's stamps are full server milliseconds: a 32-bit stamp wraps within
// weeks of server time and would end or spawn at once.
std::int64_t NextSpawnTime(std::int64_t now) { return now + Helper::Random::Next(4000, 9000); }

ILobbyClient& Lobby() { return Environment::Instance().LobbyClient.Get(); }

// The height is dropped: the message gets only the ground coordinates X and Z.
Position MakePosition(const ScriptRuntime::Vector3& p)
{
    Position pos;
    pos.set_x(p.X);
    pos.set_z(p.Z);
    return pos;
}

// The facing a room server sends for a birth direction in degrees.
float FaceOf(float birthDirDegrees) { return (180.0f - birthDirDegrees) * c_Pi / 180.0f; }

}  // namespace

// --- users -----------------------------------------------------------------------------

AiClientDatas& AiClientDatas::Instance()
{
    static AiClientDatas s_Instance;
    return s_Instance;
}

// Adds one AI user and returns a reference into the users vector, which the next addition can
// invalidate by growing it. The first user is the yardstick for mecha count and level, so the
// player has to be in the list before the AI users are made.
AiUser& AiClientDatas::AddUser(std::int32_t guid, std::int32_t campid)
{
    AiUser user;
    user.GuidId = guid;
    user.CampId = campid;
    user.isAI = true;
    user.isSelf = false;
    const std::int32_t playerMechas = users.empty() ? 1 : std::max(1, users.front().mechaCount);
    // A player with three mechas gives Next(1, 4). The max above keeps the range from collapsing:
    // a player without mechas still gives Next(1, 2).
    const std::int32_t n = Helper::Random::Next(1, playerMechas + 1);
    user.mechaCount = user.remainder = n;
    user.nextMechaTime = NextSpawnTime(Now());
    const std::int32_t level = users.empty() ? 1 : users.front().level;
    if (const AiRobotConfig* config = AiRobotConfigProvider::Instance().GetRandomAiRobotConfigByLevel(level);
        config != nullptr && !config->m_InitRobotIdList.empty()) {
        // Each pick is independent, so a robot id can occur more than once. The list ends with
        // exactly n entries, equal to remainder, which mechaCreateInWorld uses as an index into
        // it.
        for (std::int32_t i = 0; i < n; ++i) {
            const int pick = Helper::Random::Next(static_cast<int>(config->m_InitRobotIdList.size()));
            user.mechas.push_back(config->m_InitRobotIdList[static_cast<std::size_t>(pick)]);
        }
    } else {
        // Nothing to field: the user starts out.
        user.mechaCount = user.remainder = 0;
    }
    // The size is read before the push, so the first AI user behind the player becomes Robot#1.
    user.NickName = "Robot#" + std::to_string(users.size());
    user.CurMechaId = 0;
    users.push_back(std::move(user));
    return users.back();
}

// Ranks the winning camp and the rest separately by damage dealt, each from 1. Damages of 500, 900
// and 500 within a camp give ranks 2, 1 and 3, as the stable sort keeps equal users in list order.
// Only pointers are sorted, so users keeps its order and the player stays at index 0.
void AiClientDatas::CalcRankListByCamp(std::int32_t winnerCampID)
{
    std::vector<AiUser*> winners;
    std::vector<AiUser*> others;
    for (AiUser& user : users)
        (user.CampId == winnerCampID ? winners : others).push_back(&user);
    for (std::vector<AiUser*>* part : {&winners, &others}) {
        std::stable_sort(part->begin(), part->end(), [](const AiUser* a, const AiUser* b) {
            return a->statisticInfo.TotalDamageFromMyself() > b->statisticInfo.TotalDamageFromMyself();
        });
        int rank = 1;
        for (AiUser* user : *part)
            user->statisticInfo.SetRank(rank++);
    }
}

void AiClientDatas::ResetDatas()
{
    matchKey = 0;
    users.clear();
}

// --- the room ----------------------------------------------------------------------------

AiClientRoomManager& AiClientRoomManager::Instance()
{
    static AiClientRoomManager s_Instance;
    return s_Instance;
}

// Increments first, so c_StartFakeGuid itself is not handed out. AI users, their robots and their
// equipment all draw from this one counter and so get different ids.
std::int32_t AiClientRoomManager::GetFakeGuid() { return ++fakeguid; }

// Gives each battle slot a block of c_IdsPerPlayerRobot ids, the first for the robot and the rest
// for its equipment. The result depends only on the slot, so the robot listed by genRoomData and
// the one created by OnMechaChoose carry the same id. A slot out of range gives -1.
std::int32_t AiClientRoomManager::PlayerRobotId(std::int32_t slot)
{
    constexpr std::int32_t slots = (c_PlayerRobotIdEnd - c_PlayerRobotIdStart) / c_IdsPerPlayerRobot;
    if (slot < 0 || slot >= slots)
        return -1;
    return c_PlayerRobotIdStart + slot * c_IdsPerPlayerRobot;
}

// Slot 0, item 0 gives c_PlayerRobotIdStart + 1. The bound on itemIndex + 1 keeps the id inside
// the robot's own block, so it cannot reach the next slot's robot id; an index outside it gives
// -1.
std::int32_t AiClientRoomManager::PlayerEquipId(std::int32_t slot, std::int32_t itemIndex)
{
    const std::int32_t robot = PlayerRobotId(slot);
    if (robot < 0 || itemIndex < 0 || itemIndex + 1 >= c_IdsPerPlayerRobot)
        return -1;
    return robot + 1 + itemIndex;
}

// The order matters: initConfDatas empties the user list and sets the camps and the match key, and
// genRoomData then fills and announces the room from them.
void AiClientRoomManager::init()
{
    const std::int64_t now = Now();
    timestamp = now;
    // Both lengths are in seconds, and the cast makes the multiplication 64-bit. With lengths of 5
    // and 300, the battle would end 305000 ms from now.
    endTimeStamp = now + static_cast<std::int64_t>(startTime + endTime) * 1000;
    initConfDatas();
    genRoomData();
}

// Puts the room back to its idle values. camp3 and camp4 point to data looked up from the scene,
// so they are dropped here instead of outliving the battle.
void AiClientRoomManager::Leave()
{
    fakeguid = c_StartFakeGuid;
    timestamp = 0;
    lastTickTime = 0;
    timeToClose = -1;
    endTimeStamp = 0;
    m_WinCamp = 0;
    m_HasReturned = false;
    camp3 = camp4 = nullptr;
    AiClientDatas::Instance().ResetDatas();
}

// The winner is decided while broadcasting the power tower state, so only a scene with that logic
// can end through this class.
bool AiClientRoomManager::SceneHasEndTest()
{
    return WorldSystem::Instance().SceneLogicInfoManager().GetSceneLogicInfoByLogicId(c_PowerTowerLogic) != nullptr;
}

void AiClientRoomManager::initConfDatas()
{
    fakeguid = c_StartFakeGuid;
    timeToClose = -1;
    m_WinCamp = 0;
    m_HasReturned = false;
    lastTickTime = 0;
    AiClientDatas::Instance().ResetDatas();
    camp3 = camp4 = nullptr;
    // The camp pointers stay null without a current scene, without static data, or when the unit
    // found is not a Data_Unit. The spawn code then falls back to the zero position and direction
    // 0.
    if (SceneResource* scene = WorldSystem::Instance().Scenes().GetCurScene();
        scene != nullptr && scene->StaticData() != nullptr) {
        camp3 = dynamic_cast<const Data_Unit*>(
            scene->StaticData()->ExtractData(DataMap_Type::DT_Unit, GlobalVariables::GetUnitIdByCampId(3)));
        camp4 = dynamic_cast<const Data_Unit*>(
            scene->StaticData()->ExtractData(DataMap_Type::DT_Unit, GlobalVariables::GetUnitIdByCampId(4)));
    }
    playerCamp = 3;
    opCamp = 4;
    LobbyRoleInfo role;
    // Without a current role the key is 0. A key below 1 later sends the result through
    // TrainModeBattleResult instead of to the lobby.
    AiClientDatas::Instance().matchKey = Lobby().GetCurrentRole(role) ? role.MatchKey : 0;
}

// Announces the room in steps that build on each other: the player's own mechas first, then the AI
// users, who are measured against the player, then the briefs of all users, and last the real
// countdown. Without a current role, the enter message goes out with no mechas and no player is
// added.
void AiClientRoomManager::genRoomData()
{
    AiClientDatas& datas = AiClientDatas::Instance();
    Msg_RC_EnterSceneResult enter;
    enter.set_camp_id(playerCamp);
    enter.set_cur_mecha_index(-1);
    enter.set_count_down_to_start(0);
    enter.set_count_down_to_end(0);
    LobbyRoleInfo role;
    if (Lobby().GetCurrentRole(role)) {
        AiUser player;
        // The user record keeps only the low half of the guid; the create message in OnMechaChoose
        // sends the full one.
        player.GuidId = Low32(static_cast<std::int64_t>(role.Guid));
        player.isAI = false;
        player.isSelf = true;
        player.CampId = 3;
        player.NickName = role.NickName;
        // A slot without a robot is skipped, but the others keep their slot number. With slots 0
        // and 2 filled, the mecha indices are 0 and 2, while player.mechas has just two entries.
        for (int slot = 0; slot < role.BattleRobotSlotCount; ++slot) {
            LobbyBattleRobot robot;
            if (!Lobby().GetBattleRobotsByIndex(slot, robot))
                continue;
            Msg_RC_MechaInfo mecha;
            mecha.set_mecha_index(slot);
            mecha.set_mecha_config_id(robot.RobotId);
            mecha.set_mecha_id(PlayerRobotId(slot));
            const RobotConfig* config = RobotConfigProvider::Instance().GetRobotConfigById(robot.RobotId);
            mecha.set_hp(config != nullptr ? config->m_AddHpMax : 0);
            for (std::size_t i = 0; i < robot.Equips.size(); ++i) {
                const LobbyBattleRobot::Equip& item = robot.Equips[i];
                Msg_RC_EquipInfo equip;
                equip.set_equip_index(static_cast<std::int32_t>(i));
                equip.set_equip_config_id(item.EquipConfigId);
                equip.set_equip_id(PlayerEquipId(slot, static_cast<std::int32_t>(i)));
                const EquipConfig* row = EquipConfigProvider::Instance().GetEquipConfigById(item.EquipConfigId);
                equip.set_bullet_num(row != nullptr ? row->m_MaxCapacity : 1);
                mecha.equips().push_back(std::move(equip));
            }
            enter.mechas().push_back(std::move(mecha));
            player.mechas.push_back(robot.RobotId);
        }
        // Counts the robots actually listed, so skipped slots give the player no extra lives. It
        // must be set before the record is moved into the list.
        player.remainder = player.mechaCount = static_cast<std::int32_t>(enter.mechas().size());
        datas.users.push_back(std::move(player));
    }
    Room().Dispatch(enter);
    genPlayerData();
    battleInfoCreate();
    Msg_RC_StartCountDown countDown;
    countDown.set_count_down_to_start(startTime);
    countDown.set_count_down_to_end(endTime);
    Room().Dispatch(countDown);
}

// Five AI users join the player and six oppose him, six a side. With the player at index 0, camp 3
// holds indices 0 to 5 and camp 4 holds 6 to 11; mechaCreateInWorld derives the birth entries from
// that.
void AiClientRoomManager::genPlayerData()
{
    for (int i = 0; i < 11; ++i)
        AiClientDatas::Instance().AddUser(GetFakeGuid(), i < 5 ? playerCamp : opCamp);
}

// No user id is set in a brief; the entries follow the order of the user list, as they do in
// BroadCastPowerTowerMsg. Health and both powers are percentages, so 100 is a full start.
void AiClientRoomManager::battleInfoCreate()
{
    Msg_RC_BattleInfo info;
    for (const AiUser& user : AiClientDatas::Instance().users) {
        Msg_Mecha_Brief brief;
        brief.set_camp_id(user.CampId);
        brief.set_hp_ratio(100);
        brief.set_remainder(user.remainder);
        info.global_mecha().push_back(brief);
    }
    Msg_PowerResource power;
    power.set_blue_resource(100);
    power.set_red_resource(100);
    info.set_power_resource(power);
    Room().Dispatch(info);
}

// The typeid test accepts the exact message type only: a derived message would pass the cast but
// is ignored, like every other type.
void AiClientRoomManager::ReciveInfo(const IExtensible& msg)
{
    if (const auto* choose = dynamic_cast<const Msg_CR_ChooseMecha*>(&msg);
        choose != nullptr && typeid(msg) == typeid(Msg_CR_ChooseMecha)) {
        OnMechaChoose(choose->mecha_index());
    }
}

void AiClientRoomManager::OnMechaChoose(std::int32_t mechaIndex)
{
    AiClientDatas& datas = AiClientDatas::Instance();
    LobbyRoleInfo role;
    LobbyBattleRobot robot;
    if (datas.users.empty() || !Lobby().GetCurrentRole(role) || !Lobby().GetBattleRobotsByIndex(mechaIndex, robot))
        return;
    // Birth entry 6 is the player's. The AI users of the same camp take entries 1 to 5, so they do
    // not share it.
    const ScriptRuntime::Vector3 pos = camp3 != nullptr ? camp3->GetBirthPosByIndex(6) : ScriptRuntime::Vector3::Zero;
    const float dir = camp3 != nullptr ? camp3->GetBirthDirByIndex(6) : 0.0f;
    Msg_CRC_Create create;
    create.set_guid(role.Guid);
    create.set_nickname(role.NickName);
    create.set_icon_index(0);
    create.set_camp_id(playerCamp);
    create.set_is_player_self(true);
    create.set_scene_start_time(0);
    create.set_is_ai(false);
    Msg_MechaInfo mecha;
    const std::int32_t robotId = PlayerRobotId(mechaIndex);
    // Tested before CurMechaId is touched, so a slot out of range sends nothing and leaves the
    // player's record as it was.
    if (robotId < 0)
        return;
    mecha.set_mecha_id(robotId);
    mecha.set_mecha_config_id(robot.RobotId);
    const RobotConfig* config = RobotConfigProvider::Instance().GetRobotConfigById(robot.RobotId);
    mecha.set_level(config != nullptr ? config->m_Level : 1);
    mecha.set_position(MakePosition(pos));
    // A birth direction of 90 degrees becomes (180 - 90) * pi / 180, about 1.57 radians.
    mecha.set_face_dirction(FaceOf(dir));
    for (std::size_t i = 0; i < robot.Equips.size(); ++i) {
        const LobbyBattleRobot::Equip& item = robot.Equips[i];
        // Empty items are left out, but the ids still come from the item's index. If item 1 is
        // empty, item 2 keeps the id robotId + 3, the same as in the enter message.
        if (item.EquipConfigId == 0)
            continue;
        Msg_EquipInfo equip;
        equip.set_equip_id(PlayerEquipId(mechaIndex, static_cast<std::int32_t>(i)));
        equip.set_equip_config_id(item.EquipConfigId);
        equip.set_slot_num(item.Slot);
        mecha.equips().push_back(std::move(equip));
    }
    create.set_mecha(std::move(mecha));
    // Recorded before the dispatch, so anything that runs while the message is handled already
    // finds the robot in the player's record.
    datas.users.front().CurMechaId = robotId;
    Room().Dispatch(create);
}

// timeToClose is the switch between two phases. At zero or below the battle runs; once it holds
// the end time, spawning, moves and broadcasts stop and only the delayed way out remains.
void AiClientRoomManager::Tick()
{
    if (timeToClose <= 0) {
        TickUserInit();
        TickUserMove();
        TickOtherSceneLogic();
        return;
    }
    // The return to the login is made once, not on every tick after the end:
    // repeated, it would quit the battle and restart the logic towards the
    // login again on every world tick until the scene is left.
    // A single-player stage the player's camp has won returns to the city
    // through its result windows instead (the card turn, then the victory
    // panel), which would be torn down by the login's.  A client started on
    // the stage itself has no login to return to: the battle stays.
    if (!m_HasReturned && Now() - timeToClose > 5000) {
        // Set before anything else, so a later tick cannot enter this block again until init or
        // Leave clears it.
        m_HasReturned = true;
        fakeguid = c_StartFakeGuid;
        lastTickTime = 0;
        timestamp = 0;
        AiClientDatas::Instance().ResetDatas();
        WorldSystem& world = WorldSystem::Instance();
        // m_WinCamp can still be read here, because ResetDatas clears just the users and the match
        // key.
        const bool wonStage =
            world.Scenes().IsPveScene() && !world.Scenes().IsMultiPveScene() && m_WinCamp == playerCamp;
        if (wonStage)
            LogSystem::Info("AiClientRoomManager: stage {0} won, its result windows lead back to the city",
                            world.Scenes().GetCurSceneId());
        else if (OfflineBattle::Instance().HasNoLoginBehind())
            LogSystem::Info("AiClientRoomManager: stage {0} lost; no login behind this battle, it stays on its result",
                            world.Scenes().GetCurSceneId());
        else
            world.Scenes().ReturnToLogin(true);
    }
}

// Creates at most one AI robot per tick. Index 0 is left out because the player's robot comes from
// OnMechaChoose instead.
void AiClientRoomManager::TickUserInit()
{
    std::vector<AiUser>& users = AiClientDatas::Instance().users;
    const std::int64_t now = Now();
    for (std::size_t i = 1; i < users.size() && i < 12; ++i) {
        AiUser& user = users[i];
        // A user is due when he has no robot in the field, has at least one left, and his random
        // delay has passed. CurMechaId is what stops a second robot from being created beside a
        // living one.
        if (user.CurMechaId == 0 && user.remainder >= 1 && now > user.nextMechaTime) {
            mechaCreateInWorld(user, i);
            return;
        }
    }
}

void AiClientRoomManager::mechaCreateInWorld(AiUser& user, std::size_t index)
{
    const Data_Unit* birth = user.CampId == 3 ? camp3 : camp4;
    // Turns the list index into a birth entry within the camp. Camp 3 uses indices 1 to 5 as they
    // are; in camp 4, index 6 becomes entry 1 and index 11 becomes entry 6.
    const int entry = user.CampId == 3 ? static_cast<int>(index) : static_cast<int>(index) - 5;
    const ScriptRuntime::Vector3 pos =
        birth != nullptr ? birth->GetBirthPosByIndex(entry) : ScriptRuntime::Vector3::Zero;
    const float dir = birth != nullptr ? birth->GetBirthDirByIndex(entry) : 0.0f;
    // remainder - 1 is the index of the next robot, so the list is used up from its end: with
    // three left the robot at index 2 comes first, then 1, then 0. This test keeps that index
    // inside the list.
    if (user.remainder < 1 || static_cast<std::size_t>(user.remainder) > user.mechas.size())
        return;
    const RobotConfig* config =
        RobotConfigProvider::Instance().GetRobotConfigById(user.mechas[static_cast<std::size_t>(user.remainder - 1)]);
    if (config == nullptr)
        return;
    Msg_CRC_Create create;
    create.set_camp_id(user.CampId);
    create.set_icon_index(0);
    create.set_is_ai(true);
    create.set_is_player_self(false);
    create.set_nickname(user.NickName);
    create.set_scene_start_time(-1);
    // Going through the unsigned 32-bit type fills the upper half with zeros; a negative id would
    // otherwise be sign-extended.
    create.set_guid(static_cast<std::uint64_t>(static_cast<std::uint32_t>(user.GuidId)));
    Msg_MechaInfo mecha;
    mecha.set_mecha_id(GetFakeGuid());
    mecha.set_mecha_config_id(config->m_Id);
    mecha.set_level(config->m_Level);
    mecha.set_face_dirction(FaceOf(dir));
    mecha.set_position(MakePosition(pos));
    for (int s = 0; s < config->SlotCount(); ++s) {
        Msg_EquipInfo equip;
        equip.set_equip_id(GetFakeGuid());
        // A slot beyond the initial equipment list is still sent, with config id 0, so the message
        // has one entry for each slot of the robot.
        equip.set_equip_config_id(static_cast<std::size_t>(s) < config->m_InitEquipList.size()
                                      ? config->m_InitEquipList[static_cast<std::size_t>(s)]
                                      : 0);
        equip.set_slot_num(s);
        mecha.equips().push_back(std::move(equip));
    }
    // The id has to be read before the next line moves mecha away. Setting it also marks the user
    // as fielded for TickUserInit.
    user.CurMechaId = mecha.mecha_id();
    create.set_mecha(std::move(mecha));
    Room().Dispatch(create);
}

void AiClientRoomManager::TickUserMove()
{
    const std::int64_t now = Now();
    // No moves are reported until the start countdown, given in seconds, has run out.
    if (now < timestamp + static_cast<std::int64_t>(startTime) * 1000)
        return;
    // Limits the reports to one per 200 ms, however often the world ticks.
    if (now < lastTickTime + 200)
        return;
    lastTickTime = now;
    Msg_CRC_MovePackage package;
    // The kept list is emptied and lent to the package, then swapped back after the dispatch, so
    // its storage can be reused from one report to the next.
    m_MoveList.clear();
    package.move_msgs().swap(m_MoveList);
    for (const AiUser& user : AiClientDatas::Instance().users) {
        if (user.CurMechaId == 0)
            continue;
        MechaInfo* mecha = WorldSystem::Instance().Characters().GetMechaInfoById(user.CurMechaId);
        if (mecha == nullptr || !mecha->Behaviour().GetAIEnable() || mecha->Vitals().IsDead())
            continue;
        const ScriptRuntime::Vector3 target = mecha->GetAiStateInfo().TargetPos();
        // A target at the origin is read as no target, so such a robot is left out of the report.
        if (Geometry::IsSamePoint(target, ScriptRuntime::Vector3::Zero))
            continue;
        MovementStateInfo& move = mecha->GetMovementStateInfo();
        // Only a target within 3 units is reported. A robot 2 units away is placed on its target,
        // while one 5 units away is left alone until it gets closer.
        if ((move.GetPosition3D() - target).Length() > 3.0f)
            continue;
        Msg_CRC_Move msg;
        msg.set_send_time(now);
        msg.set_role_id(mecha->GetId());
        Position3D pos;
        pos.set_x(target.X);
        pos.set_y(target.Y);
        pos.set_z(target.Z);
        msg.set_position(pos);
        msg.set_dir(move.GetFaceDir());
        msg.set_body_dir(move.GetBodyDir());
        // The local state takes the same position as the message, so the robot and its report
        // agree.
        move.SetPosition(target);
        package.move_msgs().push_back(std::move(msg));
    }
    Room().Dispatch(package);
    package.move_msgs().swap(m_MoveList);
}

void AiClientRoomManager::TickOtherSceneLogic()
{
    SceneLogicInfo* logic =
        WorldSystem::Instance().SceneLogicInfoManager().GetSceneLogicInfoByLogicId(c_PowerTowerLogic);
    if (logic == nullptr)
        return;
    PowerTowerLogicInfo* info = logic->LogicDatas().GetData<PowerTowerLogicInfo>();
    // The tower logic asks for a broadcast through m_NeedBroad. Because the end test is part of
    // the broadcast, on this path a battle that has run out of time ends at the next request, not
    // at the exact moment.
    if (info == nullptr || info->m_IsFinish || !info->m_NeedBroad)
        return;
    BroadCastPowerTowerMsg(*info);
    info->m_NeedBroad = false;
}

// Reports the health and remaining robots of each user and the state of the towers, settles deaths
// on the way, and then tests whether the battle is over. All time tests use the one stamp taken at
// the start.
void AiClientRoomManager::BroadCastPowerTowerMsg(PowerTowerLogicInfo& info)
{
    const std::int64_t now = Now();
    std::vector<AiUser>& users = AiClientDatas::Instance().users;
    Msg_RC_BattleInfo battle;
    m_BriefList.clear();
    m_TowerList.clear();
    battle.global_mecha().swap(m_BriefList);
    battle.power_tower().swap(m_TowerList);
    // The kept lists are swapped out while in use: a report made while this
    // one is dispatched works on lists of its own.
    std::vector<Msg_RC_Dead> deaths;
    deaths.swap(m_Deaths);
    deaths.clear();
    int outOfCamp3 = 0;
    int outOfCamp4 = 0;
    for (AiUser& user : users) {
        Msg_Mecha_Brief brief;
        MechaInfo* mecha =
            user.CurMechaId != 0 ? WorldSystem::Instance().Characters().GetMechaInfoById(user.CurMechaId) : nullptr;
        if (mecha != nullptr) {
            const int hpMax = mecha->Attributes().GetActualProperty().HpMax();
            // Integer percentage: 250 of 400 gives 62, and 1 of 300 gives 0 although the robot is
            // still alive. A maximum of 0 reports 0 instead of dividing.
            brief.set_hp_ratio(hpMax > 0 ? mecha->Vitals().Hp() * 100 / hpMax : 0);
            if (mecha->Vitals().Hp() < 1) {
                // The robot's statistics are taken over while it can still be reached by its id.
                // Clearing CurMechaId below keeps the death from being counted again and keeps
                // TotalDamageCal from adding the same robot twice.
                user.statisticInfo.AddStatistic(mecha->GetCombatStatisticInfo());
                --user.remainder;
                user.nextMechaTime = NextSpawnTime(now);
                Msg_RC_Dead dead;
                dead.set_role_id(user.CurMechaId);
                deaths.push_back(dead);
                user.CurMechaId = 0;
            }
            brief.set_camp_id(mecha->GetCampId());
        } else {
            brief.set_camp_id(user.CampId);
            brief.set_hp_ratio(0);
        }
        // Set after the death was settled, so the report already shows the reduced count.
        brief.set_remainder(user.remainder);
        // Counts users with nothing left to field. A user who got no robots in AddUser counts from
        // the first broadcast on.
        if (user.remainder <= 0)
            (user.CampId == playerCamp ? outOfCamp3 : outOfCamp4)++;
        battle.global_mecha().push_back(brief);
    }
    // A table without a maximum power reports no resource rather than divide by zero.
    Msg_PowerResource power;
    power.set_blue_resource(info.m_MaxPower > 0 ? info.m_BluePower * 100 / info.m_MaxPower : 0);
    power.set_red_resource(info.m_MaxPower > 0 ? info.m_RedPower * 100 / info.m_MaxPower : 0);
    battle.set_power_resource(power);
    for (std::size_t k = 0; k < info.m_Tower.size(); ++k) {
        const PowerTowerLogicInfo::TowerInfo& tower = info.m_Tower[k];
        Msg_PowerTower msg;
        msg.set_index(static_cast<std::int32_t>(k));
        msg.set_status(static_cast<std::int32_t>(tower.m_Status));
        const int held = static_cast<int>(tower.m_RemainTime);
        // The share of the hold time in percent, at most 100: with a hold time of 20, a value of 7
        // gives 35 and 25 gives 100. A table without a hold time reports 100.
        msg.set_status_value(info.m_HoldSec > 0 ? std::min(held * 100 / info.m_HoldSec, 100) : 100);
        msg.set_camp_id(static_cast<std::int32_t>(tower.campId));
        battle.power_tower().push_back(msg);
    }
    // The report goes out ahead of the single deaths, so its counts are already delivered when
    // each death message is handled.
    Room().Dispatch(battle);
    for (const Msg_RC_Dead& dead : deaths)
        Room().Dispatch(dead);
    battle.global_mecha().swap(m_BriefList);
    battle.power_tower().swap(m_TowerList);
    deaths.swap(m_Deaths);

    // The battle goes on while both powers are at least 1, neither camp has more than five users
    // out, and the time has not passed. With six users a side, more than five means the whole
    // camp.
    if (info.m_BluePower >= 1 && info.m_RedPower >= 1 && outOfCamp4 <= 5 && outOfCamp3 <= 5 && endTimeStamp >= now)
        return;
    std::int32_t winner = 0;
    // Once time is up, only the power decides, and a tie goes to camp 4.
    if (now > endTimeStamp) {
        winner = info.m_BluePower > info.m_RedPower ? 3 : 4;
    } else {
        // Before time is up, camp 3 loses if it is out of users or blue power. That is tested
        // first, so if both sides fall in the same broadcast, camp 4 wins.
        winner = (outOfCamp3 > 5 || info.m_BluePower < 1) ? 4 : 3;
    }
    m_WinCamp = winner;
    if (AiClientDatas::Instance().matchKey < 1) {
        TrainModeBattleResult(winner);
    } else {
        StageClearMsgBuilder(winner);
    }
    // The positive stamp ends the running phase in Tick and starts the five-second wait, counted
    // from after the result was sent.
    timeToClose = Now();
}

// Adds the statistics of robots still in the field to their users; those of fallen robots were
// added at death. It changes the records, so it belongs once at the end of a battle: a second call
// would add the same living robots again. Both callers use it for this effect and ignore the sum.
std::int64_t AiClientRoomManager::TotalDamageCal()
{
    std::int64_t total = 0;
    for (AiUser& user : AiClientDatas::Instance().users) {
        if (user.CurMechaId != 0) {
            if (MechaInfo* mecha = WorldSystem::Instance().Characters().GetMechaInfoById(user.CurMechaId)) {
                user.statisticInfo.AddStatistic(mecha->GetCombatStatisticInfo());
            }
        }
        total += user.statisticInfo.TotalDamageFromMyself();
    }
    return total;
}

void AiClientRoomManager::TrainModeBattleResult(std::int32_t winCampId)
{
    Msg_RC_SyncBattleResult result;
    result.set_win_campid(winCampId);
    // Index 0 is the player, because genRoomData adds him first and the ranking does not reorder
    // the users.
    result.set_self_index(0);
    Msg_PilotInfo pilot;
    pilot.set_dan_integral(0);
    pilot.set_maintenance_costs(0);
    result.set_pilot(pilot);
    // Has to run before the ranking, which compares the completed damage totals.
    TotalDamageCal();
    AiClientDatas::Instance().CalcRankListByCamp(result.win_campid());
    for (const AiUser& user : AiClientDatas::Instance().users) {
        Msg_UserStatisticInfo stat;
        stat.set_camp_id(user.CampId);
        stat.set_damage_count(static_cast<std::int32_t>(user.statisticInfo.TotalDamageFromMyself()));
        stat.set_hold_tower_count(user.statisticInfo.KillTowerCount());
        stat.set_kill_mecha_count(user.statisticInfo.KillMechaCount());
        stat.set_nick_name(user.NickName);
        stat.set_rank(user.statisticInfo.Rank());
        stat.set_rewards(Msg_BattleRewards{});
        result.user_statistics().push_back(std::move(stat));
    }
    Room().Dispatch(result);
}

// The counterpart of TrainModeBattleResult for a battle with a match key: the result goes to the
// lobby, not to the room client, and carries the key and each user's list of robots.
void AiClientRoomManager::StageClearMsgBuilder(std::int32_t winCampId)
{
    TotalDamageCal();
    AiClientDatas& datas = AiClientDatas::Instance();
    datas.CalcRankListByCamp(winCampId);
    Msg_CL_StageClear msg;
    msg.set_m_WinCampId(winCampId);
    msg.set_m_SelfIndex(0);
    msg.set_m_MatchKey(datas.matchKey);
    for (const AiUser& user : datas.users) {
        Msg_CL_UserSingleStatistic stat;
        stat.set_m_CampId(user.CampId);
        stat.set_m_TotalDamageFromMyself(static_cast<std::int32_t>(user.statisticInfo.TotalDamageFromMyself()));
        stat.set_m_HoldTowerCount(user.statisticInfo.KillTowerCount());
        stat.set_m_KillMechaCount(user.statisticInfo.KillMechaCount());
        stat.set_m_NickName(user.NickName);
        stat.set_m_TotalDamageToMyself(static_cast<std::int32_t>(user.statisticInfo.TotalDamageToMyself()));
        // Every death lowers remainder by one while mechaCount stays fixed, so 3 robots with 1
        // left means 2 deaths.
        stat.set_m_DeadCount(user.mechaCount - user.remainder);
        for (std::int32_t id : user.mechas)
            stat.m_MechaIdList().push_back(id);
        msg.m_UserStatist().push_back(std::move(stat));
    }
    Lobby().SendStageClear(msg);
    timeToClose = Now();
}
