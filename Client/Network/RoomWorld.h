#pragma once
// What the room client and its handlers need of the client world, its
// entity views and the other logic-side systems, behind one interface so
// that a test's fixture world can stand in for them.  The room client's
// default is WorldRoomWorld, over the world system and the entity manager.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"

class CharacterInfo;
class EquipmentInfo;
class MechaInfo;
class NpcInfo;
class SharedGameObjectInfo;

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
    // A robot of a PvE scene runs its AI on the client (logic 10004 and the
    // scene's map data).
    virtual void EnableRobotAi(MechaInfo& robot) = 0;
    // A fresh, uninitialised sword-man skill controller for an NPC from the room.
    virtual void InstallNpcSkillController(NpcInfo& npc) = 0;
    // The summon of a relayed summon message; null when none is made.
    virtual NpcInfo* SummonNpc(const MerrowgateMessage::Msg_CRC_SummonNpc& msg) = 0;
    // Attributes recomputed after a coefficient change.
    virtual void RecalcAttributes(CharacterInfo& character) = 0;

    virtual bool IsPveScene() const = 0;
    virtual bool IsObserver() const = 0;
    // Observing and following FollowTargetId.
    virtual bool IsFollowObserver() const = 0;
    virtual std::int32_t FollowTargetId() const = 0;
    virtual std::int32_t MyCampId() const = 0;
    virtual void SetMyCampId(std::int32_t campId) = 0;
    virtual void SetSceneStartTime(std::int64_t time) = 0;
    virtual void NotifyUserEnter() = 0;
    virtual void SetMechas(std::vector<MerrowgateMessage::Msg_RC_MechaInfo> mechas, std::int32_t curIndex) = 0;
    virtual void SetCurMechaDead() = 0;
    virtual void RelivePlayer() = 0;
    virtual void SetNeedAskBattleResult(bool need) = 0;
    virtual void SetTowerCampId(std::int32_t index, std::int32_t campId, std::int32_t status) = 0;
    virtual void ChangeScene(std::int32_t sceneId) = 0;
    // The current role's city scene.
    virtual std::int32_t CitySceneId() const = 0;
    // The current role's share of its active partner's health.
    virtual void SetActivePartnerHpPercent(float percent) = 0;
    // Shows the name plate of a mecha that is not the player's.
    virtual void SyncGfxMechaInfo(std::int32_t id) = 0;
    virtual void HighlightPrompt(std::int32_t dictId, const std::vector<std::string>& args) = 0;
    virtual void SetBlockedShader(std::uint32_t rimColor1, float rimPower1, float rimCutValue1, std::uint32_t rimColor2,
                                  float rimPower2, float rimCutValue2) = 0;
    virtual void SetEnableInput(bool enable) = 0;
    // An event on the graphics channel, queued for the main thread.
    template <class... A, class... P>
    void PublishGfxEvent(const GfxTopic<A...>& topic, P&&... values)
    {
        if constexpr (GfxSystem::c_PostsUnboxed<A...>) {
            if (PublishesToTheBridge()) {
                GfxSystem::PublishGfxEvent(topic, std::forward<P>(values)...);
                return;
            }
        }
        PublishGfxEvent(topic.NameText(), topic.GroupText(), topic.Box(std::forward<P>(values)...));
    }
    // By name: the room relay's events, and what the typed call boxed.
    virtual void PublishGfxEvent(const std::string& name, const std::string& group, ObjectArray args) = 0;
    // True for a world whose events go to the bridge: a topic's plain values
    // and texts then travel as they are (the main thread boxes them as Box
    // does), with no box made and no text copied on this thread (the moves
    // come several a frame).  A world that takes its events by name (a
    // test's) says false.
    virtual bool PublishesToTheBridge() const { return false; }

    // Impacts.
    virtual void SendImpactToCharacter(CharacterInfo* sender, std::int32_t impactId, std::int32_t targetId,
                                       std::int32_t skillId, std::int32_t duration,
                                       const ScriptRuntime::Vector3& senderPos, float senderDir) = 0;
    virtual void StopImpactById(CharacterInfo& target, std::int32_t impactId) = 0;

    // Views: the actor id of the character's view, 0 when it has none.
    virtual std::int32_t ActorIdOf(std::int32_t id) = 0;
    virtual std::shared_ptr<SharedGameObjectInfo> SharedInfoOf(std::int32_t id) = 0;
    virtual void CreateMechaView(std::int32_t id) = 0;
    // The aim indicator over the player's own mecha, made once its view is.
    virtual void CreateIndicator(std::int32_t id) = 0;
    virtual void CreateNpcView(std::int32_t id) = 0;
    // dead: the death show plays.
    virtual void DestroyUserView(std::int32_t id, bool dead) = 0;
    virtual void DestroyNpcView(std::int32_t id) = 0;
    virtual void SetViewVisible(std::int32_t id, bool visible) = 0;
    // The position and facing control operations of the views.
    virtual void AdjustCharacterPosition(std::int32_t id, float x, float z, double time, float dir) = 0;
    virtual void AdjustCharacterFaceDir(std::int32_t id, float faceDir) = 0;
    virtual void PlayStoryAnimation(std::int32_t id, std::int32_t animType, std::int64_t time, bool queued) = 0;
    virtual void StopGfxImpact(std::int32_t actor, std::int32_t impactId) = 0;
    // Replaces the markers of the room's spatial objects (debug builds draw them).
    virtual void UpdateSpaceInfoViews(const MerrowgateMessage::Msg_RC_DebugSpaceInfo& msg) = 0;
};

