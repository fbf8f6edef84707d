#pragma once
// What the skill controllers, the notification handlers and the player
// control use of the world, the entity views, the room and lobby clients and
// the client stories, gathered behind one seam so that each decision (who
// applies a hit, what goes to the room) can be checked with a fake.  The
// default implementation calls those subsystems' singletons.  Logic thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class CharacterInfo;
class IGfxSkillOperations;
class Data_Unit;
class MechaInfo;
class NpcInfo;
class SharedGameObjectInfo;
namespace MerrowgateMessage {
class Msg_CRC_Move;
class Msg_CRC_ChangeTarget;
class Msg_CR_DlgClosed;
class Msg_CRC_SummonNpc;
}

// The two things a controller needs of a character's view.
struct ControlView {
    int Actor = 0;
    SharedGameObjectInfo* ObjectInfo = nullptr;
};

class IControlServices {
public:
    virtual ~IControlServices() = default;

    // ---- The world ----
    virtual bool IsPvpScene() const = 0;
    virtual bool IsMultiPveScene() const = 0;
    virtual bool IsFieldScene() const = 0;
    virtual bool IsCorpsBattleScene() const = 0;
    virtual bool IsPureClientScene() const = 0;
    virtual bool IsPveScene() const = 0;
    virtual bool IsCorpsScene() const = 0;
    virtual int PlayerSelfId() const = 0;
    virtual CharacterInfo* GetCharacterById(int id) const = 0;
    virtual MechaInfo* GetPlayerSelf() const = 0;
    virtual MechaInfo* GetMechaInfo(int id) const = 0;
    // id below 1: the NPC manager picks one.  Null when it cannot add one.
    virtual NpcInfo* AddNpc(int id, const Data_Unit& unit) = 0;
    virtual void DestroyCharacterById(int id) = 0;
    virtual void NotifyMoveMeetObstacle(bool force) = 0;

    // ---- The entity views ----
    // False when the character has no view.
    virtual bool GetCharacterView(int objId, ControlView& view) const = 0;
    virtual void CreateNpcView(int objId) = 0;
    virtual void DestroyNpcView(int objId) = 0;

    // ---- The room ----
    virtual void SyncPlayerSkill(CharacterInfo* character, int skillId, bool needStop, int count) = 0;
    virtual void SyncPlayerStopSkill(CharacterInfo* character, int skillId, int remainCount) = 0;
    virtual void SyncGfxMoveControlStart(CharacterInfo* character, int id, bool isSkill) = 0;
    virtual void SyncGfxMoveControlStop(CharacterInfo* character, int id, bool isSkill) = 0;
    virtual void SyncSendImpact(CharacterInfo* sender, int impactId, int targetId, int skillId, int duration,
                                const ScriptRuntime::Vector3& senderPos, float senderDir, int hitCount,
                                std::int64_t hitCountId) = 0;
    virtual void SendMessage(const MerrowgateMessage::Msg_CRC_Move& msg) = 0;
    virtual void SendMessage(const MerrowgateMessage::Msg_CRC_ChangeTarget& msg) = 0;
    virtual void SendMessage(const MerrowgateMessage::Msg_CR_DlgClosed& msg) = 0;
    virtual void SendMessage(const MerrowgateMessage::Msg_CRC_SummonNpc& msg) = 0;

    // ---- The lobby and the client stories ----
    virtual std::uint64_t CurrentRoleGuid() const = 0;
    virtual void SendStoryMessage(const std::string& msgId, const ObjectArray& args) = 0;

    // ---- Impacts ----
    virtual bool SendImpactToCharacter(CharacterInfo* sender, int impactId, int targetId, int skillId, int duration,
                                       const ScriptRuntime::Vector3& srcPos, float dir) = 0;
    virtual void OnGfxStopImpact(CharacterInfo* target, int impactId) = 0;

    // ---- The graphic skill system, for the controllers made here (summons) ----
    virtual std::shared_ptr<IGfxSkillOperations> GfxSkill() const = 0;

    // ---- Derived rules ----
    // The room shares the scene: PvP, multi-player PvE or field.
    bool IsSynchronisedScene() const { return IsPvpScene() || IsMultiPveScene() || IsFieldScene(); }
    bool IsPlayerSelf(const CharacterInfo& character) const;
    // The player itself, or a character whose owner is the player.
    bool IsPlayerOrOwnedByPlayer(const CharacterInfo& character) const;
};

class ControlServices {
public:
    static IControlServices& Get();
    // Tests put their fake in place, and null back when they end.
    static void SetForTests(IControlServices* services);
};
