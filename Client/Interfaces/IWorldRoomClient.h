#pragma once
// What the client world and the views call of the room client above them
// (NetworkSystem): the messages they send, the room messages the offline
// room hands in as if the server had sent them, the connection's state and
// the player actions it reports to the room.

#include <cstdint>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

class CharacterInfo;
class IExtensible;

class IWorldRoomClient {
public:
    virtual ~IWorldRoomClient() = default;

    // False when the message is not sent (no open connection).
    virtual bool SendMessage(const IExtensible& msg) = 0;
    // Handles a room message as if it had come from the server.
    virtual void Dispatch(const IExtensible& msg) = 0;

    virtual bool IsWaitStart() = 0;
    virtual bool CanSendMessage() = 0;
    virtual void QuitBattle(bool isForce) = 0;
    virtual void WaitDisconnect() = 0;
    virtual std::int32_t HeroId() = 0;
    virtual void SetHeroId(std::int32_t id) = 0;
    virtual std::int32_t CampId() = 0;

    // Player action senders; a null character sends nothing.
    virtual void SyncPlayerSkill(CharacterInfo* entity, std::int32_t skillId, bool needStop, std::int32_t count) = 0;
    virtual void SyncPlayerStopSkill(CharacterInfo* entity, std::int32_t skillId, std::int32_t remainNum) = 0;
    virtual void SyncSendImpact(CharacterInfo* sender, std::int32_t impactId, std::int32_t targetId,
                                std::int32_t skillId, std::int32_t duration, const ScriptRuntime::Vector3& senderPos,
                                float senderDir, std::int32_t hitCount, std::int64_t hitCountId) = 0;
    virtual void SyncStopGfxImpact(CharacterInfo* sender, std::int32_t targetId, std::int32_t impactId) = 0;
    virtual void SyncGfxMoveControlStart(CharacterInfo* obj, std::int32_t id, bool isSkill) = 0;
    virtual void SyncGfxMoveControlStop(CharacterInfo* obj, std::int32_t id, bool isSkill) = 0;
    virtual void SyncCharacterGfxState(CharacterInfo* character) = 0;
    virtual void SyncPickUpNpc(CharacterInfo* character) = 0;

    static IWorldRoomClient& Null();
};

// No room client: nothing is sent or handled, and the connection reads as a
// fresh one (waiting for the start, not yet able to send, no hero or camp).
class NullWorldRoomClient : public IWorldRoomClient {
public:
    bool SendMessage(const IExtensible&) override { return false; }
    void Dispatch(const IExtensible&) override { }
    bool IsWaitStart() override { return true; }
    bool CanSendMessage() override { return false; }
    void QuitBattle(bool) override { }
    void WaitDisconnect() override { }
    std::int32_t HeroId() override { return 0; }
    void SetHeroId(std::int32_t) override { }
    std::int32_t CampId() override { return 0; }
    void SyncPlayerSkill(CharacterInfo*, std::int32_t, bool, std::int32_t) override { }
    void SyncPlayerStopSkill(CharacterInfo*, std::int32_t, std::int32_t) override { }
    void SyncSendImpact(CharacterInfo*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                        const ScriptRuntime::Vector3&, float, std::int32_t, std::int64_t) override
    { }
    void SyncStopGfxImpact(CharacterInfo*, std::int32_t, std::int32_t) override { }
    void SyncGfxMoveControlStart(CharacterInfo*, std::int32_t, bool) override { }
    void SyncGfxMoveControlStop(CharacterInfo*, std::int32_t, bool) override { }
    void SyncCharacterGfxState(CharacterInfo*) override { }
    void SyncPickUpNpc(CharacterInfo*) override { }
};

inline IWorldRoomClient& IWorldRoomClient::Null()
{
    static NullWorldRoomClient s_Null;
    return s_Null;
}