// The client world: the world system, the entity manager, the control
// operations, the impact system and the player control.
class WorldRoomWorld final : public IRoomWorld {
public:
    void ReturnToLogin(bool quitBattle) override;
    void QueueAction(std::function<void()> action) override;
    void NotifyRoomServerConnected() override;
    std::int32_t PlayerSelfId() const override;
    MechaInfo* GetPlayerSelf() override;
    CharacterInfo* GetCharacterById(std::int32_t id) override;
    MechaInfo* GetMechaInfoById(std::int32_t id) override;
    EquipmentInfo* GetEquipmentById(std::int32_t id) override;
    MechaInfo* CreateMechaSelf(const MerrowgateMessage::Msg_MechaInfo& mecha, std::int32_t campId) override;
    MechaInfo* CreateBattleRobotInfo(const MerrowgateMessage::Msg_MechaInfo& mecha, std::int32_t campId) override;
    NpcInfo* CreateNpc(std::int32_t id, std::int32_t unitId) override;
    NpcInfo* CreateNpcByLinkId(std::int32_t id, std::int32_t linkId) override;
    void DestroyCharacterById(std::int32_t id) override;
    void EnableRobotAi(MechaInfo& robot) override;
    void InstallNpcSkillController(NpcInfo& npc) override;
    NpcInfo* SummonNpc(const MerrowgateMessage::Msg_CRC_SummonNpc& msg) override;
    void RecalcAttributes(CharacterInfo& character) override;
    bool IsPveScene() const override;
    bool IsObserver() const override;
    bool IsFollowObserver() const override;
    std::int32_t FollowTargetId() const override;
    std::int32_t MyCampId() const override;
    void SetMyCampId(std::int32_t campId) override;
    void SetSceneStartTime(std::int64_t time) override;
    void NotifyUserEnter() override;
    void SetMechas(std::vector<MerrowgateMessage::Msg_RC_MechaInfo> mechas, std::int32_t curIndex) override;
    void SetCurMechaDead() override;
    void RelivePlayer() override;
    void SetNeedAskBattleResult(bool need) override;
    void SetTowerCampId(std::int32_t index, std::int32_t campId, std::int32_t status) override;
    void ChangeScene(std::int32_t sceneId) override;
    std::int32_t CitySceneId() const override;
    void SetActivePartnerHpPercent(float percent) override;
    void SyncGfxMechaInfo(std::int32_t id) override;
    void HighlightPrompt(std::int32_t dictId, const std::vector<std::string>& args) override;
    void SetBlockedShader(std::uint32_t rimColor1, float rimPower1, float rimCutValue1, std::uint32_t rimColor2,
                          float rimPower2, float rimCutValue2) override;
    void SetEnableInput(bool enable) override;
    void PublishGfxEvent(const std::string& name, const std::string& group, ObjectArray args) override;
    bool PublishesToTheBridge() const override { return true; }
    void SendImpactToCharacter(CharacterInfo* sender, std::int32_t impactId, std::int32_t targetId,
                               std::int32_t skillId, std::int32_t duration, const ScriptRuntime::Vector3& senderPos,
                               float senderDir) override;
    void StopImpactById(CharacterInfo& target, std::int32_t impactId) override;
    std::int32_t ActorIdOf(std::int32_t id) override;
    std::shared_ptr<SharedGameObjectInfo> SharedInfoOf(std::int32_t id) override;
    void CreateMechaView(std::int32_t id) override;
    void CreateIndicator(std::int32_t id) override;
    void CreateNpcView(std::int32_t id) override;
    void DestroyUserView(std::int32_t id, bool dead) override;
    void DestroyNpcView(std::int32_t id) override;
    void SetViewVisible(std::int32_t id, bool visible) override;
    void AdjustCharacterPosition(std::int32_t id, float x, float z, double time, float dir) override;
    void AdjustCharacterFaceDir(std::int32_t id, float faceDir) override;
    void PlayStoryAnimation(std::int32_t id, std::int32_t animType, std::int64_t time, bool queued) override;
    void StopGfxImpact(std::int32_t actor, std::int32_t impactId) override;
    void UpdateSpaceInfoViews(const MerrowgateMessage::Msg_RC_DebugSpaceInfo& msg) override;
};
