#pragma once
// What the room client and its handlers need of the client world and its
// entity views, behind one small interface so that the world system (or a
// test's fixture world) can stand behind it.

#include <cstdint>
#include <functional>

#include "ClientProtoBuf/MerrowgateMessages.h"

class CharacterInfo;
class EquipmentInfo;
class MechaInfo;
class NpcInfo;
class NetworkSystem;

class IRoomWorld {
public:
    virtual ~IRoomWorld() = default;

    // Leaves the battle (QuitBattle(false) when quitBattle, else a
    // disconnect) and goes back to the login.
    virtual void ReturnToLogin(bool quitBattle) = 0;
    // Runs the action during a later world tick.
    virtual void QueueAction(std::function<void()> action) = 0;
    // The room accepted the handshake.
    virtual void NotifyRoomServerConnected() = 0;

    virtual std::int32_t PlayerSelfId() const = 0;
    // The player's own mecha, or null.
    virtual MechaInfo* GetPlayerSelf() = 0;
    // NPCs first, then mechas, then equipment actors; null when none.
    virtual CharacterInfo* GetCharacterById(std::int32_t id) = 0;
    virtual MechaInfo* GetMechaInfoById(std::int32_t id) = 0;
    virtual EquipmentInfo* GetEquipmentById(std::int32_t id) = 0;

    virtual MechaInfo* CreateMechaSelf(const MerrowgateMessage::Msg_MechaInfo& mecha, std::int32_t campId) = 0;
    virtual MechaInfo* CreateBattleRobotInfo(const MerrowgateMessage::Msg_MechaInfo& mecha, std::int32_t campId) = 0;
    // From the scene's unit row; null when the scene lacks the unit.
    virtual NpcInfo* CreateNpc(std::int32_t id, std::int32_t unitId) = 0;
    virtual NpcInfo* CreateNpcByLinkId(std::int32_t id, std::int32_t linkId) = 0;
    virtual void DestroyCharacterById(std::int32_t id) = 0;

    virtual bool IsPveScene() const = 0;
    virtual bool IsObserver() const = 0;
    // Observing and following FollowTargetId.
    virtual bool IsFollowObserver() const = 0;
    virtual std::int32_t FollowTargetId() const = 0;
    virtual std::int32_t MyCampId() const = 0;
    virtual void SetMyCampId(std::int32_t campId) = 0;
    virtual void SetSceneStartTime(std::int64_t time) = 0;
    virtual void SetCurMechaDead() = 0;
    virtual void RelivePlayer() = 0;
    virtual void SetNeedAskBattleResult(bool need) = 0;
    virtual void SetTowerInfo(std::int32_t index, std::int32_t campId, std::int32_t status) = 0;
    virtual void ChangeScene(std::int32_t sceneId) = 0;
    // The current role's city scene, for a change to "no scene".
    virtual std::int32_t CitySceneId() const = 0;
    // Shows the name plate of a mecha that is not the player's.
    virtual void SyncGfxMechaInfo(std::int32_t id) = 0;

    // Views: the actor id of the character's view, 0 when it has none.
    virtual std::int32_t ActorIdOf(std::int32_t id) = 0;
    virtual void CreateMechaView(std::int32_t id) = 0;
    virtual void CreateNpcView(std::int32_t id) = 0;
    // dead: the death show plays.
    virtual void DestroyUserView(std::int32_t id, bool dead) = 0;
    virtual void DestroyNpcView(std::int32_t id) = 0;
    virtual void SetViewVisible(std::int32_t id, bool visible) = 0;
};

// A world with no scene: every look-up finds nothing, creations make
// nothing, and leaving the battle quits the room client and publishes the
// return to the login.  Until the world system stands behind the room
// client, the handlers meet this one.
class NullRoomWorld : public IRoomWorld {
public:
    explicit NullRoomWorld(NetworkSystem& network)
        : m_Network(network)
    { }
    void ReturnToLogin(bool quitBattle) override;
    // No world tick runs: the action runs at once.
    void QueueAction(std::function<void()> action) override;
    void NotifyRoomServerConnected() override;
    std::int32_t PlayerSelfId() const override { return 0; }
    MechaInfo* GetPlayerSelf() override { return nullptr; }
    CharacterInfo* GetCharacterById(std::int32_t) override { return nullptr; }
    MechaInfo* GetMechaInfoById(std::int32_t) override { return nullptr; }
    EquipmentInfo* GetEquipmentById(std::int32_t) override { return nullptr; }
    MechaInfo* CreateMechaSelf(const MerrowgateMessage::Msg_MechaInfo&, std::int32_t) override { return nullptr; }
    MechaInfo* CreateBattleRobotInfo(const MerrowgateMessage::Msg_MechaInfo&, std::int32_t) override { return nullptr; }
    NpcInfo* CreateNpc(std::int32_t, std::int32_t) override { return nullptr; }
    NpcInfo* CreateNpcByLinkId(std::int32_t, std::int32_t) override { return nullptr; }
    void DestroyCharacterById(std::int32_t) override { }
    bool IsPveScene() const override { return false; }
    bool IsObserver() const override { return false; }
    bool IsFollowObserver() const override { return false; }
    std::int32_t FollowTargetId() const override { return 0; }
    std::int32_t MyCampId() const override { return m_MyCampId; }
    void SetMyCampId(std::int32_t campId) override { m_MyCampId = campId; }
    void SetSceneStartTime(std::int64_t) override { }
    void SetCurMechaDead() override { }
    void RelivePlayer() override { }
    void SetNeedAskBattleResult(bool) override { }
    void SetTowerInfo(std::int32_t, std::int32_t, std::int32_t) override { }
    void ChangeScene(std::int32_t sceneId) override;
    std::int32_t CitySceneId() const override { return 0; }
    void SyncGfxMechaInfo(std::int32_t) override { }
    std::int32_t ActorIdOf(std::int32_t) override { return 0; }
    void CreateMechaView(std::int32_t) override { }
    void CreateNpcView(std::int32_t) override { }
    void DestroyUserView(std::int32_t, bool) override { }
    void DestroyNpcView(std::int32_t) override { }
    void SetViewVisible(std::int32_t, bool) override { }

private:
    NetworkSystem& m_Network;
    std::int32_t m_MyCampId = 0;
};
