/*
 * Joins the game world to the lobby through one shared object that owns the connection link and
 * the message families. Init must run first: it sets up the link and then installs the families
 * that work over it. Outgoing traffic takes two steps, in which a const Build method packs the
 * role's guid and a typed body into a JsonMessage, and a sender passes that message to the link.
 * The remaining methods read or change the role that LobbyClient currently holds, and they do
 * nothing or return a plain default when there is none.
 */
#include "Client/Lobby/LobbyNetworkSystem.h"

#include <initializer_list>
#include <memory>

#include "Client/Lobby/LobbyClient.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/Foundation/LogSystem.h"

// The instance is built on the first call, and the language guarantees that concurrent first calls
// still construct it once.
LobbyNetworkSystem& LobbyNetworkSystem::Instance()
{
    static LobbyNetworkSystem s_Instance;
    return s_Instance;
}

// Each family gets this object and the one shared link by reference. The object is still under
// construction at that point, so a family's constructor must not rely on the system being
// complete; work that needs it belongs in Install.
LobbyNetworkSystem::LobbyNetworkSystem()
    : m_Game(*this, m_Link)
    , m_Hall(*this, m_Link)
    , m_Shop(*this, m_Link)
    , m_Friends(*this, m_Link)
    , m_Groups(*this, m_Link)
    , m_Partners(*this, m_Link)
    , m_Activities(*this, m_Link)
    , m_Corps(*this, m_Link)
    , m_CorpsInfo(*this, m_Link)
    , m_Ranks(*this, m_Link)
    , m_Equipment(*this, m_Link)
{ }

LobbyNetworkSystem::~LobbyNetworkSystem() = default;

void LobbyNetworkSystem::Init(IActionQueue& queue)
{
    m_Link.Init(queue);
    // Base-class pointers let one loop install every family, in the order listed. A new family
    // member must be added here as well as to the constructor, or its Install is never called.
    for (LobbyFamily* family :
         std::initializer_list<LobbyFamily*>{&m_Game, &m_Hall, &m_Shop, &m_Friends, &m_Groups, &m_Partners,
                                             &m_Activities, &m_Corps, &m_CorpsInfo, &m_Ranks, &m_Equipment})
        family->Install();
    m_Link.ResetLoginFlags();
}

void LobbyNetworkSystem::Tick() { m_Link.Tick(); }

void LobbyNetworkSystem::QuitClient() { m_Link.QuitClient(); }

// ---- what the world sends

