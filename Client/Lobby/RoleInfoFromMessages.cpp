// Filling the player model from the lobby's role-enter result and role list.

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/LobbyRecords.h"
#include "ClientProtoBuf/LobbyResultsB.h"

void RoleInfo::LoadFromRoleEnterResult(const MerrowgateMessage::Msg_LC_RoleEnterResult& /*msg*/) { m_Friends.Clear(); }

void AccountInfo::LoadRoleList(const MerrowgateMessage::Msg_LC_RoleListResult& /*msg*/) { Players.clear(); }

RobotInfo* RoleInfoMessageHelperx::AddNewRobot(RoleInfo& roleInfo, const MerrowgateMessage::RobotDataMessage& robotMsg)
{
    const auto guid = static_cast<std::uint64_t>(robotMsg.RobotGuid());
    for (const auto& robot : roleInfo.m_DepotRobots)
        if (robot->guId == guid)
            return robot.get();
    auto robot = std::make_unique<RobotInfo>(guid, robotMsg.RobotId(), robotMsg.SlotPosition());
    for (const auto& equipMsg : robotMsg.Equips()) {
        auto equip = std::make_unique<RobotEquipInfo>(equipMsg.ItemId(), equipMsg.Guid(), 1);
        equip->robotId = guid;
        equip->slot = equipMsg.Position();
        robot->equips.push_back(std::move(equip));
    }
    roleInfo.m_DepotRobots.push_back(std::move(robot));
    return roleInfo.m_DepotRobots.back().get();
}
