#pragma once
// The battle room that the client simulates by itself in PvE scenes: it
// makes the player and eleven AI users, spawns their mechas, relays the AI
// moves, reports deaths and the power towers, decides the end and hands the
// room client's handlers the messages a room server would send.  Logic
// thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GameObjects/Characters/CombatStatisticInfo.h"

class Data_Unit;
class IExtensible;
class PowerTowerLogicInfo;

// One simulated user.
class AiUser {
public:
    std::vector<std::int32_t> mechas;  // robot config ids; the next spawn is mechas[remainder - 1]
    std::int32_t GuidId = 0;
    std::int32_t CampId = 0;
    std::string NickName = "noName";
    bool isAI = false;
    bool isSelf = true;
    std::int32_t remainder = 0;
    std::int32_t CurMechaId = 0;
    std::int32_t mechaCount = 0;
    std::int32_t level = 1;
    std::int64_t nextMechaTime = 0;  // server ms after which the next mecha may spawn
    CombatStatisticInfo statisticInfo;
};

class AiClientDatas {
public:
    static AiClientDatas& Instance();

    AiUser& AddUser(std::int32_t guid, std::int32_t campid);
    void CalcRankListByCamp(std::int32_t winnerCampID);
    void ResetDatas();

    std::vector<AiUser> users;
    std::int32_t matchKey = 0;
};

class AiClientRoomManager {
public:
    static AiClientRoomManager& Instance();

    // Starts a battle (the first entry of a PvE scene).
    void init();
    // The scene of the battle is left: nothing of it (its users, times and
    // result) is seen by the scene entered next, before its own battle starts.
    void Leave();
    // Every world tick of an entered PvE scene.
    void Tick();
    // The world's mecha choice in a PvE scene, in place of a room server.
    void ReciveInfo(const IExtensible& msg);
    std::int32_t GetFakeGuid();

    // The battle has been decided (tests and the offline summary).
    bool IsEnded() const { return timeToClose > 0; }
    std::int32_t WinCamp() const { return m_WinCamp; }
    // Server ms when the room started, and when the end was decided.
    std::int64_t StartTimestamp() const { return timestamp; }
    // Server ms when the count-down ends and the room relays moves.
    std::int64_t BattleStartTimestamp() const { return timestamp + static_cast<std::int64_t>(startTime) * 1000; }
    std::int64_t EndTimestamp() const { return timeToClose; }

    // Whether the current scene has the power-tower logic: its broadcasts
    // report the deaths and hold the end test, so without it a battle in the
    // scene is never decided, not even by its time-out.
    static bool SceneHasEndTest();

    static constexpr std::int32_t c_StartFakeGuid = 65555555;
    static constexpr std::int32_t c_PowerTowerLogic = 20001;

    // The player's robots and their items get ids of their own block, by
    // line-up slot and item position, so that no robot guid can fall on a
    // city user, an NPC or an AI user's object.
    static constexpr std::int32_t c_PlayerRobotIdStart = 40000;
    static constexpr std::int32_t c_PlayerRobotIdEnd = 50000;  // excluded
    static constexpr std::int32_t c_IdsPerPlayerRobot = 100;
    // -1 for a slot or item position outside the block.
    static std::int32_t PlayerRobotId(std::int32_t slot);
    static std::int32_t PlayerEquipId(std::int32_t slot, std::int32_t itemIndex);

private:
    AiClientRoomManager() = default;

    void initConfDatas();
    void genRoomData();
    void genPlayerData();
    void battleInfoCreate();
    void mechaCreateInWorld(AiUser& user, std::size_t index);
    void OnMechaChoose(std::int32_t mechaIndex);
    void TickUserInit();
    void TickUserMove();
    void TickOtherSceneLogic();
    void BroadCastPowerTowerMsg(PowerTowerLogicInfo& info);
    void StageClearMsgBuilder(std::int32_t winCampId);
    void TrainModeBattleResult(std::int32_t winCampId);
    std::int64_t TotalDamageCal();

    const Data_Unit* camp3 = nullptr;
    const Data_Unit* camp4 = nullptr;
    std::int32_t fakeguid = c_StartFakeGuid;
    std::int64_t timestamp = 0;
    std::int32_t startTime = 10;
    std::int32_t endTime = 600;
    std::int64_t lastTickTime = 0;  // server ms of the last move relay
    std::int32_t playerCamp = 3;
    std::int32_t opCamp = 4;
    std::int64_t timeToClose = -1;
    std::int64_t endTimeStamp = 0;  // server ms at which the battle times out
    std::int32_t m_WinCamp = 0;
    bool m_HasReturned = false;
    // The lists of the relayed moves and the battle report, kept from one
    // message to the next (each message is made afresh around them), and
    // the deaths the report found.
    std::vector<MerrowgateMessage::Msg_CRC_Move> m_MoveList;
    std::vector<MerrowgateMessage::Msg_Mecha_Brief> m_BriefList;
    std::vector<MerrowgateMessage::Msg_PowerTower> m_TowerList;
    std::vector<MerrowgateMessage::Msg_RC_Dead> m_Deaths;
};