JsonMessage LobbyNetworkSystem::BuildUpdatePosition(float x, float z, float faceDir) const
{
    JsonMessage msg(JsonMessageID::UpdatePosition);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", Guid());
    auto body = std::make_unique<MerrowgateMessage::Msg_CL_UpdatePosition>();
    body->set_m_X(x);
    body->set_m_Z(z);
    body->set_m_FaceDir(faceDir);
    msg.m_ProtoData = std::move(body);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildChangeCityScene(int sceneId) const
{
    JsonMessage msg(JsonMessageID::ChangeCityScene);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", Guid());
    auto body = std::make_unique<MerrowgateMessage::Msg_CL_ChangeCityScene>();
    body->set_m_SceneId(sceneId);
    msg.m_ProtoData = std::move(body);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildQuitRoom(bool isQuitRoom) const
{
    JsonMessage msg(JsonMessageID::QuitRoom);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", Guid());
    auto body = std::make_unique<MerrowgateMessage::Msg_CL_QuitRoom>();
    body->set_m_IsQuitRoom(isQuitRoom);
    msg.m_ProtoData = std::move(body);
    return msg;
}

// The body is a copy of the caller's message, so the caller keeps its own and may change it
// afterwards.
JsonMessage LobbyNetworkSystem::BuildStageClear(const MerrowgateMessage::Msg_CL_StageClear& stageClear) const
{
    JsonMessage msg(JsonMessageID::StageClear);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", Guid());
    msg.m_ProtoData = std::make_unique<MerrowgateMessage::Msg_CL_StageClear>(stageClear);
    return msg;
}

// Two guids travel in this request: the JSON part carries the sender's own, and the body carries
// the argument, the user being asked about.
JsonMessage LobbyNetworkSystem::BuildRequestUserPosition(unsigned long long guid) const
{
    JsonMessage msg(JsonMessageID::RequestUserPosition);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", Guid());
    auto body = std::make_unique<MerrowgateMessage::Msg_CL_RequestUserPosition>();
    body->set_m_User(guid);
    msg.m_ProtoData = std::move(body);
    return msg;
}

void LobbyNetworkSystem::SendUpdatePosition(float x, float z, float faceDir)
{
    // Sent often while the player walks: a closed link is not worth a line each time.
    if (Guid() != 0)
        m_Link.Send(BuildUpdatePosition(x, z, faceDir));
}

void LobbyNetworkSystem::QuitRoom(bool isQuitRoom)
{
    // A guid of 0 counts as having no role to speak for, so nothing is built or sent.
    if (Guid() != 0)
        m_Link.SendLogged(BuildQuitRoom(isQuitRoom));
}

void LobbyNetworkSystem::SendStageClear(const MerrowgateMessage::Msg_CL_StageClear& msg)
{
    m_Link.SendLogged(BuildStageClear(msg));
}

void LobbyNetworkSystem::RequestUserPosition(unsigned long long guid)
{
    m_Link.SendFeatureMessage(BuildRequestUserPosition(guid));
}

// A connection alone is not enough: while a login is still in progress the answer stays false.
bool LobbyNetworkSystem::IsReadyForCityUsers() const { return IsConnected() && !m_Link.IsLogining(); }

// ---- what the world asks of the current role

void LobbyNetworkSystem::ChangeCityScene(int sceneId)
{
    LobbyClient& client = LobbyClient::Instance();
    if (RoleInfo* role = client.CurrentRole()) {
        // The lock covers just the assignment and is released at the end of this block, before the
        // message is sent. The request goes out even when there is no current role to update.
        auto lock = client.LockForWrite();
        role->m_CitySceneId = sceneId;
    }
    m_Link.SendLogged(BuildChangeCityScene(sceneId));
}

int LobbyNetworkSystem::CitySceneId() const
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // 0 stands for no current role, so a caller cannot tell that case from a stored scene id of 0.
    return role ? role->m_CitySceneId : 0;
}

// Changes the local role only; unlike ChangeCityScene, it sends no message.
void LobbyNetworkSystem::SetRoleWaitMatchSceneId(int sceneId)
{
    LobbyClient& client = LobbyClient::Instance();
    if (RoleInfo* role = client.CurrentRole()) {
        auto lock = client.LockForWrite();
        role->m_WaitMatchSceneId = sceneId;
    }
}

bool LobbyNetworkSystem::GetBattleRobotsByIndex(int index, LobbyBattleRobot& robot) const
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    const RobotInfo* info = role ? role->Bag().GetBattleRobotsByIndex(index) : nullptr;
    if (!info)
        return false;
    // Clears what the caller passed in, so equipment from an earlier call does not pile up in the
    // list. On the false return above, the caller's robot is left untouched.
    robot = LobbyBattleRobot{};
    robot.RobotId = info->robotId;
    robot.Guid = info->guId;
    for (const std::unique_ptr<RobotEquipInfo>& equip : info->equips) {
        // Empty entries are dropped, so a position in Equips is not a slot number. With entries A,
        // null, B the result has two elements, and B sits at index 1; read its slot field for the
        // real place.
        if (!equip)
            continue;
        const EquipConfig* row = equip->equipConfig();
        // An item without a config row is still listed, with 0 as its equip id.
        robot.Equips.push_back(LobbyBattleRobot::Equip{equip->ItemId(), equip->GetLevel(), equip->slot,
                                                       equip->ItemGuid(), row ? row->m_EquipId : 0});
    }
    return true;
}

void LobbyNetworkSystem::SetActivePartnerHpPercent(float percent)
{
    if (RoleInfo* role = LobbyClient::Instance().CurrentRole())
        role->m_PartnerStateInfo.SetActivePartnerHpPercent(percent);
}

bool LobbyNetworkSystem::HasCurrentRole() const { return LobbyClient::Instance().CurrentRole() != nullptr; }

// Copies the values out, so the caller holds no pointer into the role. When it returns false, info
// is unchanged.
bool LobbyNetworkSystem::GetCurrentRole(LobbyRoleInfo& info) const
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!role)
        return false;
    info.Guid = role->m_Guid;
    info.NickName = role->m_Nickname;
    info.MatchKey = role->m_MatchKey;
    info.BattleRobotSlotCount = RoleBag::GetBattleRobotsSlotMaxCount();
    return true;
}

bool LobbyNetworkSystem::CompletedMissionProgress(int missionId, std::string& progress) const
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // The lookup covers completed missions alone, so one still under way gives false and leaves
    // progress as it was.
    const MissionInfo* mission = role ? role->Progress().GetMissionStateInfo()->CompletedMissions.Find(missionId) : nullptr;
    if (!mission)
        return false;
    progress = mission->Progress;
    return true;
}

void LobbyNetworkSystem::FightingScoreChanged(float score, int characterId)
{
    LobbyClient& client = LobbyClient::Instance();
    if (RoleInfo* role = client.CurrentRole()) {
        // Declared outside the inner block so that the result outlives the write lock. The lock is
        // released before UpdateFightingScore runs, and that call is made only if the role's
        // callback returned true.
        bool changed = false;
        {
            auto lock = client.LockForWrite();
            changed = role->FightingScoreChangeCB(score, characterId);
        }
        if (changed)
            m_Game.UpdateFightingScore(score);
    }
}
