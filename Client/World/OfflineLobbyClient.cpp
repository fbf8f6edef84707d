/*
 * Parses a role's JSON text into members and answers the lobby queries from them. The role and
 * robot getters succeed only after a successful Load; otherwise they return false and leave the
 * caller's object untouched. A stage clear ends in the log.
 */
#include "Client/World/OfflineLobbyClient.h"

#include <nlohmann/json.hpp>

#include "ClientProtoBuf/LobbyRequests.h"
#include "Common/Foundation/LogSystem.h"

bool OfflineLobbyClient::Load(const std::string& json, std::string& error)
{
    // Dropped before parsing, so that a failed reload cannot keep answering with the previous
    // role's robots.
    m_Loaded = false;
    m_Robots.clear();
    m_Hero.reset();
    try {
        const nlohmann::json doc = nlohmann::json::parse(json);
        // Filled as a local and moved into m_Role only once every check has passed. A missing key
        // throws under at, while value falls back to the given default.
        LobbyRoleInfo role;
        role.Guid = doc.at("guid").get<unsigned long long>();
        role.NickName = doc.at("nickname").get<std::string>();
        role.MatchKey = doc.value("matchKey", 0);
        m_CitySceneId = doc.value("citySceneId", 0);
        for (const nlohmann::json& entry : doc.at("robots")) {
            LobbyBattleRobot robot;
            robot.RobotId = entry.at("robotId").get<int>();
            robot.Guid = entry.at("guid").get<unsigned long long>();
            for (const nlohmann::json& item : entry.value("equips", nlohmann::json::array())) {
                LobbyBattleRobot::Equip equip;
                equip.ItemId = item.at("itemId").get<int>();
                // An item without an equipId uses its itemId: itemId 501 alone gives EquipConfigId
                // 501.
                equip.EquipConfigId = item.value("equipId", equip.ItemId);
                equip.Level = item.value("level", 1);
                equip.Slot = item.at("slot").get<int>();
                equip.Guid = item.at("guid").get<unsigned long long>();
                robot.Equips.push_back(equip);
            }
            m_Robots.push_back(std::move(robot));
        }
        if (m_Robots.empty()) {
            error = "the role has no robot";
            return false;
        }
        // The block may be absent, but a present one must be usable: a null hero or one without
        // heroId throws and fails the whole load.
        if (const auto hero = doc.find("hero"); hero != doc.end()) {
            Hero h;
            h.HeroId = hero->at("heroId").get<int>();
            h.Level = hero->value("level", 1);
            for (const nlohmann::json& skill : hero->value("skills", nlohmann::json::array()))
                h.Skills.emplace_back(skill.at("id").get<int>(), skill.value("level", 1));
            if (h.HeroId <= 0 || h.Level <= 0) {
                error = "the hero needs a hero id and a level above 0";
                m_Robots.clear();
                return false;
            }
            m_Hero = std::move(h);
        }
        // Matches the range GetBattleRobotsByIndex accepts: 3 robots give 3 slots, indices 0 to 2.
        role.BattleRobotSlotCount = static_cast<int>(m_Robots.size());
        m_Role = std::move(role);
        m_Loaded = true;
        return true;
    } catch (const std::exception& e) {
        // Bad JSON, missing keys and wrong types all end here; robots read before the throw are
        // discarded.
        error = e.what();
        m_Robots.clear();
        m_Hero.reset();
        return false;
    }
}

bool OfflineLobbyClient::GetCurrentRole(LobbyRoleInfo& role) const
{
    if (!m_Loaded) return false;
    role = m_Role;
    return true;
}

bool OfflineLobbyClient::GetBattleRobotsByIndex(int index, LobbyBattleRobot& robot) const
{
    if (!m_Loaded || index < 0 || index >= static_cast<int>(m_Robots.size())) return false;
    robot = m_Robots[static_cast<std::size_t>(index)];
    return true;
}

void OfflineLobbyClient::SendStageClear(const MerrowgateMessage::Msg_CL_StageClear& msg)
{
    LogSystem::Info("offline battle: a stage clear for camp {0} stays local, there is no lobby", msg.m_WinCampId());
}
