#pragma once
// The lobby side of an offline battle: with no lobby server, a role read from
// a local file stands in for the current role (its guid, name and battle
// robots, and optionally its hero), and what would go to the lobby is logged instead.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Client/Interfaces/ILobbyClient.h"

class OfflineLobbyClient final : public NullLobbyClient {
public:
    // The hero of a role file's optional "hero" block: a role the lobby
    // would have entered, which the host makes the lobby client's current
    // role (a new role: no scene played yet).
    struct Hero {
        int HeroId = 0;
        int Level = 1;
        // (skill id, level) in the role's order.
        std::vector<std::pair<int, int>> Skills;
    };

    // The role file's text (JSON); false, with the reason, when it does not
    // describe a role with at least one robot.
    bool Load(const std::string& json, std::string& error);

    bool HasCurrentRole() const override { return m_Loaded; }
    bool GetCurrentRole(LobbyRoleInfo& role) const override;
    bool GetBattleRobotsByIndex(int index, LobbyBattleRobot& robot) const override;
    int CitySceneId() const override { return m_CitySceneId; }
    void SendStageClear(const MerrowgateMessage::Msg_CL_StageClear& msg) override;
    // The file's hero, or none when it has no "hero" block.
    const std::optional<Hero>& GetHero() const { return m_Hero; }

private:
    bool m_Loaded = false;
    LobbyRoleInfo m_Role;
    int m_CitySceneId = 0;
    std::vector<LobbyBattleRobot> m_Robots;
    std::optional<Hero> m_Hero;
};
