#pragma once
// What the logic facade and the logic thread call of the lobby server client
// (LobbyNetworkSystem).

#include <cstdint>
#include <string>
#include <vector>

class IActionQueue;

namespace MerrowgateMessage {
class Msg_CL_StageClear;
}

// One robot of the player's battle roster, as the role keeps it.
struct LobbyBattleRobot {
    struct Equip {
        int ItemId = 0;
        int Level = 1;
        int Slot = 0;
        unsigned long long Guid = 0;
        int EquipConfigId = 0;  // the row of the equipment table
    };
    int RobotId = 0;
    unsigned long long Guid = 0;
    std::vector<Equip> Equips;
};

// The current role as the battle rooms need it.
struct LobbyRoleInfo {
    unsigned long long Guid = 0;
    std::string NickName;
    int MatchKey = 0;
    int BattleRobotSlotCount = 0;
};

class ILobbyClient {
public:
    virtual ~ILobbyClient() = default;
    // The queue is the logic thread's, onto which socket events are re-queued.
    virtual void Init(IActionQueue& queue) = 0;
    // One tick, on the logic thread.
    virtual void Tick() = 0;
    virtual void QuitClient() = 0;

    // What the world asks of the lobby client (logic thread).
    // UpdatePosition with the account guid and the player's city position.
    virtual void SendUpdatePosition(float x, float z, float faceDir) = 0;
    // ChangeCityScene: the lobby learns the new city scene.
    virtual void ChangeCityScene(int sceneId) = 0;
    virtual void QuitRoom(bool isQuitRoom) = 0;
    // The current role's main-city scene; 0 without a role.
    virtual int CitySceneId() const = 0;
    // Copies the match wait into the current role, when there is one.
    virtual void SetRoleWaitMatchSceneId(int sceneId) = 0;
    // The lobby link is up and no login is running.
    virtual bool IsReadyForCityUsers() const = 0;
    // The robot in the current role's battle slot; false without a role or
    // a robot there.
    virtual bool GetBattleRobotsByIndex(int index, LobbyBattleRobot& robot) const = 0;
    virtual bool HasCurrentRole() const = 0;
    virtual bool GetCurrentRole(LobbyRoleInfo& role) const = 0;
    // StageClear with the account guid, after a simulated battle.
    virtual void SendStageClear(const MerrowgateMessage::Msg_CL_StageClear& msg) = 0;
    // RequestUserPosition for one city user.
    virtual void RequestUserPosition(unsigned long long guid) = 0;
    // The progress text of a completed mission of the current role.
    virtual bool CompletedMissionProgress(int missionId, std::string& progress) const = 0;
    // The current role's fighting-score callback (score, character id).
    virtual void FightingScoreChanged(float score, int characterId) = 0;
    // The current role's guid; 0 without a role.
    virtual std::uint64_t CurrentRoleGuid() const { return 0; }
    // The health share of the current role's summoned partner (1 full); nothing without a role.
    virtual void SetActivePartnerHpPercent(float) { }

    static ILobbyClient& Null();
};

class NullLobbyClient : public ILobbyClient {
public:
    void Init(IActionQueue&) override { }
    void Tick() override { }
    void QuitClient() override { }
    void SendUpdatePosition(float, float, float) override { }
    void ChangeCityScene(int) override { }
    void QuitRoom(bool) override { }
    int CitySceneId() const override { return 0; }
    void SetRoleWaitMatchSceneId(int) override { }
    bool IsReadyForCityUsers() const override { return false; }
    bool GetBattleRobotsByIndex(int, LobbyBattleRobot&) const override { return false; }
    bool HasCurrentRole() const override { return false; }
    bool GetCurrentRole(LobbyRoleInfo&) const override { return false; }
    void SendStageClear(const MerrowgateMessage::Msg_CL_StageClear&) override { }
    void RequestUserPosition(unsigned long long) override { }
    bool CompletedMissionProgress(int, std::string&) const override { return false; }
    void FightingScoreChanged(float, int) override { }
};

inline ILobbyClient& ILobbyClient::Null()
{
    static NullLobbyClient s_Null;
    return s_Null;
}
