/*
 * Declares a stateless implementation of IWorldRoomClient, which lets callers work against the
 * interface while NetworkSystem keeps the room's state. A further call needs its declaration in
 * the interface and here, and its forwarding body in the .cpp.
 */
#pragma once
// What the client world and the views call of the room client, over
// NetworkSystem.

#include "Client/Interfaces/IWorldRoomClient.h"

// It has no fields, so there is nothing here to reset between battles. The override marks make the
// compiler reject a signature that drifts from the interface.
class WorldRoomClient final : public IWorldRoomClient {
public:
    // The object is a static inside the function: callers get a reference and must not delete it.
    static WorldRoomClient& Instance();

    bool SendMessage(const IExtensible& msg) override;
    void Dispatch(const IExtensible& msg) override;
    bool IsWaitStart() override;
    bool CanSendMessage() override;
    void QuitBattle(bool isForce) override;
    void WaitDisconnect() override;
    std::int32_t HeroId() override;
    void SetHeroId(std::int32_t id) override;
    std::int32_t CampId() override;
    void SyncPlayerSkill(CharacterInfo* entity, std::int32_t skillId, bool needStop, std::int32_t count) override;
    void SyncPlayerStopSkill(CharacterInfo* entity, std::int32_t skillId, std::int32_t remainNum) override;
    void SyncSendImpact(CharacterInfo* sender, std::int32_t impactId, std::int32_t targetId, std::int32_t skillId,
                        std::int32_t duration, const ScriptRuntime::Vector3& senderPos, float senderDir,
                        std::int32_t hitCount, std::int64_t hitCountId) override;
    void SyncStopGfxImpact(CharacterInfo* sender, std::int32_t targetId, std::int32_t impactId) override;
    void SyncGfxMoveControlStart(CharacterInfo* obj, std::int32_t id, bool isSkill) override;
    void SyncGfxMoveControlStop(CharacterInfo* obj, std::int32_t id, bool isSkill) override;
    void SyncCharacterGfxState(CharacterInfo* character) override;
    void SyncPickUpNpc(CharacterInfo* character) override;
};
